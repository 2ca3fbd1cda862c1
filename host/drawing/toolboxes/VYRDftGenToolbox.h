#pragma once

#include "host/drawing/views/VYRViewQueries.h"

class VYRDftGenToolbox {
 public:
  // Any view that is not locked may be turned.
  static bool IsViewRotationAllowed(const VYRBaseUnknown_var& view) { return view && !IsViewLocked(view); }
};
