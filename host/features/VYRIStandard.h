#pragma once

#include "host/system/VYRHandle.h"

// The object modeler's view of any feature.
struct VYRIStandard : virtual VYRBaseUnknown {
  // Non-zero for a live feature; 0 for a start-up and for a deleted one.
  virtual int GetState() const = 0;
};
using VYRIStandard_var = VYRHandle<VYRIStandard>;
