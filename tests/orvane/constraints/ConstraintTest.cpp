/*
 * Checks constraints that tie drawn geometry to edges generated from a solid: what the factories
 * accept, what a constraint hands to the solver, and when its connectors die with it. The fixture
 * generates a top view of a block with holes into the test's view and draws a circle around the
 * through hole; the three suite names are aliases of that fixture. Constrain goes through the 2D
 * factory with picked elements, Create through the standard factory with a mode. The tests then
 * read the constraint's elements, its attribute lists and the view's solve manager, and compare
 * feature counts taken before and after to find leftovers.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "host/annotation/interfaces/VYRIDrwAnnotationFactory.h"
#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/editing/VYRDrwPaste.h"
#include "host/drawing/toolboxes/VYRDftModelToolbox.h"
#include "host/features/undo/VYRJournal.h"
#include "host/projection/VYRAnnServices.h"
#include "host/projection/connectors/VYRDrwConnectorFactory.h"
#include "host/projection/connectors/VYRPathObject.h"
#include "host/sketch/constraints/VYRMfCstFactory.h"
#include "host/sketch/interfaces/VYRIMechanicalFeature.h"
#include "host/solid/geometry/VYRPCurve.h"
#include "orvane/axislines/display/PickNames.h"
#include "orvane/axislines/services/VYRDrwAxisLineServices.h"
#include "tests/support/Annotations.h"
#include "tests/support/GeneratedView.h"
#include "tests/support/Near.h"
#include "tests/support/Snapshot.h"
#include "tests/support/Solids.h"
#include "tests/support/VYRDrawingTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The block from above. Its through hole is the circle about (25, 30) of radius 8.
class Constraints : public VYRDrawingTest {
 protected:
  // Looks the item up at the moment of the call. A result kept while the body changes goes stale,
  // which LeavesNothingBehindWhenItRefuses uses on purpose.
  VYRIDrawItem_var Hole(const char* edge = "Top|Through") const { return top.ItemOf(edge); }

  // The connector is made in the container and belongs to no constraint yet. Once a test hands it
  // to one, that constraint's changes and deletion decide how long it lives.
  VYRIDrwConnector_var Connect(const VYRIDrawItem_var& item) const {
    VYRIDrwConnector_var connector;
    VYRAnnServices::CreateCntrFromGenItem(item, container, connector);
    return connector;
  }

  // A pick is an element with an optional point, and slots that the caller leaves out stay empty.
  // A refusal shows as a null result, so callers test the handle itself.
  VYRICst_var Constrain(const VYRPickedElements& elements, ConstraintType type = ConstraintType::kConcentric) const {
    return VYRI2DConstraintFactory_var(view)->CreateConstraint(elements, type);
  }

  // The value is 5 whatever the type, even for types such as concentric. A test that needs another
  // value has to call the factory itself.
  VYRICst_var Create(const VYRCstElements& elements, const char* mode, CstType type = CstType::kDistance) const {
    return VYRICstFactory_var(view)->CreateStdConstraint(type, elements, 5, mode);
  }

  // Gives the list attribute as a standard vector in its stored order, so that the matchers can
  // compare both content and order.
  static std::vector<VYRISpecObject_var> Listed(const VYRISpecAttrAccess_var& feature, VYRAttrKey key) {
    return feature->GetSpecObjects(key).Items();
  }
  // Follows the view's link to its solve manager and reads the constraints registered there.
  // Measured constraints are expected to be missing from this list.
  std::vector<VYRISpecObject_var> Managed() const {
    return Listed(VYRISpecAttrAccess_var(view)->GetSpecObject("SolveManager"), "Constraints");
  }

  // Reads the present associativity first and changes only its kind, so that the other settings go
  // back as they were. It works on the connector itself, so a constraint that already uses it
  // hands over the centre from then on.
  static void HoldCenter(const VYRIDrwConnector_var& connector) {
    VYRAnnAssociativity associativity;
    connector->GetAssociativity(associativity);
    associativity.kind = AssociativityKind::kCenter;
    connector->SetAssociativity(associativity);
  }

  // The outer index counts the constraint's elements from 0, the inner one counts the geometry of
  // an element from 1. So [1][1] is the first geometry of the second element. A call that is meant
  // to fail cannot go through here, because success is expected.
  static VYRSolverElements SolverElementsOf(const VYRI2DHybConstraint_var& constraint) {
    VYRSolverElements elements;
    EXPECT_EQ(constraint->ComputeSolverElements(elements), S_OK);
    return elements;
  }

  GeneratedView top{view, BlockWithHoles(), kTopView};
  // Shares its centre with the through hole but has radius 12 instead of 8, so a radius read from
  // a solver element tells which of the two it came from.
  VYRI2DCircle_var circle = Circle({25, 30}, 12);
};

using HybridConstraint = Constraints;
using MeasuredConstraint = Constraints;
using ConstraintFactory = Constraints;

TEST_F(ConstraintFactory, MakesAHybridConstraintOfAGeneratedEdge) {
  int announced = 0;
  // Must be registered before the constraint is made, or the creation event would pass uncounted.
  AddCallback(view, view, VYRNotification::EventNameOf<VYRCreateConstraint>(), [&](const VYREvent&) { ++announced; });

  // The first pick, (25, 50), lies 20 straight above the centre (25, 30) and so off the circle of
  // radius 12. Its parameter is still the angle of that direction, a quarter turn, which is the
  // pi/2 expected below.
  const VYRICst_var constraint = Constrain({{{circle, VYRMathPoint2D(25, 50)}, {Hole(), VYRMathPoint2D(10, 30)}}});

  ASSERT_TRUE(constraint.Answers<VYRI2DHybConstraint>());
  EXPECT_TRUE(constraint->GetElements()[1].Answers<VYRIDrwConnector>());
  // The list holds the connector that replaced the generated edge and leaves out the drawn circle,
  // although both are elements of the constraint.
  EXPECT_THAT(Listed(constraint, "eltsCstHyb"), ElementsAre(constraint->GetElements()[1]));
  EXPECT_THAT(Listed(constraint, VYRKeySetMechMod::GetKeyConstraintPRTelts()), IsEmpty());
  EXPECT_THAT(Managed(), ElementsAre(constraint));
  EXPECT_NEAR(constraint->GetCstAttrRealValue(VYRCstAttr_Crv1Param).value_or(0), VYRPIBY2, 1e-9);
  EXPECT_TRUE(constraint->GetCstAttrRealValue(VYRCstAttr_Crv2Param));
  EXPECT_EQ(VYRIMechanicalFeature_var(constraint)->GetSupport(), view);
  EXPECT_EQ(announced, 1);
}

// The elements are good and only the picks are not, so the constraint must still be made, with
// both curve parameters unset. One pick has a single bad coordinate and the other has two.
TEST_F(ConstraintFactory, TakesNoCurveParameterFromAPickThatIsNotFinite) {
  const double nan = std::nan("");
  const VYRMathPoint2D picks[] = {{nan, 30}, {INFINITY, -INFINITY}};
  for (const VYRMathPoint2D& pick : picks) {
    const VYRICst_var hybrid = Constrain({{{circle, pick}, {Hole(), pick}}});
    const VYRICst_var plain = Constrain({{{circle, pick}, {Circle({0, 0}, 1), pick}}});

    // One constraint has a generated edge and the other has two drawn circles, so the pick is
    // checked for both kinds of constraint.
    for (const VYRICst_var& constraint : {hybrid, plain}) {
      ASSERT_TRUE(constraint);
      EXPECT_FALSE(constraint->GetCstAttrRealValue(VYRCstAttr_Crv1Param));
      EXPECT_FALSE(constraint->GetCstAttrRealValue(VYRCstAttr_Crv2Param));
    }
  }
}

TEST_F(ConstraintFactory, MakesPlainAndUserConstraints) {
  EXPECT_TRUE(Constrain({{{circle}, {Circle({0, 0}, 1)}}})->IsAKindOf("ConstraintDYS"));
  // CreateConstraintEx takes two drawn circles like CreateConstraint does, but
  // LeavesNothingBehindWhenItRefuses shows that it turns down a generated edge.
  EXPECT_TRUE(VYRI2DConstraintFactory_var(view)
                  ->CreateConstraintEx({{{circle}, {Circle({0, 0}, 2)}}}, ConstraintType::kConcentric)
                  ->IsAKindOf("ConstraintDYS"));

  // Mirroring at x = 47.5 takes the through hole's centre from x = 25 to 2 * 47.5 - 25 = 70.
  const auto axis = Line({47.5, 0}, {47.5, 60});
  const VYRICst_var symmetry = Constrain({{{Hole()}, {Hole("Top|Blind")}, {axis}}}, ConstraintType::kSymmetric);
  ASSERT_TRUE(symmetry);
  EXPECT_EQ(symmetry->GetCstType(), CstType::kUser);
  // The two holes are listed through their connectors. The drawn axis is the third element but no
  // connector, so the count is 2.
  EXPECT_EQ(Listed(symmetry, "eltsCstHyb").size(), 2U);
}

TEST_F(ConstraintFactory, ConnectsAPickedCenterLineOnlyWhenItRestsOn3D) {
  const auto line = Line({0, 0}, {5, 0});
  // Makes a centre line on the reference and picks the path of its first axis, not the centre line
  // itself. The two calls below differ in nothing but the reference, so it alone decides between
  // refusal and success.
  const auto constrainToAxisOf = [&](const VYRBaseUnknown_var& reference) {
    const auto centerLine = VYRIDrwAnnotationFactory_var(view)->CreateCenterLine(reference, nullptr);
    VYRIPathObject_var path;
    EXPECT_EQ(VYRDrwAxisLineServices::GetPathObject(kFirstAxis, centerLine, path), S_OK);
    return Constrain({{{line}, {path}}}, ConstraintType::kParallel);
  };

  EXPECT_FALSE(constrainToAxisOf(circle));
  const VYRICst_var constraint = constrainToAxisOf(Hole());
  // The solver must get a real line for the picked axis. One that runs in the x direction through
  // the hole's centre (25, 30) starts at y = 30 whatever its length, so the start point is enough
  // to check.
  ASSERT_TRUE(constraint);
  EXPECT_THAT(VYRPLine_var(SolverElementsOf(constraint)[1][1])->GetCurve2D().StartPoint().y,
              testing::DoubleNear(30, 1e-6));
}

TEST_F(ConstraintFactory, LeavesNothingBehindWhenItRefuses) {
  const auto line = Line({0, 0}, {5, 5});
  const VYRI2DConstraintFactory_var constraints(view);
  // Counted after the line is drawn and before the first refusal, so a connector or constraint
  // left by any call below would raise the final count.
  const int before = CountFeatures(view);

  // Two generated edges alone are refused, while MakesPlainAndUserConstraints gets a symmetry from
  // the same two holes together with a drawn axis.
  EXPECT_FALSE(Constrain({{{Hole()}, {Hole("Top|Blind")}}}));
  // An empty slot between two filled ones is refused rather than closed up.
  EXPECT_FALSE(Constrain({{{circle}, {}, {Hole()}}}));
  EXPECT_FALSE(Constrain({{{line}, {Hole()}}}, ConstraintType::kConcentric));
  // Only the analysis of the finished constraint finds that the connector is no line.
  EXPECT_FALSE(Constrain({{{line}, {Hole()}}}, ConstraintType::kParallel));
  EXPECT_FALSE(constraints->CreateConstraintEx({{{circle}, {Hole()}}}, ConstraintType::kConcentric));
  EXPECT_FALSE(constraints->CreateConstraintFromLists({circle}, {}, ConstraintType::kFixed));
  // Both elements are drawn geometry. In the same mode the factory does accept a circle together
  // with a connector, as HandsOverOnlyTheLinesAndCirclesOfAConnectorTo2D shows.
  EXPECT_FALSE(Create({circle, line}, VYRCstVal_Mode_Constrained));
  // Judged on the items, not on the connectors that stand for them.
  EXPECT_FALSE(Create({top.ItemOf("Front|Top")}, VYRCstVal_Mode_Measured, CstType::kRadius));
  // Calls the factory directly because Create has a fixed value and could not pass one that is not
  // a number.
  EXPECT_FALSE(VYRICstFactory_var(view)->CreateStdConstraint(CstType::kDistance, {Hole(), Hole("Top|Blind")},
                                                             std::nan(""), VYRCstVal_Mode_Measured));

  // Must be taken before SetBody puts another block into the view's tool. Both factories then meet
  // an item that belongs to the former body.
  const VYRIDrawItem_var stale = Hole();
  top.Tool()->SetBody(BlockWithHoles(120).Build());
  EXPECT_FALSE(Constrain({{{circle}, {stale}}}));
  EXPECT_FALSE(Create({circle, stale}, VYRCstVal_Mode_Measured));

  EXPECT_EQ(CountFeatures(view), before);
  EXPECT_THAT(Managed(), IsEmpty());
}

TEST_F(ConstraintFactory, TiesOnlyWhatLiesInItsView) {
  const VYRIView_var other = AddView();
  const VYRTestDrawing elsewhere;
  const GeneratedView foreign(elsewhere.view, BlockWithHoles(), kTopView);
  // Each case puts one element outside the view and each time in another slot: a circle of a
  // second view first, an item of another drawing second, an axis of the second view third. A
  // check that skips a slot would let one of them through.
  const struct {
    VYRPickedElements picked;
    ConstraintType type;
  } foreignElements[] = {
      {{{{Circle({25, 30}, 12, other)}, {Hole()}}}, ConstraintType::kConcentric},
      {{{{circle}, {foreign.ItemOf("Top|Through")}}}, ConstraintType::kConcentric},
      {{{{Hole()}, {Hole("Top|Blind")}, {Line({47.5, 0}, {47.5, 60}, other)}}}, ConstraintType::kSymmetric},
  };
  // Counted after the table is built, so that its own geometry cannot disturb the comparison.
  const int before = CountFeatures(view);

  for (const auto& one : foreignElements) EXPECT_FALSE(Constrain(one.picked, one.type));

  EXPECT_EQ(CountFeatures(view), before);
  EXPECT_THAT(Managed(), IsEmpty());
}

TEST_F(HybridConstraint, HandsOverTheCircleOrItsCenterUntilTheEdgeIsGone) {
  const VYRICst_var constraint = Constrain({{{circle}, {Hole()}}});
  EXPECT_DOUBLE_EQ(VYRPCircle_var(SolverElementsOf(constraint)[1][1])->GetRadius(), 8);

  // Changes the connector in place. The same constraint, which gave a circle of radius 8 just
  // before, now gives the point (25, 30) without being made anew.
  HoldCenter(constraint->GetElements()[1]);
  const VYRSolverElements elements = SolverElementsOf(constraint);
  EXPECT_THAT(elements[0], ElementsAre(circle));
  ASSERT_EQ(elements[1].Size(), 1);
  EXPECT_THAT(VYRPoint_var(elements[1][1])->GetMathPoint(), IsNear3D(25, 30, 0));
  EXPECT_TRUE(elements[2].IsEmpty());
  EXPECT_EQ(constraint->GetCstStatus(), CstStatus::kSound);

  // The shaft takes the place of the block, and the connector loses the edge that it stood for.
  // The status follows although nobody touches the constraint.
  top.Rebuild(Shaft(5, 10));
  EXPECT_EQ(constraint->GetCstStatus(), CstStatus::kBroken);
}

TEST_F(HybridConstraint, HandsOverOnlyTheLinesAndCirclesOfAConnectorTo2D) {
  // Ties the fixture's circle to a connector on drawn geometry instead of a generated edge, so the
  // second solver element shows how the connector treats that geometry.
  const auto on = [this](const VYRBaseUnknown_var& element) {
    return Create({circle, VYRDrwConnectorFactory::CreateDrwConnector(container, element)}, VYRCstVal_Mode_Constrained);
  };
  EXPECT_TRUE(SolverElementsOf(on(Line({0, 0}, {5, 5})))[1][1].Answers<VYRPLine>());

  const VYRICst_var onCircle = on(Circle({3, 4}, 1));
  HoldCenter(onCircle->GetElements()[1]);
  EXPECT_THAT(VYRPoint_var(SolverElementsOf(onCircle)[1][1])->GetMathPoint(), IsNear3D(3, 4, 0));

  VYRSolverElements elements;
  const VYRI2DHybConstraint_var onPoint = on(VYRI2DWFFactory_var(view)->CreatePoint({1, 1}));
  // Called directly because failure is expected. The geometry of the first element is already in
  // the result when the point behind the connector makes the call fail, so a caller must go by the
  // status and not by whether the result is empty.
  EXPECT_EQ(onPoint->ComputeSolverElements(elements), E_FAIL);
  EXPECT_THAT(elements[0], ElementsAre(circle));
}

TEST_F(HybridConstraint, OwnsItsConnectors) {
  const VYRICst_var constraint = Constrain({{{circle}, {Hole()}}});
  const VYRBaseUnknown_var old = constraint->GetElements()[1];
  const auto replacement = Connect(Hole("Top|Blind"));

  // A position outside the constraint must change nothing: the replacement is neither taken nor
  // deleted, as it is used again right below.
  EXPECT_EQ(constraint->SetElement(4, replacement), E_INVALIDARG);
  // SetElement counts from 1 while GetElements is indexed from 0, so position 2 is the element
  // read as [1] above. The replaced connector is deleted at once.
  EXPECT_EQ(constraint->SetElement(2, replacement), S_OK);
  EXPECT_TRUE(old->IsNull());
  EXPECT_THAT(Listed(constraint, "eltsCstHyb"), ElementsAre(replacement));

  // Drawn geometry in its place lets the connector go, which nothing would delete afterwards.
  EXPECT_EQ(constraint->SetElement(2, Circle({25, 30}, 4)), S_OK);
  EXPECT_TRUE(replacement->IsNull());
  EXPECT_THAT(Listed(constraint, "eltsCstHyb"), IsEmpty());
  const auto last = Connect(Hole());
  EXPECT_EQ(constraint->SetElement(2, last), S_OK);

  // Deleting the constraint takes its connector along but leaves the drawn circle, which the
  // constraint uses and does not own.
  VYRDeleteFeature(constraint);
  EXPECT_TRUE(last->IsNull());
  EXPECT_FALSE(circle->IsNull());
  EXPECT_THAT(Managed(), IsEmpty());
}

TEST_F(HybridConstraint, SharesNoConnectorWithACopyNorLosesOneToARefusedPaste) {
  const VYRICst_var constraint = Constrain({{{circle}, {Hole()}}});
  const auto other = AddView();
  const int before = CountFeatures(view);
  // The circle is not among the pasted elements and lies in another view than the target, so the
  // paste is refused. The count shows that no copied connector stays behind.
  EXPECT_TRUE(VYRDrwCopyAndPaste({constraint}, other).IsEmpty());
  EXPECT_EQ(CountFeatures(view), before);

  // Results are counted from 1 in the order given, so [2] is the copy of the constraint. Its
  // connector must be its own, or deleting the copy would take away the one of the source.
  const VYRICst_var copy = VYRDrwCopyAndPaste({circle, constraint}, view)[2];
  EXPECT_EQ(copy->GetCstStatus(), CstStatus::kSound);
  EXPECT_THAT(Listed(copy, "eltsCstHyb"), ElementsAre(copy->GetElements()[1]));
  VYRDeleteFeature(copy);
  // Also copies the constraint as part of its whole view and deletes that copy, which is a second
  // way in which a shared connector could be lost.
  VYRDeleteFeature(VYRDrwCopyAndPaste({view}, sheet)[1]);

  EXPECT_EQ(constraint->GetCstStatus(), CstStatus::kSound);
}

TEST_F(HybridConstraint, HandsOverTheCenterOfAnEllipse) {
  const VYRIView_var oblique = AddView();
  // The expected point follows from a projection along (1, -1, 1). For (25, 30, 20) the product
  // with that direction is 25 - 30 + 20 = 15, a third of it is 5, and taking 5 * (1, -1, 1) away
  // leaves (20, 35, 15).
  const GeneratedView isometric(oblique, BlockWithHoles(), kIsometricView);
  const VYRIDrawItem_var rim = isometric.ItemOf("Top|Through");
  const VYRICst_var constraint = VYRI2DConstraintFactory_var(oblique)->CreateConstraint(
      {{{Circle({0, 0}, 1, oblique)}, {rim}}}, ConstraintType::kConcentric);
  HoldCenter(constraint->GetElements()[1]);

  // The centre of the rim, (25, 30, 20), on the plane of projection through the origin.
  EXPECT_THAT(VYRPoint_var(SolverElementsOf(constraint)[1][1])->GetMathPoint(), IsNear3D(20, 35, 15));
}

TEST_F(HybridConstraint, UpdatesOnlyItsFirstConnector) {
  const VYRISpecObject_var first = Connect(Hole());
  const VYRISpecObject_var second = Connect(Hole("Top|Blind"));
  const VYRISpecObject_var constraint = VYRICstFactory_var(view)->CreateUserConstraint(
      VYRF2DCstTypeToCstUserTypeSU(container, ConstraintType::kSymmetric), {circle, first, second},
      VYRCstVal_Mode_Constrained);
  // Both connectors are made out of date by hand, so whichever is up to date afterwards was
  // brought there by the constraint's update.
  first->SetUpToDate(false);
  second->SetUpToDate(false);

  EXPECT_EQ(constraint->Update(), S_OK);

  EXPECT_TRUE(first->IsUpToDate());
  EXPECT_FALSE(second->IsUpToDate());

  // Positions 2 and 3 held the two connectors. With drawn lines in their place the constraint has
  // no connector to update, and Update must still succeed.
  VYRICst_var(constraint)->SetElement(2, Line({0, 0}, {0, 10}));
  VYRICst_var(constraint)->SetElement(3, Line({10, 0}, {10, 10}));
  EXPECT_EQ(constraint->Update(), S_OK);
  EXPECT_FALSE(second->IsUpToDate()) << "it is no element any more";
}

TEST_F(HybridConstraint, UpdatesAndTellsItselfBrokenOnceItsConnectorHasLostItsTarget) {
  const VYRI2DCircle_var target = Circle({3, 4}, 1);
  const VYRISpecObject_var connector = VYRDrwConnectorFactory::CreateDrwConnector(container, target);
  const VYRISpecObject_var constraint = Create({circle, connector}, VYRCstVal_Mode_Constrained);
  // Makes sure that the constraint is sound to begin with, so the broken status at the end can
  // come only from the lost target.
  ASSERT_EQ(VYRICst_var(constraint)->GetCstStatus(), CstStatus::kSound);
  VYRDftModelToolbox::DeleteSpec(target);
  connector->SetUpToDate(false);

  // Success here does not mean that all went well: the connector stays out of date, and the loss
  // is told by the status alone.
  EXPECT_EQ(constraint->Update(), S_OK);

  EXPECT_FALSE(connector->IsUpToDate());
  EXPECT_EQ(VYRICst_var(constraint)->GetCstStatus(), CstStatus::kBroken);
}

TEST_F(HybridConstraint, IsIsolableOnlyWhenItsListedConnectorsHave2DGeometry) {
  const VYRIIsolate_var constraint = Constrain({{{circle}, {Hole()}}});
  EXPECT_EQ(constraint->Isolate(), S_OK);

  const VYRISpecObject_var connector = Connect(Hole());
  // Puts a connector fresh from Connect in place of the second element, after which the same call
  // fails. The two steps below each lift that refusal in a different way.
  VYRICst_var(constraint)->SetElement(2, connector);
  EXPECT_EQ(constraint->Isolate(), E_FAIL);

  const VYRISpecObject_var dimension = AddDimension(view, DimensionType::kRadius, {circle}, {0, 0});
  dimension->AddAttribute("Driven", TCKind::kFeatureLink);
  // A dimension that refers to the constraint through its Driven link is enough to make it
  // isolable.
  VYRISpecAttrAccess_var(dimension)->SetSpecObject("Driven", constraint);
  EXPECT_EQ(constraint->Isolate(), S_OK);
  // The dimension has to go before the next step, or the last success could still be owed to it.
  VYRDeleteFeature(dimension);

  // Adding the attribute suffices; no target is set for it.
  connector->AddAttribute("Gen1ToGen2DimGeom", TCKind::kFeatureLink);
  EXPECT_EQ(constraint->Isolate(), S_OK);
}

TEST_F(MeasuredConstraint, TakesAConnectorAlongOnlyAsItsLastUser) {
  const auto connector = Connect(Hole());
  // The shared connector is the second element here and the first one below, so its position must
  // not matter when its users are looked for.
  const VYRISpecObject_var first = Create({circle, connector}, VYRCstVal_Mode_Measured);
  const VYRISpecObject_var second = Create({connector, Hole("Top|Blind")}, VYRCstVal_Mode_Measured);
  EXPECT_TRUE(first->IsAKindOf(DfDrwCst));
  EXPECT_EQ(first->GetFather(), view);
  EXPECT_EQ(VYRIMechanicalFeature_var(first)->GetSupport(), view);
  EXPECT_THAT(Managed(), IsEmpty());

  // The second constraint still uses the connector, so it survives this deletion and goes only
  // with the next one.
  VYRDeleteFeature(first);
  EXPECT_FALSE(connector->IsNull());
  VYRDeleteFeature(second);
  EXPECT_TRUE(connector->IsNull());
  EXPECT_FALSE(circle->IsNull() || Hole("Top|Blind")->IsNull());
}

// A generated item lasts only until the next generation of its view, and no undo brings it back.
TEST_F(MeasuredConstraint, RestsOnGeneratedEdgesThroughANewGenerationAndUndo) {
  const int before = CountFeatures(view);
  // Encloses the creation alone, so that a single undo takes back the constraint together with the
  // connectors made for it.
  VYRTransaction creation(view);
  const VYRICst_var measured = Create({Hole(), Hole("Top|Blind")}, VYRCstVal_Mode_Measured, CstType::kConcentric);
  creation.Commit();
  ASSERT_TRUE(measured);
  const std::string made = Snapshot(view);

  // Runs after the commit and before the undo, so undo and redo must cope with a view whose
  // generated items have all been replaced since the constraint was made.
  top.Rebuild(BlockWithHoles(120));
  // Each element is the edge of a hole as the view now draws it.
  for (const VYRBaseUnknown_var& element : {measured->GetElements()[0], measured->GetElements()[1]}) {
    EXPECT_EQ(top.hlr->GetItemsOfConnector(element).Size(), 1);
  }
  ASSERT_EQ(document->GetJournal().Undo(), S_OK);
  EXPECT_EQ(CountFeatures(view), before);
  ASSERT_EQ(document->GetJournal().Redo(), S_OK);
  EXPECT_EQ(Snapshot(view), made);

  VYRDeleteFeature(measured);
  EXPECT_EQ(CountFeatures(view), before) << "its connectors go with it";
}

TEST_F(MeasuredConstraint, IsMadeWithAValueParameterToo) {
  const VYRICkeParm_var value = VYRICkeParmFactory_var(container)->CreateReal("Gap", 12);
  const VYRICstFactory_var constraints(view);
  // Takes its value from a parameter feature instead of a number. The outcome must match the other
  // way of making it: the feature stands in the view's list and not in the solve manager.
  const VYRISpecObject_var measured = constraints->CreateConstraint(
      CstType::kDistance, {circle, Line({40, 0}, {40, 9})}, value, VYRCstVal_Mode_Measured);
  ASSERT_TRUE(measured);
  EXPECT_TRUE(measured->IsAKindOf(DfDrwCst));
  EXPECT_EQ(VYRIMechanicalFeature_var(measured)->GetSupport(), view);
  EXPECT_THAT(Listed(view, "_FtrList"), testing::Contains(measured));
  EXPECT_THAT(Managed(), IsEmpty());

  // The same value and the same kind of drawn elements are refused once the mode is constrained.
  EXPECT_FALSE(constraints->CreateConstraint(CstType::kDistance, {circle, Circle({0, 0}, 1)}, value,
                                             VYRCstVal_Mode_Constrained));
}

TEST_F(MeasuredConstraint, SurvivesTheClosingOfItsDocumentWithASharedConnector) {
  const auto connector = Connect(Hole());
  Create({circle, connector}, VYRCstVal_Mode_Measured);
  Create({circle, connector}, VYRCstVal_Mode_Measured);

  // Two constraints use the one connector when everything is deleted together, so neither deletion
  // may count on the other constraint or the connector still being there.
  document->Close();

  EXPECT_TRUE(connector->IsNull());
}

TEST_F(MeasuredConstraint, IsPastedOnlyWithAValueAndWithinItsDocument) {
  const auto other = Circle({0, 0}, 1);
  const auto radius = Create({circle}, VYRCstVal_Mode_Measured, CstType::kRadius);
  const auto concentric = Create({circle, other}, VYRCstVal_Mode_Measured, CstType::kConcentric);

  const auto copies = VYRDrwCopyAndPaste({circle, radius}, view);
  ASSERT_EQ(copies.Size(), 2);
  // The copied radius must refer to the copied circle, not to the one that it was copied from.
  EXPECT_EQ(VYRICst_var(copies[2])->GetElements()[0], copies[1]);

  // One element that cannot be pasted stops the whole paste here: the two circles are not copied
  // either.
  EXPECT_TRUE(VYRDrwCopyAndPaste({circle, other, concentric}, view).IsEmpty());
  // The concentric constraint is dropped when it is pasted along with its view, and the copied
  // view is the only result.
  EXPECT_EQ(VYRDrwCopyAndPaste({view, concentric}, sheet).Size(), 1);

  const VYRTestDrawing elsewhere;
  // Into another drawing the circle goes alone. The radius is left out although it has a value and
  // its selection is not refused.
  EXPECT_EQ(VYRDrwCopyAndPaste({other, radius}, elsewhere.view).Size(), 1);
  EXPECT_TRUE(elsewhere.container->ListMembersOfType(DfDrwCst).IsEmpty());
}

}  // namespace
