#include "host/graphics/render/VYRPickPath.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "host/math/VYRMathSetOfPointsND.h"

namespace {
using Points = std::vector<VYRMathPoint2D>;

constexpr double kFarAway = std::numeric_limits<double>::infinity();

// Measures from one point to each kind of shape.
struct Ruler {
  VYRMathPoint2D point;

  double ToPolyline(const Points& points, bool closed) const {
    double nearest = closed && !points.empty() ? point.DistanceToSegment(points.back(), points.front()) : kFarAway;
    for (std::size_t i = 1; i < points.size(); ++i)
      nearest = std::min(nearest, point.DistanceToSegment(points[i - 1], points[i]));
    return nearest;
  }

  double ToArea(const std::vector<Points>& contours) const {
    bool inside = false;
    double nearest = kFarAway;
    for (const Points& contour : contours) {
      if (VYRLocateInPolygon(contour, point, 0) == PolygonPosition::kInside) inside = !inside;
      nearest = std::min(nearest, ToPolyline(contour, true));
    }
    return inside ? 0 : nearest;
  }

  double operator()(const DrawnPolyline& line) const { return ToPolyline(line.points, line.closed); }
  double operator()(const DrawnMarker& marker) const { return point.DistanceTo(marker.point); }
  double operator()(const DrawnPolygon& polygon) const { return ToArea(polygon.contours); }
  double operator()(const DrawnText& text) const { return ToArea({CornersOf(text.Cell())}); }
  double operator()(const DrawnImage& image) const { return ToArea({CornersOf(image.frame)}); }

  // Samples the arc, then again around the nearest sample; a few rounds pass single precision.
  double operator()(const DrawnArc& arc) const {
    constexpr int kSamples = 64;
    constexpr int kRounds = 5;
    double low = arc.start;
    double high = arc.start + arc.sweep;
    double nearest = kFarAway;
    double best = low;
    for (int round = 0; round < kRounds; ++round) {
      const double step = (high - low) / kSamples;
      for (int i = 0; i <= kSamples; ++i) {
        const double distance = point.DistanceTo(arc.At(low + i * step));
        if (distance < nearest) std::tie(nearest, best) = std::pair(distance, low + i * step);
      }
      // The nearest point of a closed arc may lie just across its seam.
      const double slack = arc.IsClosed() ? step : 0;
      low = std::max(best - step, arc.start - slack);
      high = std::min(best + step, arc.start + arc.sweep + slack);
    }
    return nearest;
  }
};

bool IsBackdrop(const DrawnItem& item) {
  return std::holds_alternative<DrawnPolygon>(item.shape) || std::holds_alternative<DrawnImage>(item.shape);
}

int FindNearestPiece(const DrawnShape& shape, const VYRMathPoint2D& point) {
  const auto* line = std::get_if<DrawnPolyline>(&shape);
  if (line == nullptr || line->points.size() < 2) return VYRPickPath::kNoPiece;
  const Points& points = line->points;
  const std::size_t count = line->closed ? points.size() : points.size() - 1;
  int nearest = 0;
  double distance = kFarAway;
  for (std::size_t piece = 0; piece < count; ++piece) {
    const double to = point.DistanceToSegment(points[piece], points[(piece + 1) % points.size()]);
    if (to < distance) std::tie(distance, nearest) = std::pair(to, static_cast<int>(piece));
  }
  return nearest;
}

std::vector<VYRBaseUnknown_var> ModelsAbove(const DrawnItem& item) {
  std::vector<VYRBaseUnknown_var> models;
  for (const DrawnOwner* owner = item.owner.get(); owner != nullptr; owner = owner->parent.get()) {
    models.insert(models.begin(), owner->model.Lock());
  }
  return models;
}
}  // namespace

std::optional<VYRPickPath> VYRPickPath::Pick(const VYR2DRep& rep, const VYRMathPoint2D& point, double distance) {
  // No window: the box that a representation declares may be smaller than what it draws.
  const std::vector<DrawnItem> items = VYRRender::Record(rep);
  const DrawnItem* picked = nullptr;
  std::pair bestRank(true, kFarAway);
  for (const DrawnItem& item : items) {
    if (item.attributes.GetPickMode() == PickMode::kNotPickable) continue;
    const std::pair rank(IsBackdrop(item), std::visit(Ruler{point}, item.shape));
    if (rank.second <= distance && rank <= bestRank) {
      bestRank = rank;
      picked = &item;
    }
  }
  if (picked == nullptr) return std::nullopt;
  return VYRPickPath(picked->subElement, ModelsAbove(*picked), FindNearestPiece(picked->shape, point));
}
