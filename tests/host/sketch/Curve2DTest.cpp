/*
 * Checks plane curves of several kinds through their common interface: parameters, projection,
 * length, boxes, discretisation and affine images. Exact values are worked out by hand where the
 * geometry allows it. Elsewhere one set of sample curves is measured against a polyline through
 * thousands of its own points, so a curve added to that set takes part in several tests at once.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "host/sketch/geometry/VYRCurve2D.h"

namespace {

using Points = std::vector<VYRMathPoint2D>;

testing::AssertionResult IsAt(const VYRMathPoint2D& point, double x, double y) {
  if (point.DistanceTo({x, y}) < 1e-9) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "it is at (" << point.x << ", " << point.y << ")";
}

// Includes awkward cases on purpose of coverage: an arc from 5.0 to 2.0, which runs across angle
// zero, a very flat ellipse, and open and closed forms of the same points.
std::vector<VYRCurve2D> SampleCurves() {
  const Points zigzag{{0, 0}, {10, 8}, {14, -3}, {30, 5}, {22, 20}};
  return {VYRCurve2D::Line({1, 2}, {7, -6}),
          VYRCurve2D::Circle({3, 4}, 5),
          VYRCurve2D::Arc({3, 4}, 5, 5.0, 2.0),
          VYRCurve2D::Ellipse({-2, 1}, {8, 6}, 0.05),
          VYRCurve2D::Ellipse({-2, 1}, {-3, 9}, 0.5, 4.0, 1.0),
          VYRCurve2D::Polyline(zigzag),
          VYRCurve2D::Polyline(zigzag, true).Trimmed(50, 100),
          VYRCurve2D::Spline(zigzag),
          VYRCurve2D::Spline(zigzag, true)};
}

// Steps evenly in the parameter, not in length, and includes both ends, which makes 4001 points.
Points DenseSamples(const VYRCurve2D& curve) {
  constexpr int kCount = 4000;
  Points points;
  for (int index = 0; index <= kCount; ++index) {
    points.push_back(curve.PointAt(curve.Range().start + curve.Range().Width() * index / kCount));
  }
  return points;
}

TEST(Curve2D, LinesRunByLengthAndProjectBeyondTheirEnds) {
  const VYRCurve2D line = VYRCurve2D::Line({1, 1}, {4, 5});
  EXPECT_DOUBLE_EQ(line.Range().end, 5);
  // The point lies on the line at twice its length. Project goes on beyond the end, while
  // NearestParameter stops at 5.
  EXPECT_DOUBLE_EQ(line.Project({7, 9}), 10);
  EXPECT_DOUBLE_EQ(line.NearestParameter({7, 9}), 5);
  // The direction is (0.6, 0.8), and the normal is that turned to the left, (-0.8, 0.6).
  EXPECT_DOUBLE_EQ(line.NormalAt(0).x, -0.8);
  EXPECT_FALSE(line.Period());
}

TEST(Curve2D, OnePeriodLaterIsTheSameBitsButAWholeLengthFurther) {
  const VYRCurve2D circle = VYRCurve2D::Circle({3, 4}, 5);
  for (const double angle : {0.0, 0.1, 1.0 / 3.0, 4.7, -0.3}) {
    // Demands a distance of exactly 0, although adding 2 pi rounds the angle.
    EXPECT_EQ(circle.PointAt(angle).DistanceTo(circle.PointAt(angle + 2 * VYRPI)), 0.0) << angle;
  }
  // Length carries a sign: going backwards over the full circle gives -2 pi * 5.
  EXPECT_DOUBLE_EQ(circle.Length(2 * VYRPI, 0), -10 * VYRPI);
  EXPECT_NEAR(VYRCurve2D::Ellipse({0, 0}, {5, 0}, 0.6).Length(), 25.526998863398, 1e-10);
}

TEST(Curve2D, AnArcAcrossZeroProjectsOnItsWholeCircle) {
  const VYRCurve2D arc = VYRCurve2D::Arc({0, 0}, 2, -VYRPI / 2, VYRPI / 2);
  // The start is brought into the range from 0 to 2 pi, so the arc runs from 1.5 pi to 2.5 pi.
  // Project answers with the angle on the circle, pi / 4, and NearestParameter with the same place
  // inside the arc's range, 2.25 pi.
  EXPECT_NEAR(arc.Range().start, 1.5 * VYRPI, 1e-14);
  EXPECT_NEAR(arc.Project({1, 1}), VYRPI / 4, 1e-14);
  EXPECT_NEAR(arc.NearestParameter({1, 1}), 2.25 * VYRPI, 1e-14);
  // The point faces the open side, so the nearer end is taken: (0, -2) is closer to it than (0,
  // 2).
  EXPECT_TRUE(IsAt(arc.PointAt(arc.NearestParameter({-5, -1})), 0, -2));
  EXPECT_FALSE(arc.IsClosed());
}

TEST(Curve2D, ASplinePassesSmoothlyThroughItsPoints) {
  const VYRCurve2D arch = VYRCurve2D::Spline(Points{{0, 0}, {3, 4}, {6, 0}});
  // The parameter grows by the distance between points, here 5 each. With no curvature at the
  // ends, the height halfway to the top is 2 + 0.75 = 2.75.
  EXPECT_TRUE(IsAt(arch.PointAt(5), 3, 4));
  EXPECT_TRUE(IsAt(arch.PointAt(2.5), 1.5, 2.75));

  const VYRCurve2D loop = VYRCurve2D::Spline(Points{{0, 0}, {9, 1}, {7, 6}, {1, 3}}, true);
  for (const double knot : loop.As<VYRSplineShape2D>()->Knots()) {
    // Compares the first derivative just before and just after each knot, where the pieces of the
    // spline join.
    EXPECT_NEAR((loop.JetAt(knot - 1e-9).first - loop.JetAt(knot + 1e-9).first).Norm(), 0, 1e-7);
  }
}

TEST(Curve2D, MeasuresAgreeWithDenseSampling) {
  for (const VYRCurve2D& curve : SampleCurves()) {
    SCOPED_TRACE(static_cast<int>(curve.Kind()));
    const Points samples = DenseSamples(curve);
    const VYRCurve2D chords = VYRCurve2D::Polyline(samples);
    EXPECT_NEAR(curve.Length(), chords.Length(), 0.03);
    EXPECT_NEAR(curve.Box().GetXMin(), chords.Box().GetXMin(), 0.02);
    EXPECT_NEAR(curve.Box().GetXMax(), chords.Box().GetXMax(), 0.02);
    EXPECT_NEAR(curve.Box().GetYMin(), chords.Box().GetYMin(), 0.02);
    EXPECT_NEAR(curve.Box().GetYMax(), chords.Box().GetYMax(), 0.02);
    for (const VYRMathPoint2D& point : Points{{0, 0}, {5.9, 6.9}, {-20, 3}, {13, 2}, {25, 11}}) {
      EXPECT_NEAR(curve.DistanceTo(point), chords.DistanceTo(point), 0.02);
    }
    const double middle = curve.Range().Middle();
    // Walking back by 3 and then measuring must return -3, which ties the two methods together as
    // inverses.
    EXPECT_NEAR(curve.Length(middle, curve.ParameterAtDistance(middle, -3)), -3, 1e-9);
  }
}

TEST(Curve2D, DiscretisationKeepsTheEndsAndTheSag) {
  for (const VYRCurve2D& curve : SampleCurves()) {
    // The range is given backwards, so the points come in reverse. The ends must match exactly, so
    // that neighbouring curves still meet.
    const Points points = curve.Discretize(curve.Range().end, curve.Range().start, 0.05);
    EXPECT_EQ(points.front().DistanceTo(curve.EndPoint()), 0.0);
    EXPECT_EQ(points.back().DistanceTo(curve.StartPoint()), 0.0);
    EXPECT_LT(points.size(), 100U);
    const VYRCurve2D chords = VYRCurve2D::Polyline(points);
    for (const VYRMathPoint2D& sample : DenseSamples(curve)) ASSERT_LE(chords.DistanceTo(sample), 0.05);
  }
  // Even a sag far larger than the arc keeps a point between the ends.
  EXPECT_EQ(VYRCurve2D::Arc({0, 0}, 1, 0.1, 0.2).Discretize(10.0).size(), 3U);
}

TEST(Curve2D, AnAffineImageHoldsTheImageOfEveryPoint) {
  const auto mapOfAxes = [](const VYRMathPoint2D& x, const VYRMathPoint2D& y) {
    // The origin goes to (5, 5), and x and y are where (1, 0) and (0, 1) go, not directions. For
    // turn, the axes become (0, 2) and (-2, 0): a quarter turn at double size, hence the doubled
    // length below.
    return VYRMathTransformation2D::FromPoints({{{0, 0}, {1, 0}, {0, 1}}}, {{{5, 5}, x, y}});
  };
  const VYRMathTransformation2D turn = mapOfAxes({5, 7}, {3, 5});
  const VYRMathTransformation2D mirror = mapOfAxes({5, 6}, {6, 5});
  const VYRMathTransformation2D mirroredShear = mapOfAxes({3, 6}, {6, 7});
  // Both axes become multiples of (1, 1), so the image collapses onto one straight line and must
  // still hold the mapped points.
  const VYRMathTransformation2D flattening = mapOfAxes({6, 6}, {7, 7});
  for (const VYRCurve2D& curve : SampleCurves()) {
    EXPECT_EQ(curve.Transformed(turn).Kind(), curve.Kind());
    EXPECT_NEAR(curve.Transformed(turn).Length(), 2 * curve.Length(), 1e-8);
    EXPECT_NEAR(curve.Transformed(mirror).Length(), curve.Length(), 1e-8);
    for (const VYRMathTransformation2D& map : {turn, mirror, mirroredShear, flattening}) {
      const VYRCurve2D image = curve.Transformed(map);
      for (const VYRMathPoint2D& point : curve.Discretize(0.5)) ASSERT_NEAR(image.DistanceTo(map * point), 0, 1e-7);
    }
  }
}

// Each curve is a single point at (1, 1), so the distance to (4, 5) is 5. A tangent of length 1 is
// still required where the derivative vanishes, and a permitted sag of 0 must not keep the
// discretisation from ending.
TEST(Curve2D, DegenerateInputStaysFinite) {
  for (const VYRCurve2D& curve : {VYRCurve2D::Line({1, 1}, {1, 1}), VYRCurve2D::Circle({1, 1}, 0),
                                  VYRCurve2D::Spline(Points{{1, 1}, {1, 1}}, true)}) {
    EXPECT_DOUBLE_EQ(curve.DistanceTo({4, 5}), 5);
    EXPECT_DOUBLE_EQ(curve.TangentAt(0).Norm(), 1);
    EXPECT_TRUE(IsAt(curve.Discretize(0.0).back(), 1, 1));
  }
}

}  // namespace
