#pragma once

#include "orvane/fills/patterns/VYRPatternVisu.h"

// The entry for no pattern, then the 196 patterns that need no standard. Callers keep their numbers, so the order and
// the values must not change.
std::vector<std::unique_ptr<VYRPatternVisu>> MakeBuiltInPatterns();
