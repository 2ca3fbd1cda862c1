#pragma once

#include "host/drawing/interfaces/VYRIDrwElement.h"

class VYRDftGenToolbox {
 public:
  // Any view that is not locked may be turned.
  static bool IsViewRotationAllowed(const VYRBaseUnknown_var& view) {
    bool locked = false;
    if (const VYRIDrwLock_var lock(view); lock) lock->IsLocked(locked);
    return view && !locked;
  }
};
