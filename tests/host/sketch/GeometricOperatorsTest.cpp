/*
 * Checks how curves are intersected and how a point is placed against a contour, with a tolerance
 * of 0.02. The small builders make curve values, and Component wraps a value as the interface
 * object that the operators take. Expected positions are in each curve's own parameters: length
 * along lines and polylines, angle in radians on circles, arcs and ellipses, and summed chord
 * length on splines. The operators come from the fixture and are made anew for each test.
 */
#include <cmath>
#include <string>

#include "host/sketch/interfaces/VYRCurve2DAdapter.h"
#include "host/sketch/operators/VYR2DGeometricOperators.h"
#include "tests/support/VYRTest.h"

namespace {

using Points = std::vector<VYRMathPoint2D>;
constexpr double kTolerance = 0.02;
constexpr auto kFrom = CurveContact::kOverlapStart;
constexpr auto kTo = CurveContact::kOverlapEnd;

VYRCurve2D Line(double x1, double y1, double x2, double y2) { return VYRCurve2D::Line({x1, y1}, {x2, y2}); }
VYRCurve2D Arc(double start, double end) { return VYRCurve2D::Arc({0, 0}, 10, start, end); }
VYRCurve2D Circle(double x, double radius) { return VYRCurve2D::Circle({x, 0}, radius); }
VYRCurve2D Ellipse() { return VYRCurve2D::Ellipse({0, 0}, {20, 0}, 0.5); }
IDMCurve2D_var Component(const VYRCurve2D& curve) { return VYRMake<VYRTransientCurve2D>(curve); }

class GeometricOperators : public VYRTest {
 protected:
  VYRI2DGeometricOperators_var operators_ = VYRMake<VYR2DGeometricOperators>();
};

struct Entry {
  double onFirst;
  double onSecond;
  CurveContact contact = CurveContact::kPoint;
};

TEST_F(GeometricOperators, GiveOneEntryForEachContactAndTwoForEachOverlap) {
  // Its vertices lie at the lengths 0, 5, 9, 13 and 18, which the polyline cases refer to.
  const Points hook{{0, 5}, {0, 0}, {4, 0}, {8, 0}, {8, 5}};
  const Points wave{{0, 0}, {10, 5}, {20, 0}};
  const double waveEnd = 2 * std::hypot(10, 5);
  // An end within tolerance replaces the exact crossing: the line starting at (4, -0.01) crosses
  // at 0.01 but is reported at 0. Crossings can merge as well: x = 9.99 cuts the circle at y =
  // -0.45 and 0.45, yet the chord is only 0.01 deep and counts as one touch. An overlap has a
  // start and an end entry, ordered along the first curve, so across the seam it can begin at 5
  // and end at 7 - 2 pi = 0.72.
  const struct {
    std::string name;
    VYRCurve2D first;
    VYRCurve2D second;
    std::vector<Entry> entries;
  } cases[] = {
      {"crossing", Line(0, 0, 10, 0), Line(4, -3, 4, 3), {{4, 3}}},
      {"corner with a small gap", Line(0, 0, 10, 0), Line(10, 0.01, 10, 5), {{10, 0}}},
      {"corner with a large gap", Line(0, 0, 10, 0), Line(10, 0.04, 10, 5), {}},
      {"the end wins over the crossing", Line(0, 0, 10, 0), Line(4, -0.01, 4, 3), {{4, 0}}},
      {"end to end", Line(0, 0, 10, 0), Line(20, 0, 9.99, 0), {{10, 10.01}}},
      {"parallel", Line(0, 0, 10, 0), Line(0, 0.03, 10, 0.03), {}},
      {"a line of no length", Line(0, 0, 10, 0), Line(3, 0, 3, 0), {{3, 0}}},
      {"reversed overlap", Line(0, 0, 10, 0), Line(15, 0, 6, 0), {{6, 9, kFrom}, {10, 5, kTo}}},
      {"fillet", Line(10, -5, 10, 5), Arc(0, 1), {{5, 0}}},
      {"secant", Line(0, -20, 0, 20), Circle(0, 10), {{10, 1.5 * VYRPI}, {30, VYRPIBY2}}},
      {"two crossings that are one touch", Circle(0, 10), Line(9.99, -5, 9.99, 5), {{0, 5}}},
      {"circles that nearly touch", Circle(0, 10), Circle(15.01, 5), {{0, VYRPI}}},
      {"circles touching inside", Circle(0, 10), Circle(-5, 5), {{VYRPI, VYRPI}}},
      {"arc across the angle 0", Arc(5, 7), Line(0, 0, 20, 0), {{VYR2PI, 10}}},
      {"same circle", Circle(0, 10), Circle(0.001, 10), {{0, 0, kFrom}, {VYR2PI, VYR2PI, kTo}}},
      {"overlap across the seam", Circle(0, 10), Arc(5, 7), {{5, 5, kFrom}, {7 - VYR2PI, 7, kTo}}},
      {"overlap up to the seam", Arc(5, VYR2PI), Circle(0, 10), {{5, 5, kFrom}, {VYR2PI, VYR2PI, kTo}}},
      {"a point, then an overlap", Arc(0, 4), Arc(3, VYR2PI), {{0, VYR2PI}, {3, 3, kFrom}, {4, 4, kTo}}},
      {"overlap over a vertex", Line(-2, 0, 12, 0), VYRCurve2D::Polyline(hook), {{2, 5, kFrom}, {10, 13, kTo}}},
      {"through two vertices",
       VYRCurve2D::Polyline(hook),
       Line(-4, 10, 4, 0),
       {{0, std::hypot(4, 5)}, {9, std::hypot(8, 10)}}},
      {"ellipse and secant", Ellipse(), Line(10, -20, 10, 0), {{5 * VYRPI / 3, 20 - std::sqrt(75)}}},
      {"ellipse around a circle", Ellipse(), Circle(0, 10), {{VYRPIBY2, VYRPIBY2}, {1.5 * VYRPI, 1.5 * VYRPI}}},
      {"spline and tangent", VYRCurve2D::Spline(wave), Line(0, 5.01, 20, 5.01), {{waveEnd / 2, 10}}},
      {"reversed spline",
       VYRCurve2D::Spline(wave),
       VYRCurve2D::Spline(Points(wave.rbegin(), wave.rend())),
       {{0, waveEnd, kFrom}, {waveEnd, 0, kTo}}},
      {"not finite", Ellipse(), Line(0, 0, NAN, 5), {}},
  };
  for (const auto& [name, first, second, entries] : cases) {
    SCOPED_TRACE(name);
    // Starts with a stale value, which the call has to remove even when it finds nothing.
    VYRRawColldouble onFirst{99};
    VYRRawColldouble onSecond;
    VYRList<CurveContact> contacts;
    EXPECT_EQ(operators_->Intersect(Component(first), Component(second), onFirst, onSecond, contacts,
                                    IntersectionMode::kCoarse, kTolerance),
              entries.empty() ? S_FALSE : S_OK);
    EXPECT_EQ(onFirst.Size(), std::ssize(entries));
    // The lists count from 1, the expected entries from 0. The smaller size is the limit, so a
    // wrong number of results is reported without reading past either one.
    for (int k = 1; k <= std::min<int>(onFirst.Size(), std::ssize(entries)); ++k) {
      EXPECT_NEAR(onFirst[k], entries[k - 1].onFirst, 1e-7);
      EXPECT_NEAR(onSecond[k], entries[k - 1].onSecond, 1e-7);
      EXPECT_EQ(contacts[k], entries[k - 1].contact);
    }
  }
}

TEST_F(GeometricOperators, IntersectNearAPointOnTheCurvesOrOnTheirExtensions) {
  const IDMCurve2D_var line = Component(Line(0, 0, 0, 20));
  const IDMCurve2D_var arc = Component(Arc(1, 2));
  double onLine = 0;
  double onArc = 0;
  EXPECT_EQ(operators_->IntersectNear(line, arc, {1, 3}, onLine, onArc), S_OK);
  EXPECT_NEAR(onLine, 10, 1e-9);
  // The line x = 0 meets the full circle at y = 10 and y = -10, and the second is nearer to (1,
  // -3). It lies on neither curve as limited, so the parameters are still filled in but the result
  // is S_FALSE.
  EXPECT_EQ(operators_->IntersectNear(line, arc, {1, -3}, onLine, onArc), S_FALSE);
  EXPECT_NEAR(onLine, -10, 1e-9);
  // The sine is compared because -pi / 2 and 3 pi / 2 name the same point on the circle.
  EXPECT_NEAR(std::sin(onArc), -1, 1e-9);
  // Parallel lines do not meet even when extended, so this fails rather than returning S_FALSE.
  EXPECT_EQ(operators_->IntersectNear(line, Component(Line(1, 0, 1, 5)), {0, 0}, onLine, onArc), E_FAIL);
}

TEST_F(GeometricOperators, LocateAPointAgainstTheArcsThemselves) {
  // A half disc whose arc runs backward, with small gaps at its corners.
  const std::vector<VYRContourPiece> contour{{Component(Arc(0, VYRPI)), VYRPI, 0},
                                             {Component(Line(9.99, 0, -9.99, 0)), 0, 19.98}};
  const auto locate = [&](const VYRMathPoint2D& point) {
    ContourPosition position{};
    EXPECT_EQ(operators_->LocatePoint(point, contour, kTolerance, position), S_OK);
    return position;
  };
  for (double angle = 0.1; angle < 3.1; angle += 0.1) {
    const VYRMathVector2D radial = VYRMathVector2D::FromRadians(angle);
    // The radii lie 0.021 inside, 0.019 outside and 0.021 outside the arc, just around the
    // tolerance of 0.02. Replacing the arc by chords that stray more than 0.001 from it could
    // change an answer.
    EXPECT_EQ(locate(VYRMathO2D + radial * 9.979), ContourPosition::kInside);
    EXPECT_EQ(locate(VYRMathO2D + radial * 10.019), ContourPosition::kOn);
    EXPECT_EQ(locate(VYRMathO2D + radial * 10.021), ContourPosition::kOutside);
  }
  // A horizontal line through this point runs along the straight side and both corners; through
  // the next point it grazes the top of the arc. Counting crossings goes wrong most easily at
  // these heights.
  EXPECT_EQ(locate({-20, 0}), ContourPosition::kOutside);
  EXPECT_EQ(locate({-20, 10}), ContourPosition::kOutside);
}

}  // namespace
