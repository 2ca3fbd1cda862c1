/*
 * Builds a plane's orthonormal frame and intersects the plane with lines and other planes; the
 * plane-plane case is reduced to the line case.
 */
#include "host/math/VYRMathPlane.h"

VYRMathPlane::VYRMathPlane(const VYRMathPoint& origin, const VYRMathVector& first, const VYRMathVector& second)
    : origin_(origin), first_(first.Normalized()) {
  const bool spans = second.IsFinite() && !first_.IsParallel(second, kParallelSine);
  // Removing the part of second along first_ leaves the perpendicular rest.
  second_ = spans ? (second - first_ * first_.Dot(second)).Normalized() : first_.AnyPerpendicular();
}

VYRMathPlane VYRMathPlane::FromNormal(const VYRMathPoint& origin, const VYRMathVector& normal) {
  const VYRMathVector first = normal.AnyPerpendicular();
  // Normal cross first, in this order, makes first cross second give the normal back.
  return {origin, first, normal.Normalized().Cross(first)};
}

std::optional<double> VYRMathPlane::Intersect(const VYRMathLine& line) const {
  const double rate = GetNormal().Dot(line.GetDirection());
  if (std::abs(rate) <= kParallelSine) return std::nullopt;
  // A start 3 above the plane with rate -0.5 crosses at 6.
  return -SignedDistanceTo(line.GetOrigin()) / rate;
}

std::optional<VYRMathLine> VYRMathPlane::Intersect(const VYRMathPlane& other) const {
  const VYRMathVector along = GetNormal().Cross(other.GetNormal());
  if (along.Norm() <= kParallelSine) return std::nullopt;
  // Lies in this plane, square to the common line, so it leads to the other plane.
  const VYRMathLine across(origin_, GetNormal().Cross(along));
  const std::optional<double> parameter = other.Intersect(across);
  if (!parameter) return std::nullopt;
  return VYRMathLine(across.EvalPoint(*parameter), along.Normalized());
}
