/*
 * Checks centre lines and threads that rest on elements drawn in the view, so each expected number
 * can be worked out by hand. A test makes its references, has the shared helpers make the line,
 * changes one of them and compares stored values, drawn primitives and picked pieces. For a circle
 * the six stored values are the centre, the first axis as a vector as long as the radius, the
 * distance to a direction point and the thread radius. Primitives 0 and 1 are the axes and 2 is
 * the thread arc, but when an axis is left out the later ones move up.
 */
#include <functional>
#include <limits>
#include <tuple>

#include "host/drawing/interfaces/VYRIDftStandard.h"
#include "host/drawing/interfaces/elements/VYRITechnoLink.h"
#include "host/graphics/render/VYRPickPath.h"
#include "host/graphics/visu/VYRDfsVisuEventsToolbox.h"
#include "host/graphics/visu/VYRPathElement.h"
#include "host/math/VYRMathCircleArc2D.h"
#include "host/sketch/services/VYRDftFurtiveGeometry.h"
#include "host/system/VYRIUnknownList.h"
#include "tests/orvane/axislines/LineTest.h"

namespace {

// Adds picking by primitive number to the shared fixture. The thread tests use the same class
// through an alias, which only gives them a group name of their own.
class CenterLine : public LineTest {
 protected:
  // Wraps the primitive number in a pick path, lets the line decode it into a path of elements,
  // and takes the geometry from the path object found there. The number counts what is drawn, so 0
  // means the second axis when the first is left out.
  static VYRDftFurtiveGeometry_var Pick(const VYRI2DGeoVisu_var& line, int primitive) {
    VYRPathElement path;
    line->DecodeGraphic(VYRPickPath(primitive), path);
    VYRIUnknownList_var objects;
    path.FindElement<VYRIPathObject>()->GetObjects(objects);
    return objects->Item(0);
  }
};

// The overrun is 0.3 of the radius in these cases. Radius 10 is drawn 13 to either side of the
// centre, from 18 to -8, and radius 20 is drawn 26 to either side, from 31 to -21.
TEST_F(CenterLine, FollowsItsCircleThroughUndo) {
  const auto circle = Circle({5, 5}, 10);
  Shown(view);
  const auto line = Center(circle);
  EXPECT_THAT(Stored(line), Are({5, 5, 10, 0, 0, 0}));
  EXPECT_THAT(Drawn(line, 0), Are({18, 5, -8, 5}));
  EXPECT_THAT(Drawn(line, 1), Are({5, 18, 5, -8}));
  // Three items: the circle and its two axes.
  EXPECT_EQ(Shown(view).size(), 3U);
  EXPECT_EQ(Pick(line, 0)->GetName(), u"FirstAxis");
  EXPECT_EQ(Pick(line, 1)->GetName(), u"SecondAxis");
  EXPECT_EQ(GetModelVersion(line), 6);
  EXPECT_FALSE(line->IsOwnedByGeneratedDrawing());

  Transact([&] { circle->SetCircleData({5, 5}, 20); });
  EXPECT_THAT(Drawn(line), Are({31, 5, -21, 5}));
  Transact([&] { VYRDeleteFeature(circle); });
  EXPECT_TRUE(Shown(view).empty());
  // Two undos for two transactions: the first brings back the circle and its line, the second the
  // radius of 10, which is what the reference data must report below.
  Undo();
  Undo();
  EXPECT_EQ(Shown(view).size(), 3U);
  VYRDrwFaceReference face;
  std::optional<VYRMathPoint2D> center;
  std::optional<double> radius;
  line->GetReferenceData(face, center, radius);
  EXPECT_EQ(radius, 10);
  // Made after the undos, to show that the restored line still follows the restored circle.
  circle->SetCircleData({0, 0}, 10);
  EXPECT_THAT(Drawn(line), Are({13, 0, -13, 0}));
}

// The first axis points from the pivot to the centre: (30, 40) over its length 50 is (0.6, 0.8),
// and 13 along it leads to (37.8, 50.4). The second axis becomes an arc of radius 50 around the
// pivot. It reaches 13 / 50 = 0.26 to either side of atan2(40, 30) = 0.927295, which gives both
// angles and the width of 0.52.
TEST_F(CenterLine, CurvesAroundItsDirectionPointAndOutlivesIt) {
  const auto circle = Circle({30, 40}, 10);
  const auto pivot = Point(0, 0);
  const auto line = Center(circle, pivot);
  EXPECT_THAT(Drawn(line, 0), Are({37.8, 50.4, 22.2, 29.6}));
  EXPECT_THAT(Drawn(line, 1), Are({0, 0, 50, 0.667295, 1.187295}));
  EXPECT_NEAR(Pick(line, 1)->GetCurveValue().Range().Width(), 0.52, 1e-9);
  // A pivot so far off that its distance is no real leaves the line as it was.
  const std::vector<double> before = Stored(line);
  pivot->SetPointData({1e300, 1e300});
  EXPECT_THAT(Stored(line), Are(before));

  // Without its pivot the line loses only the link. Direction and distance stay as they were last
  // built, 6 and 8 being the radius 10 along (0.6, 0.8). Without its circle the line goes.
  VYRDeleteFeature(pivot);
  EXPECT_FALSE(line->GetDirectionReference());
  EXPECT_THAT(Stored(line), Are({30, 40, 6, 8, 50, 0}));
  VYRDeleteFeature(circle);
  EXPECT_EQ(CountLines(), 0);
}

TEST_F(CenterLine, FollowsTheReferencesThatAnUndoBringsBack) {
  const auto circle = Circle({0, 0}, 10);
  const auto pivot = Point(-50, 0);
  const auto line = Center(circle, pivot);
  const auto other = Point(0, 30);
  Transact([&] { line->SetDirectionReference(other); });
  Transact([&] { VYRIIsolate_var(line)->Isolate(); });
  // The first undo takes back the isolation, the second the change of direction. The line then
  // rests on pivot again, so deleting other must not disturb it.
  Undo();
  Undo();
  VYRDeleteFeature(other);
  // From (0, -20) to the centre it is 20 straight up, hence the vector (0, 10) and the distance
  // 20. The smaller circle then shortens only the vector, to 4.
  pivot->SetPointData({0, -20});
  EXPECT_THAT(Stored(line), Are({0, 0, 0, 10, 20, 0}));
  circle->SetCircleData({0, 0}, 4);
  EXPECT_THAT(Stored(line), Are({0, 0, 0, 4, 20, 0}));
}

// The arc has radius 50 and reaches 13 / 50 = 0.26 to either side, so its top is at 50 * sin(0.26)
// = 12.854. A box around the full circle would go up to 50. The left edge at -13 comes from the
// straight first axis.
TEST_F(CenterLine, TheCurvedAxisHasATightBoxAndClosesAroundANearPoint) {
  const auto pivot = Point(-50, 0);
  const auto line = Center(Circle({0, 0}, 10), pivot);
  EXPECT_NEAR(Rep(line)->GetBoundingElement().GetYMax(), 12.8540, 1e-3);
  EXPECT_NEAR(Rep(line)->GetBoundingElement().GetXMin(), -13, 1e-3);
  // At distance 2 the arc would reach 13 / 2 = 6.5 to either side, more than half a turn, so it is
  // held to one full turn from 0 to 2 pi. The loop has to end with 2, because the check after it
  // relies on the direction that this pivot leaves.
  for (const double x : {-2, 2}) {
    pivot->SetPointData({x, 0});
    EXPECT_THAT(Drawn(line, 1), Are({x, 0, 2, 0, VYR2PI}));
    EXPECT_NEAR(Pick(line, 1)->GetCurveValue().Range().Width(), VYR2PI, 1e-6);
  }
  // A pivot on the centre gives no direction. The line keeps the last one, from (2, 0) towards -x,
  // and stores the distance 0.
  pivot->SetPointData({0, 0});
  EXPECT_THAT(Stored(line), Are({0, 0, -10, 0, 0, 0}));
}

// An ellipse brings its own axes: the major half-axis (0, 20) and, a quarter turn anticlockwise
// from it, the minor one of 0.5 * 20 = 10. Both get the overrun 6 that belongs to the size 20,
// giving 26 and 16. The point offered as direction is not kept, and a direction set later is
// answered with S_FALSE, which SUCCEEDED still counts as success.
TEST_F(CenterLine, TakesItsSizeFromAnEllipseOrKeepsItOnAPoint) {
  const auto elliptical = Center(Ellipse({0, 0}, {0, 20}, 0.5), Point(50, 50));
  EXPECT_THAT(Drawn(elliptical, 0), Are({0, 26, 0, -26}));
  EXPECT_THAT(Drawn(elliptical, 1), Are({-16, 0, 16, 0}));
  const VYRMathDirection2D diagonal(1, 1);
  EXPECT_EQ(Services::SetDirectionRef(elliptical, &diagonal), S_FALSE);
  EXPECT_FALSE(elliptical->GetDirectionReference());

  const auto point = Point(1, 2);
  // A point has no size to give, so the line starts with 10. Once ModifyCenterLine has set 4,
  // moving the point changes the centre alone.
  const auto line = Center(point);
  EXPECT_THAT(Stored(line), Are({1, 2, 10, 0, 0, 0}));
  Services::ModifyCenterLine(line, VYRMathO2D, 4, {0, 0});
  point->SetPointData({3, 3});
  EXPECT_THAT(Stored(line), Are({3, 3, 4, 0, 0, 0}));
  // From (3, -7) to the centre (3, 3) it is 10 straight up, hence the vector (0, 4) and the
  // distance 10.
  const VYRMathPoint2D below(3, -7);
  EXPECT_EQ(Services::SetDirectionRef(line, &below), S_OK);
  EXPECT_THAT(Stored(line), Are({3, 3, 0, 4, 10, 0}));
  // A bare direction has no position, so the distance goes back to 0. The size 4 along (1, 1) is 4
  // / sqrt(2) = 2 * sqrt(2) in x and in y.
  const VYRMathDirection2D diagonalUp(1, 1);
  EXPECT_EQ(Services::SetDirectionRef(line, &diagonalUp), S_OK);
  EXPECT_THAT(Stored(line), Are({3, 3, 2 * std::sqrt(2), 2 * std::sqrt(2), 0, 0}));
  // A circle this small cannot be built on, and the caller then gets null instead of a line
  // without geometry.
  EXPECT_FALSE(Center(Circle({0, 0}, 0.001)));
}

// The guide runs through the centre along (0.6, 0.8) and so lies on the first axis, which is left
// out. The second axis, 13 to either side along (-0.8, 0.6), is the one primitive that remains,
// and its number becomes 0.
TEST_F(CenterLine, LeavesOutTheAxisThatItsDirectionLineCovers) {
  const auto guide = Line({-30, -40}, {30, 40});
  const auto line = Center(Circle({0, 0}, 10), guide);
  EXPECT_EQ(Rep(line)->GetGPSize(), 1);
  EXPECT_THAT(Drawn(line), Are({-10.4, 7.8, 10.4, -7.8}));
  EXPECT_EQ(Pick(line, 0)->GetName(), u"SecondAxis");

  // Each model version keeps its own rule for a hidden guide. Before version 5 it still covers the
  // first axis, from 5 on it does not. Before version 2 the covered axis is laid on the second
  // one, so ends 0 and 1, where the two axes start, coincide.
  VYRILineicGraphicProperties_var(guide)->SetShowMode(ShowMode::kHidden);
  // Runs up to the current version, so a new one is checked as soon as the constant is raised.
  for (int version = 0; version <= kCurrentAxisCenterVersion; ++version) {
    SetVersion(line, version);
    const VYRDrwCenterLineEnds drawn = line->GetCenterLineEnds();
    EXPECT_EQ(drawn.modelization == CenterLineModelization::kSecondAxisOnly, version < 5) << version;
    EXPECT_EQ(drawn.ends[0] == drawn.ends[1], version < 2) << version;
  }
}

// Whether the direction line covers the first axis is read as the axes are drawn, so a change of it is drawn also when
// the circle has grown too small to build on.
TEST_F(CenterLine, DrawsTheAxisThatItsDirectionLineCoversAnewWhenItsBuildFails) {
  using Edit = std::function<void(const VYRIDrwCenterLine_var& line, const VYRI2DLine_var& guide)>;
  // Each edit uncovers the first axis in another way. The last one draws a new guide with the
  // fixture's own helper and therefore captures this.
  const std::vector<std::pair<const char*, Edit>> edits{
      {"the line moves off",
       [](auto&, const auto& guide) {
         guide->SetLineData({-30, 20}, {1, 0});
       }},
      {"the line goes", [](auto&, const auto& guide) { VYRDeleteFeature(guide); }},
      {"another line",
       [this](const auto& line, auto&) {
         line->SetDirectionReference(Line({-30, 20}, {30, 20}));
       }},
  };
  for (const auto& [name, edit] : edits) {
    const auto circle = Circle({0, 0}, 10);
    const auto guide = Line({-30, 0}, {30, 0});
    const auto line = Center(circle, guide);
    EXPECT_EQ(Rep(line)->GetGPSize(), 1) << name;
    // The circle has to shrink before the edit. Only then does the edit meet a failing build, and
    // the second axis count shows that the drawing is renewed all the same. The ends still come
    // from the stored radius: 10 + 3 = 13.
    circle->SetCircleData({0, 0}, 0.001);
    edit(line, guide);
    EXPECT_EQ(Rep(line)->GetGPSize(), 2) << name;
    EXPECT_THAT(Drawn(line), Are({13, 0, -13, 0})) << name;
  }
}

// An overrun of -10 on a radius of 10 leaves a half-length of 0. Version 6 gives such an axis a
// width of 0.002 to pick, version 5 a width of 0.
TEST_F(CenterLine, AnAxisWithoutLengthIsPickedWithOneSinceVersionSix) {
  const auto line = Center(Circle({0, 0}, 10));
  line->SetOverrunList({-10});
  EXPECT_NEAR(Pick(line, 0)->GetCurveValue().Range().Width(), 0.002, 1e-12);
  SetVersion(line, 5);
  EXPECT_EQ(Pick(line, 0)->GetCurveValue().Range().Width(), 0);
  // A plain centre line has no thread pieces, so both names give null. The assertion that the
  // lookups raise is accounted for afterwards, so ExpectAssertion has to stay below them.
  EXPECT_FALSE(Piece(line, u"ThreadCircle"));
  EXPECT_FALSE(Piece(line, u"Thread"));
  ExpectAssertion("BOOL IS FALSE");
}

// A build that ends in an exception must leave no state behind that makes later builds return
// early. The radius 7 can reach the stored values only if the next build runs in full.
TEST_F(CenterLine, AnErrorInAListenerDoesNotStopLaterBuilds) {
  const auto circle = Circle({0, 0}, 10);
  const VYRISpecObject_var line = Center(circle);
  const VYRCallback callback = AddCallback(view, line, VYRNotificationDispatcher::GetConnexion(),
                                           [](const VYREvent&) { throw std::logic_error("listener"); });
  EXPECT_THROW(line->Build(), std::logic_error);
  // The listener throws on each event it gets, so it has to be removed before the circle sets off
  // the next build.
  RemoveCallback(line, callback);
  circle->SetCircleData({0, 0}, 7);
  EXPECT_THAT(Stored(line), Are({0, 0, 7, 0, 0, 0}));
}

TEST_F(CenterLine, KeepsTheConnectorThatItIsGivenAgainAndTakesAPrivateReferenceAlong) {
  const auto circle = Circle({0, 0}, 5);
  // The direction is the second axis of another centre line. That axis is vertical and runs
  // downwards, which gives (0, -5) for the radius 5.
  const auto line = Center(circle, Piece(Center(Circle({40, 0}, 5)), u"SecondAxis"));
  // Giving the line its own reference again must neither delete the connector in the course of
  // replacing it nor add a second one. The count of 1 covers both, and the stored direction shows
  // that it still resolves.
  line->SetDirectionReference(line->GetDirectionReference());
  EXPECT_EQ(CountConnectors(), 1);
  EXPECT_THAT(Stored(line), Are({0, 0, 0, -5, 0, 0}));

  // With this owner name the line takes what it rests on along when it is deleted: the circle and
  // the connector both go.
  VYRIOwner_var(line)->SetOwnerName(u"PureIntDrw");
  VYRDeleteFeature(line);
  EXPECT_TRUE(circle->IsNull());
  EXPECT_EQ(CountConnectors(), 0);
}

// Two lines that each turn along the other hear of each other's changes once, even when neither finds its circle.
TEST_F(CenterLine, TurnedTowardsEachOtherTheyFollowOnceAndStop) {
  // Given a line for a circle, neither can find one.
  const VYRIDrwThread_var first = Thread(Circle({0, 0}, 5));
  const VYRIDrwThread_var second = Thread(Circle({40, 0}, 5));
  EXPECT_EQ(first->SetThreadGeometry(Line({0, 10}, {10, 10}), 6, 5, {0, 0}), S_OK);
  EXPECT_EQ(second->SetThreadGeometry(Line({40, 10}, {50, 10}), 6, 5, {40, 0}), S_OK);
  first->SetDirectionReference(second);
  second->SetDirectionReference(first);
  // The change starts at first and is counted at second. More than one would mean that the two
  // keep answering each other around the cycle of their directions.
  int modifications = 0;
  // The listener refers to the counter itself and stays registered, so the count can be reset and
  // used again further down.
  AddCallback(view, second, VYRNotification::EventNameOf<VYRModify>(), [&](const VYREvent&) { ++modifications; });
  VYRDfsVisuEventsToolbox::DispatchModify(first);
  EXPECT_EQ(modifications, 1);
  // The next change is answered again, also once an undo and a redo have given them their turn back.
  Transact([&] { second->SetDirectionReference(nullptr); });
  Undo();
  ASSERT_EQ(second->GetDirectionReference(), VYRISpecObject_var(first));
  ASSERT_EQ(document->GetJournal().Redo(), S_OK);
  EXPECT_FALSE(second->GetDirectionReference());
  Undo();
  // The undo and redo steps can raise events of their own, so the count starts from 0 again.
  modifications = 0;
  VYRDfsVisuEventsToolbox::DispatchModify(first);
  EXPECT_EQ(modifications, 1);
}

// The scaling is applied first, then the mirroring at the y axis: the centre goes from (5, 0) to
// (10, 0) to (-10, 0), and the vector from (10, 0) to (-20, 0). The overruns double to 2, 4, 6, 8.
// The second axis is the first turned a quarter anticlockwise, so it now starts at the bottom, and
// its overruns 4 and 8 trade places to stay with their ends.
TEST_F(CenterLine, AReflectionSwapsTheOverrunsOfTheSecondAxis) {
  const auto line = Center(Circle({5, 0}, 10));
  line->SetOverrunList({1, 2, 3, 4});
  // Isolated first, so that the values read back come from the move alone and not from the circle.
  VYRIIsolate_var(line)->Isolate();
  VYRIMove2D_var(line)->Transform(VYRMathTransformation2D::Symmetry({VYRMathO2D, VYRMathJ2D}) *
                                  VYRMathTransformation2D::Scaling(2));
  EXPECT_THAT(Stored(line), Are({-10, 0, -20, 0, 0, 0}));
  EXPECT_THAT(Overruns(line), Are({2, 8, 6, 4}));

  // A map that is not finite, or takes the line beyond the reals, moves nothing.
  for (const VYRMathTransformation2D& map :
       {VYRMathTransformation2D::Scaling(1e308), VYRMathTransformation2D::Scaling(INFINITY),
        VYRMathTransformation2D::Translation({NAN, 0})}) {
    // Scaling by 1e308 is itself a finite map, but 20 * 1e308 is more than the largest double,
    // about 1.8e308. Looking at the map is therefore not enough; the result has to be checked
    // before it is stored.
    VYRIMove2D_var(line)->Transform(map);
    EXPECT_THAT(Stored(line), Are({-10, 0, -20, 0, 0, 0}));
  }
}

// A move rewrites what is stored, and what was cached from before it is forgotten.
TEST_F(CenterLine, TellsItsCircleAndTurnsItsThreadArcAsMoved) {
  const auto line = Center(Circle({5, 5}, 10));
  const auto thread = Thread(Circle({0, 0}, 5));
  VYRDrwFaceReference face;
  std::optional<VYRMathPoint2D> center;
  std::optional<double> radius;
  // Asked once before the move, so that there is a remembered answer to forget. The second call
  // must give (10, 10) and 20, twice the values of this one.
  line->GetReferenceData(face, center, radius);
  VYRIIsolate_var(line)->Isolate();
  VYRIIsolate_var(thread)->Isolate();
  VYRIMove2D_var(line)->Transform(VYRMathTransformation2D::Scaling(2));
  VYRIMove2D_var(thread)->Transform(VYRMathTransformation2D::Rotation(VYRPI / 2));

  line->GetReferenceData(face, center, radius);
  ASSERT_TRUE(center && radius);
  EXPECT_THAT(std::vector({center->x, center->y, *radius}), Are({10, 10, 20}));
  VYRMathCircleArc2D arc({}, 0);
  ASSERT_EQ(thread->ComputeThreadArc(&arc, nullptr, nullptr, nullptr), S_OK);
  // The arc starts at 80 degrees by default, and the quarter turn adds 90.
  EXPECT_NEAR(arc.GetStartAngle(), VYRToRadians(170), 1e-9);
}

TEST_F(CenterLine, HalfAxesRoundTripAndShortListsAreRefused) {
  VYRDrwHalfAxes halfAxes;
  Center(Circle({30, 40}, 10), Point(0, 0))->GetHalfAxes(halfAxes);
  // The x parts of the four half-axes, in the order of the ends: (0.6, 0.8), (-0.8, 0.6), (-0.6,
  // -0.8), (0.8, -0.6).
  EXPECT_THAT(halfAxes.directionX.Items(), Are({0.6, -0.8, -0.6, 0.8}));
  const VYRIDrwCenterLine_var copy = Instantiate(DfDrwCenterLine);
  // A refused list leaves the new line without a modelization. The full list then carries
  // everything over, also the distance 50 to a pivot that the copy has no reference to.
  EXPECT_EQ(copy->SetHalfAxes({}), E_FAIL);
  EXPECT_EQ(copy->GetCenterLineEnds().modelization, CenterLineModelization::kNone);
  EXPECT_EQ(copy->SetHalfAxes(halfAxes), S_OK);
  EXPECT_THAT(Stored(copy), Are({30, 40, 6, 8, 50, 0}));
}

using ThreadOnCircle = CenterLine;

// On a drawn circle the thread radius is the circle's plus an eighth of it plus 0.25: 5 + 0.625 +
// 0.25 = 5.875, and later 6 + 0.75 + 0.25 = 7. The arc runs from 80 to 370 degrees, the two radian
// values, and leaves a gap of 70 degrees.
TEST_F(ThreadOnCircle, FollowsTheSizeAndTheLineTypeOfItsCircle) {
  const auto circle = Circle({0, 0}, 5);
  const auto thread = Thread(circle);
  EXPECT_THAT(Stored(thread), Are({0, 0, 5, 0, 0, 5.875}));
  EXPECT_THAT(Drawn(thread, 2), Are({0, 0, 5.875, 1.396263, 6.457718}));
  EXPECT_EQ(LineTypeOf(thread, 1), 4);
  EXPECT_EQ(LineTypeOf(thread, 2), 1);
  EXPECT_EQ(LinkType(thread), kThreadLinkGeometry2D);

  VYRVisPropertiesValues dotted;
  dotted.SetLineType(3);
  // The arc takes its line type from the circle, the axes from the thread. So 3 arrives at
  // primitive 2, and the 5 set on the thread below reaches the axes and leaves the arc alone.
  VYRDfsVisuEventsToolbox::DispatchModifyVisProperties(circle, VisGeometryType::kLine, VisPropertyType::kLineType,
                                                       dotted);
  EXPECT_EQ(LineTypeOf(thread, 2), 3);
  VYRILineicGraphicProperties_var(thread)->SetLineType(5);
  EXPECT_EQ(LineTypeOf(thread, 0), 5);
  EXPECT_EQ(LineTypeOf(thread, 2), 3);

  Transact([&] { VYRDeleteFeature(circle); });
  EXPECT_EQ(CountLines(), 0);
  Undo();
  circle->SetCircleData({1, 1}, 6);
  EXPECT_THAT(Stored(thread), Are({1, 1, 6, 0, 0, 7}));
  VYRIIsolate_var(thread)->Isolate();
  EXPECT_EQ(LinkType(thread), kThreadLinkNone);
}

// For radius 10 the step is 1.25 + 0.25 = 1.5: inside gives 8.5, outside 11.5. Quadrant 2 puts the
// gap between 280 and 350 degrees; quadrant 4 with a vertical direction puts it between 10 and 80.
// The arc covers 290 degrees either way.
TEST_F(ThreadOnCircle, HasItsGapWhereQuadrantAndDirectionPutIt) {
  const auto thread = Thread(Circle({30, 40}, 10), ThreadType::kInside, 2);
  EXPECT_THAT(Drawn(thread, 2), Are({30, 40, 8.5, VYRToRadians(350), VYRToRadians(640)}));
  // The setter takes the quadrant first and the type second, the other way round from the Thread
  // helper.
  thread->SetThreadTypeAndQuadrant(4, ThreadType::kOutside);
  thread->SetDirectionReference(Line({0, 0}, {0, 1}));
  EXPECT_THAT(Drawn(thread, 2), Are({30, 40, 11.5, VYRToRadians(80), VYRToRadians(370)}));
  // Here the step would be 0.025 + 0.25 = 0.275, more than the radius, so the thread radius stays
  // 0.2 and does not turn negative.
  EXPECT_DOUBLE_EQ(Stored(Thread(Circle({0, 0}, 0.2), ThreadType::kInside))[5], 0.2);
  EXPECT_EQ(Stored(Thread(Point(0, 0)))[5], 0);
  EXPECT_EQ(Rep(Instantiate(DfDrwThread))->GetGPSize(), 0);
}

// The setter of the type and the quadrant only stores, and the build that follows may fail: the sheet still shows
// what it stored.
TEST_F(ThreadOnCircle, IsShownAsItsSettersLeaveIt) {
  const auto thread = Thread(Circle({30, 40}, 10), ThreadType::kInside, 2);
  // Collects the arcs of this thread alone, as the sheet can show others. The start angle is what
  // a change of the quadrant moves.
  const auto shownArc = [&] {
    std::vector<std::pair<double, int>> arcs;
    for (const DrawnItem& item : Shown(sheet)) {
      const auto* arc = std::get_if<DrawnArc>(&item.shape);
      if (arc != nullptr && item.GetModel() == thread) arcs.emplace_back(arc->start, item.attributes.GetLineType());
    }
    return arcs;
  };
  const auto before = shownArc();
  thread->SetThreadTypeAndQuadrant(0, ThreadType::kInside);
  const auto shown = shownArc();
  VYRDfsVisuEventsToolbox::DispatchModify(thread);
  // Both checks are needed: the first shows that the setter changed the picture, the second that a
  // refresh finds nothing left to change.
  EXPECT_NE(shown, before);
  EXPECT_EQ(shown, shownArc());
}

TEST_F(ThreadOnCircle, TellsWhatItRestsOnAndHasNoSupportOnADrawing) {
  const auto circle = Circle({0, 0}, 5);
  const auto other = Circle({40, 0}, 5);
  const auto thread = Thread(circle);
  VYRBaseUnknown_var found;
  EXPECT_EQ(VYRIDrwThread_var(Instantiate(DfDrwThread))->GetThreadSupport(found), E_FAIL);
  EXPECT_EQ(thread->GetThreadSupport(found), E_FAIL);
  EXPECT_FALSE(found);
  found = circle;
  EXPECT_EQ(thread->GetGenExternalLink(found), E_FAIL);

  thread->AddReference(other);
  for (const Element& element : {Element(circle), Element(other)}) {
    bool isPointing = false;
    EXPECT_EQ(thread->IsPointingTo(element, isPointing), S_OK);
    EXPECT_TRUE(isPointing);
  }
  // Starts as true, so the check shows that the answer is written also when it is no.
  bool isPointing = true;
  EXPECT_EQ(thread->IsPointingTo(Point(0, 0), isPointing), S_OK);
  EXPECT_FALSE(isPointing);
}

// The generation gives a thread its geometry outright; values that are not finite leave it on what it rested on.
TEST_F(ThreadOnCircle, RefusesGivenGeometryThatIsNotFinite) {
  const auto circle = Circle({0, 0}, 5);
  const auto other = Circle({40, 0}, 6);
  const auto thread = Thread(circle);
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  // Each round has one value that is not finite. Only the first tuple names its type, so its
  // numbers need the decimal point: 40 in place of 40.0 would make x an int, which cannot hold an
  // infinity.
  for (const auto& [threadRadius, circleRadius, x] :
       {std::tuple{kNaN, 6.0, 40.0}, {7.0, kInfinity, 40.0}, {7.0, 6.0, -kInfinity}}) {
    EXPECT_EQ(thread->SetThreadGeometry(other, threadRadius, circleRadius, {x, 0}), E_INVALIDARG);
    EXPECT_EQ(ListReferencesOf(thread), VYRListValVYRISpecObject_var{VYRISpecObject_var(circle)});
    EXPECT_THAT(Stored(thread), Are({0, 0, 5, 0, 0, 5.875}));
  }
  // The same call with finite values goes through, so the refusals above came from the values
  // alone.
  EXPECT_EQ(thread->SetThreadGeometry(other, 7, 6, {40, 0}), S_OK);
  EXPECT_EQ(ListReferencesOf(thread), VYRListValVYRISpecObject_var{VYRISpecObject_var(other)});
  EXPECT_THAT(Stored(thread), Are({40, 0, 6, 0, 0, 7}));
}

// Older lines drew both axes on the second one, and kept the thread circle to pick.
TEST_F(ThreadOnCircle, OffersNoCircleOnACoveredAxisSinceVersionTwo) {
  const auto thread = Thread(Circle({0, 0}, 10));
  thread->SetDirectionReference(Line({-30, -40}, {30, 40}));
  // The first axis is covered, which leaves the second axis and the arc.
  EXPECT_EQ(Rep(thread)->GetGPSize(), 2);
  EXPECT_FALSE(Piece(thread, u"ThreadCircle"));
  SetVersion(thread, 2);
  EXPECT_FALSE(Piece(thread, u"ThreadCircle"));
  SetVersion(thread, 1);
  ASSERT_TRUE(Piece(thread, u"ThreadCircle"));
  EXPECT_TRUE(Piece(thread, u"FirstAxis"));
  VYRIPathObject_var path;
  EXPECT_EQ(VYRDrwThreadServices::GetPathObject(u"ThreadCircle", thread, path), S_OK);
  EXPECT_TRUE(path);
  EXPECT_EQ(VYRDrwThreadServices::GetPathObject(u"Thread", thread, path), E_FAIL);
  ExpectAssertion("BOOL IS FALSE");
}

TEST_F(CenterLine, OffersItsPiecesAsMarkupByName) {
  const VYRITechnoLink_var link = Center(Circle({0, 0}, 10));
  std::u16string text;
  EXPECT_EQ(link->GetTechnoLinkType(text), S_OK);
  EXPECT_EQ(text, u"Markup");
  VYRBaseUnknown_var piece;
  // Goes from the name to the piece and back to the name, so the two lookups have to agree.
  ASSERT_EQ(link->BuildMarkupGeometry(u"SecondAxis", piece), S_OK);
  EXPECT_EQ(link->GetGeometryName(piece, text), S_OK);
  EXPECT_EQ(text, u"SecondAxis");
}

// The name of the standard gives the line type, and also the shape unless the ThreadRepresentation
// parameter names one. JIS alone draws a full circle of type 1; with Arc circle it is open and
// still of type 1.
TEST_F(ThreadOnCircle, IsDrawnAsItsStandardSays) {
  const struct {
    const char* standard;
    const char* parameter;
    bool isFull;
    int lineType;
  } cases[] = {{"ISO", nullptr, false, 1}, {"ANSI", nullptr, true, 2}, {"JIS", nullptr, true, 1},
               {"Own", nullptr, false, 2}, {"ISO", "Circle", true, 1}, {"JIS", "Arc circle", false, 1},
               {"ASME", "Square", true, 2}};
  for (const auto& test : cases) {
    Standard()->SetStandardName(test.standard);
    // Clears what the round before has set, as its parameter would otherwise decide the cases that
    // have none.
    Standard()->RemoveValues("DressUp.Thread.ThreadRepresentation");
    if (test.parameter != nullptr) Standard()->SetString("DressUp.Thread.ThreadRepresentation", 1, test.parameter);
    const auto thread = Thread(Circle({0, 0}, 5), ThreadType::kInside);
    // A full circle starts at 0 and an open arc at 80 degrees, so the start angle tells them
    // apart. The pointer difference prints the index of the case.
    EXPECT_EQ(Drawn(thread, 2)[3] == 0, test.isFull) << &test - cases;
    EXPECT_EQ(LineTypeOf(thread, 2), test.lineType) << &test - cases;
    // The limit of 6 lies between the two possible widths, 2 pi or about 6.28 and 290 degrees or
    // about 5.06.
    EXPECT_EQ(Pick(thread, 2)->GetCurveValue().Range().Width() > 6, test.isFull);
    // Version 3 offers an open arc to pick whatever the standard draws, and on the circle's radius
    // 5 instead of the thread's 5 - 0.875 = 4.125.
    SetVersion(thread, 3);
    const VYRCurve2D picked = Pick(thread, 2)->GetCurveValue();
    EXPECT_NEAR(picked.Range().Width(), VYRToRadians(290), 1e-9);
    EXPECT_EQ(picked.As<VYRCircleShape2D>()->radius, 5);
  }
}

// What the sheet shows follows the standard that the drawing takes, and the one that an undo or a redo gives back.
TEST_F(ThreadOnCircle, IsDrawnAnewWithTheStandardOfItsDrawing) {
  const auto thread = Thread(Circle({0, 0}, 5));
  // Keeps of each arc only what a standard decides, closed or open and the line type. Returning a
  // list also shows an arc that was left over or drawn twice.
  const auto drawnArc = [&] {
    std::vector<std::pair<bool, int>> arcs;
    for (const DrawnItem& item : Shown(sheet)) {
      const auto* arc = std::get_if<DrawnArc>(&item.shape);
      if (arc != nullptr && item.GetModel() == thread)
        arcs.emplace_back(arc->IsClosed(), item.attributes.GetLineType());
    }
    return arcs;
  };
  const std::vector<std::pair<bool, int>> open{{false, 1}};
  const std::vector<std::pair<bool, int>> dashedCircle{{true, 2}};
  const std::vector<std::pair<bool, int>> dashedOpen{{false, 2}};
  EXPECT_EQ(drawnArc(), open);
  Transact([&] { VYRIDrawingServices_var(drawing)->ApplyStandard("ANSI"); });
  EXPECT_EQ(drawnArc(), dashedCircle);
  Undo();
  EXPECT_EQ(drawnArc(), open);
  ASSERT_EQ(document->GetJournal().Redo(), S_OK);
  EXPECT_EQ(drawnArc(), dashedCircle);
  // The parameter changes the shape alone. The arc opens, while its line type 2 still comes from
  // ANSI.
  Transact([&] { Standard()->SetString("DressUp.Thread.ThreadRepresentation", 1, "Arc circle"); });
  EXPECT_EQ(drawnArc(), dashedOpen);
}

}  // namespace
