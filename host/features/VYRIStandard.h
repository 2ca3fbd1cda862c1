#pragma once

#include "host/system/VYRHandle.h"

// The object modeler's view of any feature.
struct VYRIStandard : virtual VYRBaseUnknown {
  // What GetState answers for a start-up or a deleted feature, and for a live one.
  static constexpr int kStartUpOrDeleted = 0;
  static constexpr int kLive = 1;

  virtual int GetState() const = 0;
};
using VYRIStandard_var = VYRHandle<VYRIStandard>;
