// Boxes, lengths, nearest points and discretisation. Each works on the smooth spans between a curve's breaks.

#include <array>
#include <cmath>

#include "host/sketch/geometry/VYRCurve2D.h"

namespace {

// Bounds on the work, so that absurd parameters or tolerances cannot hang a caller.
constexpr int kMostPeriods = 64;
// Kept as a double so that ChordCount can compare before it converts to int.
constexpr double kMostChordsPerSpan = 16384.0;
// The recursion doubles its calls at each level, so one span costs at most 2^12 = 4096 calls at
// the deepest one.
constexpr int kDeepestLengthSplit = 12;
// Sixty halvings shrink a bracket by more than the 53 significant bits of a double. The same
// number also limits the doublings in ParameterAtDistance.
constexpr int kBisections = 60;

constexpr int kNearestSamplesPerSpan = 12;
constexpr double kLengthPrecision = 1e-13;
// A break this near to an end of the range is that end.
constexpr double kSameParameter = 1e-11;

// Appends the parameters that lie strictly inside the range, with their repeats on a periodic curve. `parameters`
// ascend within one period.
void AppendInside(std::span<const double> parameters, std::optional<double> period, VYRParameterRange range,
                  std::vector<double>& inside) {
  // Breaks adds the ends itself, so a parameter that coincides with one is left out here to avoid
  // a span of almost no width.
  const VYRParameterRange inner{range.start + kSameParameter, range.end - kSameParameter};
  // The repeats start with the period that holds the start of the range. For the quarters in 3 pi
  // / 2 to 5 pi / 2, the first pass finds nothing beyond the start and the second adds 2 pi alone.
  const double firstPeriod = period ? std::floor(range.start / *period) : 0.0;
  for (int repeat = 0; repeat < (period ? kMostPeriods : 1); ++repeat) {
    const double shift = period ? (firstPeriod + repeat) * *period : 0.0;
    if (period && !(shift < range.end)) return;
    auto next = std::upper_bound(parameters.begin(), parameters.end(), inner.start - shift);
    for (; next != parameters.end() && *next + shift < inner.end; ++next) inside.push_back(*next + shift);
  }
}

// Appends the roots of constant + linear * t + quadratic * t * t.
void AppendRoots(double constant, double linear, double quadratic, std::vector<double>& roots) {
  const double discriminant = linear * linear - 4.0 * quadratic * constant;
  if (discriminant < 0.0) return;
  // Giving the root the sign of `linear` avoids subtracting nearly equal numbers; the other root
  // follows from the product of the two. For 2 - 3t + t * t, stable is 2 and the roots are 1 and
  // 2. With no quadratic term, the first division alone solves the linear equation.
  const double stable = -0.5 * (linear + std::copysign(std::sqrt(discriminant), linear));
  if (stable != 0.0) roots.push_back(constant / stable);
  if (quadratic != 0.0) roots.push_back(stable / quadratic);
}

// The offsets from the middle of a smooth span at which the tangent is horizontal or vertical.
std::vector<double> ExtremeOffsets(const VYRCurve2D& curve, double middle) {
  // Expanding around the middle gives the derivative exactly, since a piece is cubic. For conics
  // the roots repeat every half turn, and folding them to the one nearest the middle is enough
  // because a span between quarters reaches only pi / 4 to either side.
  const VYRCurveJet2D jet = curve.JetAt(middle);
  if (curve.IsConic()) {
    // The derivative at an offset t is first * cos(t) + second * sin(t).
    const auto root = [](double first, double second) { return std::remainder(std::atan2(-first, second), VYRPI); };
    return {root(jet.first.x, jet.second.x), root(jet.first.y, jet.second.y)};
  }
  std::vector<double> offsets;
  AppendRoots(jet.first.x, jet.second.x, 0.5 * jet.third.x, offsets);
  AppendRoots(jet.first.y, jet.second.y, 0.5 * jet.third.y, offsets);
  return offsets;
}

bool IsStraight(const VYRCurve2D& curve) {
  return curve.Kind() == VYRCurveKind2D::kLine || curve.Kind() == VYRCurveKind2D::kPolyline;
}

// The length for each unit of the parameter, where that is the same all along the curve.
std::optional<double> ConstantSpeed(const VYRCurve2D& curve) {
  // The derivative of a circle has the length of its radius, while lines and polylines are
  // parametrised by length. Ellipses and splines have no constant speed and must be integrated.
  if (const auto* circle = curve.As<VYRCircleShape2D>()) return circle->radius;
  return IsStraight(curve) ? std::optional(1.0) : std::nullopt;
}

// Five-point Gauss quadrature of the speed over one span. The nodes lie in [-1, 1] and the weights
// add up to 2, hence the scaling by half the width. It relies on a smooth integrand, so a span
// must not cross a break.
double GaussLength(const VYRCurve2D& curve, VYRParameterRange span) {
  struct Node {
    double offset;
    double weight;
  };
  constexpr std::array<Node, 5> kNodes{{{-0.9061798459386640, 0.2369268850561891},
                                        {-0.5384693101056831, 0.4786286704993665},
                                        {0.0, 0.5688888888888889},
                                        {0.5384693101056831, 0.4786286704993665},
                                        {0.9061798459386640, 0.2369268850561891}}};
  const double half = 0.5 * span.Width();
  double sum = 0.0;
  for (const Node& node : kNodes) sum += node.weight * curve.JetAt(span.Middle() + half * node.offset).first.Norm();
  return sum * half;
}

// `estimate` must be the GaussLength of the same span. It is compared with the sum of both halves,
// and each half passes its own length down, so nothing is integrated twice.
double RefinedLength(const VYRCurve2D& curve, VYRParameterRange span, double estimate, int depth) {
  const VYRParameterRange lower{span.start, span.Middle()};
  const VYRParameterRange upper{span.Middle(), span.end};
  const double lowerLength = GaussLength(curve, lower);
  const double upperLength = GaussLength(curve, upper);
  // Strictly greater, so that a span of zero length stops at once.
  const bool isImproving = std::abs(lowerLength + upperLength - estimate) > kLengthPrecision * estimate;
  if (!isImproving || depth == kDeepestLengthSplit) return lowerLength + upperLength;
  return RefinedLength(curve, lower, lowerLength, depth + 1) + RefinedLength(curve, upper, upperLength, depth + 1);
}

// Where `isPast` turns from false to true.
template <class Predicate>
double Bisect(VYRParameterRange bracket, const Predicate& isPast) {
  // The predicate must change only once within the bracket. If it is false throughout, the result
  // approaches the end; if it is true throughout, the start.
  for (int step = 0; step < kBisections; ++step) {
    const double middle = bracket.Middle();
    (isPast(middle) ? bracket.end : bracket.start) = middle;
  }
  return bracket.Middle();
}

// Appends the parameters of a smooth span at which the distance to the point may be least, apart from its ends.
void AppendFeet(const VYRCurve2D& curve, VYRParameterRange span, const VYRMathPoint2D& point,
                std::vector<double>& feet) {
  if (IsStraight(curve)) {
    const VYRCurveJet2D middle = curve.JetAt(span.Middle());
    // The derivative has unit length here, so the dot product is directly a step of the parameter.
    // Clamping keeps the foot on this piece and not on its extension.
    feet.push_back(span.Clamp(span.Middle() + (point - middle.point).Dot(middle.first)));
    return;
  }
  // The sign is that of the derivative of the squared distance. A change from approaching to
  // leaving is a local minimum; the opposite change is a maximum and is skipped.
  const auto isLeaving = [&](double parameter) {
    const VYRCurveJet2D jet = curve.JetAt(parameter);
    return (jet.point - point).Dot(jet.first) > 0.0;
  };
  double previous = span.start;
  bool wasLeaving = isLeaving(previous);
  for (int sample = 1; sample <= kNearestSamplesPerSpan; ++sample) {
    const double next = std::lerp(span.start, span.end, static_cast<double>(sample) / kNearestSamplesPerSpan);
    const bool leaves = isLeaving(next);
    if (leaves && !wasLeaving) feet.push_back(Bisect({previous, next}, isLeaving));
    previous = next;
    wasLeaving = leaves;
  }
}

double SearchNearest(const VYRCurve2D& curve, VYRParameterRange range, const VYRMathPoint2D& point) {
  const std::vector<double> breaks = curve.Breaks(range);
  std::vector<double> candidates;
  for (std::size_t index = 1; index < breaks.size(); ++index) {
    AppendFeet(curve, {breaks[index - 1], breaks[index]}, point, candidates);
  }
  // The ends of the range and the corners of a polyline can be nearest without being a foot, so
  // the breaks compete as well.
  candidates.insert(candidates.end(), breaks.begin(), breaks.end());

  double nearest = range.start;
  double least = curve.PointAt(nearest).DistanceTo(point);
  for (const double candidate : candidates) {
    const double distance = curve.PointAt(candidate).DistanceTo(point);
    // A tie keeps the earlier candidate, so the start of the range wins over an equally near end
    // of a closed curve.
    if (distance < least) {
      least = distance;
      nearest = candidate;
    }
  }
  return nearest;
}

// A chord over a parameter step h strays by at most h * h / 8 times the largest second derivative.
int ChordCount(const VYRCurve2D& curve, VYRParameterRange span, double sag) {
  // The second derivative of a cubic piece is linear, so its length peaks at an end of the span;
  // on a circle it is the radius everywhere. An ellipse can peak in between, so its larger radius
  // serves as the bound.
  double bend = std::max(curve.JetAt(span.start).second.Norm(), curve.JetAt(span.end).second.Norm());
  if (const auto* ellipse = curve.As<VYREllipseShape2D>()) {
    bend = ellipse->majorAxis.Norm() * std::max(1.0, ellipse->ratio);
  }
  // Returning early also keeps a zero sag from turning an unbent piece into the maximum count,
  // through zero divided by zero.
  if (bend == 0.0) return 1;
  // Solves h * h / 8 * bend = sag for the step h and divides the width by it. A quarter of a unit
  // circle with a sag of 0.01 needs 1.571 * 3.536 = 5.55, hence 6 chords.
  const double needed = std::ceil(span.Width() * std::sqrt(bend / (8.0 * sag)));
  // A zero sag makes `needed` infinite, and converting that to int would be undefined, so the
  // limit is chosen while the value is still a double.
  return static_cast<int>(needed < kMostChordsPerSpan ? std::max(needed, 1.0) : kMostChordsPerSpan);
}

}  // namespace

std::vector<double> VYRCurve2D::Breaks(VYRParameterRange range) const {
  // 2 pi is missing because it is the 0 of the next period and would otherwise be added twice.
  constexpr std::array kQuarters{0.0, VYRPIBY2, VYRPI, 1.5 * VYRPI};
  std::vector<double> breaks{range.start};
  if (IsConic()) {
    AppendInside(kQuarters, VYR2PI, range, breaks);
  } else if (const auto* pieces = As<VYRPiecewiseShape2D>()) {
    // A closed shape has one knot more than points, that of the return to the first; cutting it
    // off avoids the same repeat.
    AppendInside(pieces->Knots().first(pieces->Points().size()), Period(), range, breaks);
  }
  // Both ends are present even for an empty range, so callers can form at least one span.
  breaks.push_back(range.end);
  return breaks;
}

VYRMathBox2D VYRCurve2D::Box() const {
  VYRMathBox2D box(StartPoint(), EndPoint());
  if (Kind() == VYRCurveKind2D::kLine) return box;
  const std::vector<double> breaks = Breaks(range_);
  for (std::size_t index = 1; index < breaks.size(); ++index) {
    const VYRParameterRange span{breaks[index - 1], breaks[index]};
    box.AddInside(PointAt(span.end));
    // The extremes of a circle are its quarters.
    if (ConstantSpeed(*this)) continue;
    for (const double offset : ExtremeOffsets(*this, span.Middle())) {
      // The roots belong to the extended cubic or the whole conic, so those outside the span are
      // not points of this piece.
      if (span.Contains(span.Middle() + offset)) box.AddInside(PointAt(span.Middle() + offset));
    }
  }
  return box;
}

double VYRCurve2D::Length(double from, double to) const {
  if (const std::optional<double> speed = ConstantSpeed(*this)) return *speed * (to - from);
  // Breaks needs an ascending range, so a backward length is measured forwards and negated.
  if (to < from) return -Length(to, from);
  const std::vector<double> breaks = Breaks({from, to});
  double length = 0.0;
  for (std::size_t index = 1; index < breaks.size(); ++index) {
    const VYRParameterRange span{breaks[index - 1], breaks[index]};
    length += RefinedLength(*this, span, GaussLength(*this, span), 0);
  }
  return length;
}

double VYRCurve2D::ParameterAtDistance(double from, double distance) const {
  if (const std::optional<double> speed = ConstantSpeed(*this)) return *speed > 0.0 ? from + distance / *speed : from;
  // The negated comparison catches a NaN length as well as zero, before either is used as a
  // divisor.
  if (distance == 0.0 || !(Length() > 0.0)) return from;

  // The first guess assumes the average speed of the curve, then doubles until the length covers
  // the distance. For a negative distance reach is negative too, so the quotient of the two
  // lengths stays positive.
  double reach = distance * range_.Width() / Length();
  for (int doubling = 0; doubling < kBisections && Length(from, from + reach) / distance < 1.0; ++doubling)
    reach *= 2.0;
  const VYRParameterRange bracket{std::min(from, from + reach), std::max(from, from + reach)};
  // The signed length grows with the parameter on both sides of `from`, so the same comparison
  // serves both directions.
  return Bisect(bracket, [&](double parameter) { return Length(from, parameter) > distance; });
}

double VYRCurve2D::Project(const VYRMathPoint2D& point) const {
  if (const auto* line = As<VYRLineShape2D>()) return (point - line->origin).Dot(line->direction);
  if (const auto* circle = As<VYRCircleShape2D>()) {
    return VYRNormalizeAngle((point - circle->center).GetPolarAngle());
  }
  // The search covers a full turn regardless of the range and may answer 2 pi, which the reduction
  // turns into 0.
  if (IsConic()) return VYRReduceByPeriod(SearchNearest(*this, {0.0, VYR2PI}, point), VYR2PI);
  return SearchNearest(*this, range_, point);
}

double VYRCurve2D::NearestParameter(const VYRMathPoint2D& point) const {
  const bool hasOneFoot = Kind() == VYRCurveKind2D::kLine || Kind() == VYRCurveKind2D::kCircle;
  // On a line or circle the distance grows steadily away from the foot, so clamping to the nearer
  // end gives the nearest point. On an ellipse that need not hold, so the bounded piece itself is
  // searched.
  return hasOneFoot ? range_.Clamp(ShiftTowardsRange(Project(point))) : SearchNearest(*this, range_, point);
}

std::vector<double> VYRCurve2D::DiscretizeParameters(double from, double to, double sag) const {
  const std::vector<double> breaks = Breaks({std::min(from, to), std::max(from, to)});
  // Straight curves with no vertex in between need no chords, and the two parameters keep the
  // order of the caller.
  if (breaks.size() == 2 && IsStraight(*this)) return {from, to};

  // A lone chord would make a curved piece look straight, and leave a thin lens without area.
  const int fewestChords = breaks.size() == 2 ? 2 : 1;
  std::vector<double> parameters{breaks.front()};
  for (std::size_t index = 1; index < breaks.size(); ++index) {
    const VYRParameterRange span{breaks[index - 1], breaks[index]};
    const int chords = std::max(ChordCount(*this, span, sag), fewestChords);
    for (int chord = 1; chord <= chords; ++chord) {
      // Each span adds its end but not its start, which the previous one already added. The last
      // chord has the factor 1, for which lerp returns the end exactly, so vertices are hit
      // without rounding.
      parameters.push_back(std::lerp(span.start, span.end, static_cast<double>(chord) / chords));
    }
  }
  // The work was done in ascending order, so a backward request is turned around only here.
  if (to < from) std::reverse(parameters.begin(), parameters.end());
  return parameters;
}

std::vector<VYRMathPoint2D> VYRCurve2D::Discretize(double from, double to, double sag) const {
  std::vector<VYRMathPoint2D> points;
  for (const double parameter : DiscretizeParameters(from, to, sag)) points.push_back(PointAt(parameter));
  return points;
}
