#pragma once

#include <span>
#include <vector>

namespace disconnect {

// A piece travelled in one direction: twice its index from start to end, one more from end to start.
using HalfEdge = int;

inline constexpr int kNone = -1;

constexpr HalfEdge Forward(int piece) { return 2 * piece; }
constexpr HalfEdge Twin(HalfEdge edge) { return edge ^ 1; }
constexpr int PieceOf(HalfEdge edge) { return edge / 2; }
constexpr bool IsForward(HalfEdge edge) { return edge % 2 == 0; }

// A closed chain of half-edges in travel order.
using Loop = std::vector<HalfEdge>;

// The pieces and the vertices at which they meet, without any geometry.
class SkinGraph {
 public:
  // `origins` holds the vertex that each half-edge leaves.
  SkinGraph(std::vector<int> origins, int vertexCount);

  int VertexCount() const { return static_cast<int>(firstLeaving_.size()) - 1; }
  int PieceCount() const { return static_cast<int>(origins_.size()) / 2; }
  int Origin(HalfEdge edge) const { return origins_[edge]; }
  int Target(HalfEdge edge) const { return origins_[Twin(edge)]; }

  std::span<const HalfEdge> Leaving(int vertex) const {
    return {leaving_.data() + firstLeaving_[vertex], leaving_.data() + firstLeaving_[vertex + 1]};
  }

  // The pieces of each 2-connected block that holds a cycle. Bridges and dangling pieces are in none.
  std::vector<std::vector<int>> FindBlocks() const;

 private:
  std::vector<int> origins_;
  std::vector<int> firstLeaving_;
  std::vector<HalfEdge> leaving_;
};

}  // namespace disconnect
