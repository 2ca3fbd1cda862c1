#pragma once

#include <optional>
#include <span>

#include "host/math/VYRMathBox2D.h"
#include "host/sketch/disconnect/SkinGraph.h"
#include "host/sketch/operators/ContourPosition.h"

namespace disconnect {

// All that the stages of a disconnection can learn about the shapes behind the pieces.
class SkinGeometry {
 public:
  virtual ContourPosition Locate(int piece, std::span<const HalfEdge> loop) = 0;
  virtual bool IsCounterClockwise(std::span<const HalfEdge> loop) = 0;
  virtual std::optional<VYRMathBox2D> Box(int piece) = 0;

  // Where a chain that does not cross the loop lies: the first of its pieces that is off the loop tells.
  ContourPosition LocateChain(std::span<const HalfEdge> chain, std::span<const HalfEdge> loop) {
    for (const HalfEdge edge : chain) {
      const ContourPosition position = Locate(PieceOf(edge), loop);
      if (position != ContourPosition::kOn) return position;
    }
    return ContourPosition::kOn;
  }

 protected:
  ~SkinGeometry() = default;
};

}  // namespace disconnect
