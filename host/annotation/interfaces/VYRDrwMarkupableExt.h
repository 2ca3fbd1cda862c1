#pragma once

#include "host/annotation/interfaces/VYRIDrwMarkupable.h"

// The base of the markupable adapters. Reference data are the local point and its offset, with the tangent delta left
// alone; there is no hot point; whatever else an adapter does not override answers E_NOTIMPL.
class VYRDrwMarkupableExt : public VYRIDrwMarkupable {
 public:
  HRESULT ComputeReferenceData(VYRMathPoint2D& localPoint, double& shift, double& /*tangentDelta*/,
                               const VYRMathPoint2D& viewPoint, VYRAssPositioningBehavior behavior,
                               VYRAssProjectingMode mode, bool keepWithinLimits, int version) override {
    return ComputeLocalPoint(localPoint, shift, viewPoint, behavior, mode, keepWithinLimits, version);
  }
  HRESULT ComputeViewPointFromReferenceData(VYRMathPoint2D& viewPoint, const VYRMathPoint2D& localPoint, double shift,
                                            double /*tangentDelta*/, VYRAssPositioningBehavior behavior,
                                            VYRAssProjectingMode mode, int version) override {
    return ComputeViewPoint(viewPoint, localPoint, shift, behavior, mode, version);
  }
  HRESULT GetHotPoints(std::vector<VYRMathPoint2D>& hotPoints) override {
    return ComputeHotPoints(kCurrentAssociativeVersion, hotPoints);
  }

  HRESULT ComputeLocalPoint(VYRMathPoint2D&, double&, const VYRMathPoint2D&, VYRAssPositioningBehavior,
                            VYRAssProjectingMode, bool, int) override {
    return E_NOTIMPL;
  }
  HRESULT ComputeViewPoint(VYRMathPoint2D&, const VYRMathPoint2D&, double, VYRAssPositioningBehavior,
                           VYRAssProjectingMode, int) override {
    return E_NOTIMPL;
  }
  HRESULT ComputeHotPoints(int, std::vector<VYRMathPoint2D>&) override { return E_NOTIMPL; }
  HRESULT GetTechnoObject(VYRBaseUnknown_var&) override { return E_NOTIMPL; }
  HRESULT GetTextAndLeaderPositions(VYRMathPoint2D*, VYRMathPoint2D*, const VYRMathPoint2D*) override {
    return E_NOTIMPL;
  }
};
