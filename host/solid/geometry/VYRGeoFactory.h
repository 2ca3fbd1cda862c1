#pragma once

#include "host/solid/geometry/VYRPCurve.h"

// Makes points, curves and planes. What it makes belongs to its handles, so the factory itself holds nothing.
// Coordinates that are not finite, and sizes that are not positive, give a null handle.
class VYRGeoFactory : public virtual VYRBaseUnknown {
 public:
  bool CanCreate() const { return true; }

  VYRPoint_var CreatePoint(const VYRMathPoint& point) const;
  VYRPointOnSurface_var CreatePointOnSurface(const VYRSurParam& parameters, const VYRSurface_var& support) const;
  VYRPointOnEdgeCurve_var CreatePointOnEdgeCurve(const VYREdgeCurve_var& curve, const VYRCrvParam& parameter) const;
  VYRPlane_var CreatePlane(const VYRMathPlane& plane) const;
  VYRLine_var CreateLine(const VYRMathPoint& start, const VYRMathPoint& end) const;
  // The full circle about the plane's origin.
  VYRCircle_var CreateCircle(double radius, const VYRMathPlane& plane) const;

  // A VYRPLine, VYRPCircle, VYRPEllipse or VYRPSpline with the same parameters, however short the curve is.
  static VYRPCurve_var CreatePCurve(const VYRPlane_var& support, const VYRCurve2D& curve);
  VYRPLine_var CreatePLine(const VYRSurParam& start, const VYRSurParam& end, const VYRPlane_var& support) const;
  // The arc between `first` and `last` that passes `middle`; null for aligned points.
  VYRPCircle_var CreatePCircle(const VYRSurParam& first, const VYRSurParam& middle, const VYRSurParam& last,
                               const VYRPlane_var& support) const;
};
