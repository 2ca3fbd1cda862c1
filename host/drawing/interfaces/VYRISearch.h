#pragma once

#include "host/system/VYRHandle.h"
#include "host/system/VYRStatus.h"

// What a search of the drawing asks an element before it lists it.
struct VYRISearch : virtual VYRBaseUnknown {
  // S_OK for an element that is to be left out, S_FALSE for any other.
  virtual HRESULT GetHiddenState() = 0;
};
using VYRISearch_var = VYRHandle<VYRISearch>;
