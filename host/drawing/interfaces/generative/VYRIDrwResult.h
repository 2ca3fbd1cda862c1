#pragma once

#include "host/drawing/interfaces/VYRDraftingHandles.h"

// Leads from a view to the feature that holds what was generated for it.
struct VYRIDrwResult : virtual VYRBaseUnknown {
  // Null until the view is given its generative behaviour.
  virtual VYRISpecObject_var GetHlrView() = 0;
};
using VYRIDrwResult_var = VYRHandle<VYRIDrwResult>;
