/*
 * Exercises a sketch from drawing to display: shared points, group moves, copies, deletion with
 * undo, notifications, domains and pasting. Much of it rests on curves that share a point object,
 * so that moving the point moves each curve using it. Tests usually draw, change one element and
 * then read the values of its neighbours. Lists of the sketch count from 1. Where nothing may
 * change, or all must come back, snapshots from before and after are compared.
 */
#include "host/features/VYRCatalog.h"
#include "host/features/VYRFeatureInterfaces.h"
#include "host/features/paste/VYRPaste.h"
#include "host/features/undo/VYRJournal.h"
#include "host/graphics/VYR2DRep.h"
#include "host/graphics/visu/VYRI2DGeoVisu.h"
#include "host/sketch/interfaces/VYRCurve2DAdapter.h"
#include "host/sketch/services/VYRSkmTopologicalAnalysis.h"
#include "host/sketch/services/VYRSktFactory.h"
#include "tests/host/sketch/SketchFixture.h"
#include "tests/support/Snapshot.h"

namespace {

using Sketch = SketchFixture;
using Geometry = VYRListValVYRI2DWFGeometry_var;

struct ProfileOwnerExt : VYRIProfileOwner {};
// The name has to match the registration below and the Instantiate call that makes the owner.
const VYRTypeDeclaration kOwner{"", "TestProfileOwner", {}, {VYRAttrDeclaration::Owned("Sketch")}};
const VYRRegistration<ProfileOwnerExt, VYRIProfileOwner> kOwnerExt{VYRClassKind::kCodeExtension, "TestProfileOwner"};

TEST_F(Sketch, ListsItsGeometryByKindButNotItsAxis) {
  EXPECT_TRUE(sketch->IsEmpty());
  // The one child is the axis, which neither makes the sketch count as filled nor appears among
  // its components.
  EXPECT_EQ(VYRIDescendants_var(sketch)->GetChildren(kIid<VYRI2DWFGeometry>).Size(), 1);
  const VYRI2DCircle_var circle = draw->CreateCircle({1, 1}, 3);
  const VYRI2DLine_var line = draw->CreateLine({0, 0}, {1, 0});
  const VYRI2DCurve_var imported = draw->CreateImportedCurve(VYRCurve2D::Line({0, 1}, {1, 1}), nullptr);

  EXPECT_EQ(sketch->GetComponents(kIid<VYRI2DCurve>), (Geometry{circle, line, imported}));
  // The imported curve holds a line, so it is listed as a line too.
  EXPECT_EQ(sketch->GetComponents(kIid<VYRI2DLine>), (Geometry{line, imported}));
  EXPECT_EQ(sketch->GetComponents(kIid<VYRI2DOutParameters>), Geometry{imported});
  EXPECT_FALSE(circle->GetStartPoint());
  EXPECT_TRUE(VYRDictionary::ListConflicts().empty());
}

TEST_F(Sketch, RefusesUnsoundGeometryAndChangesNothing) {
  const VYRI2DLine_var line = draw->CreateLine({0, 0}, {1, 0});
  const VYRI2DPoint_var foreign = VYRI2DWFFactory_var(VYRCreateSketch(container))->CreatePoint({5, 5});
  // Taken after the valid line and the point in the other sketch exist, so just the refused calls
  // below could make a difference.
  const std::string before = Snapshot(sketch);
  EXPECT_FALSE(draw->CreateCircle({0, 0}, -1));
  EXPECT_FALSE(draw->CreateLine({0, 0}, {std::nan(""), 0}));
  EXPECT_EQ(line->GetEndPoint()->SetPointData({VYRMathInfinite, 0}), E_INVALIDARG);
  EXPECT_EQ(line->SetStartPoint(foreign), E_INVALIDARG);
  // Both points lie on the line, but in the wrong order along it.
  EXPECT_EQ(line->CreateEndPoints({1, 0}, {0, 0}), E_INVALIDARG);
  EXPECT_EQ(sketch->SetGroup({foreign}), E_INVALIDARG);
  EXPECT_EQ(Snapshot(sketch), before);
}

TEST_F(Sketch, APointMovesAllItsCurvesBeforeAnyoneIsTold) {
  const VYRListValVYRI2DCurve_var sides = Rectangle();
  std::vector<int> told;
  for (int side = 1; side <= 4; ++side) {
    OnModify(sides[side], [&, side] {
      told.push_back(side);
      // Each listener looks at both curves, so it would catch a notification sent after the first
      // had moved but before the second.
      EXPECT_THAT(Value(sides[1]).EndPoint(), IsNear(12, -1));
      EXPECT_THAT(Value(sides[2]).StartPoint(), IsNear(12, -1));
    });
  }
  sides[1]->GetEndPoint()->SetPointData({12, -1});
  // Sides 3 and 4 do not use the moved point, so they are not told, and the others are told once
  // each.
  EXPECT_EQ(told, (std::vector{1, 2}));
}

TEST_F(Sketch, AGroupMovesSharedPointsOnceAndStretchesItsNeighbours) {
  const VYRListValVYRI2DCurve_var sides = Rectangle();
  ASSERT_EQ(sketch->SetGroup({sides[1], sides[2], sides[1]->GetEndPoint()}), S_OK);
  ASSERT_EQ(sketch->TransformGroup(VYRMathTransformation2D::Translation({1, 2})), S_OK);
  // The corner belongs to both sides and is also in the group itself. Moved once, it goes from
  // (10, 0) to (11, 2); moved twice, it would be at (12, 4).
  EXPECT_THAT(Value(sides[2]).StartPoint(), IsNear(11, 2));
  EXPECT_THAT(Value(sides[3]).StartPoint(), IsNear(11, 7));
  // Side 3 is outside the group: its start follows side 2, its other end stays, and so it
  // stretches.
  EXPECT_THAT(Value(sides[3]).EndPoint(), IsNear(0, 5));
  EXPECT_TRUE(sketch->IsClosed());
}

TEST_F(Sketch, AMirroredArcStaysOnItsNeighbourAndAStretchedCircleIsAnEllipse) {
  const VYRI2DCurve_var arc = draw->CreateCurve(VYRCurve2D::Arc({0, 0}, 2, 0, VYRPIBY2));
  const VYRI2DLine_var line = draw->CreateLine({0, 2}, {-5, 2});
  const VYRI2DCurve_var circle = draw->CreateCircle({0, 0}, 1);
  line->SetStartPoint(arc->GetEndPoint());
  sketch->SetGroup({arc, line, circle});
  // Maps x to -3x and keeps y: a mirroring and a stretch in one.
  sketch->TransformGroup({{{-3, 0}, {0, 1}}, {}});

  // Mirroring turns the arc's direction, and its value still runs counterclockwise, so start and
  // end change places. The line keeps its point object at (0, 2), which is now the arc's start.
  EXPECT_EQ(line->GetStartPoint(), arc->GetStartPoint());
  EXPECT_THAT(Value(arc).StartPoint(), IsNear(0, 2));
  EXPECT_THAT(Value(arc).EndPoint(), IsNear(-6, 0));
  EXPECT_THAT(Value(line).EndPoint(), IsNear(15, 2));
  EXPECT_TRUE(circle->Answers<IDMEllipse2D>());
  EXPECT_FALSE(circle->Answers<VYRI2DCircle>());
}

TEST_F(Sketch, ASplineAndItsPointsFollowEachOther) {
  const VYRI2DSplineCurve_var spline = draw->CreateCurve(VYRCurve2D::Spline(Points{{0, 0}, {3, 4}, {6, 0}, {9, 2}}));
  VYRListValVYRI2DCstPoint_var controls;
  spline->GetControlPoints(controls);
  ASSERT_EQ(controls.Size(), 4);

  // The first control point and the start point must agree, whichever is moved; the end is tried
  // from the other side below.
  VYRI2DPoint_var(controls[1])->SetPointData({-1, 0});
  EXPECT_EQ(VYRGetPoint2D(spline->GetStartPoint()), VYRMathPoint2D(-1, 0));
  spline->GetEndPoint()->SetPointData({9, 9});
  EXPECT_EQ(VYRGetPoint2D(controls[4]), VYRMathPoint2D(9, 9));
  EXPECT_NEAR(Value(spline).DistanceTo({3, 4}), 0, 1e-9);
  VYRDeleteFeature(controls[2]);
  // The curve passed through the point (3, 4) until now; without it, it must run elsewhere.
  EXPECT_GT(Value(spline).DistanceTo({3, 4}), 1);
}

TEST_F(Sketch, ACopyKeepsItsParametersWhenItIsRelimitedAndJoined) {
  VYRITransfo2D_var transfo;
  ASSERT_EQ(VYRSktFactory::GetInstance().CreateOperator(sketch, transfo), S_OK);
  transfo->SetMode(VYRITransfo2D::Mode::kCopy);
  transfo->SetInputElements({VYRMake<VYRTransientCurve2D>(VYRCurve2D::Line({0, 0}, {10, 0})),
                             VYRMake<VYRTransientCurve2D>(VYRCurve2D::Circle({4, 4}, 4))});
  ASSERT_EQ(transfo->Run(), S_OK);
  const VYRI2DCurve_var line = transfo->GetOutputElements()[1];
  const VYRI2DCurve_var circle = transfo->GetOutputElements()[2];

  // The same point twice means the whole circle, not an arc of no length.
  circle->CreateEndPoints({8, 4}, {8, 4});
  EXPECT_TRUE(circle->IsClosed());
  circle->CreateEndPoints({4, 0}, {4, 8});
  // From 270 degrees counterclockwise to 90 degrees, so the end is 450 degrees, above the start.
  EXPECT_NEAR(Value(circle).Range().end, 2.5 * VYRPI, 1e-12);
  line->CreateEndPoints({2, 0}, {4.0001, 0});
  // Sharing the circle's point pulls the line's end from 4.0001 to exactly 4.
  line->SetEndPoint(circle->GetStartPoint());
  // Parameters still count from the original start at x = 0. Had trimming restarted them at x = 2,
  // parameter 3 would give x = 5.
  EXPECT_THAT(Value(line).PointAt(3), IsNear(3, 0));
  EXPECT_THAT(Value(line).EndPoint(), IsNear(4, 0));
  // The line's start, the shared point and the circle's end; points from the earlier limits are
  // gone.
  EXPECT_EQ(sketch->GetComponents<VYRI2DPoint>().Size(), 3);

  VYRListValVYRI2DCurve_var curves;
  const VYRI2DTopologicalOperators_var topology(sketch);
  EXPECT_EQ(topology->GetCurvesAtPoint(line->GetEndPoint(), curves), S_OK);
  EXPECT_EQ(curves, (VYRListValVYRI2DCurve_var{line, circle}));
  EXPECT_EQ(topology->GetCurvesAtPoint(nullptr, curves), E_FAIL);
}

TEST_F(Sketch, DeletionTakesUnusedPointsAlongAndUndoBringsAllBack) {
  const VYRListValVYRI2DCurve_var sides = Rectangle();
  const std::string before = Snapshot(sketch);
  VYRTransaction transaction(sketch);
  sides[3]->GetEndPoint()->SetPointData({-4, 5});
  VYRDeleteFeature(sides[1]);
  // Sides 2 and 4 still use the two corners of the deleted side, so no point goes.
  EXPECT_EQ(sketch->GetComponents<VYRI2DPoint>().Size(), 4);
  VYRDeleteFeature(sides[2]->GetEndPoint());
  // Deleting a point takes along the curves that end in it, here sides 2 and 3. The corner (10, 0)
  // is then unused and disappears too, which leaves the two ends of side 4.
  EXPECT_EQ(sketch->GetComponents<VYRI2DCurve>(), VYRListValVYRI2DCurve_var{sides[4]});
  EXPECT_EQ(sketch->GetComponents<VYRI2DPoint>().Size(), 2);
  transaction.Commit();

  // A single undo reverts the point move and both deletions, since they belong to one transaction.
  ASSERT_EQ(document->GetJournal().Undo(), S_OK);
  EXPECT_EQ(Snapshot(sketch), before);
  EXPECT_THAT(Value(sides[4]).StartPoint(), IsNear(0, 5));
}

TEST_F(Sketch, OnlyAProfileReportsEditsAsItsOwn) {
  const VYRI2DCircle_var circle = draw->CreateCircle({0, 0}, 1);
  int told = 0;
  OnModify(sketch, [&told] { ++told; });
  circle->SetCircleData({0, 0}, 2);
  EXPECT_EQ(told, 0);

  const VYRISpecObject_var owner = VYRCatalog::Instantiate(container, "TestProfileOwner");
  VYRISpecAttrAccess_var(owner)->SetSpecObject("Sketch", sketch);
  // Brought up to date first, so that the stale state checked below comes from the edit.
  owner->Update();
  circle->SetCircleData({0, 0}, 3);
  EXPECT_EQ(told, 1);
  EXPECT_FALSE(owner->IsUpToDate());
}

TEST_F(Sketch, DomainsAreLoopsThenAllOpenChainsInChainOrder) {
  const VYRI2DLine_var middle = draw->CreateLine({30, 0}, {40, 0});
  const VYRListValVYRI2DCurve_var sides = Rectangle();
  const VYRI2DLine_var loose = draw->CreateLine({90, 0}, {99, 0});
  // Ends 0.0005 short of the middle line and runs against the chain, yet must still be joined to
  // it.
  const VYRI2DLine_var last = draw->CreateLine({40, 9}, {40, 0.0005});
  const VYRI2DLine_var first = draw->CreateLine({30, 9}, {30, 0});
  const VYRI2DLine_var helper = draw->CreateLine({30, 9}, {40, 9});
  // The helper would close the chain into a loop, but as construction geometry it is kept apart.
  VYRI2DProperties_var(helper)->SetConstruction(true);

  const auto domains = VYRSkmTopologicalAnalysis(sketch).GetDomains();
  ASSERT_EQ(domains.size(), 3U);
  // The first domain gathers the open chains, each in the order it is walked and not in the order
  // of drawing. The rectangle's loop is the second domain and the construction line the third.
  EXPECT_EQ(domains[0].elements, (Geometry{first, middle, last, loose}));
  EXPECT_EQ(domains[1].elements, Geometry(sides.begin(), sides.end()));
  EXPECT_TRUE(domains[1].isClosed);
  EXPECT_TRUE(domains[2].isConstruction && domains[2].elements.Contains(helper));
  EXPECT_FALSE(sketch->IsClosed());
}

TEST_F(Sketch, PastedNeighboursShareAPointOfTheirOwn) {
  const VYRListValVYRI2DCurve_var sides = Rectangle();
  const VYRISketch_var target = VYRCreateSketch(container);
  VYRPaste paste({sides[1], sides[2]}, target);
  ASSERT_EQ(paste.Copy(), S_OK);
  paste.Place();

  const VYRListValVYRI2DCurve_var copies = target->GetComponents<VYRI2DCurve>();
  ASSERT_EQ(copies.Size(), 2);
  // Two sides with a common corner need three points; four would mean that the corner was copied
  // twice.
  EXPECT_EQ(target->GetComponents<VYRI2DPoint>().Size(), 3);
  copies[1]->GetEndPoint()->SetPointData({7, 7});
  EXPECT_THAT(Value(copies[2]).StartPoint(), IsNear(7, 7));
  // The original must not follow, or the copies would still use its point.
  EXPECT_THAT(Value(sides[2]).StartPoint(), IsNear(10, 0));
}

TEST_F(Sketch, TheDisplayFollowsACurveAndLeavesOutItsEnds) {
  const VYRI2DCircle_var arc = draw->CreateCurve(VYRCurve2D::Arc({0, 0}, 2, 1.5 * VYRPI, VYRPIBY2));
  const VYRI2DGeoVisu_var visu(arc);
  EXPECT_NEAR(visu->GetRep()->GetBoundingElement().GetXMax(), 2, 1e-5);
  arc->SetCircleData({1, 0}, 5);
  // This is the right half of a circle, so its smallest x is that of the centre, 1, and its
  // largest is 1 + 5 = 6.
  EXPECT_NEAR(visu->GetRep()->GetBoundingElement().GetXMin(), 1, 1e-5);
  EXPECT_NEAR(visu->GetRep()->GetBoundingElement().GetXMax(), 6, 1e-5);
  EXPECT_FALSE(VYRI2DGeoVisu_var(arc->GetStartPoint())->GetRep());
}

}  // namespace
