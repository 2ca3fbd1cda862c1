/*
 * Answers from the toolbar's current values alone, and applies them to an element through its
 * VYRIVisProperties interface.
 */
#include "host/ui/VYRDrwPropertiesToolbar.h"

#include "host/graphics/visu/VYRIVisProperties.h"

std::optional<VYRColor> VYRDrwPropertiesToolbar::GetCurrentColor() {
  unsigned red = 0;
  unsigned green = 0;
  unsigned blue = 0;
  // Values that yield no colour are reported as none, not as the black of the zeros above.
  if (FAILED(values_.GetColor(red, green, blue))) return std::nullopt;
  return VYRColor::FromChannels(red, green, blue);
}

HRESULT VYRDrwPropertiesToolbar::ApplyCurrentProperties(const VYRBaseUnknown_var& element, VisGeometryType geometry,
                                                        VisPropertyType property) {
  // The handle stays null for an element without this interface, which is then refused.
  const VYRIVisProperties_var properties(element);
  if (!properties) return E_INVALIDARG;
  // Storing no values at all would reset the element's own.
  return values_.IsEmpty() ? S_OK : properties->SetPropertiesAtt(values_, property, geometry);
}
