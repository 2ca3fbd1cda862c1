// Builds along a chain of annotations. Each build tells the next link, so the calls nest as deep as the chain is long.
#pragma once

#include "host/features/VYRISpecObject.h"

// Builds the feature at once, unless the calls are nested too deep for the stack. Then the outermost call builds it
// before it returns.
void BuildChainLink(const VYRISpecObject_var& feature);
