/*
 * Gives the plane a position type apart from its vector type, so that differences of points are
 * vectors and only vectors shift points. Distances, also those to a segment, are worked out on
 * these difference vectors.
 */
#pragma once

#include "host/math/VYRMathVector2D.h"

// A position in the plane.
struct VYRMathPoint2D {
  double x = 0;
  double y = 0;

  constexpr VYRMathPoint2D() = default;
  constexpr VYRMathPoint2D(double first, double second) : x(first), y(second) {}

  // The displacement from the origin.
  constexpr VYRMathVector2D AsVector() const { return {x, y}; }
  double DistanceTo(const VYRMathPoint2D& other) const { return (other - *this).Norm(); }
  constexpr double SquareDistanceTo(const VYRMathPoint2D& other) const { return (other - *this).SquareNorm(); }
  double DistanceToSegment(const VYRMathPoint2D& start, const VYRMathPoint2D& end) const {
    const VYRMathVector2D along = end - start;
    // The projection onto the segment times its length, which avoids a division: it runs from 0 at
    // start to the squared length at end.
    const double reach = along.Dot(*this - start);
    // Also catches a segment of zero length, whose reach is 0, before the division by its norm
    // below.
    if (reach <= 0) return DistanceTo(start);
    if (reach >= along.SquareNorm()) return DistanceTo(end);
    // The parallelogram's area over its base: from (1,3) to the segment (0,0)-(4,0) it is 12 / 4 =
    // 3.
    return std::abs(along.Cross(*this - start)) / along.Norm();
  }
  bool IsFinite() const { return AsVector().IsFinite(); }

  constexpr VYRMathVector2D operator-(const VYRMathPoint2D& other) const { return {x - other.x, y - other.y}; }
  constexpr VYRMathPoint2D operator+(const VYRMathVector2D& shift) const { return {x + shift.x, y + shift.y}; }
  constexpr VYRMathPoint2D operator-(const VYRMathVector2D& shift) const { return {x - shift.x, y - shift.y}; }
  constexpr VYRMathPoint2D& operator+=(const VYRMathVector2D& shift) { return *this = *this + shift; }
  constexpr VYRMathPoint2D& operator-=(const VYRMathVector2D& shift) { return *this = *this - shift; }
  constexpr bool operator==(const VYRMathPoint2D&) const = default;
};

constexpr VYRMathPoint2D VYRMidpoint(const VYRMathPoint2D& first, const VYRMathPoint2D& second) {
  return {(first.x + second.x) / 2, (first.y + second.y) / 2};
}

inline constexpr VYRMathPoint2D VYRMathO2D;
