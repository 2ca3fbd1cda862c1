/*
 * Draws 2D curves on one upright plane and checks how they evaluate, project and convert in space.
 * Draw places a curve on that shared plane, and Convert wraps a drawn curve and its limits in a
 * VYRCurveToCanonic, whose result is empty if the curve is no line or arc.
 */
#include "host/solid/geometry/VYRGeoOperators.h"
#include "tests/support/Near.h"
#include "tests/support/VYRTest.h"

namespace {

class GeoOperators : public VYRTest {
 protected:
  VYRPCurve_var Draw(const VYRCurve2D& curve) const { return VYRGeoFactory::CreatePCurve(front_, curve); }
  VYRCurveToCanonic Convert(const VYRCurve2D& curve) const { return {*Draw(curve), Draw(curve)->GetLimits(), front_}; }

  // (u, v) is (x - 100, z).
  VYRPlane_var front_ = VYRMake<VYRPlane>(VYRMathPlane({100, 0, 0}, VYRMathI, VYRMathK));
};

TEST_F(GeoOperators, ACurveOnAPlaneLiesInSpace) {
  // The long axis points along v and the short radius is 10 * 0.5 = 5. Halfway round, the curve
  // reaches u = 0, so the box spans x 100 to 105 only.
  const VYRPEllipse_var ellipse = Draw(VYRCurve2D::Ellipse({5, 0}, {0, 10}, 0.5, 0, VYRPI));
  EXPECT_DOUBLE_EQ(ellipse->GetAxisAngle(), VYRPIBY2);
  EXPECT_THAT(ellipse->EvalPoint(ellipse->GetEndLimit()), IsNear3D(105, 0, -10));
  EXPECT_THAT(ellipse->GetBoundingBox().GetLow(), IsNear3D(100, 0, -10));
  EXPECT_THAT(ellipse->GetBoundingBox().GetHigh(), IsNear3D(105, 0, 10));
  EXPECT_FALSE(ellipse->GetMathCurve());
}

TEST_F(GeoOperators, BeyondAnEndOnlyALineOrACircleGoesOnToProject) {
  const VYRPCurve_var line = Draw(VYRCurve2D::Line({0, 0}, {10, 0}));
  // The minimum distance stops at the line's end (110, 0, 0), giving the root of 3 * 3 + 4 * 4.
  // The projection of the same point in the table runs on to parameter 13 at distance 4.
  EXPECT_DOUBLE_EQ(VYRCreateDistanceMin({113, 4, 0}, *line).distance, 5);
  EXPECT_DOUBLE_EQ(VYRCreateProjection({110, 4, 0}, *line).at(0).parameter.GetParam(), 10);
  EXPECT_THROW(VYRCreateDistanceMin({NAN, 0, 0}, *line), VYRError);

  const struct {
    const char* name;
    VYRCurve2D curve;
    VYRMathPoint point;
    double parameter;
    double distance;
  } beyond[] = {
      {"a line", VYRCurve2D::Line({0, 0}, {10, 0}), {113, 4, 0}, 13, 4},
      {"a line, before its start", VYRCurve2D::Line({2, 0}, {12, 0}).Trimmed(5, 15), {97, -3, 0}, -5, 3},
      {"an arc, past its end", VYRCurve2D::Circle({0, 0}, 10).Trimmed(0, VYRPIBY2), {80, 0, 0}, VYRPI, 10},
      {"an arc, before its start", VYRCurve2D::Circle({0, 0}, 10).Trimmed(0, VYRPIBY2), {100, 0, -20}, -VYRPIBY2, 10},
  };
  for (const auto& expected : beyond) {
    SCOPED_TRACE(expected.name);
    const std::vector<VYRCurveFoot> feet = VYRCreateProjection(expected.point, *Draw(expected.curve));
    ASSERT_EQ(feet.size(), 1U);
    EXPECT_NEAR(feet[0].parameter.GetParam(), expected.parameter, 1e-9);
    EXPECT_NEAR(feet[0].distance, expected.distance, 1e-9);
  }
  const std::vector<VYRMathPoint2D> through{{0, 0}, {5, 5}, {10, 0}};
  EXPECT_TRUE(VYRCreateProjection({113, 0, 0}, *Draw(VYRCurve2D::Spline(through))).empty());
}

TEST_F(GeoOperators, ConvertsOnlyWhatIsALineOrAnArc) {
  // A ratio of 1 makes the ellipse a circle. Its parameters count from the long axis, which adds a
  // quarter turn to both angles.
  const VYRPCircle_var arc = Convert({VYREllipseShape2D{{1, 2}, {0, 5}, 1}, {0, 4}}).GetPResult();
  ASSERT_TRUE(arc);
  EXPECT_THAT(arc->GetCenter(), IsNear(1, 2));
  EXPECT_NEAR(arc->GetStartAngle(), VYRPIBY2, 1e-9);
  EXPECT_NEAR(arc->GetEndAngle(), VYRPIBY2 + 4, 1e-9);

  const std::vector<VYRMathPoint2D> aligned{{0, 0}, {1, 1}, {4, 4}};
  EXPECT_THAT(VYRLine_var(Convert(VYRCurve2D::Spline(aligned)).GetResult())->GetEndPoint(), IsNear3D(104, 0, 4));
  EXPECT_FALSE(Convert(VYRCurve2D::Ellipse({0, 0}, {5, 0}, 0.99)).GetResult());
}

}  // namespace
