#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "host/sketch/raster/VYRMathGridOfPixels.h"
#include "orvane/fills/search/BoundaryCurve.h"

// Tells cheaply which curves border the region around a point: it draws them on a grid of pixels and floods the
// region. An object serves one run. The curves stay the caller's; a null entry is not drawn.
class VYRCurveFilter {
 public:
  enum class Result {
    kFiltered = 0,     // The flag of each curve that borders the region is 1, every other flag 0.
    kSeedOnCurve = 1,  // Every flag is 1. Also the answer, with untouched flags, to a call that is refused.
    kNoBorder = 2,
  };

  VYRCurveFilter(std::span<const BoundaryCurve* const> curves, double tolerance)
      : curves_(curves), pixelSize_(tolerance) {}

  Result FilterCurves(const VYRMathPoint2D& seed, std::span<std::int16_t> flags);

  // The tolerance before the run, and never less afterwards.
  double GetPixelSize() const { return pixelSize_; }

 private:
  void BuildGrid();
  VYRMathBox2D ComputeWindow() const;
  int ComputeGridSize(double extent) const;

  void DrawCurve(int index);
  void DrawCircular(const BoundaryCurve& curve, IDMCircle2D& circle, int value);
  void DrawSamples(const BoundaryCurve& curve, int count, int value);
  void DrawPolyline(std::span<const VYRMathPoint2D> points, int value);
  VYRPixel PixelOf(const VYRMathPoint2D& point) const { return grid_->ConvertToPixel(point.x, point.y); }

  std::span<const BoundaryCurve* const> curves_;
  double pixelSize_;
  std::optional<VYRMathGridOfPixels> grid_;
};
