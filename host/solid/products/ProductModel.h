#pragma once

#include "host/features/VYRIContainer.h"
#include "host/solid/interfaces/VYRIProduct.h"

inline const VYRLateType kProductType = "Product";

// A product without father, shown and in place. The shape may be null.
VYRIProduct_var CreateProductFeature(const VYRIContainer_var& container, const VYRUnicodeString& name,
                                     const VYRBaseUnknown_var& shape);
