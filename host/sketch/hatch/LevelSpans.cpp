#include "host/sketch/hatch/LevelSpans.h"

#include <cmath>
#include <numeric>

namespace {

constexpr std::int64_t kLevelLimit = 1'000'000;
constexpr std::int64_t kSpanLimit = 10'000'000;
constexpr double kFarthestLevel = 1e15;

// The cosine of a right angle comes as about 1e-16, which would tilt a line off the edge that it runs along.
double WithoutNoise(double component) { return std::abs(component) < 1e-15 ? 0 : component; }

struct Vertex {
  double height;
  double abscissa;
  std::int64_t firstLevel;
};

// It crosses the levels from low.firstLevel up to, but without, high.firstLevel.
struct Edge {
  Vertex low;
  Vertex high;

  double AbscissaAt(double height) const {
    return low.abscissa + (high.abscissa - low.abscissa) * ((height - low.height) / (high.height - low.height));
  }
};

std::optional<Vertex> Locate(const VYRMathPoint2D& point, const LevelFamily& family) {
  const double height = family.HeightOf(point);
  const std::optional<std::int64_t> level = family.FirstLevelFrom(height);
  const double abscissa = family.AbscissaOf(point);
  // Twice the abscissa, so that the difference of two stays finite as well.
  if (!level || !std::isfinite(2 * abscissa)) return std::nullopt;
  return Vertex{height, abscissa, *level};
}

// Two edges take their common vertex's level from the same number, so each level is crossed an even number of times.
std::optional<std::vector<Edge>> FindCrossingEdges(const VYRContours& contours, const LevelFamily& family) {
  std::vector<Edge> edges;
  for (const VYRContours::Contour contour : contours.Split()) {
    if (contour.empty()) continue;
    std::optional<Vertex> previous = Locate(contour.back(), family);
    for (const VYRMathPoint2D& point : contour) {
      const std::optional<Vertex> next = Locate(point, family);
      if (!previous || !next) return std::nullopt;
      if (previous->firstLevel < next->firstLevel) edges.push_back({*previous, *next});
      if (previous->firstLevel > next->firstLevel) edges.push_back({*next, *previous});
      previous = next;
    }
  }
  return edges;
}

// The levels from `first` up to, but without, `end`, and how often they are crossed.
struct LevelRange {
  std::int64_t first;
  std::int64_t end;
  std::int64_t crossingCount;
};

LevelRange MeasureLevels(std::span<const Edge> edges) {
  LevelRange range{edges.front().low.firstLevel, edges.front().high.firstLevel, 0};
  for (const Edge& edge : edges) {
    range.first = std::min(range.first, edge.low.firstLevel);
    range.end = std::max(range.end, edge.high.firstLevel);
    range.crossingCount += std::min(edge.high.firstLevel - edge.low.firstLevel, kLevelLimit);
  }
  return range;
}

// The abscissas at which the edges cross each level, in one array.
class CrossingBuckets {
 public:
  CrossingBuckets(std::span<const Edge> edges, const LevelRange& range, const LevelFamily& family)
      : firstLevel_(range.first), bounds_(IndexOf(range.end) + 1), abscissas_(range.crossingCount) {
    for (const Edge& edge : edges) {
      for (std::int64_t level = edge.low.firstLevel; level < edge.high.firstLevel; ++level) ++bounds_[IndexOf(level)];
    }
    // Each bucket is filled from its end, which leaves its bound at its start.
    std::partial_sum(bounds_.begin(), bounds_.end(), bounds_.begin());
    for (const Edge& edge : edges) {
      for (std::int64_t level = edge.low.firstLevel; level < edge.high.firstLevel; ++level) {
        abscissas_[--bounds_[IndexOf(level)]] = edge.AbscissaAt(family.HeightOfLevel(level));
      }
    }
  }

  std::span<double> Of(std::int64_t level) {
    const std::size_t index = IndexOf(level);
    return std::span(abscissas_).subspan(bounds_[index], bounds_[index + 1] - bounds_[index]);
  }

 private:
  std::size_t IndexOf(std::int64_t level) const { return static_cast<std::size_t>(level - firstLevel_); }

  std::int64_t firstLevel_;
  std::vector<std::size_t> bounds_;
  std::vector<double> abscissas_;
};

void PairCrossings(std::int64_t level, std::span<double> crossings, std::vector<LevelSpan>& spans) {
  std::ranges::sort(crossings);
  for (std::size_t index = 0; index + 1 < crossings.size(); index += 2) {
    if (crossings[index] < crossings[index + 1]) spans.push_back({level, crossings[index], crossings[index + 1]});
  }
}

}  // namespace

LevelFamily::LevelFamily(const VYRMathVector2D& normal, double pitch, double offset)
    : normal_(WithoutNoise(normal.x), WithoutNoise(normal.y)),
      pitch_(std::abs(pitch)),
      offset_(std::fmod(offset, pitch_)) {}

bool LevelFamily::IsValid() const {
  return normal_.IsFinite() && pitch_ > 0 && std::isfinite(pitch_) && std::isfinite(offset_);
}

VYRMathPoint2D LevelFamily::PointAt(std::int64_t level, double abscissa) const {
  const double height = HeightOfLevel(level);
  return {normal_.x * height + normal_.y * abscissa, normal_.y * height - normal_.x * abscissa};
}

std::optional<std::int64_t> LevelFamily::FirstLevelFrom(double height) const {
  const double estimate = (height - offset_) / pitch_;
  if (!(std::abs(estimate) < kFarthestLevel)) return std::nullopt;
  // The quotient is rounded, so the heights of the levels have the last word.
  auto level = static_cast<std::int64_t>(estimate) - 1;
  while (HeightOfLevel(level) < height) ++level;
  return level;
}

std::optional<std::vector<LevelSpan>> FindLevelSpans(const VYRContours& contours, const LevelFamily& family) {
  if (!family.IsValid()) return std::nullopt;
  const std::optional<std::vector<Edge>> edges = FindCrossingEdges(contours, family);
  if (!edges) return std::nullopt;
  std::vector<LevelSpan> spans;
  if (edges->empty()) return spans;

  const LevelRange range = MeasureLevels(*edges);
  if (range.end - range.first >= kLevelLimit || range.crossingCount / 2 >= kSpanLimit) return std::nullopt;

  CrossingBuckets crossings(*edges, range, family);
  spans.reserve(static_cast<std::size_t>(range.crossingCount / 2));
  for (std::int64_t level = range.first; level < range.end; ++level) PairCrossings(level, crossings.Of(level), spans);
  return spans;
}
