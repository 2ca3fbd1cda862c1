#pragma once

#include <string_view>

#include "host/system/VYRHandle.h"

// Answered by the root object of an editor, which the frame asks before it offers a command on a selected object.
struct VYRICmdAvailabilityMng : virtual VYRBaseUnknown {
  virtual bool IsCommandAvailable(const VYRBaseUnknown_var& object, std::string_view command) = 0;
};
using VYRICmdAvailabilityMng_var = VYRHandle<VYRICmdAvailabilityMng>;
