#pragma once

// The lines of a dimension as components. They keep it alive and always show its current state.

#include "host/drawing/interfaces/elements/VYRIDrwDimensions.h"

class VYRDrwDimensionExt;

VYRIDrwDimExtensionLine_var MakeExtensionLines(VYRDrwDimensionExt& dimension);
VYRIDrwDimDimensionLine_var MakeDimensionLine(VYRDrwDimensionExt& dimension);
