// The numbers and the angle arithmetic that all geometry shares.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

inline constexpr double VYRPI = std::numbers::pi;
inline constexpr double VYR2PI = 2 * VYRPI;
inline constexpr double VYRPIBY2 = VYRPI / 2;
inline constexpr double VYRDegreeToRadian = VYRPI / 180;
inline constexpr double VYRRadianToDegree = 180 / VYRPI;
inline constexpr double VYRMathInfinite = std::numeric_limits<double>::infinity();

// The smallest length that is told from zero.
inline constexpr double VYREpsilon = 1e-6;
// The smallest value of a computed function that is told from zero.
inline constexpr double VYRFunctionEpsg = 1e-6;
// Two unit vectors are parallel when the sine of their angle is no larger than this.
inline constexpr double kParallelSine = 1e-12;

template <class Reals>
bool VYRAreFinite(const Reals& reals) {
  return std::all_of(reals.begin(), reals.end(), [](double real) { return std::isfinite(real); });
}

// Dividing first keeps the multiples of a right angle exact.
constexpr double VYRToRadians(double degrees) { return degrees / 180 * VYRPI; }
constexpr double VYRToDegrees(double radians) { return radians / VYRPI * 180; }

// The same direction as an angle in [from, from + 2 pi).
inline double VYRNormalizeAngle(double radians, double from = 0) {
  double offset = std::fmod(radians - from, VYR2PI);
  if (offset < 0) offset += VYR2PI;
  return offset >= VYR2PI ? from : from + offset;
}
