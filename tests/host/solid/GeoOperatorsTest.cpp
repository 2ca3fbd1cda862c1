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
  const VYRPEllipse_var ellipse = Draw(VYRCurve2D::Ellipse({5, 0}, {0, 10}, 0.5, 0, VYRPI));
  EXPECT_DOUBLE_EQ(ellipse->GetAxisAngle(), VYRPIBY2);
  EXPECT_THAT(ellipse->EvalPoint(ellipse->GetEndLimit()), IsNear3D(105, 0, -10));
  EXPECT_THAT(ellipse->GetBoundingBox().GetLow(), IsNear3D(100, 0, -10));
  EXPECT_THAT(ellipse->GetBoundingBox().GetHigh(), IsNear3D(105, 0, 10));
  EXPECT_FALSE(ellipse->GetMathCurve());
}

TEST_F(GeoOperators, BeyondAnEndThereIsANearestPointButNoProjection) {
  const VYRPCurve_var line = Draw(VYRCurve2D::Line({0, 0}, {10, 0}));
  EXPECT_DOUBLE_EQ(VYRCreateDistanceMin({113, 4, 0}, *line).distance, 5);
  EXPECT_TRUE(VYRCreateProjection({113, 4, 0}, *line).empty());
  EXPECT_DOUBLE_EQ(VYRCreateProjection({110, 4, 0}, *line).at(0).parameter.GetParam(), 10);
  EXPECT_THROW(VYRCreateDistanceMin({NAN, 0, 0}, *line), VYRError);
}

TEST_F(GeoOperators, ConvertsOnlyWhatIsALineOrAnArc) {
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
