// Turns a cell that a search has found into the stored boundary of an area fill.
#pragma once

#include "host/drawing/interfaces/elements/VYRIDrwAreaFill.h"
#include "orvane/fills/search/VYRDrwAreaFillComputePrivate.h"

// Creates a fill on the seed's cell when `fill` is null, else replaces the boundary of that fill. Generated curves
// beside drawn ones are replaced by copies in the view. For a fill on curves, the computation is left with the cells
// of those curves alone.
HRESULT CreateOrRerouteFromCells(VYRDrwAreaFillComputePrivate& computation, VYRIDrwAreaFill_var& fill, bool asPoints);

// Appends the contours of a cell to a fill whose boundary the caller has emptied, and stores the index. An index out
// of range becomes that of the last cell.
HRESULT ModifyFromCells(const VYRDrwAreaFillComputePrivate& computation, const VYRIDrwAreaFill_var& fill, int& cell);
