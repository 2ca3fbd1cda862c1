#include "host/solid/geometry/MeridianCrossings.h"

#include <algorithm>

namespace {

// Coefficients, the constant one first.
using Polynomial = std::vector<double>;
using Roots = std::vector<double>;

constexpr int kBisections = 64;

double Evaluate(const Polynomial& polynomial, double x) {
  double value = 0;
  for (auto term = polynomial.rbegin(); term != polynomial.rend(); ++term) value = value * x + *term;
  return value;
}

// In the form that stays accurate as the square term vanishes.
Roots SolveQuadratic(double square, double linear, double constant) {
  const double discriminant = linear * linear - 4 * square * constant;
  if (!(discriminant > 0)) return {};
  const double pivot = -(linear + std::copysign(std::sqrt(discriminant), linear)) / 2;
  if (square == 0) return {constant / pivot};
  return {std::min(constant / pivot, pivot / square), std::max(constant / pivot, pivot / square)};
}

double Bisect(const Polynomial& polynomial, double low, double high) {
  const bool rises = Evaluate(polynomial, low) < 0;
  for (int step = 0; step < kBisections; ++step) {
    const double middle = (low + high) / 2;
    ((Evaluate(polynomial, middle) < 0) == rises ? low : high) = middle;
  }
  return (low + high) / 2;
}

// The sign changes within [-reach, reach]. Between two roots of the derivative there is at most one.
Roots Solve(const Polynomial& polynomial, double reach) {
  if (polynomial.size() == 3) return SolveQuadratic(polynomial[2], polynomial[1], polynomial[0]);
  Polynomial derivative;
  for (std::size_t power = 1; power < polynomial.size(); ++power) {
    derivative.push_back(static_cast<double>(power) * polynomial[power]);
  }
  Roots stops = Solve(derivative, reach);
  stops.push_back(reach);

  Roots roots;
  double low = -reach;
  for (const double stop : stops) {
    const double high = std::clamp(stop, -reach, reach);
    if ((Evaluate(polynomial, low) < 0) != (Evaluate(polynomial, high) < 0))
      roots.push_back(Bisect(polynomial, low, high));
    low = high;
  }
  return roots;
}

VYRMathVector2D Radial(const VYRMathVector& vector) { return {vector.x, vector.y}; }

VYRMathPoint2D InMeridianPlane(const VYRMathPoint& point) { return {Radial(point.AsVector()).Norm(), point.z}; }

// With the whole double cone, cylinder or plane that a straight meridian sweeps.
Roots CrossStraight(const VYRMathPoint2D& through, const VYRMathVector2D& slope, const VYRMathLine& line) {
  const VYRMathVector origin = line.GetOrigin().AsVector();
  const VYRMathVector& direction = line.GetDirection();
  if (std::abs(slope.y) <= VYREpsilon) {
    if (std::abs(direction.z) <= kParallelSine) return {};
    return {(through.y - origin.z) / direction.z};
  }
  // The line's radius must equal the meridian's at the same height, which is radius + growth * t.
  const double radius = through.x + (origin.z - through.y) * slope.x / slope.y;
  const double growth = direction.z * slope.x / slope.y;
  return SolveQuadratic(Radial(direction).SquareNorm() - growth * growth,
                        2 * (Radial(origin).Dot(Radial(direction)) - radius * growth),
                        Radial(origin).SquareNorm() - radius * radius);
}

// With the whole sphere or torus that a circle sweeps.
Roots CrossRound(const VYRCircleShape2D& circle, const VYRMathLine& line) {
  // Measuring from the point nearest to the centre keeps the coefficients small and drops the cubic term.
  const VYRMathPoint center(0, 0, circle.center.y);
  const double shift = line.Project(center);
  const VYRMathVector origin = line.EvalPoint(shift) - center;
  const VYRMathVector2D across = Radial(line.GetDirection());
  const double major = circle.center.x;
  const double power = origin.SquareNorm() + major * major - circle.radius * circle.radius;
  const double reach = std::abs(major) + circle.radius;
  if (!(origin.Norm() <= reach)) return {};

  const double weight = 4 * major * major;
  Roots roots = major == 0
                    ? SolveQuadratic(1, 0, power)
                    : Solve({power * power - weight * Radial(origin).SquareNorm(),
                             -2 * weight * Radial(origin).Dot(across), 2 * power - weight * across.SquareNorm(), 0, 1},
                            2 * reach);
  for (double& root : roots) root += shift;
  return roots;
}

}  // namespace

std::vector<double> FindMeridianCrossings(const VYRCurve2D& meridian, const VYRMathLine& line) {
  Roots roots;
  if (const auto* straight = meridian.As<VYRLineShape2D>())
    roots = CrossStraight(straight->origin, straight->direction, line);
  if (const auto* circle = meridian.As<VYRCircleShape2D>()) roots = CrossRound(*circle, line);
  std::erase_if(
      roots, [&](double root) { return !(meridian.DistanceTo(InMeridianPlane(line.EvalPoint(root))) <= VYREpsilon); });
  return roots;
}
