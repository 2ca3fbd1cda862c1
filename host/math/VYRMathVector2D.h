#pragma once

#include <cmath>

#include "host/math/VYRMathConstants.h"

// A displacement in the plane.
struct VYRMathVector2D {
  double x = 0;
  double y = 0;

  constexpr VYRMathVector2D() = default;
  constexpr VYRMathVector2D(double first, double second) : x(first), y(second) {}

  // The unit vector at an angle from +x. Degrees are exact at the multiples of 90.
  static VYRMathVector2D FromDegrees(double degrees);
  static VYRMathVector2D FromRadians(double radians) { return {std::cos(radians), std::sin(radians)}; }

  constexpr double Dot(const VYRMathVector2D& other) const { return x * other.x + y * other.y; }
  constexpr double Cross(const VYRMathVector2D& other) const { return x * other.y - y * other.x; }
  constexpr double SquareNorm() const { return Dot(*this); }
  double Norm() const { return std::sqrt(SquareNorm()); }
  bool IsFinite() const { return std::isfinite(x) && std::isfinite(y); }

  // A zero vector normalises to +x.
  VYRMathVector2D Normalized() const;
  void Normalize() { *this = Normalized(); }
  // Turned counter-clockwise by a right angle.
  constexpr VYRMathVector2D Perpendicular() const { return {-y, x}; }
  VYRMathVector2D Rotated(double radians) const;

  // The signed angle to `other` in RADIANS, in (-pi, pi]; 0 when either vector is zero.
  double GetAngleTo(const VYRMathVector2D& other) const;
  // The same angle in DEGREES.
  double AngleTo(const VYRMathVector2D& other) const { return VYRToDegrees(GetAngleTo(other)); }
  // The angle from +x in radians, in (-pi, pi].
  double GetPolarAngle() const { return VYRMathVector2D(1, 0).GetAngleTo(*this); }

  // The tolerance is an angle in radians. Opposite vectors are parallel.
  bool IsParallel(const VYRMathVector2D& other, double tolerance = VYREpsilon) const;
  bool IsOrthogonal(const VYRMathVector2D& other, double tolerance = VYREpsilon) const;

  constexpr VYRMathVector2D operator-() const { return {-x, -y}; }
  constexpr VYRMathVector2D operator+(const VYRMathVector2D& other) const { return {x + other.x, y + other.y}; }
  constexpr VYRMathVector2D operator-(const VYRMathVector2D& other) const { return {x - other.x, y - other.y}; }
  constexpr VYRMathVector2D operator*(double factor) const { return {x * factor, y * factor}; }
  constexpr VYRMathVector2D operator/(double divisor) const { return {x / divisor, y / divisor}; }
  constexpr VYRMathVector2D& operator+=(const VYRMathVector2D& other) { return *this = *this + other; }
  constexpr VYRMathVector2D& operator-=(const VYRMathVector2D& other) { return *this = *this - other; }
  constexpr VYRMathVector2D& operator*=(double factor) { return *this = *this * factor; }
  constexpr bool operator==(const VYRMathVector2D&) const = default;
};

constexpr VYRMathVector2D operator*(double factor, const VYRMathVector2D& vector) { return vector * factor; }

// A vector that is normalised when it is made.
struct VYRMathDirection2D : VYRMathVector2D {
  constexpr VYRMathDirection2D() : VYRMathVector2D(1, 0) {}
  VYRMathDirection2D(double first, double second) : VYRMathDirection2D(VYRMathVector2D(first, second)) {}
  explicit VYRMathDirection2D(const VYRMathVector2D& vector) : VYRMathVector2D(vector.Normalized()) {}
};

inline constexpr VYRMathVector2D VYRMathI2D{1, 0};
inline constexpr VYRMathVector2D VYRMathJ2D{0, 1};
