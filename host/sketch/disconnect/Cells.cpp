#include "host/sketch/disconnect/Cells.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "host/math/VYRBoxTree2D.h"
#include "host/sketch/disconnect/BlockEmbedder.h"

namespace disconnect {
namespace {

// Stands for a box that the client does not know. It is finite, so that it has a centre.
constexpr double kFar = 1e300;
constexpr VYRMathBox2D kWholePlane(-kFar, kFar, -kFar, kFar);

void StartAtEarliestPiece(Loop& loop) { std::rotate(loop.begin(), std::ranges::min_element(loop), loop.end()); }

// Puts the blocks inside one another, and the loose pieces inside the blocks.
class Nesting {
 public:
  Nesting(const SkinGraph& graph, SkinGeometry& geometry) : geometry_(geometry), onLoop_(graph.PieceCount()) {
    BlockEmbedder embedder(graph, geometry);
    for (const std::vector<int>& block : graph.FindBlocks()) AddBlock(embedder.Embed(block));
    IndexCells();
  }

  std::vector<Cell> Run() && {
    PlaceBlocks();
    PlaceLoosePieces();
    return std::move(cells_);
  }

 private:
  void AddBlock(BlockFaces faces) {
    for (Loop& loop : faces.bounded) {
      for (const HalfEdge edge : loop) onLoop_[PieceOf(edge)] = true;
      cells_.push_back({std::move(loop), {}, {}});
      blockOf_.push_back(static_cast<int>(outlines_.size()));
    }
    outlines_.push_back(std::move(faces.outline));
  }

  VYRMathBox2D BoxOf(HalfEdge edge) { return geometry_.Box(PieceOf(edge)).value_or(kWholePlane); }

  void IndexCells() {
    std::vector<VYRMathBox2D> boxes(cells_.size());
    for (size_t cell = 0; cell < cells_.size(); ++cell) {
      for (const HalfEdge edge : cells_[cell].outer) boxes[cell].AddInside(BoxOf(edge));
    }
    cellBoxes_ = VYRBoxTree2D(boxes);
  }

  void PlaceBlocks() {
    std::vector<std::vector<size_t>> cellsAround(outlines_.size());
    for (int block = 0; block < std::ssize(outlines_); ++block) {
      const Loop& outline = outlines_[block];
      for (const size_t cell : cellBoxes_.Find(BoxOf(outline.front()))) {
        if (blockOf_[cell] != block && geometry_.LocateChain(outline, cells_[cell].outer) == ContourPosition::kInside) {
          cellsAround[block].push_back(cell);
        }
      }
      depthOf_.push_back(cellsAround[block].size());
    }
    for (size_t block = 0; block < outlines_.size(); ++block) {
      if (!cellsAround[block].empty()) Innermost(cellsAround[block]).holes.push_back(std::move(outlines_[block]));
    }
  }

  void PlaceLoosePieces() {
    for (int piece = 0; piece < std::ssize(onLoop_); ++piece) {
      if (onLoop_[piece]) continue;
      const std::vector<size_t> around = CellsAround(piece);
      if (!around.empty()) Innermost(around).loosePieces.push_back(piece);
    }
  }

  // None for a piece on the rim of a hole, which is not inside the cell around that hole. A neighbouring cell that
  // answers kOn cannot be right, since the piece is clear of its own cell's border: its test has failed.
  std::vector<size_t> CellsAround(int piece) {
    std::vector<size_t> around;
    size_t deepestRim = 0;
    for (const size_t cell : cellBoxes_.Find(BoxOf(Forward(piece)))) {
      const ContourPosition position = geometry_.Locate(piece, cells_[cell].outer);
      if (position == ContourPosition::kOn) deepestRim = std::max(deepestRim, DepthOf(cell));
      if (position == ContourPosition::kInside) around.push_back(cell);
    }
    if (deepestRim >= around.size()) around.clear();
    return around;
  }

  size_t DepthOf(size_t cell) const { return depthOf_[blockOf_[cell]]; }

  Cell& Innermost(const std::vector<size_t>& nested) {
    return cells_[std::ranges::max(nested, {}, [this](size_t cell) { return DepthOf(cell); })];
  }

  SkinGeometry& geometry_;
  std::vector<bool> onLoop_;  // By piece.
  std::vector<Cell> cells_;
  std::vector<int> blockOf_;  // By cell.
  VYRBoxTree2D cellBoxes_;
  std::vector<Loop> outlines_;   // By block.
  std::vector<size_t> depthOf_;  // By block: the number of cells around it.
};

std::vector<Cell> Numbered(std::vector<Cell> cells) {
  std::vector<std::pair<std::vector<int>, size_t>> keys(cells.size());
  for (size_t cell = 0; cell < cells.size(); ++cell) {
    std::vector<int> pieces(cells[cell].outer.size());
    std::ranges::transform(cells[cell].outer, pieces.begin(), PieceOf);
    std::ranges::sort(pieces);
    keys[cell] = {std::move(pieces), cell};
  }
  std::ranges::sort(keys, std::greater());

  std::vector<Cell> numbered;
  numbered.reserve(cells.size());
  for (const auto& [pieces, cell] : keys) numbered.push_back(std::move(cells[cell]));
  return numbered;
}

}  // namespace

std::vector<Cell> FindCells(const SkinGraph& graph, SkinGeometry& geometry) {
  std::vector<Cell> cells = Nesting(graph, geometry).Run();
  for (Cell& cell : cells) {
    StartAtEarliestPiece(cell.outer);
    std::ranges::for_each(cell.holes, StartAtEarliestPiece);
    std::ranges::sort(cell.holes);
  }
  return Numbered(std::move(cells));
}

}  // namespace disconnect
