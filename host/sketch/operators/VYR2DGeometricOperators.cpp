/*
 * Turns sketch curve handles into the host's curve values and answers questions about them: where
 * two curves meet, whether one is closed, how far a point lies from it, and on which side of a
 * contour a point is. Each method first resolves its handles and answers E_INVALIDARG when that
 * fails. Contacts come from `VYRFindContacts`, while point location sends the pieces of a contour
 * one by one through a `RayCaster`. Nothing is kept between calls.
 */
#include "host/sketch/operators/VYR2DGeometricOperators.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "host/math/VYRTolerances.h"
#include "host/sketch/interfaces/VYRICurveValue2D.h"
#include "host/sketch/operators/VYRCurveContacts2D.h"
#include "host/system/VYRRegistration.h"

namespace {

const VYRRegistration<VYR2DGeometricOperators, VYRI2DGeometricOperators> registration{VYRClassKind::kCodeExtension,
                                                                                      "Sketch"};

// Anything not above zero gives the length tolerance, and so does NaN, since it fails the
// comparison.
double OrLengthTolerance(double tolerance) { return tolerance > 0 ? tolerance : LengthTolerance(); }

// Null for a curve that is not the host's own. The value lives as long as the caller's handle.
const VYRCurve2D* ValueOf(const IDMCurve2D_var& curve) {
  const VYRICurveValue2D_var value(curve);
  return value ? &value->GetCurveValue() : nullptr;
}

// Lengthens a curve along its own carrier without changing its parameters, so that a contact found
// on the result can be evaluated on the original too. An arc from 1 to 2 becomes a whole turn from
// 1 to 1 + 2π, on which a contact at 5 lies beyond the arc itself. Splines and polylines come back
// as they are.
VYRCurve2D Extended(const VYRCurve2D& curve) {
  const auto [start, end] = curve.Range();
  if (curve.IsConic()) return curve.Trimmed(start, start + VYR2PI);
  if (curve.Kind() != VYRCurveKind2D::kLine) return curve;
  const double extent = GetDrwTolerance(DrwToleranceType::kExtent);
  return curve.Trimmed(start - extent, end + extent);
}

// A curve that is not the host's own has other parameters than its value.
HRESULT GetOwnParameter(const IDMCurve2D_var& curve, const VYRCurve2D& value, double onValue, double& parameter) {
  // Only the place carries over: the value gives the point, and the curve then says which of its
  // own parameters belongs to it.
  if (!curve.Answers<VYRICurveValue2D>()) return curve->ProjectPoint(value.PointAt(onValue), parameter);
  parameter = value.ShiftTowardsRange(onValue);
  return S_OK;
}

// Follows a closed chain and counts its crossings with the ray from a point towards +x.
class RayCaster {
 public:
  RayCaster(const VYRMathPoint2D& point, double tolerance) : point_(point), tolerance_(tolerance) {}

  // Adds one piece, first bridging the gap from the end of the previous one. Pieces must come in
  // contour order, since each starts from `last_`. `entry` may exceed `exit` when the contour runs
  // against the curve; only the trimming needs them sorted.
  void Follow(const VYRCurve2D& curve, double entry, double exit) {
    StraightTo(curve.PointAt(entry));
    if (curve.Kind() == VYRCurveKind2D::kLine) return StraightTo(curve.PointAt(exit));
    const double distance = curve.Trimmed(std::min(entry, exit), std::max(entry, exit)).DistanceTo(point_);
    isOn_ = isOn_ || distance < tolerance_;
    // A point on the curve may have distance 0, which would be no usable tolerance for the chords.
    // Leaving `last_` behind does no harm, because `isOn_` is never cleared and decides the answer
    // in `Close`.
    if (isOn_) return;
    // Chords that stray by less than the distance leave the point on the same side as the curve itself does.
    for (const VYRMathPoint2D& vertex : curve.Discretize(entry, exit, distance / 2)) CountCrossingTo(vertex);
  }

  // Needs at least one call of `Follow` before it, since `first_` is empty until then.
  ContourPosition Close() {
    StraightTo(*first_);
    if (isOn_) return ContourPosition::kOn;
    return isInside_ ? ContourPosition::kInside : ContourPosition::kOutside;
  }

 private:
  void StraightTo(const VYRMathPoint2D& vertex) {
    if (!first_) first_ = last_ = vertex;
    isOn_ = isOn_ || point_.DistanceToSegment(last_, vertex) < tolerance_;
    CountCrossingTo(vertex);
  }

  void CountCrossingTo(const VYRMathPoint2D& vertex) {
    // A vertex at exactly the height of the point counts as below, so two edges that meet there
    // are not both counted when the chain passes through. With the point at (0, 0), the edge from
    // (1, -1) to (1, 1) ends above and has the point on its left, so it counts; the same edge at x
    // = -1 has it on its right and does not.
    const bool endsAbove = vertex.y > point_.y;
    const bool hasPointOnLeft = (vertex - last_).Cross(point_ - last_) > 0;
    if ((last_.y > point_.y) != endsAbove && hasPointOnLeft == endsAbove) isInside_ = !isInside_;
    last_ = vertex;
  }

  VYRMathPoint2D point_;
  double tolerance_;
  std::optional<VYRMathPoint2D> first_;
  VYRMathPoint2D last_;
  bool isOn_ = false;
  bool isInside_ = false;
};

}  // namespace

HRESULT VYR2DGeometricOperators::Intersect(const IDMCurve2D_var& first, const IDMCurve2D_var& second,
                                           VYRRawColldouble& onFirst, VYRRawColldouble& onSecond,
                                           VYRList<CurveContact>& contacts, IntersectionMode /*mode*/,
                                           double tolerance) {
  // Cleared before the curves are checked, so that a failed call leaves no entries of an earlier
  // one.
  onFirst.RemoveAll();
  onSecond.RemoveAll();
  contacts.RemoveAll();
  const VYRCurve2D* firstValue = ValueOf(first);
  const VYRCurve2D* secondValue = ValueOf(second);
  if (!firstValue || !secondValue) return E_INVALIDARG;

  // The three lists run in parallel, one index for each contact. One crossing and one overlap give
  // three entries: kPoint, kOverlapStart and kOverlapEnd.
  const auto append = [&](const VYRParameterPair& at, CurveContact contact) {
    onFirst.Append(at.onFirst);
    onSecond.Append(at.onSecond);
    contacts.Append(contact);
  };
  const VYRCurveContacts2D found = VYRFindContacts(*firstValue, *secondValue, OrLengthTolerance(tolerance));
  for (const VYRParameterPair& point : found.points) append(point, CurveContact::kPoint);
  for (const VYRCurveOverlap2D& overlap : found.overlaps) {
    append(overlap.start, CurveContact::kOverlapStart);
    append(overlap.end, CurveContact::kOverlapEnd);
  }
  return contacts.IsEmpty() ? S_FALSE : S_OK;
}

HRESULT VYR2DGeometricOperators::IntersectNear(const IDMCurve2D_var& first, const IDMCurve2D_var& second,
                                               const VYRMathPoint2D& near, double& onFirst, double& onSecond) {
  const std::optional<VYRCurve2D> a = VYRGetCurve2D(first);
  const std::optional<VYRCurve2D> b = VYRGetCurve2D(second);
  if (!a || !b) return E_INVALIDARG;

  const double tolerance = OrLengthTolerance(0);
  // Only points count here; overlaps of the extended curves are dropped.
  std::vector<VYRParameterPair> points = VYRFindContacts(Extended(*a), Extended(*b), tolerance).points;
  // The extensions of two curves that lie end to end on one carrier overlap, and have no point of their own.
  if (points.empty()) points = VYRFindContacts(*a, *b, tolerance).points;
  if (points.empty()) return E_FAIL;

  // Distances are measured at the contact's place on the first curve. Of equally near contacts the
  // first in the list wins.
  const VYRParameterPair nearest =
      std::ranges::min(points, {}, [&](const VYRParameterPair& at) { return a->PointAt(at.onFirst).DistanceTo(near); });
  // Both parameters are written before the test below, so the caller has them with S_FALSE as
  // well.
  VYR_RETURN_IF_FAILED(GetOwnParameter(first, *a, nearest.onFirst, onFirst));
  VYR_RETURN_IF_FAILED(GetOwnParameter(second, *b, nearest.onSecond, onSecond));
  // `DistanceTo` measures to the bounded curve, so a contact on an extension shows a distance. On
  // a line that ends 2 before the contact it is 2, and the answer is S_FALSE.
  const bool isOnBoth =
      a->DistanceTo(a->PointAt(nearest.onFirst)) < tolerance && b->DistanceTo(b->PointAt(nearest.onSecond)) < tolerance;
  return isOnBoth ? S_OK : S_FALSE;
}

HRESULT VYR2DGeometricOperators::IsClosed(const IDMCurve2D_var& curve, bool& isClosed) {
  const VYRCurve2D* value = ValueOf(curve);
  if (!value) return E_INVALIDARG;
  // An arc to 6.283185 is meant to be whole, and as an open curve it would bound nothing.
  constexpr double kRoundedTurn = 1 - 1e-7;
  // A curve without a period is open, even if its ends coincide. A range of 6.283185 falls short
  // of 2π by about 5e-8 of a turn and counts as closed, while 6.28318 falls short by about 8e-7
  // and does not.
  const std::optional<double> period = value->Period();
  isClosed = period && value->Range().Width() >= *period * kRoundedTurn;
  return S_OK;
}

HRESULT VYR2DGeometricOperators::GetDistance(const VYRMathPoint2D& point, const IDMCurve2D_var& curve,
                                             double& distance) {
  const VYRCurve2D* value = ValueOf(curve);
  if (!value) return E_INVALIDARG;
  distance = value->DistanceTo(point);
  return S_OK;
}

HRESULT VYR2DGeometricOperators::LocatePoint(const VYRMathPoint2D& point, std::span<const VYRContourPiece> contour,
                                             double tolerance, ContourPosition& position) {
  // `Close` needs a first vertex, hence no empty contour. A NaN coordinate would fail each
  // comparison and come out as outside.
  if (contour.empty() || !point.IsFinite()) return E_INVALIDARG;
  RayCaster caster(point, OrLengthTolerance(tolerance));
  for (const VYRContourPiece& piece : contour) {
    const VYRCurve2D* value = ValueOf(piece.curve);
    if (!value) return E_INVALIDARG;
    caster.Follow(*value, piece.entry, piece.exit);
  }
  position = caster.Close();
  return S_OK;
}

HRESULT VYR2DGeometricOperators::Discretize(const IDMCurve2D_var& curve, double start, double end, double tolerance,
                                            std::vector<VYRMathPoint2D>& points) {
  const VYRCurve2D* value = ValueOf(curve);
  // One test covers both ends, since the difference is not finite if either of them is infinite or
  // NaN.
  if (!value || !std::isfinite(end - start)) return E_INVALIDARG;
  points = value->Discretize(start, end, OrLengthTolerance(tolerance));
  return S_OK;
}
