#pragma once

#include <optional>
#include <span>
#include <vector>

#include "host/sketch/disconnect/SkinGeometry.h"
#include "host/sketch/disconnect/SkinGraph.h"

namespace disconnect {

// The faces of one block. Every loop has its face on the left, so only the outline runs clockwise.
struct BlockFaces {
  Loop outline;
  std::vector<Loop> bounded;
};

// Finds the faces of 2-connected blocks without knowing the order of the pieces around a vertex, which tangent
// pieces would not tell. It lays down one cycle, then one ear (a path between two placed vertices) at a time; each
// ear splits one face in two.
class BlockEmbedder {
 public:
  BlockEmbedder(const SkinGraph& graph, SkinGeometry& geometry);

  // A piece that fits no face, as happens where ends were joined across a third piece, is left out of the loops.
  BlockFaces Embed(std::span<const int> pieces);

 private:
  struct Face {
    HalfEdge anyEdge;
    int size;
  };

  // A face that holds both ends of an ear, with its half-edges that leave those ends.
  struct Slot {
    int face;
    HalfEdge fromEarStart;
    HalfEdge fromEarEnd;
  };

  void PlaceFirstCycle(int piece);
  void PlaceEarFrom(HalfEdge first);

  bool FindShortestEar(HalfEdge first, bool mayReturn);
  void TraceEar(HalfEdge first, HalfEdge last);
  void MarkEarPlaced();

  std::optional<Slot> ChooseSlot();
  void CollectSlots();
  ContourPosition LocateEar(const Slot& slot);
  bool BothHalvesTurnLeft(const Slot& slot);

  void SplitFace(const Slot& slot);
  void LinkEar(HalfEdge before, HalfEdge after, int face);
  void ReverseEar();
  HalfEdge OnShorterLoop(HalfEdge one, HalfEdge other) const;
  bool SplitOffIsOuter(int splitOff);

  void AppendPath(HalfEdge from, HalfEdge until, Loop& loop) const;
  Loop LoopOf(int face) const;

  const SkinGraph& graph_;
  SkinGeometry& geometry_;

  std::vector<bool> waiting_;        // By piece: in the current block and not yet placed.
  std::vector<bool> placed_;         // By vertex.
  std::vector<HalfEdge> reachedBy_;  // By vertex, during the search for an ear.
  std::vector<HalfEdge> next_;       // By half-edge, as are the next two.
  std::vector<HalfEdge> previous_;
  std::vector<int> faceOf_;

  std::vector<Face> faces_;
  int outerFace_ = kNone;
  std::vector<int> placedVertices_;
  std::vector<int> frontier_;
  std::vector<HalfEdge> ear_;
  std::vector<Slot> slots_;
};

}  // namespace disconnect
