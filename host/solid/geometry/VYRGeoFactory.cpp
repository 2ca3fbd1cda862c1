/*
 * Checks the input for a point, plane or curve and wraps it in a new shared object, or returns a
 * null handle when a check fails. Curves on a plane go through CreatePCurve, which picks the class
 * from the 2D shape. CreatePLine and CreatePCircle rely on that choice when they narrow its result
 * to their own handle type.
 */
#include "host/solid/geometry/VYRGeoFactory.h"

#include "host/math/VYRMathCircleArc2D.h"

namespace {

// NaN fails the comparison and infinity the second test, so checking a distance also rejects end
// points that coincide or are not finite.
bool IsSize(double value) { return value > 0 && std::isfinite(value); }

}  // namespace

VYRPoint_var VYRGeoFactory::CreatePoint(const VYRMathPoint& point) const {
  if (!point.IsFinite()) return nullptr;
  return VYRMake<VYRPoint>(point);
}

VYRPointOnSurface_var VYRGeoFactory::CreatePointOnSurface(const VYRSurParam& parameters,
                                                          const VYRSurface_var& support) const {
  if (!support || !parameters.IsFinite()) return nullptr;
  return VYRMake<VYRPointOnSurface>(support, parameters);
}

VYRPointOnEdgeCurve_var VYRGeoFactory::CreatePointOnEdgeCurve(const VYREdgeCurve_var& curve,
                                                              const VYRCrvParam& parameter) const {
  if (!curve || !std::isfinite(parameter.GetParam())) return nullptr;
  // The new point takes its position and parameter from the curve but keeps no handle to it. The
  // parameter is not compared with the curve's limits.
  return VYRMake<VYRPointOnEdgeCurve>(*curve, parameter);
}

VYRPlane_var VYRGeoFactory::CreatePlane(const VYRMathPlane& plane) const {
  if (!plane.GetOrigin().IsFinite()) return nullptr;
  return VYRMake<VYRPlane>(plane);
}

VYRLine_var VYRGeoFactory::CreateLine(const VYRMathPoint& start, const VYRMathPoint& end) const {
  if (!IsSize(start.DistanceTo(end))) return nullptr;
  return VYRMake<VYRLine>(start, end);
}

VYRCircle_var VYRGeoFactory::CreateCircle(double radius, const VYRMathPlane& plane) const {
  if (!IsSize(radius) || !plane.GetOrigin().IsFinite()) return nullptr;
  return VYRMake<VYRCircle>(VYRMathCircle(plane, radius));
}

VYRPCurve_var VYRGeoFactory::CreatePCurve(const VYRPlane_var& support, const VYRCurve2D& curve) {
  if (!support) return nullptr;
  if (const auto* line = curve.As<VYRLineShape2D>()) return VYRMake<VYRPLine>(support, *line, curve.Range());
  if (const auto* circle = curve.As<VYRCircleShape2D>()) return VYRMake<VYRPCircle>(support, *circle, curve.Range());
  if (const auto* ellipse = curve.As<VYREllipseShape2D>())
    return VYRMake<VYRPEllipse>(support, *ellipse, curve.Range());
  // Whatever matched no shape above ends here, so a new kind of shape needs its own test before
  // this line.
  return VYRMake<VYRPSpline>(support, curve);
}

VYRPLine_var VYRGeoFactory::CreatePLine(const VYRSurParam& start, const VYRSurParam& end,
                                        const VYRPlane_var& support) const {
  if (!IsSize(start.DistanceTo(end))) return nullptr;
  return CreatePCurve(support, VYRCurve2D::Line(start, end));
}

VYRPCircle_var VYRGeoFactory::CreatePCircle(const VYRSurParam& first, const VYRSurParam& middle,
                                            const VYRSurParam& last, const VYRPlane_var& support) const {
  // Since a VYRPCircle runs counter-clockwise, points given clockwise yield an arc that starts at
  // `last`: (1, 0), (0, -1), (-1, 0) runs from (-1, 0) through (0, -1) to (1, 0).
  const auto arc = VYRMathCircleArc2D::ThroughPoints(first, middle, last);
  if (!arc) return nullptr;
  return CreatePCurve(support,
                      VYRCurve2D::Arc(arc->GetCenter(), arc->GetRadius(), arc->GetStartAngle(), arc->GetEndAngle()));
}
