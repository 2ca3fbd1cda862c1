#pragma once

#include <optional>
#include <span>
#include <vector>

#include "host/math/VYRMathBox2D.h"
#include "host/sketch/operators/ContourPosition.h"

// The base of whatever a client puts behind its skin cells. The engine only hands the address back.
struct VYRSkinCellClient {};
using VYRSkinCellClientId = const VYRSkinCellClient*;

// A piece of boundary, known by the order in which it was added to its engine.
enum class VYRSkinCell : int {};

enum class SkinCellEnd { kStart = 0, kEnd = 1 };
enum class SkinCellSense { kBackward = 0, kForward = 1 };
enum class LoopOrientation { kClockwise = 0, kCounterClockwise = 1 };

// A bounded region of the plane. It lists the skin cells that lie inside it on no contour, then its outer contour
// counter-clockwise, then its holes. Each contour is in travel order from its earliest skin cell.
class VYRDisconnectCell {
 public:
  static constexpr int kNoContour = -1;
  static constexpr int kOuterContour = 0;

  struct Entry {
    VYRSkinCell skinCell;
    int contour;
  };

  VYRDisconnectCell(std::vector<Entry> entries, std::vector<SkinCellSense> outerSenses)
      : entries_(std::move(entries)), outerSenses_(std::move(outerSenses)) {}

  int GetNumberOfSkinCells() const { return static_cast<int>(entries_.size()); }
  std::span<const Entry> GetSkinCells() const { return entries_; }
  // The way in which the outer contour travels each of its skin cells.
  std::span<const SkinCellSense> GetOuterSenses() const { return outerSenses_; }

 private:
  std::vector<Entry> entries_;
  std::vector<SkinCellSense> outerSenses_;
};

// Splits the plane into the regions that a set of boundary pieces encloses. It gets no coordinates: only the pieces,
// the places where their ends meet, and the answers of a subclass to two questions. See docs/closed-area.md.
//
// The numbering of the cells depends only on the order of the skin cells and on the topology, so an index stays good
// while the geometry moves. The cell on the earliest skin cell is the last.
class VYRDisconnectEngine {
 public:
  struct ConnectedEnd {
    VYRSkinCell skinCell;
    SkinCellEnd end;
  };

  VYRDisconnectEngine() = default;
  VYRDisconnectEngine(const VYRDisconnectEngine&) = delete;
  VYRDisconnectEngine& operator=(const VYRDisconnectEngine&) = delete;
  virtual ~VYRDisconnectEngine() = default;

  // A skin cell in no connection is a closed loop by itself; one with a single connected end dangles.
  VYRSkinCell AddSkinCell(VYRSkinCellClientId client);
  // The ends meet at one point. An end that is named again stays where it was. An unknown skin cell raises VYRError.
  void AddConnection(std::span<const ConnectedEnd> ends);

  // The engine has one method and never reorders skin cells, so these two change nothing.
  void SetOptimisationMode(short /*mode*/) {}
  void FreezeClientSkinCellsOrderForInjection() {}

  // Builds the cells and answers their number.
  int Disconnect();

  int GetNumberOfDisconnectCells() const { return static_cast<int>(cells_.size()); }
  // From 0; null for an index out of range.
  const VYRDisconnectCell* GetDisconnectCell(int index) const;
  VYRSkinCellClientId GetSkinCellClientId(VYRSkinCell skinCell) const { return clients_[IndexOf(skinCell)]; }

  // Where a skin cell lies against a loop that it does not cross.
  virtual ContourPosition CheckClosedSkinCells(VYRSkinCellClientId skinCell,
                                               std::span<const VYRSkinCellClientId> loop) = 0;
  // The sense of a loop of two skin cells or more. The arrays are copies, which the client may reverse.
  virtual LoopOrientation GetLoopOrientation(std::span<VYRSkinCellClientId> loop, std::span<SkinCellSense> senses) = 0;
  // A box around the skin cell and its tolerance. It only spares calls of CheckClosedSkinCells.
  virtual std::optional<VYRMathBox2D> GetSkinCellBox(VYRSkinCellClientId /*skinCell*/) { return std::nullopt; }

 private:
  int IndexOf(VYRSkinCell skinCell) const;

  std::vector<VYRSkinCellClientId> clients_;
  std::vector<int> connectionOfEnd_;  // Two for each skin cell.
  int connectionCount_ = 0;
  std::vector<VYRDisconnectCell> cells_;
};
