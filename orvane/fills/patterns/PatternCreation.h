#pragma once

#include "host/features/VYRISpecObject.h"
#include "orvane/fills/patterns/VYRPatternVisu.h"

// A fatherless pattern feature on layer 0, made from the catalog without a drafting factory. Null when the container
// cannot have one.
VYRISpecObject_var InstantiatePattern(const VYRIContainer_var& container, VYRLateType type);

// Whether every real of the value is finite. A pattern stores and draws what it is given, and so refuses what no number
// places.
bool HasFiniteReals(const VYRPatternVisu& value);
