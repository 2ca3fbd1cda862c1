/*
 * Turns skin cells and their connections into numbered regions. Disconnect makes a graph from the
 * connection of each end, lets FindCells trace the regions, and flattens each into a
 * VYRDisconnectCell. While tracing, ClientGeometry translates questions about pieces into calls of
 * the engine's virtual methods. A skin cell, its piece and its client share one index, and a
 * half-edge is also the index of its end in connectionOfEnd_.
 */
#include "host/sketch/disconnect/VYRDisconnectEngine.h"

#include <algorithm>

#include "host/sketch/disconnect/Cells.h"
#include "host/system/VYRError.h"

namespace {

using disconnect::HalfEdge;
using disconnect::kNone;
using disconnect::PieceOf;

SkinCellSense SenseOf(HalfEdge edge) {
  return disconnect::IsForward(edge) ? SkinCellSense::kForward : SkinCellSense::kBackward;
}

// Puts the questions about pieces to the engine's subclass.
class ClientGeometry final : public disconnect::SkinGeometry {
 public:
  ClientGeometry(VYRDisconnectEngine& engine, std::span<const VYRSkinCellClientId> clients)
      : engine_(engine), clients_(clients) {}

  ContourPosition Locate(int piece, std::span<const HalfEdge> loop) override {
    // The copy is filled anew for each question, since GetLoopOrientation may have reversed the
    // last one.
    CopyLoop(loop, 0);
    return engine_.CheckClosedSkinCells(clients_[piece], loop_);
  }

  // A client reverses the copy when it finds the first joint open. The loop is in travel order, so that joint is
  // merely wide and the answer worthless: ask again from the next one.
  bool IsCounterClockwise(std::span<const HalfEdge> loop) override {
    LoopOrientation orientation{};
    for (size_t first = 0; first < loop.size(); ++first) {
      CopyLoop(loop, first);
      orientation = engine_.GetLoopOrientation(loop_, senses_);
      // For a loop of clients A, B, C a reversed copy begins with C, so the front no longer
      // matches A and the next try begins with B. If every start is reversed, the last answer
      // stands.
      if (loop_.front() == clients_[PieceOf(loop[first])]) break;
    }
    return orientation == LoopOrientation::kCounterClockwise;
  }

  std::optional<VYRMathBox2D> Box(int piece) override { return engine_.GetSkinCellBox(clients_[piece]); }

 private:
  void CopyLoop(std::span<const HalfEdge> loop, size_t first) {
    loop_.clear();
    senses_.clear();
    for (size_t step = 0; step < loop.size(); ++step) {
      const HalfEdge edge = loop[(first + step) % loop.size()];
      loop_.push_back(clients_[PieceOf(edge)]);
      senses_.push_back(SenseOf(edge));
    }
  }

  VYRDisconnectEngine& engine_;
  std::span<const VYRSkinCellClientId> clients_;
  std::vector<VYRSkinCellClientId> loop_;
  std::vector<SkinCellSense> senses_;
};

// Free ends get vertices of their own; the two ends of a piece that is connected nowhere share one.
disconnect::SkinGraph MakeGraph(std::vector<int> vertexOfEnd, int vertexCount) {
  // The ends come in pairs, start then end. With three connections, {-1, -1, 0, -1} becomes {3, 3,
  // 0, 4} with five vertices: the first piece closes on itself, the second dangles at vertex 4.
  for (size_t start = 0; start < vertexOfEnd.size(); start += 2) {
    const std::span<int> ends(&vertexOfEnd[start], 2);
    if (std::ranges::count(ends, kNone) > 0) std::ranges::replace(ends, kNone, vertexCount++);
  }
  return {std::move(vertexOfEnd), vertexCount};
}

VYRDisconnectCell MakeCell(const disconnect::Cell& cell) {
  std::vector<VYRDisconnectCell::Entry> entries;
  entries.reserve(cell.loosePieces.size() + cell.outer.size());
  for (const int piece : cell.loosePieces) entries.push_back({VYRSkinCell{piece}, VYRDisconnectCell::kNoContour});
  // The number rises after each contour, so the outer one is 0 and the holes are 1, 2 and on, in
  // the order of cell.holes.
  int contour = VYRDisconnectCell::kOuterContour;
  const auto appendContour = [&](const disconnect::Loop& loop) {
    for (const HalfEdge edge : loop) entries.push_back({VYRSkinCell{PieceOf(edge)}, contour});
    ++contour;
  };
  appendContour(cell.outer);
  std::ranges::for_each(cell.holes, appendContour);
  std::vector<SkinCellSense> outerSenses(cell.outer.size());
  std::ranges::transform(cell.outer, outerSenses.begin(), SenseOf);
  return {std::move(entries), std::move(outerSenses)};
}

}  // namespace

VYRSkinCell VYRDisconnectEngine::AddSkinCell(VYRSkinCellClientId client) {
  clients_.push_back(client);
  // Skin cell i owns the slots 2i for its start and 2i + 1 for its end, the same numbers as its
  // forward half-edge and the twin.
  connectionOfEnd_.insert(connectionOfEnd_.end(), 2, kNone);
  return VYRSkinCell{static_cast<int>(clients_.size()) - 1};
}

void VYRDisconnectEngine::AddConnection(std::span<const ConnectedEnd> ends) {
  const int connection = connectionCount_++;
  for (const auto& [skinCell, end] : ends) {
    const HalfEdge fromStart = disconnect::Forward(IndexOf(skinCell));
    int& slot = connectionOfEnd_[end == SkinCellEnd::kStart ? fromStart : disconnect::Twin(fromStart)];
    // The first connection wins. The number of this connection is used up even if it gets no end;
    // its vertex then has no half-edges.
    if (slot == kNone) slot = connection;
  }
}

int VYRDisconnectEngine::Disconnect() {
  cells_.clear();
  ClientGeometry geometry(*this, clients_);
  // MakeGraph fills the free ends in a copy, so connectionOfEnd_ keeps its kNone entries and more
  // connections can be added before another call.
  for (const disconnect::Cell& cell : FindCells(MakeGraph(connectionOfEnd_, connectionCount_), geometry)) {
    cells_.push_back(MakeCell(cell));
  }
  return GetNumberOfDisconnectCells();
}

const VYRDisconnectCell* VYRDisconnectEngine::GetDisconnectCell(int index) const {
  // The pointer is into cells_, so it holds only until the next Disconnect, which clears them.
  return index >= 0 && index < GetNumberOfDisconnectCells() ? &cells_[index] : nullptr;
}

int VYRDisconnectEngine::IndexOf(VYRSkinCell skinCell) const {
  const int index = static_cast<int>(skinCell);
  // The enum can carry any int, so both bounds are tested before the value indexes clients_ or
  // connectionOfEnd_.
  if (index < 0 || index >= std::ssize(clients_)) throw VYRError("VYRDisconnectEngine.UnknownSkinCell");
  return index;
}
