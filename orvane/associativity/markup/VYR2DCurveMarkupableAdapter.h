#pragma once

#include "host/annotation/interfaces/VYRDrwMarkupableExt.h"

// Anchors an annotation on a 2D point or curve.
//
// Along a curve the local point is (position, 0): a ratio of the parameter range, or for the absolute behaviour a
// parameter counted from the start. At an end it is (parameter on the tangent there, 1 or 2). Snapped to a hot point it
// is that point. The offset is positive on the side of the curve's normal.
class VYR2DCurveMarkupableAdapter : public VYRDrwMarkupableExt {
 public:
  HRESULT ComputeLocalPoint(VYRMathPoint2D& localPoint, double& offset, const VYRMathPoint2D& viewPoint,
                            VYRAssPositioningBehavior behavior, VYRAssProjectingMode mode, bool keepWithinLimits,
                            int version) override;
  HRESULT ComputeViewPoint(VYRMathPoint2D& viewPoint, const VYRMathPoint2D& localPoint, double offset,
                           VYRAssPositioningBehavior behavior, VYRAssProjectingMode mode, int version) override;

  // E_FAIL, and closed, for what is no curve.
  HRESULT IsCurveClosed(bool& isClosed) const;
};

// The start, the middle of the chord and the end of anything that answers IDMCurve2D.
HRESULT AppendEndsAndMiddle(const VYRBaseUnknown_var& curve, std::vector<VYRMathPoint2D>& hotPoints);
