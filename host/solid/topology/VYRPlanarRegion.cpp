/*
 * Decides whether a point of the plane is inside a trim, on its border or outside. Locate counts
 * how often a ray from the point crosses the outline, where an odd count means enclosed, and then
 * looks at the holes near the point through the box tree. Only the count matters, not the order or
 * direction of the curves.
 */
#include "host/solid/topology/VYRPlanarRegion.h"

namespace {

// A unit direction that no designer draws along, so that a probe from a round point does not run through a corner.
const VYRMathVector2D kProbe = VYRMathVector2D::FromRadians(0.7390851332151607);

// How often the ray from a point along kProbe crosses a segment or an arc.
int CountCrossings(const VYRCurve2D& curve, const VYRMathPoint2D& point) {
  const auto* circle = curve.As<VYRCircleShape2D>();
  if (!circle) {
    const VYRMathVector2D start = curve.StartPoint() - point;
    const VYRMathVector2D end = curve.EndPoint() - point;
    const bool endsOnLeft = kProbe.Cross(end) > 0;
    // The ends must lie on different sides of the ray's line; a corner on the line counts as right
    // for both its segments. The second test wants the crossing ahead: with a probe along x, a
    // segment from (1, -1) to (1, 1) counts, one from (-1, -1) to (-1, 1) does not.
    return (kProbe.Cross(start) > 0) != endsOnLeft && (start.Cross(end) > 0) == endsOnLeft ? 1 : 0;
  }
  const VYRMathVector2D toCenter = circle->center - point;
  const double squareHalfChord = circle->radius * circle->radius - std::pow(kProbe.Cross(toCenter), 2);
  if (squareHalfChord <= 0) return 0;
  int count = 0;
  for (const double side : {-1, 1}) {
    // With radius 5 and the center 10 ahead and 3 aside, the half chord is 4 and the reaches are 6
    // and 14.
    const double reach = kProbe.Dot(toCenter) + side * std::sqrt(squareHalfChord);
    const double angle = VYRNormalizeAngle((kProbe * reach - toCenter).GetPolarAngle(), curve.Range().start);
    if (reach > 0 && angle <= curve.Range().end) ++count;
  }
  return count;
}

VYRMathBox2D Around(const VYRMathPoint2D& point, double margin) { return VYRMathBox2D(point, point).Inflated(margin); }

}  // namespace

VYRPlanarRegion::VYRPlanarRegion(std::vector<VYRCurve2D> outline, std::vector<VYRCircleShape2D> holes)
    : outline_(std::move(outline)), holes_(std::move(holes)) {
  std::vector<VYRMathBox2D> boxes;
  boxes.reserve(holes_.size());
  for (const VYRCircleShape2D& hole : holes_) boxes.push_back(Around(hole.center, hole.radius));
  holeTree_ = VYRBoxTree2D(boxes);
}

PolygonPosition VYRPlanarRegion::Locate(const VYRMathPoint2D& point, double tolerance) const {
  int crossings = 0;
  for (const VYRCurve2D& curve : outline_) {
    if (curve.DistanceTo(point) <= tolerance) return PolygonPosition::kOn;
    crossings += CountCrossings(curve, point);
  }
  if (crossings % 2 == 0) return PolygonPosition::kOutside;

  double clearance = VYRMathInfinite;
  // With no hole near the point the clearance stays infinite, and the point is inside.
  holeTree_.ForEach(Around(point, tolerance), [&](std::size_t index) {
    clearance = std::min(clearance, point.DistanceTo(holes_[index].center) - holes_[index].radius);
  });
  if (clearance > tolerance) return PolygonPosition::kInside;
  return clearance < -tolerance ? PolygonPosition::kOutside : PolygonPosition::kOn;
}
