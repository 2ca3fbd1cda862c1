// The markup adapters of axis lines and detail callouts.

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/interfaces/elements/VYRIDrwAxisLines.h"
#include "host/math/VYRMathLine2D.h"
#include "host/system/VYRRegistration.h"
#include "orvane/associativity/markup/OrientableAdapter.h"
#include "orvane/associativity/markup/VYR2DCurveMarkupableAdapter.h"

namespace {

// The local point is the foot of the anchor in view coordinates. The offset is not used again, so the anchor lands on
// the axis.
class VYRDrwAxisLineForMarkupable final : public VYRDrwMarkupableExt {
 public:
  HRESULT ComputeLocalPoint(VYRMathPoint2D& localPoint, double& offset, const VYRMathPoint2D& viewPoint,
                            VYRAssPositioningBehavior /*behavior*/, VYRAssProjectingMode mode,
                            bool /*keepWithinLimits*/, int /*version*/) override {
    const HRESULT status = ProjectOnAxis(viewPoint, mode, localPoint);
    if (SUCCEEDED(status) && mode == VYRAssProjectingMode::kProject) offset = viewPoint.DistanceTo(localPoint);
    return status;
  }

  HRESULT ComputeViewPoint(VYRMathPoint2D& viewPoint, const VYRMathPoint2D& localPoint, double /*offset*/,
                           VYRAssPositioningBehavior /*behavior*/, VYRAssProjectingMode mode,
                           int /*version*/) override {
    return ProjectOnAxis(localPoint, mode, viewPoint);
  }

  HRESULT ComputeHotPoints(int /*version*/, std::vector<VYRMathPoint2D>& hotPoints) override {
    return AppendEndsAndMiddle(this, hotPoints);
  }

 private:
  // The free and the hot point modes succeed without a result.
  HRESULT ProjectOnAxis(const VYRMathPoint2D& point, VYRAssProjectingMode mode, VYRMathPoint2D& foot) const {
    const VYRIDrwAxisLine_var axis(this);
    if (!axis) return E_FAIL;
    if (mode == VYRAssProjectingMode::kFree || mode == VYRAssProjectingMode::kHotPoint) return S_OK;
    if (mode != VYRAssProjectingMode::kProject) return E_FAIL;
    std::vector<VYRMathLine2D> lines;
    VYRRawColldouble starts;
    VYRRawColldouble ends;
    axis->GetAxisLines(lines, starts, ends);
    if (lines.size() != 1) return E_FAIL;
    foot = lines.front().ProjectPoint(point);
    return S_OK;
  }
};

// An associative feature follows the profile curve of a detail callout. The callout itself holds no anchor in place.
class VYRDrwDetailCalloutForMarkupable final : public VYRDrwMarkupableExt {
 public:
  HRESULT ComputeLocalPoint(VYRMathPoint2D& localPoint, double& /*offset*/, const VYRMathPoint2D& viewPoint,
                            VYRAssPositioningBehavior /*behavior*/, VYRAssProjectingMode /*mode*/,
                            bool /*keepWithinLimits*/, int /*version*/) override {
    localPoint = viewPoint;
    return S_OK;
  }

  HRESULT ComputeViewPoint(VYRMathPoint2D& viewPoint, const VYRMathPoint2D& localPoint, double /*offset*/,
                           VYRAssPositioningBehavior /*behavior*/, VYRAssProjectingMode /*mode*/,
                           int /*version*/) override {
    viewPoint = localPoint;
    return S_OK;
  }

  HRESULT ComputeHotPoints(int /*version*/, std::vector<VYRMathPoint2D>& /*hotPoints*/) override { return E_FAIL; }
};

class VYRDrwDetailCalloutForOrientable final : public OrientableAdapter {};

constexpr VYRClassKind kCode = VYRClassKind::kCodeExtension;
const VYRRegistration<VYRDrwAxisLineForMarkupable, VYRIDrwMarkupable> axisMarkupable{kCode, DfDrwAxisLine};
const VYRRegistration<VYRDrwDetailCalloutForMarkupable, VYRIDrwMarkupable> calloutMarkupable{kCode, DfDrwDetailCallout};
const VYRRegistration<VYRDrwDetailCalloutForOrientable, VYRIDrwOrientable> calloutOrientable{kCode, DfDrwDetailCallout};

}  // namespace
