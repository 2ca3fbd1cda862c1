#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/interfaces/elements/VYRI2DDetail.h"
#include "host/graphics/visu/VYRDfsVisuEventsToolbox.h"
#include "host/graphics/visu/VYRIVisProperties.h"
#include "host/system/VYRRegistration.h"
#include "orvane/factories/styles/VYRE2DSubstituteColorAdapter.h"
#include "orvane/support/VYRAssert.h"

namespace {

constexpr VisGeometryType kDitto = VisGeometryType::kDitto;

// A ditto that shows the colours of its component has none of its own to compare: it takes the new colour in any case,
// and imposes it from then on.
class VYREDrwDetail2DSubstituteColor : public VYRE2DSubstituteColorAdapter {
 public:
  HRESULT SubstituteColor(VYRColor oldColor, VYRColor newColor) override {
    VYR_REQUIRE_POINTER(Answers<VYRI2DDitto>(), E_UNEXPECTED);
    const VYRIVisProperties_var properties(this);
    VYR_REQUIRE_HANDLE(properties, E_UNEXPECTED);

    // The flags share one value, so those of line type and width are read to be written back.
    VYRVisPropertiesValues values;
    VYR_REQUIRE(SUCCEEDED(properties->GetPropertiesAtt(values, VisPropertyType::kInheritance, kDitto)), "",
                E_UNEXPECTED);
    bool imposesColor = false;
    VYR_REQUIRE(SUCCEEDED(values.GetInheritance(VisPropertyType::kColor, imposesColor)), "", E_UNEXPECTED);
    const HRESULT match = CompareColor(kDitto, oldColor);
    if (FAILED(match)) return match;
    if (imposesColor && match == S_FALSE) return S_OK;

    values.SetColor(newColor.red, newColor.green, newColor.blue);
    values.SetInheritance(VisPropertyType::kColor, true);
    if (!imposesColor) properties->SetPropertiesAtt(values, VisPropertyType::kInheritance, kDitto);
    VYR_REQUIRE(SUCCEEDED(properties->SetPropertiesAtt(values, VisPropertyType::kColor, kDitto)), "", E_UNEXPECTED);
    VYRDfsVisuEventsToolbox::DispatchModifyVisProperties(this, kDitto, VisPropertyType::kColor, values);
    VYRDfsVisuEventsToolbox::DispatchModifyVisProperties(this, kDitto, VisPropertyType::kInheritance, values);
    return S_OK;
  }
};

const VYRRegistration<VYREDrwDetail2DSubstituteColor, VYRI2DSubstituteColor> registration{VYRClassKind::kCodeExtension,
                                                                                          DfDrwDetail};

}  // namespace
