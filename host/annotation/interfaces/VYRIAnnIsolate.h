#pragma once

#include "host/system/VYRHandle.h"

// Cuts an associative feature from its references. Its annotation stays where it is.
struct VYRIAnnIsolate : virtual VYRBaseUnknown {
  // With `onlyIfIsolable`, a feature that has no isolable reference is left alone and answers S_FALSE.
  virtual HRESULT Isolate(bool onlyIfIsolable) = 0;
  // Whether a reference is a connector to 3D.
  virtual bool HasIsolableReference() = 0;
};
using VYRIAnnIsolate_var = VYRHandle<VYRIAnnIsolate>;
