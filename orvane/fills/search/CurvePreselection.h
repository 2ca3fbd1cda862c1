#pragma once

#include "orvane/fills/search/BoundaryCurve.h"

// Trims a list of more than fifty curves to those that can bound the region around the seed. Curves that reach out of
// the drawing space are never dropped, and end up last.
//
// `refine` asks for a second look at the curves within the box of those kept. It is left set only when that look took
// any in, which tells the search that an attempt without it would differ.
void PreselectCurves(BoundaryCurves& curves, const std::optional<VYRMathPoint2D>& seed, bool& refine,
                     const SearchContext& context);
