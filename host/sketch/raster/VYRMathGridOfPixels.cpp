/*
 * Draws strokes of pixels, finds the region around a seed that they enclose, and tells which
 * stroke values border it. Each stroke is kept in a list with its value, and its pixels are set in
 * a mask that only knows drawn from empty. `AnyPixel` walks a stroke the same way for drawing,
 * lookup and the border test, and all three rely on getting the same pixels.
 * `GetFloodFillBoundary` reports on the latest `FloodFill`, so the strokes must be drawn before
 * the fill and the fill must precede the question.
 */
#include "host/sketch/raster/VYRMathGridOfPixels.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "host/math/VYRMathConstants.h"

namespace {

// Far enough for the centre of any arc that is drawn as one, near enough for differences to fit an int.
constexpr int kFarthestPixel = 1 << 29;
constexpr double kArcSagInPixels = 0.25;

// Clamps before the cast, since converting a double that does not fit an int is undefined. NaN
// would pass through the clamp and needs its own answer.
int Saturate(double pixels) {
  if (std::isnan(pixels)) return -kFarthestPixel;
  return static_cast<int>(std::clamp<double>(std::floor(pixels), -kFarthestPixel, kFarthestPixel));
}

VYRPixel Saturate(VYRPixel pixel) { return {Saturate(pixel.column), Saturate(pixel.row)}; }

int ToPixelIndex(double offset, double extent, int count) {
  if (!(extent > 0)) return 0;
  const int index = Saturate(offset / extent * count);
  // The far edge of the window belongs to the last pixel. With an extent of 10 and 100 pixels,
  // offset 10 gives 100 and is pulled back to 99, while 11 gives 110 and stays outside.
  return offset <= extent ? std::min(index, count - 1) : index;
}

double AngleOf(VYRPixel pixel, VYRPixel center) {
  return std::atan2(static_cast<double>(pixel.row) - center.row, static_cast<double>(pixel.column) - center.column);
}

// From 0 up to a full turn. Equal directions give 0, which is why `DrawCircle` passes its full
// turn itself.
double CounterClockwiseSweep(VYRPixel center, VYRPixel from, VYRPixel to) {
  const double sweep = AngleOf(to, center) - AngleOf(from, center);
  return sweep < 0 ? sweep + VYR2PI : sweep;
}

// Calls `predicate`(major, minor) along a stroke that advances by one on its major axis at each step, for the steps
// from `low` to `high` only, until it answers true.
template <typename Predicate>
bool AnyStep(int fromMajor, int fromMinor, int toMajor, int toMinor, int low, int high, Predicate predicate) {
  // A stroke of one pixel has no slope, and the division would be 0 / 0.
  const double slope = fromMajor == toMajor ? 0 : static_cast<double>(toMinor - fromMinor) / (toMajor - fromMajor);
  const int first = std::max(std::min(fromMajor, toMajor), low);
  const int last = std::min(std::max(fromMajor, toMajor), high);
  // The shift keeps the value positive, where truncation rounds down.
  const double shiftedStart = fromMinor + 0.5 + kFarthestPixel;
  // Each minor value is computed from the start of the stroke, not from the clipped first step, so
  // clipping does not move pixels. From (0, 0) to (4, 2) the slope is 0.5, and the steps 0 to 4
  // give 0, 1, 1, 2, 2.
  for (int major = first; major <= last; ++major) {
    if (predicate(major, static_cast<int>(shiftedStart + slope * (major - fromMajor)) - kFarthestPixel)) return true;
  }
  return false;
}

}  // namespace

bool VYRMathGridOfPixels::Bounds::Contains(VYRPixel pixel) const {
  return pixel.column >= low.column && pixel.column <= high.column && pixel.row >= low.row && pixel.row <= high.row;
}

bool VYRMathGridOfPixels::Bounds::Misses(const Stroke& stroke) const {
  const auto [left, right] = std::minmax(stroke.from.column, stroke.to.column);
  const auto [bottom, top] = std::minmax(stroke.from.row, stroke.to.row);
  return right < low.column || left > high.column || top < low.row || bottom > high.row;
}

template <typename Predicate>
bool VYRMathGridOfPixels::AnyPixel(const Stroke& stroke, const Bounds& bounds, Predicate predicate) {
  if (bounds.Misses(stroke)) return false;
  // `AnyStep` clips on the major axis only. The minor one can still leave the bounds, and the mask
  // must not be asked there.
  const auto visit = [&](VYRPixel pixel) { return bounds.Contains(pixel) && predicate(pixel); };
  const auto [from, to, value] = stroke;
  if (std::abs(to.column - from.column) >= std::abs(to.row - from.row)) {
    return AnyStep(from.column, from.row, to.column, to.row, bounds.low.column, bounds.high.column,
                   [&](int column, int row) {
                     return visit({column, row});
                   });
  }
  return AnyStep(from.row, from.column, to.row, to.column, bounds.low.row, bounds.high.row, [&](int row, int column) {
    return visit({column, row});
  });
}

// The mask is built from the clamped sizes, so both must be declared before it.
VYRMathGridOfPixels::VYRMathGridOfPixels(int columns, int rows)
    : columns_(std::clamp(columns, kMinSide, kMaxSide)),
      rows_(std::clamp(rows, kMinSide, kMaxSide)),
      drawn_(columns_, rows_) {}

void VYRMathGridOfPixels::SetWindow(double xMin, double xMax, double yMin, double yMax) {
  xMin_ = xMin;
  yMin_ = yMin;
  width_ = xMax - xMin;
  height_ = yMax - yMin;
}

VYRPixel VYRMathGridOfPixels::ConvertToPixel(double x, double y) const {
  return {ToPixelIndex(x - xMin_, width_, columns_), ToPixelIndex(y - yMin_, height_, rows_)};
}

int VYRMathGridOfPixels::ConvertToPixel(double length) const {
  // Rounds to the nearest pixel. Only the width sets the scale, also for lengths that run along
  // the rows' axis.
  return width_ > 0 ? Saturate(length / width_ * columns_ + 0.5) : 0;
}

void VYRMathGridOfPixels::DrawLine(VYRPixel from, VYRPixel to, int value) {
  // Kept even if no pixel falls into the grid. The predicate below answers false so that the walk
  // goes on to the last pixel.
  strokes_.push_back({Saturate(from), Saturate(to), value});
  AnyPixel(strokes_.back(), Whole(), [this](VYRPixel pixel) {
    drawn_.Set(pixel.column, pixel.row);
    return false;
  });
}

void VYRMathGridOfPixels::DrawPolyLine(std::span<const VYRPixel> points, int value) {
  for (size_t i = 1; i < points.size(); ++i) DrawLine(points[i - 1], points[i], value);
}

void VYRMathGridOfPixels::DrawCircle(VYRPixel center, int radius, int value) {
  const VYRPixel start{Saturate(static_cast<double>(center.column) + radius), center.row};
  DrawSweep(center, radius, start, start, VYR2PI, value);
}

void VYRMathGridOfPixels::DrawArc(VYRPixel center, int radius, VYRPixel start, VYRPixel end, VYRPixel middle,
                                  int value) {
  // Both sweeps are counter-clockwise. From 0° over 90° to 180° they add up to 180°, and the arc
  // is drawn that way. From 180° over 90° to 0° they are 270° each, together more than a turn, so
  // each loses 360° and becomes -90°.
  const double toMiddle = CounterClockwiseSweep(center, start, middle);
  const double toEnd = CounterClockwiseSweep(center, middle, end);
  // Going the wrong way round takes more than a full turn. The margin is for rounded ends that changed places.
  const bool isClockwise = toMiddle + toEnd > VYR2PI + 2.0 / std::max(radius, 1);
  const double turnBack = isClockwise ? VYR2PI : 0;
  DrawSweep(center, radius, start, middle, toMiddle - turnBack, value);
  DrawSweep(center, radius, middle, end, toEnd - turnBack, value);
}

void VYRMathGridOfPixels::DrawSweep(VYRPixel center, int radius, VYRPixel from, VYRPixel to, double sweep, int value) {
  // A chord over the angle a strays from the circle by about radius * a² / 8. Solved for the
  // permitted sag this gives 5 chords per radian at radius 50, and 32 for a full circle.
  const double chordsPerRadian = std::sqrt(std::max(radius, 1) / (8 * kArcSagInPixels));
  const int chords = static_cast<int>(std::ceil(std::abs(sweep) * chordsPerRadian));
  const double startAngle = AngleOf(from, center);
  for (int chord = 1; chord < chords; ++chord) {
    const double angle = startAngle + sweep * chord / chords;
    const VYRPixel next{Saturate(center.column + radius * std::cos(angle) + 0.5),
                        Saturate(center.row + radius * std::sin(angle) + 0.5)};
    DrawLine(from, next, value);
    from = next;
  }
  // The last chord ends on the given pixel instead of a computed one, so that the parts of an arc
  // and the ends of a circle join without a gap. With a sweep of 0 it is the only one.
  DrawLine(from, to, value);
}

int VYRMathGridOfPixels::GetPixel(VYRPixel pixel) const {
  if (!Whole().Contains(pixel) || !drawn_.Test(pixel.column, pixel.row)) return GetEmptyValue();
  // Searches backwards, so the stroke drawn last wins. A set pixel has at least one stroke through
  // it, which is why the result is used without a check.
  const auto latest = std::find_if(strokes_.rbegin(), strokes_.rend(), [pixel](const Stroke& stroke) {
    return AnyPixel(stroke, {pixel, pixel}, [](VYRPixel) { return true; });
  });
  return latest->value;
}

// An outside or drawn seed leaves no flood, not even the previous one. Otherwise the region is
// widened by one pixel on each side, diagonals included, so that it reaches the strokes around it.
// A region of columns 0 to 9 in row 0 needs a mask of 12 by 3 that starts at (-1, -1), hence the
// offsets by `left` and `bottom`.
void VYRMathGridOfPixels::FloodFill(VYRPixel seed) {
  flood_.reset();
  if (!Whole().Contains(seed) || drawn_.Test(seed.column, seed.row)) return;
  const std::deque<Span> region = FindRegion(seed);
  Bounds reach{seed, seed};
  for (const auto& [first, last, row] : region) {
    reach.low = {std::min(reach.low.column, first - 1), std::min(reach.low.row, row - 1)};
    reach.high = {std::max(reach.high.column, last + 1), std::max(reach.high.row, row + 1)};
  }
  const auto [left, bottom] = reach.low;
  PixelMask reached(reach.high.column - left + 1, reach.high.row - bottom + 1);
  for (const auto& [first, last, row] : region) {
    for (const int near : {row - 1, row, row + 1})
      reached.SetSpan(true, first - 1 - left, last + 1 - left, near - bottom);
  }
  flood_ = {reach, std::move(reached)};
}

// The spans are marked as drawn while the search lasts, which spares a second mask of the whole grid.
std::deque<VYRMathGridOfPixels::Span> VYRMathGridOfPixels::FindRegion(VYRPixel seed) {
  std::deque<Span> region;
  std::vector<VYRPixel> pending{seed};
  while (!pending.empty()) {
    const auto [column, row] = pending.back();
    pending.pop_back();
    // Another span may have covered this pixel since it was put on the stack.
    if (drawn_.Test(column, row)) continue;

    const int first = drawn_.FindPreviousSet(column, row) + 1;
    const int last = drawn_.FindNext(true, column, columns_ - 1, row) - 1;
    drawn_.SetSpan(true, first, last, row);
    region.push_back({first, last, row});

    for (const int neighbour : {row - 1, row + 1}) {
      if (neighbour < 0 || neighbour >= rows_) continue;
      // One pixel for each open run is enough, as its span is widened to both sides when it is
      // taken up. The inner search may answer `last + 1`, and the outer one then answers the same
      // and ends the loop.
      for (int open = drawn_.FindNext(false, first, last, neighbour); open <= last;) {
        pending.push_back({open, neighbour});
        open = drawn_.FindNext(false, drawn_.FindNext(true, open, last, neighbour), last, neighbour);
      }
    }
  }
  // The spans covered only empty pixels, so clearing them restores the mask exactly.
  for (const auto& [first, last, row] : region) drawn_.SetSpan(false, first, last, row);
  return region;
}

void VYRMathGridOfPixels::GetFloodFillBoundary(std::span<std::int16_t> flags) const {
  std::ranges::fill(flags, 0);
  if (!flood_) return;
  const auto bordersFlood = [this, low = flood_->reach.low](VYRPixel pixel) {
    // The widened region can stick out of the grid by one pixel, and strokes out there do not
    // count.
    return flood_->reached.Test(pixel.column - low.column, pixel.row - low.row) && Whole().Contains(pixel);
  };
  for (const Stroke& stroke : strokes_) {
    // Values serve as indices, so those without a flag are passed over. A flag already set spares
    // the walk along further strokes of the same value.
    const bool isAsked = stroke.value >= 0 && stroke.value < std::ssize(flags) && flags[stroke.value] == 0;
    if (isAsked && AnyPixel(stroke, flood_->reach, bordersFlood)) flags[stroke.value] = 1;
  }
}
