#include "host/math/VYRMathVector2D.h"

#include <algorithm>

VYRMathVector2D VYRMathVector2D::FromDegrees(double degrees) {
  const double turned = std::fmod(degrees, 360);
  if (turned == 0) return {1, 0};
  if (turned == 90 || turned == -270) return {0, 1};
  if (std::abs(turned) == 180) return {-1, 0};
  if (turned == 270 || turned == -90) return {0, -1};
  return FromRadians(VYRToRadians(turned));
}

VYRMathVector2D VYRMathVector2D::Normalized() const {
  const double norm = Norm();
  if (norm > 0 && std::isfinite(norm)) return *this / norm;
  // A finite vector whose square passes the largest double still has a direction: scaled down by its larger part, it
  // has a length between 1 and the root of 2. A part that is not a number gives none.
  if (!std::isinf(norm) || !IsFinite()) return VYRMathI2D;
  const VYRMathVector2D scaled = *this / std::max(std::abs(x), std::abs(y));
  return scaled / scaled.Norm();
}

VYRMathVector2D VYRMathVector2D::Rotated(double radians) const {
  return *this * std::cos(radians) + Perpendicular() * std::sin(radians);
}

double VYRMathVector2D::GetAngleTo(const VYRMathVector2D& other) const {
  const double sine = Cross(other);
  const double cosine = Dot(other);
  // Spelled out, so that the sign of a zero cannot choose between -pi and pi.
  if (sine == 0) return cosine < 0 ? VYRPI : 0;
  const double angle = std::atan2(sine, cosine);
  return angle <= -VYRPI ? VYRPI : angle;
}

bool VYRMathVector2D::IsParallel(const VYRMathVector2D& other, double tolerance) const {
  return std::abs(Cross(other)) <= tolerance * Norm() * other.Norm();
}

bool VYRMathVector2D::IsOrthogonal(const VYRMathVector2D& other, double tolerance) const {
  return std::abs(Dot(other)) <= tolerance * Norm() * other.Norm();
}
