/*
 * Separates positions from displacements: subtracting two points gives a vector, and adding a
 * vector to a point gives a point. Distances are norms of such differences, and the compound
 * operators go through the plain ones.
 */
#pragma once

#include "host/math/VYRMathVector.h"

// A position in space.
struct VYRMathPoint {
  double x = 0;
  double y = 0;
  double z = 0;

  constexpr VYRMathPoint() = default;
  constexpr VYRMathPoint(double first, double second, double third) : x(first), y(second), z(third) {}

  // The displacement from the origin.
  constexpr VYRMathVector AsVector() const { return {x, y, z}; }
  double DistanceTo(const VYRMathPoint& other) const { return (other - *this).Norm(); }
  // Spares the square root; compare it with a squared limit, such as 25 for a distance of 5.
  constexpr double SquareDistanceTo(const VYRMathPoint& other) const { return (other - *this).SquareNorm(); }
  bool IsFinite() const { return AsVector().IsFinite(); }

  constexpr VYRMathVector operator-(const VYRMathPoint& other) const { return AsVector() - other.AsVector(); }
  constexpr VYRMathPoint operator+(const VYRMathVector& shift) const { return {x + shift.x, y + shift.y, z + shift.z}; }
  constexpr VYRMathPoint operator-(const VYRMathVector& shift) const { return *this + -shift; }
  constexpr VYRMathPoint& operator+=(const VYRMathVector& shift) { return *this = *this + shift; }
  constexpr VYRMathPoint& operator-=(const VYRMathVector& shift) { return *this = *this - shift; }
  constexpr bool operator==(const VYRMathPoint&) const = default;
};

constexpr VYRMathPoint VYRMidpoint(const VYRMathPoint& first, const VYRMathPoint& second) {
  // Opposite infinities add up to NaN, so a default empty box has no usable centre.
  return {(first.x + second.x) / 2, (first.y + second.y) / 2, (first.z + second.z) / 2};
}

// The origin, by the zero defaults of the coordinates.
inline constexpr VYRMathPoint VYRMathO;
