#pragma once

#include "host/graphics/VYRColor.h"
#include "host/system/VYRHandle.h"

// Answered by the elements on which a command can replace one colour by another.
struct VYRI2DSubstituteColor : virtual VYRBaseUnknown {
  // S_FALSE when the element has another colour than the old one. Splines, area fills and dittos answer S_OK whether
  // they changed or not. Alpha counts only in the pattern of an area fill.
  virtual HRESULT SubstituteColor(VYRColor oldColor, VYRColor newColor) = 0;
};
using VYRI2DSubstituteColor_var = VYRHandle<VYRI2DSubstituteColor>;
