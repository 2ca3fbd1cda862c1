/*
 * Finds the roots of quadratics in closed form and those of quartics by bisection. The quartic
 * works upwards: the zeros of its second derivative split the derivative into monotone intervals,
 * whose roots in turn split the quartic itself.
 */
#include "host/projection/hlr/Roots.h"

#include <algorithm>
#include <cmath>

namespace hlr {
namespace {

constexpr int kBisections = 48;

// A function is monotone between its ascending turning points, so each such interval holds one root at most.
template <class Function>
Roots RootsBetween(const Roots& turningPoints, double bound, Function function) {
  Roots roots;
  double from = -bound;
  const auto search = [&](double to) {
    double low = from;
    double high = to;
    from = to;
    const bool negativeAtLow = function(low) < 0;
    // Equal signs mean no crossing; a double root that only touches zero is left out here.
    if (negativeAtLow == (function(high) < 0)) return;
    for (int step = 0; step < kBisections; ++step) {
      const double middle = (low + high) / 2;
      ((function(middle) < 0) == negativeAtLow ? low : high) = middle;
    }
    roots.Add((low + high) / 2);
  };
  for (const double turningPoint : turningPoints) search(std::clamp(turningPoint, -bound, bound));
  search(bound);
  return roots;
}

}  // namespace

Roots SolveQuadratic(double a, double b, double c) {
  Roots roots;
  const double discriminant = b * b - 4 * a * c;
  if (discriminant <= 0) return roots;
  // This form subtracts no near values.
  const double half = -(b + std::copysign(std::sqrt(discriminant), b)) / 2;
  // Gives -c / b when a is 0. The divisor cannot vanish, as both terms in it share a sign.
  roots.Add(c / half);
  if (a != 0) roots.Add(half / a);
  return roots;
}

Roots SolveQuartic(double p, double q, double r, double bound) {
  Roots inflections;
  if (p < 0) {
    inflections.Add(-std::sqrt(-p / 6));
    inflections.Add(std::sqrt(-p / 6));
  }
  // At most three extremes come back, so there are at most four roots, the capacity of Roots.
  const Roots extremes = RootsBetween(inflections, bound, [=](double s) { return (4 * s * s + 2 * p) * s + q; });
  return RootsBetween(extremes, bound, [=](double s) { return ((s * s + p) * s + q) * s + r; });
}

}  // namespace hlr
