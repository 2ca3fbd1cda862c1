/*
 * Turns a curve into a single primitive: circles and ellipses hand over their centre, radii and
 * parameter range, and any other curve becomes a polyline through discretized points.
 */
#include "host/sketch/display/VYRCurvePrimitive.h"

namespace {

// The sag of a spline's chords, as a share of the diagonal of its box.
constexpr double kRelativeSag = 1e-4;

}  // namespace

std::shared_ptr<VYRGraphicPrimitive> VYRMakeCurvePrimitive(const VYRCurve2D& curve) {
  const VYRParameterRange& range = curve.Range();
  if (const auto* circle = curve.As<VYRCircleShape2D>()) {
    return std::make_shared<VYR2DArcCircleGP>(VYRMathPoint2Df(circle->center), circle->radius, range.start, range.end);
  }
  if (const auto* ellipse = curve.As<VYREllipseShape2D>()) {
    // The length of the major axis is the larger radius: an axis of (3, 4) with ratio 0.5 gives
    // radii 5 and 2.5.
    const double radius = ellipse->majorAxis.Norm();
    return std::make_shared<VYR2DArcEllipseGP>(VYRMathPoint2Df(ellipse->center), radius, radius * ellipse->ratio,
                                               ellipse->majorAxis.GetPolarAngle(), range.start, range.end);
  }
  std::vector<VYRMathPoint2Df> points;
  // A box with a diagonal of 200 allows a sag of 0.02.
  for (const VYRMathPoint2D& point : curve.Discretize(kRelativeSag * curve.Box().GetDiagonal())) {
    points.emplace_back(point);
  }
  // The closed line kind joins the last point to the first, so the repeated end point is dropped.
  if (curve.IsClosed()) points.pop_back();
  return std::make_shared<VYR2DLineGP>(std::move(points), curve.IsClosed() ? LineKind::kClosed : LineKind::kOpen);
}
