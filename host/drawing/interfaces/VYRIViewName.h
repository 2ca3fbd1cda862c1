#pragma once

#include <string_view>

#include "host/drawing/interfaces/VYRDraftingArguments.h"

// The name of a view, made of the string parameters "Prefix", "Ident" and "Suffix".
struct VYRIViewName : virtual VYRBaseUnknown {
  // Null when the name has no such part.
  virtual VYRISpecObject_var GetNamePart(std::string_view attributeName) = 0;
};
