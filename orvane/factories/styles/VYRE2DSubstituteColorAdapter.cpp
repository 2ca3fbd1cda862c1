/*
 * Gives drawing elements a colour substitution that works on their visual properties. The shared
 * method chooses line or point, compares the present colour with the old one, and only on a match
 * stores the new colour and announces the change. S_OK means recoloured, S_FALSE left alone
 * because the colour differs, and a failure code that properties could not be used. Geometry and
 * axis lines take this behaviour as it is, while constraints replace it.
 */
#include "orvane/factories/styles/VYRE2DSubstituteColorAdapter.h"

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/graphics/visu/VYRDfsVisuEventsToolbox.h"
#include "host/graphics/visu/VYRIVisProperties.h"
#include "host/system/VYRRegistration.h"
#include "orvane/support/VYRAssert.h"

namespace {

// Adds nothing to the adapter; it only gives the registration below a class to attach.
class VYREDefault2DSubstituteColor : public VYRE2DSubstituteColorAdapter {};

// A constraint is never recoloured.
class VYREConstraint2DSubstituteColor : public VYRE2DSubstituteColorAdapter {
 public:
  // S_FALSE is a success code, so callers that test with SUCCEEDED do not take this for an error.
  HRESULT SubstituteColor(VYRColor /*oldColor*/, VYRColor /*newColor*/) override { return S_FALSE; }
};

const VYRRegistration<VYREDefault2DSubstituteColor, VYRI2DSubstituteColor> geometryAndLines{
    VYRClassKind::kCodeExtension, {"2DGeometry", DfDrwAxisLine, DfDrwCenterLine}};
const VYRRegistration<VYREConstraint2DSubstituteColor, VYRI2DSubstituteColor> constraints{VYRClassKind::kCodeExtension,
                                                                                          {"ConstraintDYS", DfDrwCst}};

}  // namespace

HRESULT VYRE2DSubstituteColorAdapter::SubstituteColor(VYRColor oldColor, VYRColor newColor) {
  const VYRIVisProperties_var properties(this);
  VYR_REQUIRE_HANDLE(properties, E_UNEXPECTED);
  const bool isLine = SUCCEEDED(properties->AcceptsGeometryType(VisGeometryType::kLine));
  VYR_REQUIRE(isLine || properties->AcceptsGeometryType(VisGeometryType::kPoint) == S_OK, "", E_UNEXPECTED);
  const VisGeometryType geometry = isLine ? VisGeometryType::kLine : VisGeometryType::kPoint;

  // Both a different colour and a failed comparison end here, before anything is written.
  if (const HRESULT match = CompareColor(geometry, oldColor); match != S_OK) return match;

  VYRVisPropertiesValues values;
  values.SetColor(newColor.red, newColor.green, newColor.blue);
  VYR_REQUIRE(SUCCEEDED(properties->SetPropertiesAtt(values, VisPropertyType::kColor, geometry)), "", E_UNEXPECTED);
  // Sent only after the properties hold the new colour, and with the same values that were stored.
  VYRDfsVisuEventsToolbox::DispatchModifyVisProperties(this, geometry, VisPropertyType::kColor, values);
  return S_OK;
}

HRESULT VYRE2DSubstituteColorAdapter::CompareColor(VisGeometryType geometry, VYRColor color) const {
  const VYRIVisProperties_var properties(this);
  VYRVisPropertiesValues values;
  VYR_REQUIRE(SUCCEEDED(properties->GetPropertiesAtt(values, VisPropertyType::kColor, geometry)), "", E_UNEXPECTED);
  unsigned red = 0;
  unsigned green = 0;
  unsigned blue = 0;
  VYR_REQUIRE(SUCCEEDED(values.GetColor(red, green, blue)), "", E_UNEXPECTED);
  return red == color.red && green == color.green && blue == color.blue ? S_OK : S_FALSE;
}
