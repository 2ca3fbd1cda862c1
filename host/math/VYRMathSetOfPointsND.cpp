/*
 * Answers questions about point sequences: where a point lies against a polygon, its signed area,
 * and whether samples fit a line or a circle. The fits choose widely spread points by repeated
 * farthest-point searches, build the shape from them, then check the whole set against it.
 */
#include "host/math/VYRMathSetOfPointsND.h"

#include <algorithm>

#include "host/math/VYRMathCircleArc2D.h"
#include "host/math/VYRTolerances.h"

namespace {

using Points = std::vector<VYRMathPoint>;

template <class Shape>
Points::const_iterator FarthestFrom(const Shape& shape, const Points& points) {
  // The first of equal maxima wins. An empty set yields its end, so callers exclude that before
  // dereferencing.
  return std::ranges::max_element(points, {}, [&](const VYRMathPoint& point) { return shape.DistanceTo(point); });
}

}  // namespace

PolygonPosition VYRLocateInPolygon(std::span<const VYRMathPoint2D> polygon, const VYRMathPoint2D& point,
                                   double tolerance) {
  bool inside = false;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const VYRMathPoint2D& start = polygon[i];
    const VYRMathPoint2D& end = polygon[(i + 1) % polygon.size()];
    // Boundary points must leave here, because the crossing count below settles only points off
    // the edges.
    if (point.DistanceToSegment(start, end) <= tolerance) return PolygonPosition::kOn;
    const bool rises = end.y > point.y;
    // Counts edges crossed by a ray towards +x. The strict comparison treats a vertex at the
    // point's height as below it, so a ray through a vertex is not counted twice.
    if ((start.y > point.y) != rises && ((end - start).Cross(point - start) > 0) == rises) inside = !inside;
  }
  return inside ? PolygonPosition::kInside : PolygonPosition::kOutside;
}

double VYRSignedArea(std::span<const VYRMathPoint2D> polygon) {
  double doubled = 0;
  // A fan of triangles from vertex 0; a square of side 2 gives 4 + 4, halved to 4. Fewer than
  // three points give 0.
  for (std::size_t i = 2; i < polygon.size(); ++i)
    doubled += (polygon[i - 1] - polygon[0]).Cross(polygon[i] - polygon[0]);
  return doubled / 2;
}

void VYRMathSetOfPointsND::RemoveMultiplePoints(double distance) {
  Points kept;
  for (const VYRMathPoint& point : points_) {
    // Measured from the last kept point: with distance 1, the x values 0, 0.6 and 1.2 keep 0 and
    // 1.2.
    if (kept.empty() || kept.back().DistanceTo(point) > distance) kept.push_back(point);
  }
  while (kept.size() > 1 && kept.back().DistanceTo(kept.front()) <= distance) kept.pop_back();
  points_ = std::move(kept);
}

PolygonPosition VYRMathSetOfPointsND::PointPosition(const VYRMathPoint2D& point, double tolerance) const {
  std::vector<VYRMathPoint2D> polygon;
  polygon.reserve(points_.size());
  for (const VYRMathPoint& vertex : points_) polygon.emplace_back(vertex.x, vertex.y);
  return VYRLocateInPolygon(polygon, point, tolerance);
}

std::optional<VYRMathCircle> VYRMathSetOfPointsND::FindCircle(double tolerance) const {
  if (tolerance <= 0) tolerance = VYRGetDefaultTolerance().length;
  // Also returns for an empty set, which makes front() below valid.
  if (IsLinear(tolerance)) return std::nullopt;

  // A wide triangle keeps the circle steady for a flat arc and for a closed curve alike.
  const VYRMathPoint& first = points_.front();
  auto second = FarthestFrom(first, points_);
  auto third = FarthestFrom(VYRMathLine(first, *second), points_);
  // Restoring the input order gives the plane's normal the turning sense of the points.
  if (third < second) std::swap(second, third);
  VYRMathPlane plane(first, *second, *third);
  const auto arc = VYRMathCircleArc2D::ThroughPoints(VYRMathO2D, plane.Project(*second), plane.Project(*third));
  if (!arc) return std::nullopt;

  // The centre is in coordinates of the old origin, so it is evaluated before the origin moves
  // there.
  plane.SetOrigin(plane.EvalPoint(arc->GetCenter()));
  const bool fits = std::ranges::all_of(points_, [&](const VYRMathPoint& point) {
    // Combines radial error and height off the plane: 0.3 and 0.4 make 0.5.
    return std::hypot(plane.Project(point).AsVector().Norm() - arc->GetRadius(), plane.DistanceTo(point)) <= tolerance;
  });
  if (!fits) return std::nullopt;
  return VYRMathCircle(plane, arc->GetRadius());
}

bool VYRMathSetOfPointsND::IsLinear(double tolerance) const {
  if (points_.empty()) return true;
  // Starting from an extreme point gives a long chord even when the first and last points
  // coincide.
  const VYRMathPoint& end = *FarthestFrom(points_.front(), points_);
  const VYRMathLine line(end, *FarthestFrom(end, points_));
  return line.DistanceTo(*FarthestFrom(line, points_)) <= tolerance;
}
