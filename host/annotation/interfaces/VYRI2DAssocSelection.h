#pragma once

#include "host/system/VYRHandle.h"

// A selected 2D element, edge or vertex that an annotation is to follow through a connector of its own.
struct VYRI2DAssocSelection : virtual VYRBaseUnknown {
  // Both answer E_FAIL when there is none.
  virtual HRESULT GetSelectedElement(VYRBaseUnknown_var& element) = 0;
  virtual HRESULT GetContext(VYRBaseUnknown_var& context) = 0;
};
using VYRI2DAssocSelection_var = VYRHandle<VYRI2DAssocSelection>;
