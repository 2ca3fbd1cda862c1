#pragma once

#include <optional>

#include "host/graphics/VYRColor.h"
#include "host/graphics/visu/VYRVisPropertiesValues.h"
#include "host/system/VYRHandle.h"

// The toolbar that holds the graphic properties which the user wants on new elements. A session need not have one.
struct VYRIDrwPropTBManager : virtual VYRBaseUnknown {
  // A blocked toolbar must not be applied: the user asked for the stored defaults.
  virtual bool IsBlocked() = 0;
  virtual std::optional<VYRColor> GetCurrentColor() = 0;
  virtual HRESULT ApplyCurrentProperties(const VYRBaseUnknown_var& element, VisGeometryType geometry,
                                         VisPropertyType property) = 0;
};
using VYRIDrwPropTBManager_var = VYRHandle<VYRIDrwPropTBManager>;
