/*
 * Intersects two infinite lines by cross products; the parameter form builds on the point form.
 */
#include "host/math/VYRMathLine2D.h"

LineIntersection VYRMathLine2D::Intersect(const VYRMathLine2D& other, VYRMathPoint2D& point) const {
  const double sine = direction_.Cross(other.direction_);
  if (std::abs(sine) <= kParallelSine) {
    // Parallel lines keep one distance, so a single point decides.
    return DistanceTo(other.origin_) <= VYREpsilon ? LineIntersection::kCoincident : LineIntersection::kParallel;
  }
  point = origin_ + direction_ * ((other.origin_ - origin_).Cross(other.direction_) / sine);
  return LineIntersection::kCrossing;
}

LineIntersection VYRMathLine2D::Intersect(const VYRMathLine2D& other, double& parameter, double& otherParameter) const {
  VYRMathPoint2D point;
  const LineIntersection result = Intersect(other, point);
  if (result == LineIntersection::kCrossing) {
    // Project divides by each line's scale: a crossing 2 along a line of length 4 gives 0.5.
    parameter = Project(point);
    otherParameter = other.Project(point);
  }
  return result;
}
