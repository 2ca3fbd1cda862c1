/*
 * Substitutes one colour for another on a whole spline, first on the curve through the inherited
 * adapter and then on each child geometry through that child's own colour interface. Failures are
 * gathered into one status, which is E_FAIL as soon as one part failed. A part whose colour is not
 * the old one answers S_FALSE, which counts as success.
 */
#include "host/features/VYRFeatureInterfaces.h"
#include "host/sketch/interfaces/VYRI2DGeometry.h"
#include "host/system/VYRRegistration.h"
#include "orvane/factories/styles/VYRE2DSubstituteColorAdapter.h"
#include "orvane/support/VYRAssert.h"

namespace {

HRESULT SubstituteOnControlPoint(const VYRI2DSubstituteColor_var& point, VYRColor oldColor, VYRColor newColor) {
  VYR_REQUIRE_PLAIN(point, "no VYRI2DSubstituteColor", E_FAIL);
  VYR_REQUIRE_PLAIN(SUCCEEDED(point->SubstituteColor(oldColor, newColor)), "could not substitute ctrl  point color",
                    E_FAIL);
  return S_OK;
}

// Recolours a spline and each of its control points. One that fails does not stop the others.
class VYRE2DSplineSubstituteColor : public VYRE2DSubstituteColorAdapter {
 public:
  HRESULT SubstituteColor(VYRColor oldColor, VYRColor newColor) override {
    const VYRIDescendants_var descendants(this);
    VYR_REQUIRE_HANDLE(Answers<VYRI2DSplineCurve>() && descendants, E_UNEXPECTED);

    HRESULT status = S_OK;
    if (FAILED(VYRE2DSubstituteColorAdapter::SubstituteColor(oldColor, newColor))) {
      VYRReportAssertion("could not substitute color");
      status = E_FAIL;
    }
    // The children come as feature handles and are converted to the colour interface in the call.
    // One without that interface arrives as null and is counted as a failure.
    for (const VYRISpecObject_var& point : descendants->GetChildren(kIid<VYRI2DWFGeometry>)) {
      if (FAILED(SubstituteOnControlPoint(point, oldColor, newColor))) status = E_FAIL;
    }
    return status;
  }
};

const VYRRegistration<VYRE2DSplineSubstituteColor, VYRI2DSubstituteColor> registration{VYRClassKind::kCodeExtension,
                                                                                       "2DSplineCurve"};

}  // namespace
