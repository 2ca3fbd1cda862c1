/*
 * Measures a point against the four side lines of an annotation's box to find the side it faces,
 * and puts the corners in order.
 */
#include "orvane/associativity/markup/AnnotationOutline.h"

#include <utility>

#include "host/math/VYRTolerances.h"

AnnotationOutline::Distances AnnotationOutline::DistancesTo(const VYRMathPoint2D& point) const {
  return {Left().DistanceTo(point), Right().DistanceTo(point), Bottom().DistanceTo(point), Top().DistanceTo(point)};
}

VYRMathPoint2D AnnotationOutline::ProjectOnFacingSide(const VYRMathPoint2D& point) const {
  const Distances to = DistancesTo(point);
  // Between two sides the distances add up to the gap only to within rounding.
  const bool isWithinWidth = to.left + to.right <= Width() + VYREpsilon;
  // For a box from (0, 0) to (10, 4), the point (12, 7) has 12 + 2 > 10 and 7 + 3 > 4, so it lies
  // beyond a corner; the right side is nearest and the foot is (10, 7).
  const bool isWithinHeight = to.bottom + to.top <= Height() + VYREpsilon;
  const VYRMathLine2D horizontal = to.bottom <= to.top ? Bottom() : Top();
  if (isWithinWidth) return horizontal.ProjectPoint(point);
  if (isWithinHeight) return (to.right <= to.left ? Right() : Left()).ProjectPoint(point);
  if (to.left == to.Smallest()) return Left().ProjectPoint(point);
  return (to.right == to.Smallest() ? Right() : horizontal).ProjectPoint(point);
}

void AnnotationOutline::OrderCorners() {
  const double tolerance = LengthTolerance();
  // Lower and upper corners swap together, so the sides stay whole.
  if (lowerLeft.x - lowerRight.x > tolerance) {
    std::swap(lowerLeft, lowerRight);
    std::swap(upperLeft, upperRight);
  }
  if (lowerLeft.y - upperLeft.y > tolerance) {
    std::swap(lowerLeft, upperLeft);
    std::swap(lowerRight, upperRight);
  }
}
