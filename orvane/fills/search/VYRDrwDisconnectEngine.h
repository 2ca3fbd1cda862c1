#pragma once

#include <map>
#include <optional>
#include <span>
#include <vector>

#include "host/drawing/interfaces/VYRIView.h"
#include "orvane/fills/search/VYRDrwBreakSegment.h"

// The disconnect engine of area fills: its skin cells are break segments, and it answers the engine's questions with
// the geometric operators of their view. A question that cannot be answered is reported, and gets kOn or
// kCounterClockwise.
class VYRDrwDisconnectEngine final : public VYRDisconnectEngine {
 public:
  VYRDrwDisconnectEngine(double tolerance, const VYRIView_var& view, int modelVersion)
      : operators_(view), tolerance_(tolerance), modelVersion_(modelVersion) {}

  const VYRDrwBreakSegment& GetSegment(VYRSkinCell skinCell) const {
    return VYRDrwBreakSegment::Of(GetSkinCellClientId(skinCell));
  }

  ContourPosition CheckClosedSkinCells(VYRSkinCellClientId skinCell,
                                       std::span<const VYRSkinCellClientId> loop) override;
  LoopOrientation GetLoopOrientation(std::span<VYRSkinCellClientId> loop, std::span<SkinCellSense> senses) override;
  std::optional<VYRMathBox2D> GetSkinCellBox(VYRSkinCellClientId skinCell) override;

 private:
  class OrientedLoop;

  const std::optional<std::vector<VYRContourPiece>>& WalkOnce(std::span<const VYRSkinCellClientId> loop);
  std::optional<VYRMathPoint2D> FindWalkStart(std::span<const VYRSkinCellClientId> loop) const;
  std::vector<VYRContourPiece> WalkLoop(std::span<const VYRSkinCellClientId> loop, VYRMathPoint2D from) const;
  VYRI2DGeometricOperators_var FindOperators(const VYRDrwBreakSegment& segment) const;

  LoopOrientation SumConnectionAngles(OrientedLoop loop) const;
  LoopOrientation ComputeSignedLoopArea(OrientedLoop loop) const;
  bool Discretize(const VYRDrwBreakSegment& segment, std::vector<VYRMathPoint2D>& points) const;

  VYRI2DGeometricOperators_var operators_;
  double tolerance_;
  int modelVersion_;
  // Each loop asked about, by its segments in the order given, with its contour; none when it does not close.
  std::map<std::vector<VYRSkinCellClientId>, std::optional<std::vector<VYRContourPiece>>> walkedLoops_;
};
