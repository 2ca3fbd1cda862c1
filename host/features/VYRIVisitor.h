#pragma once

#include "host/system/VYRHandle.h"
#include "host/system/VYRStatus.h"

// Is shown the objects of a walk, one by one.
struct VYRIVisitor : virtual VYRBaseUnknown {
  virtual HRESULT Visit(const VYRBaseUnknown_var& object) = 0;
};
using VYRIVisitor_var = VYRHandle<VYRIVisitor>;
