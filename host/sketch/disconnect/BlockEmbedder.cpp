#include "host/sketch/disconnect/BlockEmbedder.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace disconnect {

BlockEmbedder::BlockEmbedder(const SkinGraph& graph, SkinGeometry& geometry)
    : graph_(graph),
      geometry_(geometry),
      waiting_(graph.PieceCount()),
      placed_(graph.VertexCount()),
      reachedBy_(graph.VertexCount(), kNone),
      next_(Forward(graph.PieceCount())),
      previous_(next_.size()),
      faceOf_(next_.size(), kNone) {}

BlockFaces BlockEmbedder::Embed(std::span<const int> pieces) {
  for (const int piece : pieces) waiting_[piece] = true;
  PlaceFirstCycle(std::ranges::min(pieces));
  // Working outward from the first cycle keeps the ears, and so the loops given to the client, short.
  for (size_t done = 0; done < placedVertices_.size(); ++done) {  // NOLINT(modernize-loop-convert): it grows.
    for (const HalfEdge edge : graph_.Leaving(placedVertices_[done])) {
      if (waiting_[PieceOf(edge)]) PlaceEarFrom(edge);
    }
  }

  BlockFaces result{LoopOf(outerFace_), {}};
  for (int face = 0; face < std::ssize(faces_); ++face) {
    if (face != outerFace_) result.bounded.push_back(LoopOf(face));
  }

  // Blocks share vertices, so the next one must see nothing of this one.
  for (const int vertex : placedVertices_) placed_[vertex] = false;
  placedVertices_.clear();
  for (const int piece : pieces) {
    waiting_[piece] = false;
    faceOf_[Forward(piece)] = faceOf_[Twin(Forward(piece))] = kNone;
  }
  return result;
}

void BlockEmbedder::PlaceFirstCycle(int piece) {
  const int start = graph_.Origin(Forward(piece));
  placed_[start] = true;
  placedVertices_.push_back(start);
  FindShortestEar(Forward(piece), /*mayReturn=*/true);
  MarkEarPlaced();
  outerFace_ = ear_.size() == 1 || geometry_.IsCounterClockwise(ear_) ? 1 : 0;

  faces_.clear();
  for (const int face : {0, 1}) {
    faces_.push_back({ear_.front(), static_cast<int>(ear_.size())});
    LinkEar(ear_.back(), ear_.front(), face);
    ReverseEar();
  }
}

void BlockEmbedder::PlaceEarFrom(HalfEdge first) {
  if (!FindShortestEar(first, /*mayReturn=*/false)) return;
  if (const std::optional<Slot> slot = ChooseSlot()) {
    MarkEarPlaced();
    SplitFace(*slot);
  }
}

// Searches breadth first through unplaced vertices. Found or not, the first piece waits no longer.
bool BlockEmbedder::FindShortestEar(HalfEdge first, bool mayReturn) {
  waiting_[PieceOf(first)] = false;
  HalfEdge last = kNone;
  const auto follow = [&](HalfEdge edge) {
    const int target = graph_.Target(edge);
    if (placed_[target]) {
      if (mayReturn || target != graph_.Origin(first)) last = edge;
    } else if (reachedBy_[target] == kNone) {
      reachedBy_[target] = edge;
      frontier_.push_back(target);
    }
  };

  follow(first);
  for (size_t done = 0; last == kNone && done < frontier_.size(); ++done) {
    for (const HalfEdge edge : graph_.Leaving(frontier_[done])) {
      if (last == kNone && waiting_[PieceOf(edge)]) follow(edge);
    }
  }
  if (last != kNone) TraceEar(first, last);

  for (const int vertex : frontier_) reachedBy_[vertex] = kNone;
  frontier_.clear();
  return last != kNone;
}

void BlockEmbedder::TraceEar(HalfEdge first, HalfEdge last) {
  ear_.assign(1, last);
  while (ear_.back() != first) ear_.push_back(reachedBy_[graph_.Origin(ear_.back())]);
  std::ranges::reverse(ear_);
}

void BlockEmbedder::MarkEarPlaced() {
  for (const HalfEdge edge : ear_) {
    waiting_[PieceOf(edge)] = false;
    const int vertex = graph_.Target(edge);
    if (placed_[vertex]) continue;
    placed_[vertex] = true;
    placedVertices_.push_back(vertex);
  }
}

std::optional<BlockEmbedder::Slot> BlockEmbedder::ChooseSlot() {
  CollectSlots();
  // The outer face is the dearest to ask about, so it is what remains.
  std::ranges::sort(slots_, {}, [this](const Slot& slot) {
    return std::tuple(slot.face == outerFace_, faces_[slot.face].size, slot.face);
  });
  // An ear that doubles a placed path encloses nothing, and may go on either side of that path.
  std::optional<Slot> hugged;
  for (const Slot& slot : slots_) {
    if (slot.face == outerFace_) return hugged && LocateEar(slot) != ContourPosition::kOn ? hugged : slot;
    const ContourPosition position = LocateEar(slot);
    if (position == ContourPosition::kInside) return slot;
    if (position == ContourPosition::kOutside) continue;
    if (BothHalvesTurnLeft(slot)) return slot;
    hugged = slot;
  }
  return hugged;
}

// A face of a 2-connected graph passes each vertex once at most, so it gives one slot at most.
void BlockEmbedder::CollectSlots() {
  slots_.clear();
  for (const HalfEdge fromStart : graph_.Leaving(graph_.Origin(ear_.front()))) {
    const int face = faceOf_[fromStart];
    if (face == kNone) continue;
    for (const HalfEdge fromEnd : graph_.Leaving(graph_.Target(ear_.back()))) {
      if (faceOf_[fromEnd] == face) slots_.push_back({face, fromStart, fromEnd});
    }
  }
}

ContourPosition BlockEmbedder::LocateEar(const Slot& slot) { return geometry_.LocateChain(ear_, LoopOf(slot.face)); }

// Decides for an ear that hugs the border of a face: from outside, it makes one of the halves turn the wrong way.
bool BlockEmbedder::BothHalvesTurnLeft(const Slot& slot) {
  const auto closesCounterClockwise = [this](HalfEdge from, HalfEdge until) {
    Loop half = ear_;
    AppendPath(from, until, half);
    return geometry_.IsCounterClockwise(half);
  };
  const bool leftHalfFits = closesCounterClockwise(slot.fromEarEnd, slot.fromEarStart);
  ReverseEar();
  const bool fits = leftHalfFits && closesCounterClockwise(slot.fromEarStart, slot.fromEarEnd);
  ReverseEar();
  return fits;
}

// Only the shorter half is walked, renumbered and shown to the client, which keeps a large block near linear.
void BlockEmbedder::SplitFace(const Slot& slot) {
  const HalfEdge toEarStart = previous_[slot.fromEarStart];
  const HalfEdge toEarEnd = previous_[slot.fromEarEnd];
  LinkEar(toEarStart, slot.fromEarEnd, slot.face);
  ReverseEar();
  LinkEar(toEarEnd, slot.fromEarStart, slot.face);

  const HalfEdge shorter = OnShorterLoop(ear_.front(), Twin(ear_.front()));
  const int splitOff = static_cast<int>(faces_.size());
  int size = 0;
  for (HalfEdge edge = shorter; faceOf_[edge] != splitOff; edge = next_[edge]) {
    faceOf_[edge] = splitOff;
    ++size;
  }
  faces_.push_back({shorter, size});
  faces_[slot.face] = {Twin(shorter), faces_[slot.face].size + 2 * static_cast<int>(ear_.size()) - size};

  if (slot.face == outerFace_ && SplitOffIsOuter(splitOff)) outerFace_ = splitOff;
}

// A loop as small as the tolerance may seem to turn either way, so the longer half has to agree.
bool BlockEmbedder::SplitOffIsOuter(int splitOff) {
  return !geometry_.IsCounterClockwise(LoopOf(splitOff)) && geometry_.IsCounterClockwise(LoopOf(outerFace_));
}

void BlockEmbedder::LinkEar(HalfEdge before, HalfEdge after, int face) {
  for (const HalfEdge edge : ear_) {
    next_[before] = edge;
    previous_[edge] = std::exchange(before, edge);
    faceOf_[edge] = face;
  }
  next_[before] = after;
  previous_[after] = before;
}

void BlockEmbedder::ReverseEar() {
  std::ranges::reverse(ear_);
  for (HalfEdge& edge : ear_) edge = Twin(edge);
}

HalfEdge BlockEmbedder::OnShorterLoop(HalfEdge one, HalfEdge other) const {
  for (HalfEdge onOne = next_[one], onOther = next_[other]; onOne != one; onOne = next_[onOne]) {
    if (onOther == other) return other;
    onOther = next_[onOther];
  }
  return one;
}

void BlockEmbedder::AppendPath(HalfEdge from, HalfEdge until, Loop& loop) const {
  HalfEdge edge = from;
  do {
    loop.push_back(edge);
    edge = next_[edge];
  } while (edge != until);
}

Loop BlockEmbedder::LoopOf(int face) const {
  Loop loop;
  loop.reserve(faces_[face].size);
  AppendPath(faces_[face].anyEdge, faces_[face].anyEdge, loop);
  return loop;
}

}  // namespace disconnect
