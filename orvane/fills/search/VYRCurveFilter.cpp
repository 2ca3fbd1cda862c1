/*
 * Draws each curve on a pixel grid with its list index as the pixel value, then floods from the
 * seed and lets the grid flag the indices that the flood met. BuildGrid must run before any
 * drawing, because PixelOf converts through the grid. It may also enlarge the pixel size, on which
 * the choice between a line, a circle, an arc and samples then depends.
 */
#include "orvane/fills/search/VYRCurveFilter.h"

#include <algorithm>
#include <cmath>

#include "orvane/support/VYRAssert.h"

namespace {

constexpr int kMaxPixelsASide = 3000;
constexpr double kWindowMargin = 0.01;
// An arc that bulges by no more than this many pixels is drawn through its points: its centre may lie far away.
constexpr double kFlatArcBulge = 4;
constexpr int kFlatArcPoints = 8;
constexpr int kFreeFormPoints = 20;

}  // namespace

VYRCurveFilter::Result VYRCurveFilter::FilterCurves(const VYRMathPoint2D& seed, std::span<std::int16_t> flags) {
  // An existing grid means that the object has had its run; its old pixels would mix with the new
  // ones.
  VYR_REQUIRE(!grid_, "", Result::kSeedOnCurve);
  if (curves_.empty()) return Result::kFiltered;
  if (flags.size() != curves_.size()) return Result::kSeedOnCurve;

  BuildGrid();
  // Null entries keep their place in the list, so a pixel value is also the position of the
  // curve's flag.
  for (int index = 0; index < std::ssize(curves_); ++index) DrawCurve(index);

  // A curve covers the seed's pixel, so there is no empty region to flood from. Flagging all
  // curves leaves none out.
  if (grid_->GetPixel(PixelOf(seed)) != VYRMathGridOfPixels::GetEmptyValue()) {
    std::ranges::fill(flags, 1);
    return Result::kSeedOnCurve;
  }
  grid_->FloodFill(PixelOf(seed));
  grid_->GetFloodFillBoundary(flags);
  return std::ranges::count(flags, 0) == std::ssize(flags) ? Result::kNoBorder : Result::kFiltered;
}

void VYRCurveFilter::BuildGrid() {
  const VYRMathBox2D window = ComputeWindow();
  // The larger side sets the pixel: a window 30000 wide with a tolerance of 1 gets pixels of 10,
  // and so 3000 across.
  pixelSize_ = std::max({pixelSize_, window.GetWidth() / kMaxPixelsASide, window.GetHeight() / kMaxPixelsASide});
  grid_.emplace(ComputeGridSize(window.GetWidth()), ComputeGridSize(window.GetHeight()));
  grid_->SetWindow(window.GetXMin(), window.GetXMax(), window.GetYMin(), window.GetYMax());
}

VYRMathBox2D VYRCurveFilter::ComputeWindow() const {
  VYRMathBox2D window;
  for (const BoundaryCurve* curve : curves_) {
    if (curve) window.AddInside(curve->box);
  }
  // With nothing to draw, a unit square still gives the grid a window of some size.
  if (window.IsEmpty()) return {0, 1, 0, 1};
  return window.Inflated(kWindowMargin * std::max(window.GetWidth(), window.GetHeight()));
}

int VYRCurveFilter::ComputeGridSize(double extent) const {
  const double pixels = extent / pixelSize_;
  // Written as a negation so that NaN also takes the smallest side and does not reach the cast.
  if (!(pixels > VYRMathGridOfPixels::kMinSide)) return VYRMathGridOfPixels::kMinSide;
  return static_cast<int>(std::min<double>(pixels, kMaxPixelsASide));
}

void VYRCurveFilter::DrawCurve(int index) {
  const BoundaryCurve* curve = curves_[index];
  if (!curve || curve->box.IsEmpty()) return;
  if (curve->isLine) {
    grid_->DrawLine(PixelOf(curve->startPoint), PixelOf(curve->endPoint), index);
  } else if (const IDMCircle2D_var circle(curve->handle); circle) {
    DrawCircular(*curve, *circle, index);
  } else if (const IDMPolyline2D_var polyline(curve->handle); polyline) {
    std::vector<VYRMathPoint2D> points;
    bool isClosed = false;
    polyline->GetPolylineData(points, isClosed);
    // The closing edge has to be drawn too, or the flood would leak through the gap.
    if (isClosed && !points.empty()) points.push_back(points.front());
    DrawPolyline(points, index);
  } else {
    DrawSamples(*curve, kFreeFormPoints, index);
  }
}

void VYRCurveFilter::DrawCircular(const BoundaryCurve& curve, IDMCircle2D& circle, int value) {
  VYRMathPoint2D center;
  double radius = 0;
  circle.GetCircleData(center, radius);
  const double halfway = (curve.start + curve.end) / 2;
  const VYRMathPoint2D& start = curve.startPoint;
  const VYRMathPoint2D& end = curve.endPoint;
  const double chord = start.DistanceTo(end);

  if (chord < pixelSize_) {
    // Ends within a pixel belong to a nearly full circle or to a tiny arc. Halfway round a circle
    // the direction is reversed and the product negative; on a tiny arc it stays positive.
    const bool goesRound = curve.DerivativeAt(curve.start).Dot(curve.DerivativeAt(halfway)) < 0;
    if (goesRound) return grid_->DrawCircle(PixelOf(center), grid_->ConvertToPixel(radius), value);
    return grid_->DrawLine(PixelOf(start), PixelOf(end), value);
  }
  const VYRMathPoint2D middle = curve.PointAt(halfway);
  // The cross product is the chord times the bulge, so nothing is divided: with pixels of 0.1 and
  // a chord of 10 the limit is 4, a bulge of 0.4.
  const bool isFlat = std::abs((start - end).Cross(start - middle)) <= kFlatArcBulge * pixelSize_ * chord;
  if (isFlat) return DrawSamples(curve, kFlatArcPoints, value);
  // The middle point tells which of the two arcs between the ends is meant.
  grid_->DrawArc(PixelOf(center), grid_->ConvertToPixel(radius), PixelOf(start), PixelOf(end), PixelOf(middle), value);
}

void VYRCurveFilter::DrawSamples(const BoundaryCurve& curve, int count, int value) {
  std::vector<VYRMathPoint2D> points(count);
  // Both ends are among the samples, so the count must be at least 2.
  for (int i = 0; i < count; ++i) points[i] = curve.PointAt(curve.start + i * (curve.end - curve.start) / (count - 1));
  DrawPolyline(points, value);
}

void VYRCurveFilter::DrawPolyline(std::span<const VYRMathPoint2D> points, int value) {
  VYR_REQUIRE(points.size() >= 2, "");
  std::vector<VYRPixel> pixels(points.size());
  std::ranges::transform(points, pixels.begin(), [this](const VYRMathPoint2D& point) { return PixelOf(point); });
  grid_->DrawPolyLine(pixels, value);
}
