#pragma once

#include "host/system/VYRHandle.h"
#include "orvane/support/VYRExport.h"

// Answered by the dress-up of a view.
struct VYR_EXPORT VYRIDrwDressUpMediator : virtual VYRBaseUnknown {
  // Shows the hidden dimensions that no longer have a reason to hide, and the hidden texts that are tied to them. It
  // never hides anything.
  virtual HRESULT MediateDressUpVisibility() = 0;
};
using VYRIDrwDressUpMediator_var = VYRHandle<VYRIDrwDressUpMediator>;

inline constexpr IID IID_VYRIDrwDressUpMediator = kIid<VYRIDrwDressUpMediator>;
