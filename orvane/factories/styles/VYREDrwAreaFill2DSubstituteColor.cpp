#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/interfaces/elements/VYRIDrwAreaFill.h"
#include "host/system/VYRRegistration.h"
#include "orvane/factories/styles/VYRE2DSubstituteColorAdapter.h"
#include "orvane/fills/feature/AreaFillLook.h"
#include "orvane/fills/patterns/VYRIDrwPattern.h"
#include "orvane/support/VYRAssert.h"

namespace {

template <class Kind>
void SubstituteInPattern(const VYRHandle<Kind>& pattern, VYRColor oldColor, VYRColor newColor) {
  if (pattern && pattern->GetColor() == oldColor.Pack()) pattern->SetColor(newColor.Pack());
}

// The colour of an area fill is that of its pattern, alpha included. A motif has none. Of a hatching, the first hatch
// is compared, and all hatches take the new colour.
class VYREDrwAreaFill2DSubstituteColor : public VYRE2DSubstituteColorAdapter {
 public:
  HRESULT SubstituteColor(VYRColor oldColor, VYRColor newColor) override {
    const VYRIDrwAreaFill_var fill(this);
    VYR_REQUIRE_HANDLE(fill, E_UNEXPECTED);
    const VYRISpecObject_var pattern = fill->GetPattern();
    VYR_REQUIRE_HANDLE(pattern, E_UNEXPECTED);

    SubstituteInPattern<VYRIDrwHatchingPattern>(pattern, oldColor, newColor);
    SubstituteInPattern<VYRIDrwColoringPattern>(pattern, oldColor, newColor);
    SubstituteInPattern<VYRIDrwDottingPattern>(pattern, oldColor, newColor);
    RedrawFillsShowing(pattern);
    return S_OK;
  }
};

const VYRRegistration<VYREDrwAreaFill2DSubstituteColor, VYRI2DSubstituteColor> registration{
    VYRClassKind::kCodeExtension, DfDrwAreaFill};

}  // namespace
