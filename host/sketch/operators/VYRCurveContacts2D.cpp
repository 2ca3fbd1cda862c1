/*
 * Finds where two curves meet by gathering every sign of a contact and then thinning them out.
 * Polylines are split into straight sides, and a box tree picks the pairs of parts that are close
 * enough to matter. Each pair yields candidates from its ends, and then either shared stretches,
 * if both lie on one carrier, or crossings and tangencies. Stretches are joined first, because the
 * overlaps they form swallow the candidates on them. The remaining candidates are grouped by
 * place, and each place gives its best one.
 */
#include "host/sketch/operators/VYRCurveContacts2D.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <utility>

#include "host/math/VYRBoxTree2D.h"
#include "host/sketch/operators/CarrierMeetings.h"
#include "host/sketch/operators/SharedStretches.h"

namespace {

// Of the candidates for one contact, the earliest kind wins.
enum class Evidence { kTwoEnds, kOneEnd, kVertex, kTangency, kCrossing };

// `at` holds parameters of the whole curves, even when the candidate came from a side of a
// polyline. `gap` is the distance between the two points and stays below the tolerance.
struct Candidate {
  VYRParameterPair at;
  Evidence evidence;
  double gap;
};

// The sides of a polyline as lines that keep its parameters; any other curve as it is.
std::vector<VYRCurve2D> SmoothParts(const VYRCurve2D& curve) {
  if (curve.Kind() != VYRCurveKind2D::kPolyline) return {curve};
  const std::vector<double> breaks = curve.Breaks(curve.Range());
  std::vector<VYRCurve2D> sides;
  for (size_t i = 1; i < breaks.size(); ++i) {
    const VYRParameterRange range{breaks[i - 1], breaks[i]};
    // The middle of the side is clear of the corners, where the direction changes.
    const VYRMathVector2D direction = curve.TangentAt(range.Middle());
    // The origin is moved back so that the side has the polyline's own parameters. A side from (4,
    // 0) to (4, 3) with parameters 4 to 7 gets the origin (4, -4), and its parameter 7 gives (4,
    // 3) again.
    sides.emplace_back(VYRLineShape2D{curve.PointAt(range.start) - direction * range.start, direction}, range);
  }
  return sides;
}

// Exact comparison is meant: the callers pass range limits through unchanged. Inner corners of a
// polyline and the seam of a closed curve are no ends.
bool IsEnd(const VYRCurve2D& curve, double parameter) {
  return (parameter == curve.Range().start || parameter == curve.Range().end) && !curve.IsClosed();
}

// Collects every sign of a contact, then keeps the best one of each place.
class ContactFinder {
 public:
  ContactFinder(const VYRCurve2D& first, const VYRCurve2D& second, double tolerance)
      : first_(first), second_(second), tolerance_(tolerance) {}

  // Callable on a temporary only, since it moves the stretches out and leaves the finder used up.
  VYRCurveContacts2D Run() && {
    Collect();
    VYRCurveContacts2D result;
    if (!stretches_.empty()) result.overlaps = JoinStretches(first_, second_, tolerance_, std::move(stretches_));
    for (const VYRCurveOverlap2D& overlap : result.overlaps) {
      std::erase_if(candidates_, [&](const Candidate& candidate) { return Covers(overlap, candidate); });
    }
    result.points = OnePointPerPlace();
    return result;
  }

 private:
  void Collect() {
    if (first_.Kind() != VYRCurveKind2D::kPolyline && second_.Kind() != VYRCurveKind2D::kPolyline) {
      return CollectOn(first_, second_);
    }
    const std::vector<VYRCurve2D> secondParts = SmoothParts(second_);
    std::vector<VYRMathBox2D> boxes(secondParts.size());
    std::ranges::transform(secondParts, boxes.begin(), &VYRCurve2D::Box);
    const VYRBoxTree2D tree(boxes);
    for (const VYRCurve2D& part : SmoothParts(first_)) {
      // Without the inflation, parts that come within the tolerance while their boxes stay apart
      // would be missed.
      for (const size_t other : tree.Find(part.Box().Inflated(tolerance_))) CollectOn(part, secondParts[other]);
    }
  }

  void CollectOn(const VYRCurve2D& a, const VYRCurve2D& b) {
    CollectEnds(a, b);
    // The ends are collected before this, because curves that merely touch end to end on one
    // carrier may share no stretch. The unqualified call finds its function in `contacts` through
    // the type of `stretches_`.
    if (contacts::HaveSameCarrier(a, b, tolerance_)) return AppendSharedStretches(a, b, tolerance_, stretches_);
    for (const contacts::Meeting& meeting : contacts::FindMeetings(a, b, tolerance_)) {
      Consider(meeting.at, meeting.isTangency ? Evidence::kTangency : Evidence::kCrossing);
    }
  }

  void CollectEnds(const VYRCurve2D& a, const VYRCurve2D& b) {
    const size_t known = candidates_.size();
    if (!a.IsClosed()) {
      for (const double end : {a.Range().start, a.Range().end}) ConsiderEnd({end, b.NearestParameter(a.PointAt(end))});
    }
    if (!b.IsClosed()) {
      for (const double end : {b.Range().start, b.Range().end}) ConsiderEnd({a.NearestParameter(b.PointAt(end)), end});
    }
    // If two ends are within the tolerance of each other, each is also that close to the other
    // curve and has already left a candidate. With none added, the pairs of ends need no test.
    // They are tried at all because the nearest parameter may lie just inside the end, which would
    // hide that two ends meet.
    if (candidates_.size() == known || a.IsClosed() || b.IsClosed()) return;
    for (const double endOfA : {a.Range().start, a.Range().end}) {
      for (const double endOfB : {b.Range().start, b.Range().end}) ConsiderEnd({endOfA, endOfB});
    }
  }

  void ConsiderEnd(VYRParameterPair at) {
    const bool endsFirst = IsEnd(first_, at.onFirst);
    const bool endsSecond = IsEnd(second_, at.onSecond);
    if (endsFirst && endsSecond) return Consider(at, Evidence::kTwoEnds);
    Consider(at, endsFirst || endsSecond ? Evidence::kOneEnd : Evidence::kVertex);
  }

  void Consider(VYRParameterPair at, Evidence evidence) {
    const double gap = first_.PointAt(at.onFirst).DistanceTo(second_.PointAt(at.onSecond));
    if (gap < tolerance_) candidates_.push_back({at, evidence, gap});
  }

  bool AreNear(const VYRCurve2D& curve, double one, double other) const {
    return curve.PointAt(one).DistanceTo(curve.PointAt(other)) < tolerance_;
  }

  bool Covers(const VYRCurveOverlap2D& overlap, const Candidate& candidate) const {
    const double start = overlap.start.onFirst;
    const double end = overlap.end.onFirst;
    const double at = candidate.at.onFirst;
    // A start beyond the end means that the overlap passes the seam. On a range from 0 to 10, an
    // overlap from 8 to 2 covers 9 and 1 but not 5.
    const bool isWithin = start < end ? start <= at && at <= end : start <= at || at <= end;
    return isWithin || AreNear(first_, at, start) || AreNear(first_, at, end);
  }

  // Whether the curves stay within the tolerance of each other from one place to a later one on the first curve.
  bool StaysTogether(VYRParameterPair from, VYRParameterPair to) const {
    // Both places on the second curve are then within the tolerance of the same point, however far
    // apart their parameters are.
    if (from.onFirst == to.onFirst) return true;
    if (second_.IsClosed()) {
      // Takes the shorter way round. On a range of width 10, going from 9 to 1 gives a remainder
      // of 2 and the target 11.
      to.onSecond = from.onSecond + std::remainder(to.onSecond - from.onSecond, second_.Range().Width());
    }
    const VYRCurve2D between =
        second_.Trimmed(std::min(from.onSecond, to.onSecond), std::max(from.onSecond, to.onSecond));
    // Three samples decide. The middle comes first, as curves that part between two contacts tend
    // to be farthest apart there.
    return std::ranges::all_of(std::array{0.5, 0.25, 0.75}, [&](double share) {
      return between.DistanceTo(first_.PointAt(std::lerp(from.onFirst, to.onFirst, share))) < tolerance_;
    });
  }

  std::vector<VYRParameterPair> OnePointPerPlace() {
    if (candidates_.empty()) return {};
    if (candidates_.size() == 1) return {candidates_.front().at};
    std::ranges::stable_sort(candidates_, {}, [](const Candidate& candidate) { return candidate.at.onFirst; });

    std::vector<std::vector<Candidate>> places;
    for (const Candidate& candidate : candidates_) {
      // Each candidate is compared with the one before it, not with the first of its place, so a
      // place can grow much longer than the tolerance.
      if (places.empty() || !StaysTogether(places.back().back().at, candidate.at)) places.emplace_back();
      places.back().push_back(candidate);
    }
    // Lets the last place continue into the first over the seam. With a width of 10 and candidates
    // at 0.01 and 9.99, the first is compared as 10.01.
    VYRParameterPair afterOneTurn = candidates_.front().at;
    afterOneTurn.onFirst += first_.Range().Width();
    if (places.size() > 1 && first_.IsClosed() && StaysTogether(candidates_.back().at, afterOneTurn)) {
      places.front().insert(places.front().end(), places.back().begin(), places.back().end());
      places.pop_back();
    }

    std::vector<VYRParameterPair> points;
    for (std::vector<Candidate>& place : places) AppendBest(place, points);
    // A place merged over the seam stands in front but may have its best candidate near the end of
    // the range.
    std::ranges::stable_sort(points, {}, &VYRParameterPair::onFirst);
    return points;
  }

  // A curve that hugs the other from end to end keeps both its ends, since it is cut nowhere else.
  void AppendBest(std::span<Candidate> place, std::vector<VYRParameterPair>& points) const {
    std::ranges::stable_sort(place, {}, [](const Candidate& each) { return std::pair(each.evidence, each.gap); });
    const VYRParameterPair best = place.front().at;
    points.push_back(best);
    // The place is sorted by now, so this finds the strongest candidate at another end of the same
    // curve. It must be apart on both curves, or it would repeat the same contact.
    const auto farEnd = std::ranges::find_if(place, [&](const Candidate& other) {
      const bool areEndsOfOneCurve = (IsEnd(first_, best.onFirst) && IsEnd(first_, other.at.onFirst)) ||
                                     (IsEnd(second_, best.onSecond) && IsEnd(second_, other.at.onSecond));
      return areEndsOfOneCurve && !AreNear(first_, best.onFirst, other.at.onFirst) &&
             !AreNear(second_, best.onSecond, other.at.onSecond);
    });
    if (farEnd != place.end()) points.push_back(farEnd->at);
  }

  // References, so both curves must outlive the finder.
  const VYRCurve2D& first_;
  const VYRCurve2D& second_;
  double tolerance_;
  std::vector<Candidate> candidates_;
  std::vector<contacts::Stretch> stretches_;
};

}  // namespace

VYRCurveContacts2D VYRFindContacts(const VYRCurve2D& first, const VYRCurve2D& second, double tolerance) {
  return ContactFinder(first, second, tolerance).Run();
}
