#pragma once

#include <vector>

#include "host/sketch/disconnect/SkinGeometry.h"
#include "host/sketch/disconnect/SkinGraph.h"

namespace disconnect {

// A bounded region. Each loop starts at its earliest piece and has the region on its left.
struct Cell {
  Loop outer;
  std::vector<Loop> holes;       // By earliest piece.
  std::vector<int> loosePieces;  // Those inside the region that are on no loop, ascending.
};

// The bounded regions of the graph, in an order that depends on its topology and on the order of its pieces alone:
// descending by the sorted pieces of the outer loop.
std::vector<Cell> FindCells(const SkinGraph& graph, SkinGeometry& geometry);

}  // namespace disconnect
