// The single-precision point and vector of the graphic representations.
#pragma once

#include "host/math/VYRMathPoint2D.h"

struct VYRMathVector2Df {
  float x = 0;
  float y = 0;

  constexpr VYRMathVector2Df() = default;
  constexpr VYRMathVector2Df(float first, float second) : x(first), y(second) {}
  constexpr explicit VYRMathVector2Df(const VYRMathVector2D& vector)
      : x(static_cast<float>(vector.x)), y(static_cast<float>(vector.y)) {}

  constexpr VYRMathVector2D ToDouble() const { return {x, y}; }
  constexpr float Dot(const VYRMathVector2Df& other) const { return x * other.x + y * other.y; }
  // Positive when the other vector lies counter-clockwise: (1,0) with (0,1) gives 1.
  constexpr float Cross(const VYRMathVector2Df& other) const { return x * other.y - y * other.x; }
  float Norm() const { return std::sqrt(Dot(*this)); }
  // Widening a float to double is exact, so the answer holds for the stored values.
  bool IsFinite() const { return ToDouble().IsFinite(); }
  // A zero vector normalises to +x.
  VYRMathVector2Df Normalized() const { return VYRMathVector2Df(ToDouble().Normalized()); }
  void Normalize() { *this = Normalized(); }
  // A quarter turn counter-clockwise that keeps the length: (1,0) becomes (0,1).
  constexpr VYRMathVector2Df Perpendicular() const { return {-y, x}; }
  // Signed and in RADIANS, unlike that of the double-precision vector.
  float AngleTo(const VYRMathVector2Df& other) const {
    // Found in double and rounded to float once, at the end.
    return static_cast<float>(ToDouble().GetAngleTo(other.ToDouble()));
  }

  constexpr VYRMathVector2Df operator-() const { return {-x, -y}; }
  constexpr VYRMathVector2Df operator+(const VYRMathVector2Df& other) const { return {x + other.x, y + other.y}; }
  constexpr VYRMathVector2Df operator-(const VYRMathVector2Df& other) const { return {x - other.x, y - other.y}; }
  constexpr VYRMathVector2Df operator*(float factor) const { return {x * factor, y * factor}; }
  // The divisor is not checked: (1,0) / 0 gives infinity and NaN, which IsFinite reports.
  constexpr VYRMathVector2Df operator/(float divisor) const { return {x / divisor, y / divisor}; }
  // Compares exactly, without a tolerance: 0 equals -0, and a NaN component makes a vector unequal
  // even to itself.
  constexpr bool operator==(const VYRMathVector2Df&) const = default;
};

constexpr VYRMathVector2Df operator*(float factor, const VYRMathVector2Df& vector) { return vector * factor; }

struct VYRMathPoint2Df {
  float x = 0;
  float y = 0;

  constexpr VYRMathPoint2Df() = default;
  constexpr VYRMathPoint2Df(float first, float second) : x(first), y(second) {}
  // Rounds to the nearest float: 16777217 becomes 16777216, so distinct points far from the origin
  // can coincide afterwards.
  constexpr explicit VYRMathPoint2Df(const VYRMathPoint2D& point)
      : x(static_cast<float>(point.x)), y(static_cast<float>(point.y)) {}

  // Does not bring back the digits that were lost when the point was narrowed.
  constexpr VYRMathPoint2D ToDouble() const { return {x, y}; }
  float DistanceTo(const VYRMathPoint2Df& other) const { return (other - *this).Norm(); }
  bool IsFinite() const { return ToDouble().IsFinite(); }

  constexpr VYRMathVector2Df operator-(const VYRMathPoint2Df& other) const { return {x - other.x, y - other.y}; }
  constexpr VYRMathPoint2Df operator+(const VYRMathVector2Df& shift) const { return {x + shift.x, y + shift.y}; }
  constexpr VYRMathPoint2Df operator-(const VYRMathVector2Df& shift) const { return {x - shift.x, y - shift.y}; }
  constexpr bool operator==(const VYRMathPoint2Df&) const = default;
};

inline constexpr VYRMathVector2Df VYRMathVectorX{1, 0};
