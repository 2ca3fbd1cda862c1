#pragma once

#include <optional>

#include "host/math/VYRMathTransformation.h"
#include "host/solid/VYRSolidHandles.h"

// From an instance into the space of a product above it; none when it is not under that product.
std::optional<VYRMathTransformation> FindPlacementUnder(const VYRIProduct_var& instance, const VYRIProduct_var& top);

// Into the space that a view shows or, when the view does not show the instance, into that of its root. The identity
// for a null instance.
VYRMathTransformation GetPlacementInView(const VYRIProduct_var& instance, const VYRBaseUnknown_var& view);
