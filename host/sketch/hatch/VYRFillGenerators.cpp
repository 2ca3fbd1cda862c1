/*
 * Turns the spans that FindLevelSpans reports into hatch lines or dots, with PointAt of the same
 * LevelFamily leading from level and abscissa back to points. Lines are made at once. Dots stay
 * stored as runs that share one running index, and GetDot computes a point from its run.
 */
#include "host/sketch/hatch/VYRFillGenerators.h"

#include <cmath>
#include <limits>

std::optional<std::vector<VYRHatchLine>> VYRGenerateHatchLines(const VYRContours& contours,
                                                               const VYRMathVector2D& normal, double pitch,
                                                               double offset) {
  const LevelFamily family(normal, pitch, offset);
  const std::optional<std::vector<LevelSpan>> spans = FindLevelSpans(contours, family);
  if (!spans) return std::nullopt;

  std::vector<VYRHatchLine> lines;
  lines.reserve(spans->size());
  for (const LevelSpan& span : *spans) {
    lines.push_back({family.PointAt(span.level, span.from), family.PointAt(span.level, span.to)});
  }
  return lines;
}

std::optional<VYRDotGrid> VYRDotGrid::Generate(const VYRContours& contours, const VYRMathVector2D& normal, double pitch,
                                               bool zigZag) {
  VYRDotGrid grid(LevelFamily(normal, pitch, 0));
  const std::optional<std::vector<LevelSpan>> spans = FindLevelSpans(contours, grid.rows_);
  if (!spans) return std::nullopt;

  // An odd negative level leaves a remainder of -1, hence the test against 0 and not 1.
  for (const LevelSpan& span : *spans) grid.AddRun(span, zigZag && span.level % 2 != 0 ? 0.5 : 0);
  return grid;
}

VYRMathPoint2D VYRDotGrid::GetDot(int index) const {
  // The run before the first one that starts beyond the index holds the dot: with runs starting at
  // 0 and 3, index 3 is the first dot of the second run.
  const Run& run = *std::prev(std::ranges::upper_bound(runs_, index, {}, &Run::firstIndex));
  return rows_.PointAt(run.level, (run.firstAbscissa + (index - run.firstIndex)) * rows_.GetPitch());
}

// A span holds its start but not its end, so two fills never both draw a dot on their common edge.
void VYRDotGrid::AddRun(const LevelSpan& span, double shift) {
  // With pitch 2, the span from 3 to 8 gives 2 and 4, so dots at 4 and 6 but not at 8. A shift of
  // 0.5 gives 1 and 4, so dots at 3, 5 and 7.
  const double first = std::ceil(span.from / rows_.GetPitch() - shift);
  const double end = std::ceil(span.to / rows_.GetPitch() - shift);
  if (!(first < end)) return;

  runs_.push_back({count_, span.level, first + shift});
  count_ = static_cast<int>(std::min<double>(count_ + (end - first), std::numeric_limits<int>::max()));
}
