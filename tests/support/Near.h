// Compares and prints points and vectors:  EXPECT_THAT(box.GetHigh(), IsNear3D(100, 60, 20));
#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "host/math/VYRMathPoint.h"
#include "host/math/VYRMathPoint2D.h"

// An absolute distance in the units of the coordinates, which does not grow with their size.
inline constexpr double kNearTolerance = 1e-9;

// GoogleTest finds these overloads by the type of the argument when it prints a failed
// expectation.
inline void PrintTo(const VYRMathVector2D& value, std::ostream* out) {
  *out << '(' << value.x << ", " << value.y << ')';
}
inline void PrintTo(const VYRMathPoint2D& value, std::ostream* out) { PrintTo(value.AsVector(), out); }
inline void PrintTo(const VYRMathVector& value, std::ostream* out) {
  *out << '(' << value.x << ", " << value.y << ", " << value.z << ')';
}
inline void PrintTo(const VYRMathPoint& value, std::ostream* out) { PrintTo(value.AsVector(), out); }

// The distance is bounded, not each coordinate: 8e-10 off in both x and y makes about 1.13e-9 and
// fails.
MATCHER_P2(IsNear, x, y, "") { return std::hypot(arg.x - x, arg.y - y) <= kNearTolerance; }
MATCHER_P3(IsNear3D, x, y, z, "") { return std::hypot(arg.x - x, arg.y - y, arg.z - z) <= kNearTolerance; }
