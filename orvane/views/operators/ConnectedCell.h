#pragma once

// The 3D cell that a breakout or an imported geometry is connected to.

#include "host/drawing/interfaces/VYRIView.h"
#include "host/projection/connectors/VYRCntrUtilities.h"
#include "host/solid/topology/VYRCell.h"

// Null for what is no connector, and once the cell is gone.
inline VYRCell_var GetConnectedCell(const VYRBaseUnknown_var& connector) {
  const VYRList<VYRCell_var> cells = VYRCntrTopoUtilities::GetTopology(connector);
  return cells.IsEmpty() ? nullptr : cells[1];
}

// From the part of the cell into the space that the view shows.
inline VYRMathTransformation GetConnectedPlacement(const VYRBaseUnknown_var& connector, const VYRIView_var& view) {
  return VYRCntrUtilities::GetTransfo(connector, VYRCntrUtilities::GetProduct(connector), view);
}
