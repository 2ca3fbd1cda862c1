/*
 * Finds where two curves run along each other. HaveSameCarrier tells whether they lie on one
 * carrier; AppendSharedStretches cuts the first curve where either curve ends and keeps the pieces
 * that the second one covers. It only appends, so the stretches of several calls can be gathered
 * before JoinStretches sorts them, merges those that continue each other and settles parameters at
 * seams.
 */
#include "host/sketch/operators/SharedStretches.h"

#include <algorithm>
#include <cmath>

namespace contacts {
namespace {

bool LiesOnCarrier(const VYRCurve2D& curve, const VYRCurve2D& carrier, double tolerance) {
  const auto isOn = [&](double parameter) {
    const VYRMathPoint2D point = curve.PointAt(parameter);
    return carrier.PointAt(carrier.Project(point)).DistanceTo(point) < tolerance;
  };
  if (!isOn(curve.Range().start) || !isOn(curve.Range().end)) return false;
  // A straight line whose two ends are near another line is near it in between; a bent curve has
  // to be sampled.
  if (curve.Kind() == VYRCurveKind2D::kLine) return true;
  return std::ranges::all_of(curve.DiscretizeParameters(curve.Range().start, curve.Range().end, 4 * tolerance), isOn);
}

// Lines and conics project beyond their range by themselves.
VYRCurve2D WholeSpline(const VYRCurve2D& spline) {
  return spline.Trimmed(0, spline.As<VYRSplineShape2D>()->Knots().back());
}

bool IsShort(const VYRCurve2D& curve, double from, double to, double tolerance) {
  // Measured as length, since parameters differ in scale: an angle of 0.001 is a length of 1 on a
  // radius of 1000. Either order of the parameters will do.
  return std::abs(curve.Length(from, to)) <= tolerance;
}

// The ends of the first curve and, between them, the places where the second one ends.
std::vector<VYRParameterPair> StretchLimits(const VYRCurve2D& first, const VYRCurve2D& second, double tolerance) {
  std::vector<VYRParameterPair> limits;
  for (const double end : {first.Range().start, first.Range().end}) {
    // The foot may be far from this end; AppendSharedStretches tests the distance later.
    limits.push_back({end, second.NearestParameter(first.PointAt(end))});
  }
  if (second.IsClosed()) return limits;
  for (const double end : {second.Range().start, second.Range().end}) {
    const VYRMathPoint2D point = second.PointAt(end);
    const double foot = first.NearestParameter(point);
    // Strict, because the ends of the first curve are in the list already.
    const bool isInner = foot > first.Range().start && foot < first.Range().end;
    if (isInner && first.PointAt(foot).DistanceTo(point) < tolerance) limits.push_back({foot, end});
  }
  std::ranges::sort(limits, {}, &VYRParameterPair::onFirst);
  return limits;
}

// At the seam of a closed curve, a stretch sets out from the start of the range and arrives at its end.
void SettleOnSeam(const VYRCurve2D& curve, double tolerance, double& setOut, double& arrive) {
  if (!curve.IsClosed()) return;
  const auto [start, end] = curve.Range();
  for (double* parameter : {&setOut, &arrive}) {
    // Either end of the range names the seam, and projection may return the wrong one. A stretch
    // that sets out at 2 pi and arrives at 1 is made to set out at 0.
    if (IsShort(curve, start, *parameter, tolerance) || IsShort(curve, *parameter, end, tolerance)) {
      *parameter = parameter == &setOut ? start : end;
    }
  }
}

}  // namespace

bool HaveSameCarrier(const VYRCurve2D& first, const VYRCurve2D& second, double tolerance) {
  if (first.Kind() != second.Kind()) return false;
  if (first.Kind() == VYRCurveKind2D::kSpline) {
    // One direction is enough: a short curve can stay within the tolerance of a long one's carrier
    // while the long one strays from the short one's extension.
    return LiesOnCarrier(first, WholeSpline(second), tolerance) || LiesOnCarrier(second, WholeSpline(first), tolerance);
  }
  return LiesOnCarrier(first, second, tolerance) || LiesOnCarrier(second, first, tolerance);
}

void AppendSharedStretches(const VYRCurve2D& first, const VYRCurve2D& second, double tolerance,
                           std::vector<Stretch>& stretches) {
  const std::vector<VYRParameterPair> limits = StretchLimits(first, second, tolerance);
  for (size_t i = 1; i < limits.size(); ++i) {
    const VYRParameterPair start = limits[i - 1];
    const VYRParameterPair end = limits[i];
    if (IsShort(first, start.onFirst, end.onFirst, tolerance)) continue;

    // Neither curve ends between two limits, so on a common carrier the middle speaks for the
    // whole piece. Take lines on one axis, the first from 0 to 10 and the second from 4 to 20,
    // with limits at 0, 4 and 10. Middle 2 has its foot on the second line's end, 4, so it is not
    // covered; middle 7 is.
    const double middle = (start.onFirst + end.onFirst) / 2;
    const double foot = second.NearestParameter(first.PointAt(middle));
    // On an open curve a foot at an end means that the point lies past it. On a closed one it is
    // just the seam, so only the length counts.
    const bool isCovered = second.IsClosed() ? second.Length() > tolerance
                                             : foot > second.Range().start && foot < second.Range().end &&
                                                   !IsShort(second, start.onSecond, end.onSecond, tolerance);
    if (!isCovered || !(second.PointAt(foot).DistanceTo(first.PointAt(middle)) < tolerance)) continue;
    stretches.push_back({{start, end}, first.TangentAt(middle).Dot(second.TangentAt(foot)) > 0});
  }
}

namespace {

// Two stretches in a row make one where they keep their sense and neither curve breaks between them.
bool Continues(const VYRCurve2D& first, const VYRCurve2D& second, double tolerance, const Stretch& before,
               const Stretch& after) {
  const auto isUnbroken = [tolerance](const VYRCurve2D& curve, double from, double to) {
    // Compared by place, so that 0 and 2 pi of a circle count as unbroken.
    return curve.IsClosed() ? curve.PointAt(from).DistanceTo(curve.PointAt(to)) <= tolerance
                            : IsShort(curve, from, to, tolerance);
  };
  return before.isSameSense == after.isSameSense && isUnbroken(first, before.end.onFirst, after.start.onFirst) &&
         isUnbroken(second, before.end.onSecond, after.start.onSecond);
}

// In order along the first curve, each joined with those that it continues into, the last with the first too.
std::vector<Stretch> JoinContinuingStretches(const VYRCurve2D& first, const VYRCurve2D& second, double tolerance,
                                             std::vector<Stretch> stretches) {
  // Joining looks only at neighbours, so the stretches must be in order first.
  std::ranges::stable_sort(stretches, {}, [](const Stretch& stretch) { return stretch.start.onFirst; });
  std::vector<Stretch> joined;
  for (const Stretch& stretch : stretches) {
    if (!joined.empty() && Continues(first, second, tolerance, joined.back(), stretch)) {
      joined.back().end = stretch.end;
    } else {
      joined.push_back(stretch);
    }
  }
  // On a closed first curve, stretches 0 to 1 and 5 to 2 pi become one from 5 to 1, whose start
  // exceeds its end. A lone stretch must not get here: it could continue into itself and be
  // erased.
  if (joined.size() > 1 && Continues(first, second, tolerance, joined.back(), joined.front())) {
    joined.back().end = joined.front().end;
    joined.erase(joined.begin());
  }
  return joined;
}

}  // namespace

std::vector<VYRCurveOverlap2D> JoinStretches(const VYRCurve2D& first, const VYRCurve2D& second, double tolerance,
                                             std::vector<Stretch> stretches) {
  std::vector<Stretch> joined = JoinContinuingStretches(first, second, tolerance, std::move(stretches));
  for (Stretch& stretch : joined) {
    SettleOnSeam(first, tolerance, stretch.start.onFirst, stretch.end.onFirst);
    // In the opposite sense the second curve is run backwards, so its lower parameter belongs to
    // the stretch's end, and the two swap roles.
    SettleOnSeam(second, tolerance, (stretch.isSameSense ? stretch.start : stretch.end).onSecond,
                 (stretch.isSameSense ? stretch.end : stretch.start).onSecond);
  }
  return {joined.begin(), joined.end()};
}

}  // namespace contacts
