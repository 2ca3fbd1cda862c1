/*
 * Checks plane geometry on small figures whose results can be worked out by hand. Equality is
 * asked where a result has to be exact, such as a right angle, and nearness where a rotation or a
 * circle fit may round. The vector, line, map, box, arc and polygon cases share no state, and the
 * box tree is held against a plain scan of the same boxes. The last case changes a scale factor
 * that belongs to the session and resets it at its end.
 */
#include <limits>
#include <random>

#include "host/math/VYRBoxTree2D.h"
#include "host/math/VYRMathCircleArc2D.h"
#include "host/math/VYRMathPoint2Df.h"
#include "host/math/VYRMathSetOfPointsND.h"
#include "host/math/VYRMathTransformation2D.h"
#include "host/math/VYRTolerances.h"
#include "host/system/session/VYRSessionReset.h"
#include "tests/support/Near.h"

namespace {

using Transformation = VYRMathTransformation2D;

TEST(Vector2D, AnglesAreSignedAndKeepTheirUnits) {
  // AngleTo answers in degrees here and GetAngleTo in radians, negative for a clockwise turn: (1,
  // 0) to (0, -2) gives -90 and -pi/2.
  EXPECT_EQ(VYRMathI2D.AngleTo({0, -2}), -90);
  EXPECT_EQ(VYRMathI2D.GetAngleTo({0, -2}), -VYRPIBY2);
  // On this constant the same name, AngleTo, answers in radians, and the comparison is in single
  // precision.
  EXPECT_FLOAT_EQ(VYRMathVectorX.AngleTo({0, 2}), static_cast<float>(VYRPIBY2));
  // A half turn is +pi even with a y of minus zero, for which atan2 of the raw parts would give
  // -pi.
  EXPECT_EQ(VYRMathI2D.GetAngleTo({-1, -0.0}), VYRPI);
  EXPECT_EQ(VYRMathVector2D(-1, -1).GetAngleTo({}), 0);
}

TEST(Vector2D, DegenerateAndRightAngledValuesAreExact) {
  EXPECT_EQ(VYRMathVector2D().Normalized(), VYRMathI2D);
  // Nor has a vector with a part that is not a number a direction, whatever its other part.
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  for (const VYRMathVector2D& undirected :
       {VYRMathVector2D(5, kNaN), VYRMathVector2D(kNaN, 5), VYRMathVector2D(1e300, kNaN), VYRMathVector2D(0, kNaN)}) {
    EXPECT_EQ(undirected.Normalized(), VYRMathI2D);
  }
  // 450 is 360 + 90. The cosine of a rounded pi/2 is about 6e-17 and not 0, so plain trigonometry
  // would fail this equality.
  EXPECT_EQ(VYRMathVector2D::FromDegrees(450), VYRMathJ2D);
  EXPECT_EQ(VYRMathVector2D::FromDegrees(-180), -VYRMathI2D);
  // Adding 2 pi to -1e-20 rounds to 2 pi itself, a full turn, which has to come out as 0.
  EXPECT_EQ(VYRNormalizeAngle(-1e-20), 0);
}

// Far out, the two ends of a short segment are a unit of the last place apart, and their difference squares past the
// largest double. Its length stays infinite, which callers take for a stroke too long to use.
TEST(Vector2D, ALongVectorKeepsItsDirection) {
  EXPECT_EQ(VYRMathVector2D(0, -1e284).Normalized(), -VYRMathJ2D);
  EXPECT_EQ(VYRMathVector2D(3e200, -4e200).Normalized(), VYRMathVector2D(0.6, -0.8));
  // At 8e299 one step of nextafter is about 1.5e284, so the direction must be found without
  // squaring that difference.
  const VYRMathPoint2D foot(51, 8e299);
  const VYRMathLine2D extension(foot, VYRMathPoint2D(51, std::nextafter(foot.y, 1e300)));
  EXPECT_EQ(extension.GetDirection(), VYRMathJ2D);
}

TEST(Line2D, TheScaleSetsTheParameters) {
  VYRMathLine2D segment(VYRMathPoint2D(1, 1), VYRMathPoint2D(5, 1));
  const VYRMathLine2D unit(VYRMathPoint2D(2, -2), VYRMathDirection2D(0, 7));
  // A line through two points has parameter 1 at its second point. One with a direction counts in
  // lengths, so (0, 7) is reduced to (0, 1). They cross at (2, 1): (2 - 1) / 4 = 0.25 on the
  // first, 1 - (-2) = 3 on the second.
  EXPECT_EQ(segment.Project({5, 9}), 1);
  double onSegment = 0;
  double onUnit = 0;
  ASSERT_EQ(segment.Intersect(unit, onSegment, onUnit), LineIntersection::kCrossing);
  EXPECT_EQ(onSegment, 0.25);
  EXPECT_EQ(onUnit, 3);

  segment.SetDirection({0, -3});
  // SetDirection takes the bearing of (0, -3) but keeps the scale of 4, so the end lies at 1 - 4 =
  // -3 and not at -2.
  EXPECT_THAT(segment.GetEnd(), IsNear(1, -3));
  VYRMathPoint2D point;
  EXPECT_EQ(segment.Intersect(unit, point), LineIntersection::kParallel);
  EXPECT_EQ(segment.Intersect({VYRMathPoint2D(1, 50), VYRMathJ2D}, point), LineIntersection::kCoincident);
}

TEST(Transformation2D, AppliesTheRightFactorFirst) {
  const Transformation both = Transformation::Translation({10, 0}) * Transformation::Rotation(VYRPIBY2, {1, 0});
  // The rotation about (1, 0) takes (2, 0) to (1, 1), and the shift then gives (11, 1). The other
  // order would end at (1, 11).
  EXPECT_THAT(both * VYRMathPoint2D(2, 0), IsNear(11, 1));
  EXPECT_THAT(*both.Inverse() * VYRMathPoint2D(11, 1), IsNear(2, 0));
  EXPECT_TRUE(both.IsSimilitude());
  EXPECT_FALSE(both.IsScaling());
  EXPECT_TRUE((both * Transformation::Scaling(2)).IsScaling());
  EXPECT_THAT(Transformation::Symmetry({VYRMathPoint2D(0, 1), VYRMathPoint2D(1, 2)}) * VYRMathO2D, IsNear(-1, 1));
}

TEST(Transformation2D, ThreePointPairsGiveMirroredAndSingularMaps) {
  const std::array<VYRMathPoint2D, 3> from{{{1, 1}, {2, 1}, {1, 2}}};
  // The coefficients are the image of x, the image of y, then the shift: (0, 2), (3, 0) and (5, 5)
  // - (3, 2) = (2, 3).
  EXPECT_THAT(Transformation::FromPoints(from, {{{5, 5}, {5, 7}, {8, 5}}}).GetCoef(),
              testing::ElementsAre(0, 2, 3, 0, 2, 3));
  // The first and third targets coincide, so y is lost: the map is (x - 1, 0) and cannot be
  // inverted.
  const Transformation flat = Transformation::FromPoints(from, {{{0, 0}, {1, 0}, {0, 0}}});
  EXPECT_THAT(flat * VYRMathPoint2D(4, 9), IsNear(3, 0));
  EXPECT_FALSE(flat.Inverse());
  EXPECT_FALSE(flat.IsSimilitude());
}

TEST(Box2D, ASegmentThatTouchesCrosses) {
  const VYRMathBox2D box(0, 4, 0, 2);
  // The segment meets the box at its corner (4, 2) alone. Raised by 0.1 it misses, although its
  // own bounding box still overlaps.
  EXPECT_TRUE(box.IsIntersecting({3, 3}, {5, 1}));
  EXPECT_FALSE(box.IsIntersecting({3, 3.1}, {5, 1.1}));
  EXPECT_FALSE(box.IsIntersecting({5, 1}, {9, 1}));
  EXPECT_TRUE(VYRMathBox2D(0, 4, 1, 1).IsIntersecting({2, 0}, {2, 1}));
  EXPECT_FALSE(VYRMathBox2D().IsIntersecting({-1, -1}, {1, 1}));
}

TEST(CircleArc2D, RunsCounterClockwiseWhicheverWayThePointsTurn) {
  // With y = -1 the points run counterclockwise, with y = 3 clockwise. Both give the right half of
  // the circle, whose end angle goes past 2 pi so that it stays above the start.
  for (const double y : {-1.0, 3.0}) {
    const auto arc = VYRMathCircleArc2D::ThroughPoints({1, y}, {3, 1}, {1, 2 - y});
    ASSERT_TRUE(arc);
    EXPECT_THAT(arc->GetCenter(), IsNear(1, 1));
    EXPECT_DOUBLE_EQ(arc->GetStartAngle(), 1.5 * VYRPI);
    EXPECT_DOUBLE_EQ(arc->GetEndAngle(), 2.5 * VYRPI);
    EXPECT_THAT(arc->GetBox().GetLow(), IsNear(1, -1));
    EXPECT_THAT(arc->GetBox().GetHigh(), IsNear(3, 3));
  }
  EXPECT_FALSE(VYRMathCircleArc2D::ThroughPoints({0, 0}, {1, 1}, {0, 0}));
}

TEST(SetOfPoints, LocatesAPointInAConcavePolygon) {
  VYRMathSetOfPointsND notched;
  // The point 1e-5 above (4, 0) and the closing (0, 0) both fall within 0.001 of a neighbour, the
  // latter across the end of the list, so five of seven remain.
  for (const VYRMathPoint2D point : {VYRMathPoint2D(0, 0), {4, 0}, {4, 1e-5}, {4, 4}, {2, 2}, {0, 4}, {0, 0}}) {
    notched.AddPoint(point);
  }
  notched.RemoveMultiplePoints(0.001);
  EXPECT_EQ(notched.GetNumberOfPoints(), 5);
  EXPECT_EQ(notched.PointPosition({1, 2}, 0.001), PolygonPosition::kInside);
  EXPECT_EQ(notched.PointPosition({2, 3}, 0.001), PolygonPosition::kOutside);
  // This point is level with the corners (0, 4) and (4, 4), where a count of crossings along a
  // horizontal ray can go wrong.
  EXPECT_EQ(notched.PointPosition({-1, 4}, 0.001), PolygonPosition::kOutside);
  EXPECT_EQ(notched.PointPosition({-0.0005, 2}, 0.001), PolygonPosition::kOn);
}

TEST(BoxTree2D, FindsWhatAScanFinds) {
  std::mt19937 random(7);
  const auto randomBox = [&] {
    const auto next = [&](unsigned limit) { return static_cast<double>(random() % limit); };
    const VYRMathPoint2D low{next(100), next(100)};
    return VYRMathBox2D(low, low + VYRMathVector2D{next(12), next(12)});
  };
  // An empty box and one without bounds in x join the random ones. Whole-number coordinates make
  // edges often just touch, and a size of 0 gives flat boxes.
  std::vector<VYRMathBox2D> boxes{{}, {-VYRMathInfinite, VYRMathInfinite, 3, 3}};
  for (int i = 0; i < 500; ++i) boxes.push_back(randomBox());
  const VYRBoxTree2D tree(boxes);

  for (int query = 0; query < 200; ++query) {
    const VYRMathBox2D window = randomBox();
    std::vector<std::size_t> scanned;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      if (boxes[i].IsIntersecting(window)) scanned.push_back(i);
    }
    // The scan lists indices in rising order, so Find has to return them in that order too.
    ASSERT_EQ(tree.Find(window), scanned);
  }
  EXPECT_TRUE(VYRBoxTree2D().Find(boxes.back()).empty());
}

TEST(Tolerances, OnlyLengthsFollowTheScaleFactor) {
  EXPECT_FALSE(VYRDrawingTolerances::SetSessionScaleFactor(0));
  ASSERT_TRUE(VYRDrawingTolerances::SetSessionScaleFactor(100));
  EXPECT_DOUBLE_EQ(GetDftTolerance(DrwToleranceType::kLength), 0.1);
  EXPECT_EQ(GetDrwTolerance(DrwToleranceType::kExtent), 1e8);
  EXPECT_EQ(GetDrwTolerance(DrwToleranceType::kAngle), 1e-6);
  EXPECT_EQ(GetDrwTolerance(static_cast<DrwToleranceType>(-1)), 0);
  // The factor outlives the test body, so without the reset later tests would run with lengths
  // scaled by 100.
  VYRResetSession();
  EXPECT_EQ(VYRDftTolerances::GetSessionScaleFactor(), 1);
}

}  // namespace
