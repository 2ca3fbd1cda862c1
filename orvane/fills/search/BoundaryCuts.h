#pragma once

#include <vector>

#include "orvane/fills/search/CutList.h"

// For each curve, in list order, the sorted places where the other curves cross, touch or cover it. Of two curves that
// overlap the earlier one keeps the stretch, unless only the later one is generated from 3D.
std::vector<CutList> ComputeBoundaryCuts(const BoundaryCurves& curves, const SearchContext& context);
