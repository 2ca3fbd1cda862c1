/*
 * Exercises constraints between the curves of a sketch: how they are created, refused, analysed,
 * updated and removed along with their geometry. Tests create them through the sketch's own
 * factory or through the mechanical one, and then look at the constraint and at the list kept by
 * the sketch's manager. That list does not take in each constraint: measured ones exist without
 * being counted in it.
 */
#include "host/features/VYRCatalog.h"
#include "host/sketch/constraints/VYRMfCst.h"
#include "host/solid/geometry/VYRI2DEquivalentGeometry.h"
#include "tests/host/sketch/SketchFixture.h"
#include "tests/support/Snapshot.h"

namespace {

class Constraint : public SketchFixture {
 protected:
  int CountManaged() const {
    // The manager is a feature held by the sketch itself, and the number is read from its list
    // rather than from the constraints.
    const VYRISpecAttrAccess_var manager(VYRISpecAttrAccess_var(sketch)->GetSpecObject("SolveManager"));
    return manager->GetListSize("Constraints");
  }

  VYRI2DConstraintFactory_var constrain = sketch;
  VYRListValVYRI2DCurve_var sides = Rectangle();
  VYRI2DCurve_var circle = draw->CreateCircle({20, 0}, 3);
};

TEST_F(Constraint, TheAnalysisTellsInsideFromOutsideAndDeletionClearsBoth) {
  const VYRI2DConstraint_var fixed = constrain->CreateConstraint({{{sides[1]}}}, ConstraintType::kFixed);
  const VYRI2DConstraint_var square =
      constrain->CreateConstraint({{{sides[1]}, {sides[2]}}}, ConstraintType::kPerpendicular);
  // The second point says where on the circle the constraint is meant. (20, 9) lies straight above
  // the centre (20, 0), which gives the parameter of a quarter turn.
  const VYRI2DConstraint_var on =
      constrain->CreateConstraint({{{sides[1]->GetStartPoint()}, {circle, {{20, 9}}}}}, ConstraintType::kPointOnCurve);
  EXPECT_EQ(VYRICst_var(on)->GetCstAttrRealValue(VYRCstAttr_Crv2Param), VYRPIBY2);

  using List = VYRListValVYRI2DConstraint_var;
  List inside;
  List outside;
  const VYRI2DConstraintAnalysis_var analysis(sketch);
  // Inside are constraints whose elements are all among those given; outside are those that also
  // reach something else. The perpendicular one moves inside once both its lines are given. Both
  // lists are replaced, not extended, and keep the order of creation.
  analysis->GetConstraints({sides[1]}, inside, outside);
  EXPECT_EQ(inside, List{fixed});
  EXPECT_EQ(outside, (List{square, on}));
  analysis->GetConstraints({sides[2], sides[1]}, inside, outside);
  EXPECT_EQ(inside, (List{fixed, square}));

  VYRDeleteFeature(sides[1]);
  EXPECT_TRUE(fixed->IsNull() && square->IsNull());
  // The one left refers to the line's start point and the circle, not to the line itself.
  EXPECT_EQ(CountManaged(), 1);
}

TEST_F(Constraint, ElementsThatDoNotSuitTheTypeMakeNone) {
  const VYRI2DLine_var foreign = VYRI2DWFFactory_var(VYRCreateSketch(container))->CreateLine({0, 0}, {1, 1});
  EXPECT_FALSE(constrain->CreateConstraint({{{sides[1]}, {circle}}}, ConstraintType::kParallel));
  EXPECT_FALSE(constrain->CreateConstraint({{{sides[1]}}}, ConstraintType::kParallel));
  // The empty place is not skipped, although the two lines around it would make a valid pair.
  EXPECT_FALSE(constrain->CreateConstraint({{{sides[1]}, {}, {sides[3]}}}, ConstraintType::kParallel));
  // A line of another sketch is refused even though its kind would suit.
  EXPECT_FALSE(constrain->CreateConstraint({{{sides[1]}, {foreign}}}, ConstraintType::kParallel));
  EXPECT_EQ(CountManaged(), 0);
}

TEST_F(Constraint, TheMechanicalFactoryKeepsValueModeAndUserType) {
  const VYRICstFactory_var factory(sketch);
  const VYRICst_var radius = factory->CreateStdConstraint(CstType::kRadius, {circle}, 3, VYRCstVal_Mode_Measured);
  EXPECT_EQ(radius->GetValue()->AsReal(), 3);
  EXPECT_EQ(CountManaged(), 0);
  // Taken before the refused calls, to show that a value that is not finite leaves no half-made
  // feature behind.
  const int features = CountFeatures(sketch);
  EXPECT_FALSE(factory->CreateStdConstraint(CstType::kRadius, {circle}, NAN, VYRCstVal_Mode_Measured));
  EXPECT_FALSE(factory->CreateStdConstraint(CstType::kDistance, {circle, sides[1]}, INFINITY, ""));
  EXPECT_EQ(CountFeatures(sketch), features);
  // A radius cannot be measured on a line, so swapping the element breaks the constraint instead
  // of removing it.
  radius->SetElement(1, sides[1]);
  EXPECT_EQ(radius->GetCstStatus(), CstStatus::kBroken);

  const VYRISpecObject_var symmetry = VYRF2DCstTypeToCstUserTypeSU(container, ConstraintType::kSymmetric);
  const VYRI2DConstraint_var user =
      factory->CreateUserConstraint(symmetry, {sides[1], sides[3], sides[2]}, VYRCstVal_Mode_Constrained);
  EXPECT_EQ(user->GetConstraintType(), ConstraintType::kSymmetric);
  EXPECT_EQ(VYRICst_var(user)->GetCstType(), CstType::kUser);
  // Only the driving constraint is counted; the measured radius from above still is not.
  EXPECT_EQ(CountManaged(), 1);
}

TEST_F(Constraint, AHybridIsAnalysedOnTheGeometryThatItsElementsGive) {
  const auto geometry = VYRMake<VYRGeoFactory>();
  const VYRHandle<VYRMfCst> hybrid = VYRCatalog::Instantiate(container, "ConstraintHYB");
  hybrid->Define(ConstraintType::kConcentric, nullptr, VYRCstVal_Mode_Constrained);
  hybrid->StoreElements({circle, VYRI2DEquivalentGeometry_var(sides[1])->GetEquivalentGeometry(*geometry)}, {});

  VYRRawCollint unsuitable;
  EXPECT_EQ(VYRI2DHybConstraint_var(hybrid)->Analyse(unsuitable), E_FAIL);
  // Elements count from 1: the circle suits a concentric constraint, the line in second place does
  // not. A point in its place does.
  EXPECT_EQ(unsuitable, VYRRawCollint{2});
  hybrid->SetElement(2, geometry->CreatePoint({20, 0, 0}));
  EXPECT_EQ(VYRI2DHybConstraint_var(hybrid)->Analyse(unsuitable), S_OK);
}

TEST_F(Constraint, AnUpdateOfTheSketchReachesOnlyThoseThatDrive) {
  const VYRICstFactory_var factory(sketch);
  std::vector<VYRUnicodeString> told;
  for (const char* mode : {VYRCstVal_Mode_Measured, VYRCstVal_Mode_Constrained}) {
    // Listening starts after creation, so only the update can be recorded. Each callback copies
    // its mode, as the loop variable is gone by then.
    OnModify(factory->CreateStdConstraint(CstType::kRadius, {circle}, 3, mode),
             [&told, mode] { told.push_back(mode); });
  }

  EXPECT_EQ(VYRISketchEditor_var(sketch)->UpdateSketch(), S_OK);
  EXPECT_EQ(told, std::vector<VYRUnicodeString>{VYRCstVal_Mode_Constrained});
}

}  // namespace
