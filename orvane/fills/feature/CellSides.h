// The index of a cell changes when an edit carries a crossing past the start of a closed curve, or makes a crossing
// elsewhere. So a fill also notes on which side of each curve of its outer contour it lies, and a rebuild checks the
// index against that. A fill without the note goes by its index alone.
#pragma once

#include <span>
#include <vector>

#include "host/drawing/interfaces/elements/VYRIDrwAreaFill.h"
#include "orvane/fills/search/VYRDrwAreaFillComputePrivate.h"

// There is one side for each break element of the outer contour.
void StoreCellSides(const VYRIDrwAreaFill_var& fill, std::span<const CurveSide> sides);
void ForgetCellSides(const VYRIDrwAreaFill_var& fill);
// None without a note that fits the outer contour.
std::vector<CurveSide> ReadCellSides(const VYRIDrwAreaFill_var& fill);

// The stored index, unless its cell is not on all these sides and exactly one other cell is.
int ChooseCell(const VYRDrwAreaFillComputePrivate& computation, int storedIndex, std::span<const CurveSide> sides);
