/*
 * Checks that curves can be read through the IDM interfaces, whichever class implements them.
 * ForeignArc, implemented here, goes through VYRGetCurve2D and IntersectNear, and the results are
 * compared with angles and lengths worked out by hand. The remaining tests use curve classes of
 * the program itself, to see which interfaces an object answers and which output spans a call
 * accepts. The tests share no state.
 */
#include <gtest/gtest.h>

#include "host/sketch/interfaces/VYRI2DConstraint.h"
#include "host/sketch/interfaces/VYRI2DWFFactory.h"
#include "host/sketch/interfaces/VYRISketch.h"
#include "host/sketch/operators/VYR2DGeometricOperators.h"
#include "host/sketch/services/VYRDftFurtiveGeometry.h"

namespace {

// A clockwise quarter circle that offers nothing but the IDM interfaces.
class ForeignArc : public virtual IDMCurve2D, public IDMCircle2D {
 public:
  HRESULT GetCircleData(VYRMathPoint2D& center, double& radius) override {
    center = {1, 1};
    radius = 2;
    return S_OK;
  }
  HRESULT GetEndPoints(VYRMathPoint2D& start, VYRMathPoint2D& end) override {
    EvaluatePoint(0, start);
    return EvaluatePoint(1, end);
  }
  HRESULT GetParameterRange(double& start, double& end) override {
    start = 0;
    end = 1;
    return S_OK;
  }
  HRESULT EvaluatePoints(std::span<const double> parameters, std::span<VYRMathPoint2D> points) override {
    for (std::size_t index = 0; index < parameters.size(); ++index) {
      // The angle falls from 45 degrees at parameter 0 to -45 degrees at parameter 1; parameter
      // 0.5 gives the point (3, 1).
      points[index] = VYRMathPoint2D(1, 1) + VYRMathVector2D::FromDegrees(45 - 90 * parameters[index]) * 2;
    }
    return S_OK;
  }

  using Reals = std::span<const double>;
  using Vectors = std::span<VYRMathVector2D>;
  HRESULT GetCurveType(IID&) override { return E_NOTIMPL; }
  HRESULT GetBox(VYRMathPoint2D&, VYRMathPoint2D&) override { return E_NOTIMPL; }
  HRESULT ProjectPoints(std::span<const VYRMathPoint2D> points, Reals, std::span<double>, std::span<double> parameters,
                        std::span<int>) override {
    for (std::size_t index = 0; index < points.size(); ++index) {
      // Inverse of EvaluatePoints, so the two must change together: a point at 45 degrees gives
      // 0.5 - 0.5 = 0, one at -45 degrees gives 0.5 + 0.5 = 1. The other output spans stay
      // untouched.
      parameters[index] = 0.5 - std::atan2(points[index].y - 1, points[index].x - 1) / VYRPIBY2;
    }
    return S_OK;
  }
  HRESULT EvaluateTangents(Reals, Vectors) override { return E_NOTIMPL; }
  HRESULT EvaluateNormals(Reals, Vectors, std::span<double>) override { return E_NOTIMPL; }
  HRESULT EvaluateDerivatives(Reals, Vectors, Vectors, Vectors) override { return E_NOTIMPL; }
  HRESULT GetParameterAtDistance(double, double, double&) override { return E_NOTIMPL; }
  HRESULT GetLength(double, double, double&) override { return E_NOTIMPL; }
  HRESULT GetContinuity(int&) override { return E_NOTIMPL; }
  HRESULT GetPeriod(double&, double&, bool&) override { return E_NOTIMPL; }
  HRESULT GetSegmentCount(int&) override { return E_NOTIMPL; }
};

TEST(CurveAdapter, FurtiveGeometryAnswersOnlyTheInterfaceOfItsKind) {
  const VYRBaseUnknown_var arc = VYRMake<VYRDftFurtiveCircle>(VYRMathPoint2D(3, 4), 5.0, 0.0, VYRPI);
  EXPECT_TRUE(arc->IsAKindOf("VYRPath2DCircle"));
  EXPECT_FALSE(IDMLine2D_var(arc));
  VYRMathPoint2D center;
  double radius = 0;
  ASSERT_EQ(IDMCircle2D_var(arc)->GetCircleData(center, radius), S_OK);
  EXPECT_EQ(center, VYRMathPoint2D(3, 4));
  EXPECT_EQ(radius, 5);

  const VYRBaseUnknown_var line = VYRMake<VYRDftFurtiveLine>(VYRMathO2D, center, arc);
  EXPECT_TRUE(IDMLine2D_var(line));
  EXPECT_FALSE(IDMCircle2D_var(line));
}

TEST(CurveAdapter, RefusesOutputsWithoutRoom) {
  const IDMCurve2D_var circle = VYRMake<VYRTransientCurve2D>(VYRCurve2D::Circle({0, 0}, 4));
  const std::array parameters{0.0, 1.0};
  std::array<double, 2> curvatures{};
  std::array<VYRMathVector2D, 1> normals;
  // At least one output must be given, and a given output needs room for each parameter: one
  // normal for two parameters is refused, while leaving the normals out altogether is accepted.
  EXPECT_EQ(circle->EvaluateNormals(parameters, {}, {}), E_INVALIDARG);
  EXPECT_EQ(circle->EvaluateNormals(parameters, normals, curvatures), E_INVALIDARG);
  ASSERT_EQ(circle->EvaluateNormals(parameters, {}, curvatures), S_OK);
  EXPECT_DOUBLE_EQ(curvatures[1], 0.25);
}

TEST(CurveAdapter, ReadsTheValueOfAForeignCurve) {
  const VYRCurve2D arc = VYRGetCurve2D(VYRMake<ForeignArc>()).value_or(VYRCurve2D());
  EXPECT_EQ(arc.Kind(), VYRCurveKind2D::kCircle);
  // The arc itself runs clockwise from 45 to -45 degrees, but its value runs counterclockwise from
  // 315 to 405 degrees. The end passes 2 pi instead of wrapping, which keeps it above the start.
  EXPECT_NEAR(arc.Range().start, 1.75 * VYRPI, 1e-12);
  EXPECT_NEAR(arc.Range().end, 2.25 * VYRPI, 1e-12);
  EXPECT_FALSE(VYRGetCurve2D(nullptr));
}

TEST(CurveAdapter, AForeignCurveIsIntersectedInItsOwnParameters) {
  const IDMCurve2D_var line = VYRMake<VYRTransientCurve2D>(VYRCurve2D::Line({1, 2}, {9, 2}));
  double onArc = 0;
  double onLine = 0;
  // The line y = 2 meets the circle where the sine is (2 - 1) / 2, at 30 degrees and x = 1 +
  // sqrt(3). The arc result is expected in its own range of 0 to 1, the line result as the length
  // from x = 1.
  EXPECT_EQ(VYRMake<VYR2DGeometricOperators>()->IntersectNear(VYRMake<ForeignArc>(), line, {3, 2}, onArc, onLine),
            S_OK);
  EXPECT_NEAR(onArc, (45.0 - 30) / 90, 1e-9);
  EXPECT_NEAR(onLine, std::sqrt(3), 1e-9);
}

}  // namespace
