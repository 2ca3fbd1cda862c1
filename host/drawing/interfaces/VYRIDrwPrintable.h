#pragma once

#include <memory>

#include "host/drawing/interfaces/VYRDraftingArguments.h"

class VYR2DRep;

// An element that prints otherwise than it shows on the screen.
struct VYRIDrwPrintable : virtual VYRBaseUnknown {
  virtual std::shared_ptr<VYR2DRep> BuildPrintRep() = 0;
};
using VYRIDrwPrintable_var = VYRHandle<VYRIDrwPrintable>;
