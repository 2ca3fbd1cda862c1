/*
 * Turns points and directions into the primitives of a representation that the caller owns, and
 * keeps no state of its own. Positions are worked out in double precision and converted to single
 * only when a primitive is made. An arrow head draws its outline through the same polyline
 * function that callers use for shafts.
 */
#include "host/annotation/display/Strokes.h"

#include <cmath>

namespace {

std::vector<VYRMathPoint2Df> ToSingle(std::span<const VYRMathPoint2D> points) {
  std::vector<VYRMathPoint2Df> converted;
  for (const VYRMathPoint2D& point : points) converted.emplace_back(point);
  return converted;
}

}  // namespace

VYRMathPoint2D AddArrowHead(VYR2DCustomRep& rep, const VYRMathPoint2D& tip, const VYRMathVector2D& direction,
                            const ArrowHead& head, const VYRGraphicAttributeSet& attributes) {
  const VYRMathVector2D forward = direction.Normalized();
  const VYRMathPoint2D base = tip - forward * head.length;
  // Half the opening lies on each side of the axis: length 3 and opening 20 give 3 * tan(10°),
  // about 0.53.
  const VYRMathVector2D halfBase = forward.Perpendicular() * (head.length * std::tan(VYRToRadians(head.opening) / 2));
  const std::array outline{base + halfBase, tip, base - halfBase};

  if (head.symbol == HeadSymbol::kFilled) rep.AddGP(std::make_shared<VYR2DPolygonGP>(ToSingle(outline)), attributes);
  // Only a simple head leaves its base side open. A filled one gets this outline on top of its
  // polygon.
  AddPolyline(rep, outline, head.symbol == HeadSymbol::kSimple ? LineKind::kOpen : LineKind::kClosed, attributes);
  return head.symbol == HeadSymbol::kBlanked ? base : tip;
}

void AddPolyline(VYR2DCustomRep& rep, std::span<const VYRMathPoint2D> points, LineKind kind,
                 const VYRGraphicAttributeSet& attributes) {
  rep.AddGP(std::make_shared<VYR2DLineGP>(ToSingle(points), kind), attributes);
}

void AddArc(VYR2DCustomRep& rep, const VYRMathPoint2D& center, const VYRMathPoint2D& from, const VYRMathPoint2D& to) {
  const double sweep = (from - center).GetAngleTo(to - center);
  // The arc has to run from a smaller to a larger angle, so a negative sweep starts at the other
  // end: from 90° to 30° sweeps -60° and is drawn from 30° to 90°.
  const double start = ((sweep < 0 ? to : from) - center).GetPolarAngle();
  rep.AddGP(std::make_shared<VYR2DArcCircleGP>(VYRMathPoint2Df(center), center.DistanceTo(from), start,
                                               start + std::abs(sweep)));
}
