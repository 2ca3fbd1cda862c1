#pragma once

#include <cmath>

#include "host/math/VYRMathConstants.h"

// A displacement in space.
struct VYRMathVector {
  double x = 0;
  double y = 0;
  double z = 0;

  constexpr VYRMathVector() = default;
  constexpr VYRMathVector(double first, double second, double third) : x(first), y(second), z(third) {}

  constexpr double Dot(const VYRMathVector& other) const { return x * other.x + y * other.y + z * other.z; }
  constexpr VYRMathVector Cross(const VYRMathVector& other) const {
    return {y * other.z - z * other.y, z * other.x - x * other.z, x * other.y - y * other.x};
  }
  constexpr double SquareNorm() const { return Dot(*this); }
  double Norm() const { return std::sqrt(SquareNorm()); }
  bool IsFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }

  // A zero vector normalises to +x.
  VYRMathVector Normalized() const;
  void Normalize() { *this = Normalized(); }
  // Some unit vector at a right angle to this one: +x for +z, +y for +x.
  VYRMathVector AnyPerpendicular() const;

  // The angle to `other` in RADIANS, in [0, pi]; 0 when either vector is zero.
  double GetAngleTo(const VYRMathVector& other) const;
  // The same angle in DEGREES, negative when it turns clockwise about `reference`.
  double AngleTo(const VYRMathVector& other, const VYRMathVector& reference) const;

  // The tolerance is an angle in radians. Opposite vectors are parallel.
  bool IsParallel(const VYRMathVector& other, double tolerance = VYREpsilon) const;
  bool IsOrthogonal(const VYRMathVector& other, double tolerance = VYREpsilon) const;

  constexpr VYRMathVector operator-() const { return {-x, -y, -z}; }
  constexpr VYRMathVector operator+(const VYRMathVector& other) const {
    return {x + other.x, y + other.y, z + other.z};
  }
  constexpr VYRMathVector operator-(const VYRMathVector& other) const { return *this + -other; }
  constexpr VYRMathVector operator*(double factor) const { return {x * factor, y * factor, z * factor}; }
  constexpr VYRMathVector operator/(double divisor) const { return {x / divisor, y / divisor, z / divisor}; }
  constexpr VYRMathVector& operator+=(const VYRMathVector& other) { return *this = *this + other; }
  constexpr VYRMathVector& operator-=(const VYRMathVector& other) { return *this = *this - other; }
  constexpr VYRMathVector& operator*=(double factor) { return *this = *this * factor; }
  constexpr bool operator==(const VYRMathVector&) const = default;
};

constexpr VYRMathVector operator*(double factor, const VYRMathVector& vector) { return vector * factor; }

inline constexpr VYRMathVector VYRMathI{1, 0, 0};
inline constexpr VYRMathVector VYRMathJ{0, 1, 0};
inline constexpr VYRMathVector VYRMathK{0, 0, 1};
