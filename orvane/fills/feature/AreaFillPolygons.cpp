/*
 * Reads the contours of an area fill as points and looks for a point in the region that the outer
 * contour and its holes leave. InteriorPointFinder first cleans the contours into polygons, then
 * tries the bisector of each outer edge until a candidate passes the tests. An empty result means
 * only that no bisector gave a point.
 */
#include "orvane/fills/feature/AreaFillPolygons.h"

#include <algorithm>

#include "host/math/VYRMathLine2D.h"
#include "host/math/VYRMathSetOfPointsND.h"
#include "orvane/fills/feature/VYRDrwAreaFillServices.h"

namespace {

using Polygon = VYRMathSetOfPointsND;

constexpr int kMinCorners = 3;

VYRMathPoint2D Between(const VYRMathPoint2D& a, const VYRMathPoint2D& b) { return a + (b - a) / 2; }

class InteriorPointFinder {
 public:
  InteriorPointFinder(std::span<const VYRContours::Contour> contours, double tolerance)
      : tolerance_(tolerance), outer_(ToPolygon(contours.front())) {
    for (const VYRContours::Contour& hole : contours.subspan(1)) holes_.push_back(ToPolygon(hole));
  }

  std::optional<VYRMathPoint2D> Find() const {
    for (const VYRMathLine2D& edge : EdgesOf(outer_)) {
      const VYRMathLine2D bisector(edge.EvalPoint(0.5), -edge.GetVector().Perpendicular());
      const std::vector<VYRMathPoint2D> crossings = IntersectLineWithContour(outer_, bisector);
      // For a 10 by 10 square starting with its bottom edge, the first bisector crosses at (5,0)
      // and (5,10), which gives (5,5) when there are no holes.
      if (crossings.size() < 2) continue;
      const std::optional<VYRMathPoint2D> point = FindPointOutsideHoles(bisector, crossings[0], crossings[1]);
      // The crossings come in edge order, not in order along the line, so on a concave outline the
      // chord between the first two may run outside. Hence the candidate is tested against the
      // outer polygon too.
      if (point && outer_.PointPosition(*point, tolerance_) == PolygonPosition::kInside) return point;
    }
    return std::nullopt;
  }

 private:
  Polygon ToPolygon(VYRContours::Contour points) const {
    Polygon polygon;
    for (const VYRMathPoint2D& point : points) polygon.AddPoint(point);
    polygon.RemoveMultiplePoints(tolerance_ / 2);
    return polygon;
  }

  std::vector<VYRMathLine2D> EdgesOf(const Polygon& polygon) const {
    std::vector<VYRMathLine2D> edges;
    const int count = polygon.GetNumberOfPoints();
    for (int corner = 0; corner < count; ++corner) {
      const VYRMathLine2D edge(polygon.GetPoint2D(corner), polygon.GetPoint2D((corner + 1) % count));
      // Drops edges too short for a usable direction, such as the closing edge of a contour that
      // repeats its first point at the end.
      if (edge.GetScale() > tolerance_ / 2) edges.push_back(edge);
    }
    return edges;
  }

  // In the order of the edges.
  std::vector<VYRMathPoint2D> IntersectLineWithContour(const Polygon& polygon, const VYRMathLine2D& line) const {
    std::vector<VYRMathPoint2D> crossings;
    if (polygon.GetNumberOfPoints() < kMinCorners) return crossings;
    for (const VYRMathLine2D& edge : EdgesOf(polygon)) {
      double onLine = 0;
      double onEdge = 0;
      // Only the position on the edge is limited, so the line counts as endless. A line through a
      // corner can meet both edges there and give the same point twice.
      if (line.Intersect(edge, onLine, onEdge) == LineIntersection::kCrossing && onEdge >= 0 && onEdge <= 1) {
        crossings.push_back(line.EvalPoint(onLine));
      }
    }
    return crossings;
  }

  // The middle of a chord of the line, or else a point between one of the chord's ends and a hole.
  std::optional<VYRMathPoint2D> FindPointOutsideHoles(const VYRMathLine2D& line, const VYRMathPoint2D& start,
                                                      const VYRMathPoint2D& end) const {
    if (IsOutsideAllHoles(Between(start, end))) return Between(start, end);
    for (const Polygon& hole : holes_) {
      // With the chord from (5,0) to (5,10) and a square hole from (4,4) to (6,6), the middle
      // (5,5) fails. The search then starts from (5,10), and the hole's crossing at (5,4) gives
      // (5,7), which is outside the hole.
      const VYRMathPoint2D& from = IsOutside(hole, end) ? end : start;
      if (!IsOutside(hole, from)) continue;
      for (const VYRMathPoint2D& crossing : IntersectLineWithContour(hole, line)) {
        if (IsOutsideAllHoles(Between(from, crossing))) return Between(from, crossing);
      }
    }
    return std::nullopt;
  }

  bool IsOutside(const Polygon& polygon, const VYRMathPoint2D& point) const {
    return polygon.PointPosition(point, tolerance_) == PolygonPosition::kOutside;
  }

  bool IsOutsideAllHoles(const VYRMathPoint2D& point) const {
    return std::ranges::all_of(holes_, [&](const Polygon& hole) { return IsOutside(hole, point); });
  }

  double tolerance_;
  Polygon outer_;
  std::vector<Polygon> holes_;
};

}  // namespace

HRESULT ReadPolygons(const VYRIDrwAreaFill_var& fill, AreaFillPolygons& polygons) {
  VYRRawCollint counts;
  VYRRawColldouble coordinates;
  const HRESULT status = VYRDrwAreaFillServices::GetContourListOfPointsCoord(fill, counts, coordinates);
  polygons = {counts.Items(), {}};
  polygons.points.reserve(coordinates.Items().size() / 2);
  // The list counts from 1 and holds x and y in turn, so four values give two points. An odd value
  // at the end is ignored.
  for (int x = 1; x < coordinates.Size(); x += 2) polygons.points.emplace_back(coordinates[x], coordinates[x + 1]);
  return status;
}

std::optional<VYRMathPoint2D> FindInteriorPoint(const VYRContours& contours, double tolerance) {
  const std::vector<VYRContours::Contour> polygons = contours.Split();
  if (polygons.empty() || std::ssize(polygons.front()) < kMinCorners) return std::nullopt;
  return InteriorPointFinder(polygons, tolerance).Find();
}
