/*
 * Checks how annotations turn a point near them into stored reference data and back into a point,
 * and which hot points and directions they offer. The OnText tests start from one boxed text, hang
 * other texts or bare points on it, then resize, mirror, turn or scale and compare the outcome
 * with numbers worked out by hand. Several pass a version explicitly, because the same point is
 * stored differently under older ones. The last test needs no drawing and runs the hot point
 * strategies on a plain outline.
 */
#include "host/annotation/interfaces/VYRIDrwAnnotationFactory.h"
#include "host/drawing/catalog/VYRDraftTypes.h"
#include "orvane/associativity/markup/VYRAnnHotPointsStrategy.h"
#include "tests/orvane/associativity/AssociativityTest.h"

namespace {

using testing::ElementsAre;

// The box spans (0, 0) to (10, 4) in the view, and the expected numbers below are derived from
// that size.
class OnText : public AssociativityTest {
 protected:
  const VYRIDrwAnnotation_var box = AddTextWithBox(view, {0, 0}, {10, 4});
};

TEST_F(OnText, AnchorsFollowASideACornerOrAHotPoint) {
  // Three ways to hold on to the box. The side text sits 2 above the middle of the top, and on a
  // box of 20 by 8 that becomes (10, 8 + 2). The corner text keeps its distance of (1, 1), so it
  // moves from beside (10, 4) to beside (20, 8). The snapped text stores a rank, 7, and goes
  // wherever that corner goes.
  const auto side = TextOn(box, {5, 6});
  const auto corner = TextOn(box, {11, 5}, {.behavior = Behavior::kAbsolute});
  const auto snapped = TextOn(box, {9.9, 4.1}, {.mode = Mode::kHotPoint});
  EXPECT_THAT(LocalPointOf(corner), IsNear(1, 1));
  EXPECT_EQ(corner->GetAssociativePosition()->GetRelativeShift(), 2);
  EXPECT_THAT(LocalPointOf(snapped), IsNear(7, 0));

  ResizeAnnotation(box, 20, 8);
  EXPECT_THAT(side->GetPosition(), IsNear(10, 10));
  EXPECT_THAT(corner->GetPosition(), IsNear(21, 9));
  EXPECT_THAT(snapped->GetPosition(), IsNear(20, 8));
}

TEST_F(OnText, EachRegionHangsOnItsSide) {
  // The local point is a fraction of the box and the offset a distance from a side, negative
  // inside the box from version 3 on. Off a corner the nearer side wins and the fraction may leave
  // 0 to 1: (-1, 8) is 1 from the left side and 4 above the top, so it gets offset 1 and a local y
  // of 8 / 4 = 2.
  const struct {
    int version;
    VYRMathPoint2D anchor;
    VYRMathPoint2D local;
    double offset;
  } cases[] = {
      {3, {5, 6}, {0.5, 1}, 2},   {3, {5, 3}, {0.5, 1}, -1},  {2, {5, 3}, {0.5, 1}, 1},  {2, {5, 1}, {0.5, 0}, -1},
      {3, {12, 2}, {1, 0.5}, 2},  {3, {-3, 1}, {0, 0.25}, 3}, {3, {12, 4}, {1.2, 1}, 0}, {3, {-1, 8}, {0, 2}, 1},
      {3, {15, -2}, {1.5, 0}, 2}, {3, {11, -4}, {1, -1}, 1},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(testing::PrintToString(expected.anchor));
    const RoundTrip trip = Hang(box, expected.anchor, Mode::kProject, expected.version);
    EXPECT_THAT(trip.local, IsNear(expected.local.x, expected.local.y));
    EXPECT_NEAR(trip.offset, expected.offset, kNearTolerance);
    // The version 2 cases check the stored values alone; from version 3 the point must also come
    // back where it was.
    if (expected.version >= 3) {
      EXPECT_THAT(trip.back, IsNear(expected.anchor.x, expected.anchor.y));
    }
  }
}

TEST_F(OnText, AMirroredBoxIsPutInOrderExceptByTheFirstVersion) {
  VYRIDrwAnnotationComponent_var(box)->SetMirrored(true);
  Build(box);
  // The numbers fit a mirrored box that runs from x = -10 to 0. Put in order it gives (-2 + 10) /
  // 10 = 0.8, while version 0 measures from the other end: -2 / -10 = 0.2.
  EXPECT_THAT(Hang(box, {-2, 6}, Mode::kProject, 1).local, IsNear(0.8, 1));
  EXPECT_THAT(Hang(box, {-2, 6}, Mode::kProject, 0).local, IsNear(0.2, 1));
}

TEST_F(OnText, TheGapKeepsItsSizeOnPaper) {
  const auto text = TextOn(box, {5, 6});
  // At scale 2 the box covers 5 by 2 in view units and the paper gap of 2 becomes 1, so the text
  // lands at (2.5, 2 + 1).
  PlaceView(2, 0);
  EXPECT_THAT(text->GetPosition(), IsNear(2.5, 3));
}

TEST_F(OnText, AStoredRankIsBroughtIntoRange) {
  const VYRIDrwMarkupable_var markupable(box);
  VYRMathPoint2D anchor;
  // Rank 9 lies past the end of the list and lands on (0, 2), the middle of the left side. Ranks
  // count from 1, and 0 is refused.
  EXPECT_EQ(markupable->ComputeViewPoint(anchor, {9, 0}, 0, Behavior::kProportional, Mode::kHotPoint, 10), S_OK);
  EXPECT_THAT(anchor, IsNear(0, 2));
  EXPECT_EQ(markupable->ComputeViewPoint(anchor, {0, 0}, 0, Behavior::kProportional, Mode::kHotPoint, 10), E_FAIL);
  Points points;
  EXPECT_EQ(markupable->ComputeHotPoints(5, points), E_NOTIMPL);
}

TEST_F(OnText, ATurnedBoxOrientsOnTheSideThatIsFaced) {
  for (const double degrees : {0.0, 17.0, 33.0, 71.0, 140.0}) {
    VYRIDrwAnnotationComponent_var(box)->SetAngle(degrees);
    Build(box);
    const VYRMathVector2D along = VYRMathVector2D::FromDegrees(degrees);
    // Lies on the top side, 0.7 along it, away from its middle and corners, so that snapping to a
    // hot point would show. The origin is then moved 3 straight out from there.
    const VYRMathPoint2D foot = VYRMathO2D + 0.7 * along + 4 * along.Perpendicular();
    const Bearing bearing = Aim(box, foot + 3 * along.Perpendicular(), 90);
    EXPECT_THAT(bearing.points, ElementsAre(IsNear(foot.x, foot.y))) << degrees;
    EXPECT_THAT(bearing.directions, ElementsAre(IsNear(along.x, along.y)));
  }
}

// The middles of its sides, then two points a quarter of its height above and below its centre.
TEST_F(OnText, ADatumTargetOffersTheMiddlesOfItsSidesAndOfItsCentre) {
  const VYRIDrwAnnotationComponent_var target =
      VYRIDrwAnnotationFactory_var(view)->CreateDatumTarget(0, 0, 20, 20, u"6", u"A1", false);
  // c1 to c2 and c3 to c4 run along the box, c1 to c3 and c2 to c4 across it, so c1 and c4 are
  // opposite corners.
  const auto [c1, c2, c3, c4] = target->GetBoxCorners();
  const auto middle = [](const VYRMathPoint2D& a, const VYRMathPoint2D& b) { return a + (b - a) / 2; };
  const VYRMathPoint2D centre = middle(c1, c4);
  const VYRMathVector2D quarter = (c3 - c1) / 4;
  Points hotPoints;
  EXPECT_EQ(VYRIDrwMarkupable_var(target)->ComputeHotPoints(15, hotPoints), S_OK);
  EXPECT_EQ(hotPoints, (Points{middle(c1, c3), middle(c3, c4), middle(c2, c4), middle(c1, c2), centre + quarter,
                               centre - quarter}));
}

// It holds no anchor in place and gives no direction.
TEST_F(OnText, ADetailCalloutTakesAnAnchorAsItIs) {
  const VYRISpecObject_var callout = Instantiate(DfDrwDetailCallout);
  const RoundTrip trip = Hang(callout, {3, 4});
  EXPECT_EQ(trip.status, S_OK);
  EXPECT_THAT(trip.local, IsNear(3, 4));
  EXPECT_THAT(trip.back, IsNear(3, 4));
  Points points;
  EXPECT_EQ(VYRIDrwMarkupable_var(callout)->ComputeHotPoints(15, points), E_FAIL);

  const VYRIDrwOrientable_var orientable(callout);
  std::vector<VYRMathDirection2D> directions;
  EXPECT_EQ(Aim(orientable, {3, 4}, 0).code, VYRIDrwOrientable::kNotFound);
  // Shares its output lists with the next call, and both must still be empty after the two
  // failures.
  EXPECT_EQ(orientable->ComputeDirectionAtAngle(30, points, directions), VYRIDrwOrientable::kNotFound);
  EXPECT_EQ(orientable->ComputeDirectionThroughPoint({3, 4}, 30, points, directions), VYRIDrwOrientable::kNotFound);
  EXPECT_THAT(points, testing::IsEmpty());
  EXPECT_THAT(directions, testing::IsEmpty());
}

// Stored anchors hold a rank in these lists.
TEST(HotPoints, KeepTheirOrderForEachShape) {
  using Points = std::vector<VYRMathPoint2D>;
  const AnnotationOutline box(VYRAnnCorners{{{0, 0}, {4, 0}, {0, 2}, {4, 2}}});
  // Runs the strategies in turn on one shared list, so the order of the strategies takes part in
  // the rank of a point.
  const auto pointsOf = [&box](const HotPointsStrategies& strategies) {
    Points points;
    for (const VYRAnnHotPointsStrategy* strategy : strategies) strategy->ComputeHotPoints(box, points);
    return points;
  };
  // About 0.897, a little below the middle of the box, which lies at 1.
  const double raise = 2 / 2.2285749912261963;
  const std::pair<int, Points> cases[] = {
      {70, {{0, 1}, {2, 2}, {4, 1}, {2, 0}, {0, 0}, {0, 2}, {4, 2}, {4, 0}}},
      {3, {{0, 1}, {2, 2}, {4, 1}, {2, 0}}},
      {56, {{0, 0}, {2, 2}, {4, 0}, {2, 0}}},
      {12, {{0, 1}, {0, 2}, {4, 1}, {0, 0}}},
      {8, {{0, 1}, {4, 2}, {4, 1}, {4, 0}}},
      {14, {{0, raise}, {4, raise}}},
      {71, {{0, 0}, {4, 2}}},
      {50, {}},
      {72, {}},
  };
  for (const auto& [shape, expected] : cases)
    EXPECT_EQ(pointsOf(GetHotPointsStrategiesOfShape(shape)), expected) << shape;
  // The centre is (2, 1) and a quarter of the height is 0.5.
  EXPECT_EQ(pointsOf({VYRAnnCentreQuarterStrategy::Get()}), (Points{{2, 1.5}, {2, 0.5}}));
}

}  // namespace
