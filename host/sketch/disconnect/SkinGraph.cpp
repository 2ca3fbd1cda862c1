/*
 * Groups the half-edges of a graph by the vertex they leave, and splits the graph into blocks with
 * a depth-first search for each connected part. Run starts a search at a vertex not yet reached;
 * Explore follows the next half-edge of the deepest vertex on the path and leaves that vertex when
 * none remain. The pieces met gather on one shared stack, openPieces_, and a block is cut off its
 * top when the vertex being left reaches nothing above its parent.
 */
#include "host/sketch/disconnect/SkinGraph.h"

#include <algorithm>
#include <numeric>

namespace disconnect {
namespace {

// Depth-first search by low points. Its stack is explicit, since a boundary may have a million pieces in a row.
class BlockFinder {
 public:
  explicit BlockFinder(const SkinGraph& graph) : graph_(graph), depth_(graph.VertexCount(), kNone) {}

  std::vector<std::vector<int>> Run() && {
    for (int root = 0; root < graph_.VertexCount(); ++root) {
      if (depth_[root] == kNone) Explore(root);
    }
    return std::move(blocks_);
  }

 private:
  struct Visit {
    std::span<const HalfEdge> unexplored;
    int arrivalPiece;
    size_t firstOpenPiece;
    int lowestDepthReached;
  };

  void Explore(int root) {
    Enter(root, kNone);
    while (!path_.empty()) {
      std::span<const HalfEdge>& unexplored = path_.back().unexplored;
      if (unexplored.empty()) {
        Leave();
        continue;
      }
      const HalfEdge edge = unexplored.front();
      unexplored = unexplored.subspan(1);
      Follow(edge);
    }
  }

  void Enter(int vertex, int arrivalPiece) {
    depth_[vertex] = static_cast<int>(path_.size());
    // The stack size is taken before the arrival piece is pushed, so a block cut at this mark
    // includes the piece that led here.
    path_.push_back({graph_.Leaving(vertex), arrivalPiece, openPieces_.size(), depth_[vertex]});
    if (arrivalPiece != kNone) openPieces_.push_back(arrivalPiece);
  }

  void Follow(HalfEdge edge) {
    const int origin = graph_.Origin(edge);
    const int target = graph_.Target(edge);
    Visit& visit = path_.back();
    if (target == origin) {
      // A piece that starts and ends at one vertex leaves it twice; counting only the forward
      // half-edge gives one block, not two.
      if (IsForward(edge)) blocks_.push_back({PieceOf(edge)});
    } else if (depth_[target] == kNone) {
      // Entering grows path_ and may move its elements, so visit must not be used after this call.
      Enter(target, PieceOf(edge));
    } else if (depth_[target] < depth_[origin] && PieceOf(edge) != visit.arrivalPiece) {
      // Only the deeper end records a piece that closes a cycle, so it is stacked once. The
      // arrival is compared by piece and not by vertex: a second piece between the same two
      // vertices is a cycle.
      openPieces_.push_back(PieceOf(edge));
      visit.lowestDepthReached = std::min(visit.lowestDepthReached, depth_[target]);
    }
  }

  void Leave() {
    const Visit visit = path_.back();
    path_.pop_back();
    if (path_.empty()) return;
    Visit& parent = path_.back();
    parent.lowestDepthReached = std::min(parent.lowestDepthReached, visit.lowestDepthReached);
    const int parentDepth = static_cast<int>(path_.size()) - 1;
    // In a triangle with depths 0, 1 and 2, the piece from 2 back to 0 gives 0 as lowest depth.
    // Leaving 2 closes nothing, since 0 < 1; leaving 1 closes all three pieces, since 0 >= 0.
    if (visit.lowestDepthReached >= parentDepth) CloseBlock(visit.firstOpenPiece);
  }

  void CloseBlock(size_t firstPiece) {
    const auto pieces = std::span(openPieces_).subspan(firstPiece);
    const bool isBridge = pieces.size() == 1;
    if (!isBridge) blocks_.emplace_back(pieces.begin(), pieces.end());
    openPieces_.resize(firstPiece);
  }

  const SkinGraph& graph_;
  std::vector<int> depth_;
  std::vector<Visit> path_;
  std::vector<int> openPieces_;
  std::vector<std::vector<int>> blocks_;
};

}  // namespace

SkinGraph::SkinGraph(std::vector<int> origins, int vertexCount)
    : origins_(std::move(origins)), firstLeaving_(vertexCount + 1), leaving_(origins_.size()) {
  for (const int vertex : origins_) ++firstLeaving_[vertex];
  std::partial_sum(firstLeaving_.begin(), firstLeaving_.end(), firstLeaving_.begin());
  // After the sums each entry is the end of its vertex's range, and filling backwards moves it to
  // the start. Origins {0, 1, 1, 0} give the ends 2, 4, then the starts 0, 2 and the half-edges 0,
  // 3, 1, 2, ascending for each vertex.
  for (HalfEdge edge = 2 * PieceCount() - 1; edge >= 0; --edge) leaving_[--firstLeaving_[origins_[edge]]] = edge;
}

std::vector<std::vector<int>> SkinGraph::FindBlocks() const { return BlockFinder(*this).Run(); }

}  // namespace disconnect
