#pragma once

#include "host/system/VYRHandle.h"
#include "orvane/support/VYRExport.h"

// What a VYRIDrwAssociativeObservable calls when it has changed.
struct VYR_EXPORT VYRIDrwAssociativeListener : virtual VYRBaseUnknown {
  virtual HRESULT OnAssociativeChange() = 0;
};
using VYRIDrwAssociativeListener_var = VYRHandle<VYRIDrwAssociativeListener>;
