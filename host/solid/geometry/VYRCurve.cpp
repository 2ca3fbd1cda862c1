/*
 * Finds nearest parameters and boxes for segments and arcs in space, treating an arc as a 2D curve
 * in its circle's plane.
 */
#include "host/solid/geometry/VYRCurve.h"

#include "host/solid/geometry/VYRGeoFactory.h"

namespace {

VYRCurve2D InItsPlane(const VYRMathCircle& circle, const VYRCrvLimits& angles) {
  return VYRCurve2D::Circle(VYRMathO2D, circle.GetRadius()).Trimmed(angles.start.GetParam(), angles.end.GetParam());
}

}  // namespace

// A factory holds nothing, so any one is the curve's own.
VYRGeoFactory_var VYRCurve::GetFactory() const { return VYRMake<VYRGeoFactory>(); }

VYRCrvParam VYRLine::GetNearestParam(const VYRMathPoint& point) const {
  // Clamps the foot to the segment: with length 10, a foot at -3 gives 0 and one at 14 gives 10.
  return std::min(std::max(line_.Project(point), 0.0), line_.GetLength());
}

VYRCrvParam VYRCircle::GetNearestParam(const VYRMathPoint& point) const {
  return InItsPlane(circle_, limits_).NearestParameter(circle_.GetPlane().Project(point));
}

VYRMathBox VYRCircle::GetBoundingBox() const {
  return VYRGetBoxInSpace(circle_.GetPlane(), InItsPlane(circle_, limits_));
}
