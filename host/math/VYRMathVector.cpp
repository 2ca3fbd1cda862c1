/*
 * Normalises vectors and measures angles between them, with tests for parallel and orthogonal
 * vectors that scale with both lengths.
 */
#include "host/math/VYRMathVector.h"

VYRMathVector VYRMathVector::Normalized() const {
  const double norm = Norm();
  return norm > 0 && std::isfinite(norm) ? *this / norm : VYRMathI;
}

VYRMathVector VYRMathVector::AnyPerpendicular() const {
  const VYRMathVector unit = Normalized();
  // A direction near +x would leave almost nothing after the projection is removed, so +y takes
  // over from 0.9. Below that, the remainder is at least about 0.43 long.
  const VYRMathVector seed = std::abs(unit.x) < 0.9 ? VYRMathI : VYRMathJ;
  return (seed - unit * unit.Dot(seed)).Normalized();
}

double VYRMathVector::GetAngleTo(const VYRMathVector& other) const {
  const double cosine = Dot(other);
  const double sine = Cross(other).Norm();
  return sine == 0 && cosine == 0 ? 0 : std::atan2(sine, cosine);
}

double VYRMathVector::AngleTo(const VYRMathVector& other, const VYRMathVector& reference) const {
  const double degrees = VYRToDegrees(GetAngleTo(other));
  // The unsigned angle gets its sign from the side of `reference` on which the cross product lies.
  return Cross(other).Dot(reference) < 0 ? -degrees : degrees;
}

bool VYRMathVector::IsParallel(const VYRMathVector& other, double tolerance) const {
  return Cross(other).Norm() <= tolerance * Norm() * other.Norm();
}

bool VYRMathVector::IsOrthogonal(const VYRMathVector& other, double tolerance) const {
  return std::abs(Dot(other)) <= tolerance * Norm() * other.Norm();
}
