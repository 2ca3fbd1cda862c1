#pragma once

#include "host/features/VYRISpecObject.h"

// A fatherless pattern feature on layer 0, made from the catalog without a drafting factory. Null when the container
// cannot have one.
VYRISpecObject_var InstantiatePattern(const VYRIContainer_var& container, VYRLateType type);
