// The modeller's operators on curves. Each has run by the time it is returned; a point that is not finite raises
// VYRError.
#pragma once

#include "host/solid/geometry/VYRGeoFactory.h"

// A point of a curve, and how far it is from the point that was asked about.
struct VYRCurveFoot {
  VYRCrvParam parameter;
  double distance = 0;
};

// The nearest point of the bounded curve.
VYRCurveFoot VYRCreateDistanceMin(const VYRMathPoint& point, const VYRCurve& curve);

// The orthogonal projection onto the curve: its nearest point. Beyond an end of a line or a circle it is the foot on
// that line or circle, at a parameter beyond the limits; beyond an end of another curve there is no solution.
std::vector<VYRCurveFoot> VYRCreateProjection(const VYRMathPoint& point, const VYRCurve& curve);

// A stretch of a curve as a line or an arc, if it is one to within VYREpsilon. Otherwise both results are null.
class VYRCurveToCanonic {
 public:
  VYRCurveToCanonic(const VYRCurve& curve, const VYRCrvLimits& stretch, VYRPlane_var support);

  // A VYRLine or a VYRCircle.
  VYRCurve_var GetResult() const { return result_; }
  // A VYRPLine or a VYRPCircle on the support; null without one, or when the result does not lie in it.
  VYRPCurve_var GetPResult() const;

 private:
  VYRCurve_var result_;
  VYRPlane_var support_;
};

inline VYRCurveToCanonic VYRCreateCurveToCanonic(const VYREdgeCurve& curve, const VYRPointOnEdgeCurve& start,
                                                 const VYRPointOnEdgeCurve& end, const VYRPlane_var& support) {
  return {curve, {start.GetParam(), end.GetParam()}, support};
}

// The orthogonal projection of a line, a circle or a curve on a plane, in the coordinates of the given plane.
VYRCurve2D VYRProjectOnPlane(const VYRCurve& curve, const VYRMathPlane& plane);
