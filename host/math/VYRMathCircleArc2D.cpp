/*
 * Builds an arc from three points through their circumcentre, and bounds an arc by its ends and
 * the axis extremes it passes.
 */
#include "host/math/VYRMathCircleArc2D.h"

std::optional<VYRMathCircleArc2D> VYRMathCircleArc2D::ThroughPoints(const VYRMathPoint2D& first,
                                                                    const VYRMathPoint2D& middle,
                                                                    const VYRMathPoint2D& last) {
  const VYRMathVector2D toMiddle = middle - first;
  const VYRMathVector2D toLast = last - first;
  const double turn = toMiddle.Cross(toLast);
  if (!std::isfinite(turn) || toMiddle.IsParallel(toLast, kParallelSine)) return std::nullopt;

  // For (0,0), (1,1), (2,0) the turn is -2 and the centre (1,0).
  const VYRMathPoint2D center =
      first + (toMiddle * toLast.SquareNorm() - toLast * toMiddle.SquareNorm()).Perpendicular() / (2 * turn);
  const double start = VYRNormalizeAngle(((turn > 0 ? first : last) - center).GetPolarAngle());
  // Normalising from start puts the end above it: 270 and 90 degrees become 270 and 450.
  const double end = VYRNormalizeAngle(((turn > 0 ? last : first) - center).GetPolarAngle(), start);
  return VYRMathCircleArc2D(center, center.DistanceTo(first), start, end);
}

VYRMathBox2D VYRMathCircleArc2D::GetBox() const {
  VYRMathBox2D box(GetStartPoint(), GetEndPoint());
  for (const double degrees : {0, 90, 180, 270}) {
    // An arc from 45 to 135 degrees rises above both ends at 90.
    if (IsContainingAngle(VYRToRadians(degrees))) {
      box.AddInside(center_ + VYRMathVector2D::FromDegrees(degrees) * radius_);
    }
  }
  return box;
}
