/*
 * Finds where two curves cross or touch and returns the parameter pairs. Lines and circles are met
 * by closed formulas; every other pairing is cut into spans, pairs of spans too far apart are
 * dropped, and Newton's method runs on those left. Both ways end in Add, which keeps a pair only
 * if it fits the ranges of both curves. Nothing removes duplicates on the way.
 */
#include "host/sketch/operators/CarrierMeetings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace contacts {
namespace {

constexpr int kNewtonSteps = 24;
// Bounds the subdivision where the tolerance is lost in the size of the coordinates.
constexpr int kDeepestSplit = 28;
// Newton's method starts from spans whose chords stray by no more than this share of the tolerance.
constexpr double kLeafSag = 0.125;

// A stretch of a curve, which lies within `sag` of its chord.
struct Span {
  Span(const VYRCurve2D& curve, VYRParameterRange parameters) : range(parameters) {
    const VYRCurveJet2D startJet = curve.JetAt(range.start);
    const VYRCurveJet2D endJet = curve.JetAt(range.end);
    // Between two breaks the second derivative peaks at an end.
    const double bend = std::max(startJet.second.Norm(), endJet.second.Norm());
    start = startJet.point;
    end = endJet.point;
    // The bound on the distance between a curve and its chord: greatest second derivative times
    // width squared, over 8. With 8 and a width of 0.5 it is 0.25; half the width gives a quarter
    // of that, so few halvings are needed.
    sag = bend * range.Width() * range.Width() / 8;
  }

  std::array<Span, 2> Halves(const VYRCurve2D& curve) const {
    return {Span(curve, {range.start, range.Middle()}), Span(curve, {range.Middle(), range.end})};
  }
  // Strict, so a chord that merely touches does not count; the end distances then give 0 anyway.
  bool Separates(const Span& other) const {
    return (end - start).Cross(other.start - start) * (end - start).Cross(other.end - start) < 0;
  }
  double ChordDistanceTo(const Span& other) const {
    if (Separates(other) && other.Separates(*this)) return 0;
    // Segments that do not cross are nearest at an end of one of them, hence the four distances.
    return std::min({start.DistanceToSegment(other.start, other.end), end.DistanceToSegment(other.start, other.end),
                     other.start.DistanceToSegment(start, end), other.end.DistanceToSegment(start, end)});
  }

  VYRParameterRange range;
  VYRMathPoint2D start;
  VYRMathPoint2D end;
  double sag;
};

std::vector<Span> SmoothSpans(const VYRCurve2D& curve) {
  const std::vector<double> breaks = curve.Breaks(curve.Range());
  std::vector<Span> spans;
  // Spans run from break to break, because the sag bound fails across a jump in the derivatives.
  for (size_t i = 1; i < breaks.size(); ++i) spans.emplace_back(curve, VYRParameterRange{breaks[i - 1], breaks[i]});
  return spans;
}

// Two equations in the two parameters: their values, and their derivatives by each parameter.
struct Equations {
  VYRMathVector2D value;
  VYRMathVector2D byFirst;
  VYRMathVector2D bySecond;
};

// The determinant of this system is the cross product of the tangents, negated. It vanishes where
// the curves touch, which is why FacingPoints is solved as well.
Equations SamePoint(const VYRCurveJet2D& a, const VYRCurveJet2D& b) { return {a.point - b.point, a.first, -b.first}; }

// The tangents are parallel, and the gap is square to them.
Equations FacingPoints(const VYRCurveJet2D& a, const VYRCurveJet2D& b) {
  const VYRMathVector2D gap = a.point - b.point;
  // Each row after the values is the derivative of both equations by one parameter. With no gap,
  // the determinant depends on the difference in curvature, so an ordinary touch is still a simple
  // root.
  return {{a.first.Cross(b.first), gap.Dot(b.first)},
          {a.second.Cross(b.first), a.first.Dot(b.first)},
          {a.first.Cross(b.second), gap.Dot(b.second) - b.first.SquareNorm()}};
}

class MeetingFinder {
 public:
  MeetingFinder(const VYRCurve2D& first, const VYRCurve2D& second, double tolerance)
      : first_(first), second_(second), tolerance_(tolerance) {}

  std::vector<Meeting> Run() && {
    const auto* firstLine = first_.As<VYRLineShape2D>();
    const auto* secondLine = second_.As<VYRLineShape2D>();
    const auto* firstCircle = first_.As<VYRCircleShape2D>();
    const auto* secondCircle = second_.As<VYRCircleShape2D>();
    if (firstLine && secondLine) {
      Meet(*firstLine, *secondLine);
    } else if (firstCircle && secondCircle) {
      Meet(*firstCircle, *secondCircle);
    } else if (firstLine && secondCircle) {
      Meet(*firstLine, *secondCircle);
    } else if (firstCircle && secondLine) {
      // The swap is harmless: this overload adds points through AddNear, which projects them on
      // first_ and second_ whatever the order of the arguments.
      Meet(*secondLine, *firstCircle);
    } else {
      MeetBySubdivision();
    }
    return std::move(meetings_);
  }

 private:
  void Meet(const VYRLineShape2D& a, const VYRLineShape2D& b) {
    const double sine = a.direction.Cross(b.direction);
    if (std::abs(sine) <= kParallelSine) return;
    const VYRMathVector2D between = b.origin - a.origin;
    // Goes to Add as parameters, so here the order of the lines matters. For a line from (0, 0)
    // along (1, 0) and one from (3, -2) along (0, 1), the sine is 1 and the parameters are 3 and
    // 2, both at (3, 0).
    Add({between.Cross(b.direction) / sine, between.Cross(a.direction) / sine}, /*isTangency=*/false);
  }

  void Meet(const VYRLineShape2D& line, const VYRCircleShape2D& circle) {
    const VYRMathVector2D normal = line.direction.Perpendicular();
    const double offset = (line.origin - circle.center).Dot(normal);
    const VYRMathPoint2D foot = circle.center + normal * offset;
    // A near touch is taken from either side of the circle. From inside, the two crossings are
    // added as well.
    if (std::abs(std::abs(offset) - circle.radius) < tolerance_) AddNear(foot, /*isTangency=*/true);
    AddChordEnds(foot, line.direction, circle.radius, offset);
  }

  void Meet(const VYRCircleShape2D& a, const VYRCircleShape2D& b) {
    const double distance = a.center.DistanceTo(b.center);
    // Concentric circles have no line of centres to divide by; the negated test also stops NaN.
    if (!(distance > 0)) return;
    const VYRMathVector2D towards = (b.center - a.center) / distance;
    // Tries both points of the first circle on the line of centres. With radii 5 and 2 and centres
    // 3 apart, a reach of 5 leaves |3 - 5| = 2, the second radius: a touch from inside. Centres 7
    // apart give a touch from outside.
    for (const double reach : {a.radius, -a.radius}) {
      const bool isNear = std::abs(std::abs(distance - reach) - b.radius) < tolerance_;
      if (isNear) AddNear(a.center + towards * reach, /*isTangency=*/true);
    }
    // Distance from the first centre to the common chord. Radii 4 and 3 with centres 5 apart give
    // (5 + 7 / 5) / 2 = 3.2, and AddChordEnds then goes sqrt(0.8 * 7.2) = 2.4 to each side.
    // Differences of squares are written as products to lose fewer digits.
    const double offset = (distance + (a.radius - b.radius) * (a.radius + b.radius) / distance) / 2;
    AddChordEnds(a.center + towards * offset, towards.Perpendicular(), a.radius, offset);
  }

  // The crossings at both ends of the chord that lies `offset` from the centre of a circle.
  void AddChordEnds(const VYRMathPoint2D& middle, const VYRMathVector2D& along, double radius, double offset) {
    if (!(std::abs(offset) < radius)) return;
    const VYRMathVector2D half = along * std::sqrt((radius - offset) * (radius + offset));
    AddNear(middle - half, /*isTangency=*/false);
    AddNear(middle + half, /*isTangency=*/false);
  }

  void MeetBySubdivision() {
    const std::vector<Span> secondSpans = SmoothSpans(second_);
    for (const Span& a : SmoothSpans(first_)) {
      for (const Span& b : secondSpans) Subdivide(a, b, 0);
    }
  }

  void Subdivide(const Span& a, const Span& b, int depth) {
    // Each curve strays from its chord by at most its sag, so chords farther apart than this leave
    // no place within the tolerance.
    if (!(a.ChordDistanceTo(b) < tolerance_ + a.sag + b.sag)) return;
    if (std::max(a.sag, b.sag) <= kLeafSag * tolerance_ || depth == kDeepestSplit) {
      // A leaf does not show whether its curves cross or touch, so both systems are tried.
      // Neighbouring leaves may reach the same root.
      Solve(SamePoint, a, b, /*isTangency=*/false);
      Solve(FacingPoints, a, b, /*isTangency=*/true);
    } else if (a.sag > b.sag) {
      for (const Span& half : a.Halves(first_)) Subdivide(half, b, depth + 1);
    } else {
      for (const Span& half : b.Halves(second_)) Subdivide(a, half, depth + 1);
    }
  }

  // Newton's method. Where it wanders off or finds no root, the gap that is left rules the result out.
  template <class System>
  void Solve(System system, const Span& a, const Span& b, bool isTangency) {
    VYRParameterPair at{a.range.Middle(), b.range.Middle()};
    for (int step = 0; step < kNewtonSteps; ++step) {
      const Equations equations = system(first_.JetAt(at.onFirst), second_.JetAt(at.onSecond));
      const double determinant = equations.byFirst.Cross(equations.bySecond);
      // Cramer's rule for the two parameter steps. A determinant of zero makes them infinite or
      // NaN, which ends the loop with the last finite pair.
      const double firstStep = equations.value.Cross(equations.bySecond) / determinant;
      const double secondStep = equations.byFirst.Cross(equations.value) / determinant;
      if (!std::isfinite(firstStep + secondStep)) break;
      at = {at.onFirst - firstStep, at.onSecond - secondStep};
    }
    // The root may lie outside the two spans; only the gap here and the ranges in Add decide. A
    // NaN gap fails the comparison too.
    const double gap = first_.PointAt(at.onFirst).DistanceTo(second_.PointAt(at.onSecond));
    if (gap < tolerance_) Add(at, isTangency);
  }

  void AddNear(const VYRMathPoint2D& point, bool isTangency) {
    Add({first_.Project(point), second_.Project(point)}, isTangency);
  }

  void Add(VYRParameterPair at, bool isTangency) {
    const std::optional<double> onFirst = WithinRange(first_, at.onFirst);
    const std::optional<double> onSecond = WithinRange(second_, at.onSecond);
    if (onFirst && onSecond) meetings_.push_back({{*onFirst, *onSecond}, isTangency});
  }

  // What rounding pushes past the end of an open curve is found as a contact of that end.
  static std::optional<double> WithinRange(const VYRCurve2D& curve, double parameter) {
    const double shifted = curve.ShiftTowardsRange(parameter);
    // A closed curve has no end to overshoot, so its parameter is clamped instead of refused.
    if (curve.IsClosed() || curve.Range().Contains(shifted)) return curve.Range().Clamp(shifted);
    return std::nullopt;
  }

  // References, so both curves must outlive the finder. Run is called on a temporary and moves the
  // meetings out.
  const VYRCurve2D& first_;
  const VYRCurve2D& second_;
  double tolerance_;
  std::vector<Meeting> meetings_;
};

}  // namespace

std::vector<Meeting> FindMeetings(const VYRCurve2D& first, const VYRCurve2D& second, double tolerance) {
  return MeetingFinder(first, second, tolerance).Run();
}

}  // namespace contacts
