// Where a view lies in space and on its sheet, and the options of its image.

#include <limits>

#include "host/annotation/VYRDrwTextFactory.h"
#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/catalog/VYRKeySetDraftCatalog.h"
#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "host/drawing/interfaces/generative/VYRIDftGenVersion.h"
#include "host/drawing/toolboxes/VYRDftModelToolbox.h"
#include "host/features/parameters/VYRICkeRelation.h"
#include "host/graphics/visu/VYRIVisProperties.h"
#include "host/solid/geometry/VYRAxialSurface.h"
#include "host/solid/geometry/VYRSurface.h"
#include "orvane/views/profiles/VYRDftGenModelToolbox.h"
#include "tests/orvane/views/OperatorFixture.h"
#include "tests/support/Annotations.h"
#include "tests/support/Snapshot.h"

namespace {

using Toolbox = VYRDftGenModelToolbox;

// Runs checks on generated views through their specification interface, in three groups that share
// the pattern of setting state, calling one method and comparing status and outputs. The placement
// tests link a front view to a top view of a block and read back the vector that puts it on the
// sheet, as worked out from the link, the axis system, the stored vector and the version. The
// layout view tests expect neutral answers plus a logged assertion from a view that keeps little
// more than its plane. The image tests cover how modes, resolutions and limits are stored, read
// back and refused.
class Placement : public OperatorFixture {
 protected:
  // The handle starts null and is filled through the output argument. Callers here use the result
  // at once, so `placed` must be a view that has a make-up.
  static VYRIDftViewMakeUp_var MakeUpOf(const VYRIView_var& placed) {
    VYRIDftViewMakeUp_var makeUp;
    VYRDftModelToolbox::FindMakeup(placed, makeUp);
    return makeUp;
  }

  // The link is stored on the make-up of `placed` and names `reference`, so the order of the
  // arguments decides which view follows which. The relation is activated before it is linked,
  // because an inactive one is normally not followed and the view would fall back on its stored
  // vector. The local `relation` hides the field of that name, so a caller that needs the field
  // must assign the result.
  VYRICkeRelation_var PositionOn(const VYRIView_var& reference, const VYRIView_var& placed) const {
    VYRICkeRelation_var relation = Instantiate(DfRelation);
    relation->SetActive(true);
    MakeUpOf(placed)->SetPositionLink(reference, relation);
    return relation;
  }

  // `view` is a front view that stores (1, 2) and is positioned on `parent`, a top view of a block.
  GeneratedView PositionOnBlock() {
    // In the front plane x and z of space become x and y of the view. The block spans 100 by 40 by
    // 30 from the origin, so its centre (50, 20, 15) gives (-50, -15) here. The stored (1, 2)
    // differs from that on purpose: a result shows whether it was computed from the block or read
    // from the view.
    spec->SetProjectionPlane(kFrontView);
    spec->Set2Dto3DVector({1, 2});
    relation = PositionOn(parent, view);
    return {parent, VYRBodyBuilder::Block(VYRMathO, {100, 40, 30}), kTopView};
  }

  // The answer comes through the output argument, and the status must be S_OK even when the answer
  // is no. A false result therefore means a refusal of the change and not a failed call.
  bool CanChangePlane(const VYRIView_var& asked) const {
    bool enabled = false;
    EXPECT_EQ(Toolbox::ChangeProjectionPlaneEnabled(asked, enabled), S_OK);
    return enabled;
  }

  // Set by PositionOnBlock, so that a test can switch the link from `view` to `parent` off
  // afterwards.
  VYRICkeRelation_var relation;
};

// A free text keeps its place in space, so its coordinates on the sheet change with the plane.
// After the second plane, (10, 5) less the new origin (2, 1) is (8, 4). Measured along the new
// axes J and -I this becomes (4, -8). The first plane is off by 0.0009, which must leave the text
// near (10, 5).
TEST_F(Placement, ANewPlaneKeepsFreeTextsInSpace) {
  const VYRIDrwAnnotation_var text = VYRDrwTextFactory::CreateIsolatedText(view);
  view->AddText(text);
  text->SetPosition({10, 5});
  spec->SetProjectionPlane({{0.0009, 0, 0}, VYRMathI, VYRMathJ});
  EXPECT_THAT(text->GetPosition(), IsNear(10, 5));
  spec->SetProjectionPlane({{2, 1, 0}, VYRMathJ, -VYRMathI});
  EXPECT_THAT(text->GetPosition(), IsNear(4, -8));
}

// The attached text follows its line, whose sheet coordinates the new plane leaves alone, so it
// must stay exactly where it was. The dimension is carried along in y, from 8 to 8 - 1 = 7. Its x
// reads 10, which is the middle of the line from 0 to 20, and not 10 - 2 = 8.
TEST_F(Placement, ANewPlaneKeepsDimensionsInSpaceAndLeavesAttachedTextsToTheirReference) {
  const VYRI2DLine_var line = Line({0, 0}, {20, 0});
  const VYRIDrwAnnotation_var text = AddText(view, {10, 5});
  ASSERT_EQ(text->AttachPosition(line), S_OK);
  const VYRIDrwAnnotation_var dimension = AddDimension(view, DimensionType::kDistance, {line}, {10, 8});
  const VYRMathPoint2D textPosition = text->GetPosition();
  spec->SetProjectionPlane({{2, 1, 0}, VYRMathI, VYRMathJ});
  EXPECT_EQ(text->GetPosition(), textPosition);
  // The position is read after a rebuild, since the dimension has to settle against the line it
  // measures.
  VYRISpecObject_var(dimension)->Build();
  EXPECT_THAT(dimension->GetPosition(), IsNear(10, 7));
}

// A refused reference must change nothing in either starting state. Without an axis system no
// feature may be left behind, and with one the origin already set must survive.
TEST_F(Placement, AnAxisSystemIsNeitherMadeNorLostByAnUnusableReference) {
  // What has no origin, and a point that would put the view's origin nowhere.
  const std::vector<VYRBaseUnknown_var> unusable{
      drawing, VYRMake<VYRPoint>(VYRMathPoint(0, std::numeric_limits<double>::quiet_NaN(), 0)),
      VYRMake<VYRPoint>(VYRMathPoint(std::numeric_limits<double>::infinity(), 0, 0))};
  // Counted before the refused calls, so that a feature created first and then abandoned would
  // show as a difference.
  const int featureCount = CountFeatures(view);
  for (const VYRBaseUnknown_var& reference : unusable)
    EXPECT_EQ(spec->SetAxisSysteme(nullptr, reference), E_INVALIDARG);
  EXPECT_EQ(CountFeatures(view), featureCount);
  MoveAxisSystem({3, 4, 5});
  for (const VYRBaseUnknown_var& reference : unusable)
    EXPECT_EQ(spec->SetAxisSysteme(nullptr, reference), E_INVALIDARG);
  VYRMathPoint origin;
  spec->GetAxisSystemeOrigin(origin);
  EXPECT_THAT(origin, IsNear3D(3, 4, 5));
}

// Before an axis system exists, both getters fail. Once it is there, the reference comes back as a
// point while the product stays null.
TEST_F(Placement, AnAxisSystemGivesTheOriginAndCanBeCopiedToAnotherDrawing) {
  VYRMathPoint origin;
  EXPECT_EQ(spec->GetAxisSystemeOrigin(origin), E_FAIL);
  VYRBaseUnknown_var product;
  VYRBaseUnknown_var reference;
  EXPECT_EQ(spec->GetAxisSysteme(product, reference), E_FAIL);
  MoveAxisSystem({3, 4, 5});
  EXPECT_EQ(spec->GetAxisSysteme(product, reference), S_OK);
  EXPECT_FALSE(product);
  EXPECT_THAT(VYRPoint_var(reference)->GetMathPoint(), IsNear3D(3, 4, 5));
  spec->SetProjectionPlane(kFrontView);
  spec->Set2Dto3DVector({1, 2});
  EXPECT_THAT(spec->GetProjectionPlane().GetOrigin(), IsNear3D(3, 4, 5));
  // The vector is the stored one plus the axis system's origin seen in the front plane. There (3,
  // 4, 5) becomes (3, 5), so (1, 2) turns into (4, 7).
  EXPECT_THAT(spec->Get2Dto3DVector(), IsNear(4, 7));

  const VYRTestDrawing other;
  VYRISpecObject_var axisSystem;
  spec->GetDrwAxisSysteme(axisSystem);
  EXPECT_EQ(other.view->GetGenerativeSpec()->SetDrwAxisSysteme(axisSystem), S_OK);
  // Closing the source document before the origin is read proves that the other drawing holds its
  // own axis system and not a link to this one.
  document->Close();
  EXPECT_EQ(other.view->GetGenerativeSpec()->GetAxisSystemeOrigin(origin), S_OK);
  EXPECT_THAT(origin, IsNear3D(3, 4, 5));
}

// The setter gives no status to test, so a refusal is seen by comparing snapshots of the whole
// view. What counts is being finite and not size: -1e300 is accepted at the end.
TEST_F(Placement, KeepsItsVectorWhenGivenOneThatIsNotFinite) {
  spec->Set2Dto3DVector({1, 2});
  const std::string before = Snapshot(view);
  for (const VYRMathVector2D& vector : {VYRMathVector2D(std::numeric_limits<double>::quiet_NaN(), 0),
                                        VYRMathVector2D(0, std::numeric_limits<double>::infinity()),
                                        VYRMathVector2D(-std::numeric_limits<double>::infinity(), 3)}) {
    spec->Set2Dto3DVector(vector);
    EXPECT_EQ(Snapshot(view), before);
  }
  EXPECT_THAT(spec->Get2Dto3DVector(), IsNear(1, 2));
  spec->Set2Dto3DVector({-1e300, 4});
  EXPECT_THAT(spec->Get2Dto3DVector(), IsNear(-1e300, 4));
}

// The search for a centre goes along the links to the last view, so `third`, placed on `view`,
// still uses the block shown by `parent`. Each view takes that centre in its own plane: (-50, -15)
// from x and z for the front view, and (-50, -20) from x and y for `third`.
TEST_F(Placement, IsCentredOnThePartOfTheLastViewOfTheChain) {
  const GeneratedView top = PositionOnBlock();
  EXPECT_THAT(spec->Get2Dto3DVector(), IsNear(-50, -15));
  const VYRIView_var third = AddView();
  PositionOn(view, third);
  EXPECT_THAT(third->GetGenerativeSpec()->Get2Dto3DVector(), IsNear(-50, -20));

  // The axis system of the last view shifts the result by its origin. (10, 0, 5) is (10, 5) in the
  // front plane, so (-50, -15) becomes (-40, -10).
  parent->GetGenerativeSpec()->SetAxisSysteme(nullptr, VYRMake<VYRPoint>(VYRMathPoint(10, 0, 5)));
  EXPECT_THAT(spec->Get2Dto3DVector(), IsNear(-40, -10));
  // Under this version the axis system of `parent` no longer counts and the plain centre is back.
  // The version is read from the generated view of `parent`, although the question is put to
  // `view`.
  VYRIDftGenVersion_var(top.hlr)->SetGenVersion(5020001);
  EXPECT_THAT(spec->Get2Dto3DVector(), IsNear(-50, -15));
}

// An inactive relation normally leaves the stored (1, 2) in force, while the older rules go on
// using the block's centre.
TEST_F(Placement, FollowsAnInactiveRelationOnlyUnderTheOlderRules) {
  PositionOnBlock();
  relation->SetActive(false);
  EXPECT_THAT(spec->Get2Dto3DVector(), IsNear(1, 2));
  {
    const VYRScopedEnv empty("DRW_OLD_POSITIONING", "");
    EXPECT_THAT(spec->Get2Dto3DVector(), IsNear(1, 2));
  }
  const VYRScopedEnv old("DRW_OLD_POSITIONING", "1");
  EXPECT_THAT(spec->Get2Dto3DVector(), IsNear(-50, -15));
  // The value on the make-up wins over the environment: 1 selects the newer rules although the
  // variable still asks for the older ones, and 0 lets the older result return.
  VYRDftGenerativeModelToolbox::SetDrwAlgoPosOnMakeUp(MakeUpOf(view), 1);
  EXPECT_THAT(spec->Get2Dto3DVector(), IsNear(1, 2));
  VYRDftGenerativeModelToolbox::SetDrwAlgoPosOnMakeUp(MakeUpOf(view), 0);
  EXPECT_THAT(spec->Get2Dto3DVector(), IsNear(-50, -15));
}

// With no source, `parent` has no curves to centre on. The version then decides between three
// answers: the stored vector plus the axis origin, (1, 2) + (3, 5) = (4, 7), the axis origin
// alone, (3, 5), or zero.
TEST_F(Placement, OnAnEmptyViewDependsOnItsVersion) {
  const GeneratedView top = PositionOnBlock();
  top.links->SetSource(nullptr);
  top.Update();
  MoveAxisSystem({3, 4, 5});
  // The versions sit in pairs on both sides of each change: 5020001 and 5020002, 5020006 and
  // 5020007, 5020999 and 5021000, 5021001 and 5021002. The answer is not steady as versions rise,
  // since zero comes back at 5021000 after (3, 5), so one threshold cannot replace the table.
  const std::vector<std::pair<int, VYRMathVector2D>> cases{
      {5020001, {4, 7}}, {5020002, {0, 0}}, {5020006, {0, 0}}, {5020007, {3, 5}},
      {5020999, {3, 5}}, {5021000, {0, 0}}, {5021001, {0, 0}}, {5021002, {3, 5}},
  };
  for (const auto& [version, expected] : cases) {
    VYRIDftGenVersion_var(top.hlr)->SetGenVersion(version);
    EXPECT_EQ(spec->Get2Dto3DVector(), expected) << version;
  }
}

// The circle of radius 10 around the corner (100, 40) leaves curves between 90 and 100 in x and
// between 30 and 40 in y. Their middle is (95, 35), hence (-95, -35) for the detail. The front
// view takes x from these curves, but its height is still half of the block's 30, hence (-95,
// -15).
TEST_F(Placement, OfADetailAndOnItGoesByItsCurvesUntilItIsIsolated) {
  const GeneratedView top = PositionOnBlock();
  const VYRIGenerSpec_var detail = parent;
  detail->AddClipping(CircleProfile({100, 40}, 10), view, false);
  // The clipping has to be worked into the generated curves first, because the expected values
  // come from them.
  top.Update();
  EXPECT_LT((detail->Get2Dto3DVector() - VYRMathVector2D(-95, -35)).Norm(), VYREpsilon);
  EXPECT_LT((spec->Get2Dto3DVector() - VYRMathVector2D(-95, -15)).Norm(), VYREpsilon);

  MoveAxisSystem({3, 4, 5});
  // Isolation takes the curves out of the reckoning. Both views answer zero, even though `view`
  // has an axis system by now.
  SetInteger(parent, "GenViewIsolated", 1);
  EXPECT_THAT(detail->Get2Dto3DVector(), IsNear(0, 0));
  EXPECT_THAT(spec->Get2Dto3DVector(), IsNear(0, 0));
  // With this attribute also set, the axis system of `view` counts again, and (3, 4, 5) gives (3,
  // 5) in the front plane.
  SetInteger(parent, "GenViewIsolatedVersion", 1);
  EXPECT_THAT(spec->Get2Dto3DVector(), IsNear(3, 5));
}

// `view` rests on `parent` and `parent` on `view`, so following the links without a check would
// never end. The walk must stop, record the cycle in the log and still centre `parent` on its
// block, at (-50, -20) in the top plane.
TEST_F(Placement, StopsAtACycleOfLinks) {
  PositionOnBlock();
  PositionOn(view, parent);
  EXPECT_THAT(parent->GetGenerativeSpec()->Get2Dto3DVector(), IsNear(-50, -20));
  ExpectLogEntry(VYRLogSeverity::kAbend, "View referencing to itself");
}

// Takes the reasons for a refusal one at a time. A detail fixes the plane until it is marked as a
// clipping, then a position link fixes it, and finally a lock does so on `parent`, which has no
// link of its own.
TEST_F(Placement, IsTheViewsOwnUnlessItIsLockedPositionedOrDerived) {
  const VYRIDetail_var detail = AddDetail(CircleProfile({0, 0}, 5));
  EXPECT_FALSE(CanChangePlane(view));
  detail->SetClipping();
  EXPECT_TRUE(CanChangePlane(view));
  PositionOn(parent, view);
  EXPECT_FALSE(CanChangePlane(view));
  VYRIDrwLock_var(parent)->SetLock(true);
  EXPECT_FALSE(CanChangePlane(parent));

  // A further view is placed on `view`, which makes a chain of three. The list asked of `parent`
  // must still hold `view` alone at the end, without the view linked through it.
  PositionOn(view, AddView());
  VYRListValVYRISpecObject_var linked;
  EXPECT_EQ(Toolbox::GetViewsLinkedByPosition(parent, linked), S_OK);
  detail->RemoveClipping();
  Toolbox::GetViewsLinkedByPosition(parent, linked);
  EXPECT_THAT(linked.Items(), ElementsAre(view));

  VYRIView_var resulting;
  // The callout is drawn in `parent`, but the view it results in is the one that owns the detail
  // operator, which is `view`.
  EXPECT_EQ(Toolbox::GetResultingView(AddCallout(detail, parent), resulting), S_OK);
  EXPECT_EQ(resulting, view);
  EXPECT_EQ(Toolbox::ComputeSheetRepairing(view), S_OK);
}

// The test looks through a surface to the base it lies on, so a surface resting on a fillet counts
// as one. The cylinder stays a plain surface even though the fillet is built from it, and null is
// answered with false.
TEST_F(Placement, TellsAFilletThroughTheSurfacesThatRestOnIt) {
  const VYRSurface_var cylinder = VYRMake<VYRCylinder>(VYRMathAxis(), 3, VYRParameterRange{0, 5});
  const VYRSurface_var fillet = VYRMake<VYRFilletSurface>(cylinder);
  EXPECT_TRUE(Toolbox::IsAFilletSurface(fillet));
  EXPECT_TRUE(Toolbox::IsAFilletSurface(VYRMake<VYRSurfaceOnBase>(fillet, GeometryClass::kOnBaseSurfaceVariant)));
  EXPECT_FALSE(Toolbox::IsAFilletSurface(cylinder));
  EXPECT_FALSE(Toolbox::IsAFilletSurface(nullptr));
}

TEST_F(Placement, TakesItsOrientationFromTheProfile) {
  const VYRISection_var section = AddSection(Profile());
  // An arbitrary start value that shows the failing call left the output alone.
  double angle = 9;
  EXPECT_EQ(Toolbox::GetOrientationAccordingToProfile(view, angle), E_FAIL);
  EXPECT_EQ(angle, 9);

  struct Case {
    double lineDegrees;
    int mode;
    double expectedDegrees;
  };
  // Mode 0 gives the line's own direction. Mode 1 turns it by half a turn where needed to keep the
  // text upright, so 150 becomes -30 and -90 becomes 90. Mode 2 turns -120 to 60 in the same way,
  // but gives 0 for the vertical line at -90.
  for (const Case& test : std::vector<Case>{{150, 0, 150}, {150, 1, -30}, {-90, 1, 90}, {-90, 2, 0}, {-120, 2, 60}}) {
    section->DefineSection(Profile({{0, 0}, VYRMathO2D + VYRMathVector2D::FromDegrees(test.lineDegrees)}), false, 0,
                           {});
    SetInteger(section, "SectionMode", test.mode);
    // In mode 0 the angle is written although the status is E_FAIL. A changed angle is thus no
    // sign of success, and callers have to look at the status.
    EXPECT_EQ(Toolbox::GetOrientationAccordingToProfile(view, angle), test.mode == 0 ? E_FAIL : S_OK);
    EXPECT_NEAR(VYRToDegrees(angle), test.expectedDegrees, 1e-9) << test.lineDegrees;
  }
}

using LayoutView = VYRDrawingTest;

// The plane is the part that works as on other views. The calls after it return to the caller, and
// what was refused is told by a logged assertion that carries the method's name.
TEST_F(LayoutView, HasAPlaneAndReportsEverythingElse) {
  const VYRIGenerSpec_var spec = Instantiate(DfViewPVQ);
  spec->SetProjectionPlane(kFrontView);
  EXPECT_EQ(spec->GetProjectionPlane(), kFrontView);
  EXPECT_EQ(spec->AddClipping(view, view, false), E_FAIL);
  ExpectAssertion("AddClipping is deprecated for PVQ");
  spec->Get2Dto3DVector();
  ExpectAssertion("Get2Dto3DVector is deprecated for PVQ");
}

// Each row calls one method and tells whether it gave the neutral answer and left its outputs alone.
TEST_F(LayoutView, RefusesEachGenerationMethodWithItsName) {
  using Spec = const VYRIGenerSpec_var&;
  // `method` must be spelt as in the assertion, because the expected message is built from it.
  // Overloads share a name, so GetClipping and the two resolution methods appear twice.
  struct Refusal {
    const char* method;
    std::function<bool(Spec)> isNeutral;
  };
  // Null stands in for the object arguments, since a refusal must come whatever is passed.
  const VYRBaseUnknown_var none;
  // Compares with E_FAIL itself, so another error such as E_INVALIDARG, which would mean that the
  // arguments had been examined, does not pass.
  const auto fails = [](HRESULT status) { return status == E_FAIL; };
  const std::vector<Refusal> refusals{
      {"Set2Dto3DVector",
       [&](Spec spec) {
         // This setter has no result to judge, so the comma expression makes the row true once the
         // call returns. What remains to be tested is the assertion expected in the loop below.
         return spec->Set2Dto3DVector({1, 2}), true;
       }},
      {"GetDrwAxisSysteme",
       [&](Spec spec) {
         VYRISpecObject_var axisSystem;
         return fails(spec->GetDrwAxisSysteme(axisSystem)) && !axisSystem;
       }},
      {"SetDrwAxisSysteme", [&](Spec spec) { return fails(spec->SetDrwAxisSysteme(none)); }},
      {"GetAxisSysteme",
       [&](Spec spec) {
         VYRBaseUnknown_var first;
         VYRBaseUnknown_var second;
         return fails(spec->GetAxisSysteme(first, second)) && !first && !second;
       }},
      {"SetAxisSysteme", [&](Spec spec) { return fails(spec->SetAxisSysteme(none, none)); }},
      {"GetAxisSystemeOrigin",
       [&](Spec spec) {
         // Outputs start with values that a reset would not give, so a method that clears them
         // before failing is caught as well as one that fills them.
         VYRMathPoint origin(1, 2, 3);
         return fails(spec->GetAxisSystemeOrigin(origin)) && origin == VYRMathPoint(1, 2, 3);
       }},
      {"GetFilletRep",
       [&](Spec spec) {
         FilletRep fillet = FilletRep::kSymbolic;
         return fails(spec->GetFilletRep(fillet, nullptr)) && fillet == FilletRep::kSymbolic;
       }},
      {"SetFilletRep", [&](Spec spec) { return fails(spec->SetFilletRep(FilletRep::kBoundaries)); }},
      {"GetDressUpGeneration",
       [&](Spec spec) {
         bool on = true;
         return fails(spec->GetDressUpGeneration("Axis", on, nullptr)) && on;
       }},
      {"SetDressUpGeneration", [&](Spec spec) { return fails(spec->SetDressUpGeneration("Axis", true)); }},
      {"GetHiddenLinesMode", [&](Spec spec) { return spec->GetHiddenLinesMode(nullptr) == 0; }},
      {"SetHiddenLinesMode", [&](Spec spec) { return spec->SetHiddenLinesMode(1), true; }},
      {"GetUse3DSpec", [&](Spec spec) { return spec->GetUse3DSpec(nullptr) == 0; }},
      {"SetUse3DSpec", [&](Spec spec) { return spec->SetUse3DSpec(1), true; }},
      {"GetWireframeExtractionMode", [&](Spec spec) { return spec->GetWireframeExtractionMode(nullptr) == 0; }},
      {"SetWireframeExtractionMode", [&](Spec spec) { return spec->SetWireframeExtractionMode(1), true; }},
      {"Get3DPointExtractionMode", [&](Spec spec) { return !spec->Get3DPointExtractionMode(nullptr); }},
      {"Set3DPointExtractionMode", [&](Spec spec) { return spec->Set3DPointExtractionMode(true), true; }},
      {"Get3DColorInheritance",
       [&](Spec spec) {
         bool on = true;
         return fails(spec->Get3DColorInheritance(on, nullptr)) && on;
       }},
      {"Set3DColorInheritance", [&](Spec spec) { return fails(spec->Set3DColorInheritance(true)); }},
      {"Get3DPointsSymbol",
       [&](Spec spec) {
         int symbol = 7;
         return fails(spec->Get3DPointsSymbol(symbol, nullptr)) && symbol == 7;
       }},
      {"Set3DPointsSymbol", [&](Spec spec) { return fails(spec->Set3DPointsSymbol(2)); }},
      {"GetRepresentationMode",
       [&](Spec spec) {
         RepresentationMode mode = RepresentationMode::kApproximate;
         return fails(spec->GetRepresentationMode(mode)) && mode == RepresentationMode::kApproximate;
       }},
      {"SetRepresentationMode",
       [&](Spec spec) { return fails(spec->SetRepresentationMode(RepresentationMode::kExact)); }},
      {"InitViewAttributes", [&](Spec spec) { return fails(spec->InitViewAttributes()); }},
      {"AddOperator", [&](Spec spec) { return fails(spec->AddOperator(none)); }},
      {"GetOperatorList", [&](Spec spec) { return spec->GetOperatorList().IsEmpty(); }},
      {"GetSectionFeature", [&](Spec spec) { return !spec->GetSectionFeature(); }},
      {"GetProjectionFeature", [&](Spec spec) { return !spec->GetProjectionFeature(); }},
      {"GetDetailFeature", [&](Spec spec) { return !spec->GetDetailFeature(); }},
      {"GetBreakViewFeature", [&](Spec spec) { return !spec->GetBreakViewFeature(); }},
      {"GetBreakOutFeature", [&](Spec spec) { return !spec->GetBreakOutFeature(); }},
      {"GetBreakOutFeatureList", [&](Spec spec) { return spec->GetBreakOutFeatureList().IsEmpty(); }},
      {"GetSectionNumber", [&](Spec spec) { return spec->GetSectionNumber() == 0; }},
      {"GetProjectionNumber", [&](Spec spec) { return spec->GetProjectionNumber() == 0; }},
      {"GetClippingNumber", [&](Spec spec) { return spec->GetClippingNumber() == 0; }},
      {"AddSection",
       [&](Spec spec) { return fails(spec->AddSection(nullptr, false, 0, VYRMathK, nullptr, 0, none, none)); }},
      {"AddProjection", [&](Spec spec) { return spec->AddProjection(nullptr, VYRMathK, nullptr), true; }},
      {"AddBreakView",
       [&](Spec spec) {
         return spec->AddBreakView(none, {1, 0}, {}, {}), true;
       }},
      {"AddBreakOut", [&](Spec spec) { return fails(spec->AddBreakOut(none, VYRMathK, {}, {})); }},
      {"GetSection",
       [&](Spec spec) {
         std::vector<VYRMathPoint> points{VYRMathO};
         bool isAligned = true;
         VYRMathVector direction = VYRMathK;
         spec->GetSection(points, isAligned, direction);
         return points.size() == 1 && isAligned && direction == VYRMathK;
       }},
      {"GetSectionProfile",
       [&](Spec spec) {
         std::vector<VYRMathPoint2D> points;
         bool isAligned = true;
         VYRMathVector direction = VYRMathK;
         return fails(spec->GetSectionProfile(points, isAligned, direction)) && points.empty() && direction == VYRMathK;
       }},
      {"GetSectionType", [&](Spec spec) { return spec->GetSectionType() == 0; }},
      {"GetProjectionProfile",
       [&](Spec spec) {
         std::array<VYRMathPoint, 2> ends{VYRMathO, VYRMathO};
         VYRMathVector direction = VYRMathK;
         return fails(spec->GetProjectionProfile(ends, direction)) && direction == VYRMathK;
       }},
      {"GetDetailProfile",
       [&](Spec spec) {
         bool isCircle = true;
         std::vector<VYRMathPoint2D> points;
         double radius = 4;
         return fails(spec->GetDetailProfile(isCircle, points, radius)) && isCircle && radius == 4;
       }},
      {"GetClipping",
       [&](Spec spec) {
         VYRMathPoint centre(1, 2, 3);
         double radius = 4;
         VYRMathVector direction = VYRMathK;
         spec->GetClipping(centre, radius, direction);
         return centre == VYRMathPoint(1, 2, 3) && radius == 4 && direction == VYRMathK;
       }},
      {"GetClipping",
       [&](Spec spec) {
         VYRISketch_var profile;
         VYRMathVector direction = VYRMathK;
         spec->GetClipping(profile, direction);
         return !profile && direction == VYRMathK;
       }},
      {"GetBreakView",
       [&](Spec spec) {
         VYRMathVector2D direction(1, 0);
         spec->GetBreakView(direction);
         return direction == VYRMathVector2D(1, 0);
       }},
      {"GetBreakViewInfo",
       [&](Spec spec) {
         VYRMathVector2D direction(1, 0);
         VYRListValVYRISpecObject_var first;
         VYRListValVYRISpecObject_var second;
         VYRRawColldouble starts;
         VYRRawColldouble ends;
         return fails(spec->GetBreakViewInfo(direction, first, second, starts, ends)) &&
                direction == VYRMathVector2D(1, 0) && first.IsEmpty() && starts.IsEmpty();
       }},
      {"GetOriginCallout",
       [&](Spec spec) {
         VYRIDrwCalloutAccess_var callout;
         return fails(spec->GetOriginCallout(callout)) && !callout;
       }},
      {"GetBBoxOf2DGeneratedGeom", [&](Spec spec) { return !spec->GetBBoxOf2DGeneratedGeom(); }},
      {"Get3DMgt",
       [&](Spec spec) {
         VYRBaseUnknown_var management;
         return fails(spec->Get3DMgt(management)) && !management;
       }},
      {"GetImageMode",
       [&](Spec spec) {
         int mode = 7;
         return fails(spec->GetImageMode(mode, nullptr)) && mode == 7;
       }},
      {"SetImageMode", [&](Spec spec) { return fails(spec->SetImageMode(32, true)); }},
      {"GetImageDPIPrecision",
       [&](Spec spec) {
         int dpi = 7;
         int quality = 8;
         double first = 1;
         double second = 2;
         return fails(spec->GetImageDPIPrecision(dpi, quality, first, second)) && dpi == 7 && quality == 8 &&
                first == 1 && second == 2;
       }},
      {"GetImageDPIPrecision",
       [&](Spec spec) {
         int dpi = 7;
         double first = 1;
         double second = 2;
         return fails(spec->GetImageDPIPrecision(dpi, first, second)) && dpi == 7 && first == 1 && second == 2;
       }},
      {"SetImageDPIPrecision", [&](Spec spec) { return fails(spec->SetImageDPIPrecision(300, 1, 1.0, 2.0)); }},
      {"SetImageDPIPrecision", [&](Spec spec) { return fails(spec->SetImageDPIPrecision(300, 1.0, 2.0)); }},
      {"GetOcclusionCullingMode",
       [&](Spec spec) {
         bool on = true;
         return fails(spec->GetOcclusionCullingMode(on)) && on;
       }},
      {"SetOcclusionCullingMode", [&](Spec spec) { return fails(spec->SetOcclusionCullingMode(true)); }},
      {"GetLimitBoundingBox",
       [&](Spec spec) {
         double limit = 4;
         return fails(spec->GetLimitBoundingBox(limit)) && limit == 4;
       }},
      {"SetLimitBoundingBox", [&](Spec spec) { return fails(spec->SetLimitBoundingBox(4)); }},
      {"GetHRVparameters",
       [&](Spec spec) {
         int parameters = 7;
         return fails(spec->GetHRVparameters(parameters)) && parameters == 7;
       }},
      {"SetHRVparameters", [&](Spec spec) { return fails(spec->SetHRVparameters(1)); }},
  };

  const VYRIGenerSpec_var spec = Instantiate(DfViewPVQ);
  spec->SetProjectionPlane(kFrontView);
  // The row is run first and its assertion is expected straight afterwards, so a message under the
  // wrong name is pinned to the method that caused it.
  for (const Refusal& refusal : refusals) {
    EXPECT_TRUE(refusal.isNeutral(spec)) << refusal.method;
    ExpectAssertion(std::string(refusal.method) + " is deprecated for PVQ");
  }
  // The plane set before the loop must outlast all the refused setters.
  EXPECT_EQ(spec->GetProjectionPlane(), kFrontView);
}

// Runs in a child process because the setting is taken up at a method's first call, and other
// tests in this process may already have made that call. Silencing removes the message and not the
// refusal: the vector still reads (0, 0) after (1, 2) was given.
TEST_F(LayoutView, CanBeSilencedAboutItsVector) {
  RunInChildProcess("ALLOW_PVQ_DEPRECIATION", "", [this] {
    const VYRIGenerSpec_var spec = Instantiate(DfViewPVQ);
    spec->Set2Dto3DVector({1, 2});
    EXPECT_THAT(spec->Get2Dto3DVector(), IsNear(0, 0));
  });
}

// Get2Dto3DVector is called before the variable is set and goes on reporting afterwards.
// Set2Dto3DVector is called for the first time after that and stays quiet.
TEST_F(LayoutView, HearsOfTheSilencingOnlyBeforeEachMethodIsFirstCalled) {
  RunInChildProcess("ALLOW_PVQ_DEPRECIATION", nullptr, [this] {
    const VYRIGenerSpec_var spec = Instantiate(DfViewPVQ);
    spec->Get2Dto3DVector();
    ExpectAssertion("Get2Dto3DVector is deprecated for PVQ");
    const VYRScopedEnv silencing("ALLOW_PVQ_DEPRECIATION", "");
    EXPECT_THAT(spec->Get2Dto3DVector(), IsNear(0, 0));
    ExpectAssertion("Get2Dto3DVector is deprecated for PVQ");
    spec->Set2Dto3DVector({1, 2});
    // This method is also called for the first time after the variable is set, yet it reports: the
    // silencing covers the vector methods and not this one.
    spec->SetHiddenLinesMode(1);
    ExpectAssertion("SetHiddenLinesMode is deprecated for PVQ");
  });
}

class ImageOptions : public OperatorFixture {
 protected:
  // Here the image is generated in `view` itself, while `parent` stays without one and serves as
  // the failing case. The base class is built first, so `view` exists when this initializer runs.
  GeneratedView top{view, BlockWithHoles(), kTopView};
};

// Without a generated view the setter fails and there is no box. An unknown mode such as 2 is a
// wrong argument instead, so the two causes can be told apart by status.
TEST_F(ImageOptions, NeedAGeneratedViewWithoutOperators) {
  EXPECT_EQ(parent->GetGenerativeSpec()->SetImageMode(1, true), E_FAIL);
  EXPECT_EQ(parent->GetGenerativeSpec()->GetBBoxOf2DGeneratedGeom(), std::nullopt);
  EXPECT_EQ(spec->GetBBoxOf2DGeneratedGeom(), VYRMathBox2D(0, 100, 0, 60));
  EXPECT_EQ(spec->SetImageMode(2, true), E_INVALIDARG);

  EXPECT_EQ(spec->SetImageMode(32, false), S_OK);
  int mode = 0;
  bool on = true;
  RepresentationMode representation = RepresentationMode::kExact;
  spec->GetImageMode(mode, &on);
  spec->GetRepresentationMode(representation);
  // Switching a mode off keeps its number, here 32, and the representation then reads as
  // tessellated.
  EXPECT_EQ(std::tuple(mode, on, representation), std::tuple(32, false, RepresentationMode::kTessellated));

  // The break is added last, as it is what blocks mode 1 from here on. Mode 0 must still be
  // accepted, so that a view with operators can be set back.
  AddBreak(10, 20, 0, 0);
  EXPECT_EQ(spec->SetImageMode(1, true), E_FAIL);
  EXPECT_EQ(spec->SetImageMode(0, true), S_OK);
}

// The sign carries the switch and the size carries the mode: -3 reads as mode 3, off. Zero has no
// sign and so always reads as on, and a stored 2, which the setter would refuse, reads as mode 0.
TEST_F(ImageOptions, ReadAModeThatIsSwitchedOffAsNegative) {
  for (const auto& [stored, expectedMode, expectedOn] :
       {std::tuple(-3, 3, false), {2, 0, true}, {32, 32, true}, {-1, 1, false}, {0, 0, true}}) {
    Attributes(top.hlr)->SetInteger(VYRKeySetDraftCatalog::GetKeyHlrViewFeatGenPixelImage(), stored);
    // Both outputs start with values that differ from the expected ones, so a call that returns
    // S_OK without writing them fails the test.
    int mode = -1;
    bool on = !expectedOn;
    EXPECT_EQ(spec->GetImageMode(mode, &on), S_OK);
    EXPECT_EQ(std::pair(mode, on), std::pair(expectedMode, expectedOn)) << stored;
  }
}

// Screen modes 0, 1 and 2 give the bits 0x02, 0x04 and 0x08, and print modes 0, 1 and 2 give 0x10,
// 0x20 and 0x40. Thus (2, 1) is 0x08 + 0x20 = 0x28. Mode 3 adds no bit, and the pair (1, 1)
// carries 0x01 as well, which makes 0x25.
TEST_F(ImageOptions, PackTheResolutionModesIntoFlags) {
  std::array<double, 2> dpi{};
  for (const auto& [screen, print, expectedFlags] :
       {std::tuple(1, 1, 0x25), {1, 0, 0x14}, {0, 2, 0x42}, {2, 1, 0x28}, {3, 3, 0}}) {
    EXPECT_EQ(spec->SetImageDPIPrecision(screen, print, 150, 300), S_OK);
    std::array<int, 3> read{};
    spec->GetImageDPIPrecision(read[0], read[1], dpi[0], dpi[1]);
    // The shorter overload returns the packed flags where the longer one returns the two modes, so
    // both readings of the same stored value are compared.
    spec->GetImageDPIPrecision(read[2], dpi[0], dpi[1]);
    EXPECT_THAT(read, ElementsAre(screen, print, expectedFlags));
  }
  EXPECT_THAT(dpi, ElementsAre(150, 300));
  int flags = 0;
  // Zero, NaN and infinity are refused in either resolution and by both overloads. The values are
  // read again afterwards to show that no refused call stored its valid half.
  EXPECT_EQ(spec->SetImageDPIPrecision(0, 150, 0), E_INVALIDARG);
  EXPECT_EQ(spec->SetImageDPIPrecision(0, NAN, 300), E_INVALIDARG);
  EXPECT_EQ(spec->SetImageDPIPrecision(0, 150, INFINITY), E_INVALIDARG);
  EXPECT_EQ(spec->SetImageDPIPrecision(1, 1, INFINITY, 300), E_INVALIDARG);
  spec->GetImageDPIPrecision(flags, dpi[0], dpi[1]);
  EXPECT_THAT(dpi, ElementsAre(150, 300));

  // Starts at 1 so that the 0 read later must come from the view. A negative limit such as -5 is
  // accepted and stored as 0, whereas NaN and positive infinity are refused.
  double limit = 1;
  spec->SetLimitBoundingBox(-5);
  for (const double bad : {NAN, INFINITY}) EXPECT_EQ(spec->SetLimitBoundingBox(bad), E_INVALIDARG);
  EXPECT_EQ(spec->GetLimitBoundingBox(limit), S_OK);
  EXPECT_EQ(limit, 0);
  // As low as a limit can be, it is negative, and stored as none.
  spec->SetLimitBoundingBox(4);
  // The limit was 4 just before, so reading 0 afterwards proves that this call stored something
  // and was not merely ignored.
  EXPECT_EQ(spec->SetLimitBoundingBox(-INFINITY), S_OK);
  EXPECT_EQ(spec->GetLimitBoundingBox(limit), S_OK);
  EXPECT_EQ(limit, 0);
}

TEST_F(ImageOptions, OfAnItemCanBeReset) {
  const VYRILineicGraphicProperties_var look = top.ItemOf("Front|Top");
  const int standard = look->GetThickness();
  // Two more than the standard, whatever that is, so the reset has a real difference to undo.
  look->SetThickness(standard + 2);
  EXPECT_EQ(Toolbox::InitGraphicProperties(look), S_OK);
  EXPECT_EQ(look->GetThickness(), standard);
}

}  // namespace
