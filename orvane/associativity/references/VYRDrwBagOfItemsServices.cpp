/*
 * Finds the item of a bag that best matches a point, and projects points on single items. Each
 * curve is first reduced to a foot, which is placed against the limits of the curve, and the feet
 * and points are then offered in list order to a selection that keeps the best. The order matters,
 * because the selection remembers what it has seen. The version passed in decides between older
 * and newer rules.
 */
#include "orvane/associativity/references/VYRDrwBagOfItemsServices.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "host/math/VYRMathLine2D.h"
#include "host/math/VYRTolerances.h"
#include "host/projection/geometry/VYRAnn2DGeometry.h"
#include "orvane/support/VYRAssert.h"

namespace {

// These thresholds are compared with the version that the caller passes, and a lower version gets
// the earlier rule.
constexpr int kPointsCompeteSinceVersion = 6;
constexpr int kNewArcTestSinceVersion = 7;
constexpr int kExactBoundsSinceVersion = 15;
constexpr int kOldArcTestLevel = 51901;
constexpr int kNewArcTestLevel = 52000;

// The projection of a point on one curve.
struct CurveFoot {
  VYRMathPoint2D point;
  VYRMathVector2D tangent{1, 0};
  VYRMathPoint2D start;
  VYRMathPoint2D end;
  bool isOnLine = false;
  bool isInside = true;
  double distance = 0;
  double distanceToEnd = 0;
};

struct Query {
  VYRMathPoint2D point;
  bool insideFirst;
  int version;
  // Matters from version 15 on, and for curves that are neither lines nor circles; before that, a
  // foot at a bound slides in any case.
  bool projectAtBounds;
};

// The same point of a periodic curve, in the turn that is nearest to the curve's range.
double InNearestTurn(const IDMCurve2D_var& curve, double parameter) {
  double start = 0;
  double end = 0;
  double period = 0;
  double origin = 0;
  bool isPeriodic = false;
  curve->GetParameterRange(start, end);
  curve->GetPeriod(period, origin, isPeriodic);
  if (!std::isfinite(parameter) || period <= 0) return parameter;
  // Brings the parameter into the turn that begins at the start. With a range from 0 to 4 and a
  // period of 10, 19 becomes 9.
  if (parameter < start || parameter > start + period) parameter -= period * std::floor((parameter - start) / period);
  // In the gap between the end and the next start, the nearer side wins. There 9 is 5 past the end
  // but 1 before the next start, so it becomes -1, while 6 stays 6. The result may thus lie below
  // the range, which tells callers on which side the point falls.
  const bool isNearerToStart = parameter > end && parameter - end > start + period - parameter;
  return isNearerToStart ? parameter - period : parameter;
}

bool IsOnArc(const IDMCurve2D_var& circle, const VYRMathPoint2D& point, int version) {
  const VYRAnnConfiguration configuration(version >= kNewArcTestSinceVersion ? kNewArcTestLevel : kOldArcTestLevel);
  const std::optional<VYRAnnCircle2D> arc = VYRAnn2DGeometry(circle, configuration).AsCircle();
  // A curve that yields no circle counts as not containing the point.
  return arc && arc->IsIncluded(point);
}

// Tells whether the foot lies within the curve, and otherwise lets it slide along the tangent.
void PlaceAgainstLimits(const IDMCurve2D_var& curve, double parameter, const Query& query, CurveFoot& foot) {
  double first = 0;
  double last = 0;
  curve->GetParameterRange(first, last);
  const bool isBeyond = parameter < first || parameter > last;
  // A projection that stays within the limits, such as that of VYR2DProjectedCurve, ends exactly
  // on a bound for a point beyond them. That is why a foot at a bound does not count as inside
  // below.
  const bool isAtBound = parameter == first || parameter == last;
  bool slides = false;
  if (curve.Answers<IDMLine2D>()) {
    foot.isOnLine = true;
    foot.isInside = !isBeyond;
  } else if (curve.Answers<IDMCircle2D>()) {
    // An arc is judged by the position of the foot and not by its parameter, so the turn of the
    // parameter plays no part.
    foot.isInside = IsOnArc(curve, foot.point, query.version);
    slides = !foot.isInside;
  } else {
    foot.isInside = !isBeyond && !isAtBound;
    slides = isBeyond || (isAtBound && (query.version < kExactBoundsSinceVersion || query.projectAtBounds));
  }
  // With a foot at (0, 0), a tangent of (1, 0) and a query at (3, 4), the foot moves to (3, 0) and
  // its distance drops from 5 to 4.
  if (slides) foot.point = VYRMathLine2D(foot.point, foot.tangent).ProjectPoint(query.point);
}

std::optional<CurveFoot> ProjectOnCurve(const IDMCurve2D_var& curve, const Query& query) {
  double parameter = 0;
  // A curve that cannot project the point is left out, and the rest of the bag still competes.
  if (FAILED(curve->ProjectPoint(query.point, parameter))) return std::nullopt;
  if (curve.Answers<IDMEllipse2D>()) parameter = InNearestTurn(curve, parameter);
  CurveFoot foot;
  // The tangent has to be known before the placement, which may slide the foot along it. The
  // distances further down are measured from the foot after that slide.
  curve->EvaluateTangent(parameter, foot.tangent);
  if (SUCCEEDED(curve->EvaluatePoint(parameter, foot.point))) PlaceAgainstLimits(curve, parameter, query, foot);
  curve->GetEndPoints(foot.start, foot.end);
  foot.distance = query.point.DistanceTo(foot.point);
  foot.distanceToEnd = std::min(foot.point.DistanceTo(foot.start), foot.point.DistanceTo(foot.end));
  return foot;
}

// Keeps the best of the items that it is offered. A line, or a curve that the point falls on, shuts out the curves that
// the point falls beyond.
class ItemSelection {
 public:
  ItemSelection(const Query& query, VYRDrwBagProjection& best) : query_(query), best_(best) {}

  HRESULT GetStatus() const { return status_; }

  void OfferCurve(const VYRIDrawItem_var& item, const CurveFoot& foot) {
    // Admission comes first because it may discard the best so far, which the next line then sees.
    if (!Admit(foot)) return;
    const bool isTaken = !hasBest_ || (query_.insideFirst ? WinsInsideFirst(foot) : WinsByDistance(foot));
    // Has to follow the comparison, which needs the flag as the earlier items left it, and to
    // precede SetBestDistances, because it tests whether there was a best before this item.
    NoteInside(foot);
    if (!isTaken) return;
    best_ = {foot.point, -foot.tangent.Perpendicular(), foot.start, foot.end, item};
    SetBestDistances(foot.distance, foot.distanceToEnd);
  }

  void OfferPoint(const VYRIDrawItem_var& item, const VYRMathPoint2D& point) {
    const double distance = query_.point.DistanceTo(point);
    // From this version on, a point has to be nearer than the best by more than the tolerance.
    // Before it, a point replaces the best whatever its distance and leaves the stored distances
    // alone, so later curves are still compared with earlier curves.
    if (query_.version >= kPointsCompeteSinceVersion) {
      if (hasBest_ && !IsNearer(distance)) return;
      SetBestDistances(distance, distance);
    }
    best_ = {point, VYRMathI2D, point, point, item};
    status_ = S_OK;
  }

 private:
  bool Admit(const CurveFoot& foot) {
    const bool isPreferred = foot.isOnLine || foot.isInside;
    if (!isPreferred && sawPreferred_) return false;
    // The first line discards a best found among points and curves that the query falls beyond, so
    // it is taken at whatever distance. A curve with the foot inside does not do this and has to
    // win the comparison.
    if (foot.isOnLine && !sawPreferred_) hasBest_ = false;
    // The flag cannot fall back to false, since the return above has already turned away the
    // curves that would clear it.
    sawPreferred_ = isPreferred;
    status_ = isPreferred ? S_OK : S_FALSE;
    return true;
  }

  bool WinsByDistance(const CurveFoot& foot) const {
    if (IsNearer(foot.distance)) return true;
    // At equal distance within the tolerance, a foot inside its curve wins. Between two feet that
    // are outside, the one closer to an end of its curve wins.
    return IsAsNear(foot.distance) && (foot.isInside || (!bestIsInside_ && EndsNearer(foot)));
  }

  bool WinsInsideFirst(const CurveFoot& foot) const {
    // An inside foot beats an outside best at whatever distance: at 5 it replaces an outside best
    // at 2, which WinsByDistance would keep. Against an inside best it must be as near.
    if (foot.isInside) return IsAsNear(foot.distance) || !bestIsInside_;
    return !bestIsInside_ && IsAsNear(foot.distance) && (IsNearer(foot.distance) || EndsNearer(foot));
  }

  // Once set, the flag outlasts the item that set it.
  void NoteInside(const CurveFoot& foot) {
    if (!hasBest_) {
      bestIsInside_ = foot.isInside;
    } else if (foot.isInside) {
      bestIsInside_ = true;
    }
  }

  bool IsNearer(double distance) const { return distance < bestDistance_ - tolerance_; }
  // Includes ties. With a best of 10 and a tolerance of 0.1, 9.95 and 10.05 are as near but not
  // nearer, while 9.8 is both.
  bool IsAsNear(double distance) const { return distance < bestDistance_ + tolerance_; }
  bool EndsNearer(const CurveFoot& foot) const { return foot.distanceToEnd + tolerance_ < bestDistanceToEnd_; }

  void SetBestDistances(double distance, double distanceToEnd) {
    hasBest_ = true;
    bestDistance_ = distance;
    bestDistanceToEnd_ = distanceToEnd;
  }

  const Query& query_;
  VYRDrwBagProjection& best_;
  const double tolerance_ = LengthTolerance();
  // Stays so when no item could be used, as with an empty bag.
  HRESULT status_ = E_FAIL;
  bool sawPreferred_ = false;
  bool hasBest_ = false;
  bool bestIsInside_ = false;
  // The distances are compared just while hasBest_ is set, so these zeros do not compete with the
  // first item.
  double bestDistance_ = 0;
  double bestDistanceToEnd_ = 0;
};

}  // namespace

HRESULT VYRDrwBagOfItemsServices::ComputeProjection(const VYRMathPoint2D& point, const VYRIDrwBagOfItems_var& bag,
                                                    bool insideFirst, int version, bool projectAtBounds,
                                                    VYRDrwBagProjection& projection) {
  VYR_REQUIRE_POINTER(bag, E_UNEXPECTED);
  const Query query{point, insideFirst, version, projectAtBounds};
  ItemSelection selection(query, projection);
  for (const VYRIDrawItem_var& item : bag->GetItemList()) {
    if (!VYRCheckHandle(item)) continue;
    if (const IDMCurve2D_var curve(item); curve) {
      if (const std::optional<CurveFoot> foot = ProjectOnCurve(curve, query)) selection.OfferCurve(item, *foot);
    } else if (item.Answers<IDMPoint2D>()) {
      if (const auto position = VYRGetPoint2D(item); VYRCheck(position)) selection.OfferPoint(item, *position);
    }
  }
  return selection.GetStatus();
}

HRESULT VYRDrwBagOfItemsServices::GetObjectFromPoint(const VYRIDrwBagOfItems_var& bag, const VYRMathPoint2D& point,
                                                     bool isLocal, double shift, int version,
                                                     VYRBaseUnknown_var& object) {
  object = nullptr;
  VYR_REQUIRE_HANDLE(bag, E_UNEXPECTED);
  VYRMathPoint2D viewPoint = point;
  if (isLocal) VYR_RETURN_IF_FAILED(bag->ComputeViewCoordinates(point, viewPoint));
  VYRDrwBagProjection projection;
  // The status is not needed, because the item stays null when nothing was found. A local point
  // with a shift is matched by distance, the other cases prefer curves that contain the foot.
  ComputeProjection(viewPoint, bag, /*insideFirst=*/!isLocal || shift == 0, version, false, projection);
  object = projection.item;
  return object ? S_OK : E_FAIL;
}

HRESULT VYRDrwBagOfItemsServices::GetRealProjectionOnGenItem(const VYRIDrawItem_var& item, const VYRMathPoint2D& point,
                                                             VYRMathPoint2D& projection, VYRMathVector2D& normal) {
  VYR_REQUIRE_HANDLE(item, E_UNEXPECTED);
  if (item->IsPoint()) return GetRealProjectionOnPoint(item, projection, normal);
  return GetRealProjectionOnCurve(item, point, projection, normal);
}

HRESULT VYRDrwBagOfItemsServices::GetRealProjectionOnPoint(const IDMPoint2D_var& item, VYRMathPoint2D& projection,
                                                           VYRMathVector2D& normal) {
  VYR_REQUIRE_HANDLE(item, E_UNEXPECTED);
  VYR_REQUIRE(SUCCEEDED(item->GetPointData(projection)), "", E_UNEXPECTED);
  // A point has no tangent to derive a normal from, so a fixed direction is given.
  normal = VYRMathI2D;
  return S_OK;
}

HRESULT VYRDrwBagOfItemsServices::GetRealProjectionOnCurve(const IDMCurve2D_var& curve, const VYRMathPoint2D& point,
                                                           VYRMathPoint2D& projection, VYRMathVector2D& normal) {
  VYR_REQUIRE_HANDLE(curve, E_UNEXPECTED);
  double start = 0;
  double end = 0;
  VYR_REQUIRE(SUCCEEDED(curve->GetParameterRange(start, end)), "", E_UNEXPECTED);
  // The turn is settled before the clamp, so a point beyond an arc goes to the nearer end. With a
  // range from 0 to 4 and a period of 10, a raw 9 becomes -1 and clamps to 0; clamped directly it
  // would give 4.
  const double parameter = std::clamp(ComputeParamAtPoint(curve, point), start, end);
  VYRMathVector2D tangent;
  VYR_REQUIRE(SUCCEEDED(curve->EvaluatePoint(parameter, projection)), "", E_UNEXPECTED);
  VYR_REQUIRE(SUCCEEDED(curve->EvaluateTangent(parameter, tangent)), "", E_UNEXPECTED);
  normal = -tangent.Perpendicular();
  return S_OK;
}

// The result may lie outside the range of the curve, and a caller that needs a point on the curve
// has to clamp it. A null curve gives 0.
double VYRDrwBagOfItemsServices::ComputeParamAtPoint(const IDMCurve2D_var& curve, const VYRMathPoint2D& point) {
  VYR_REQUIRE_HANDLE(curve, 0.0);
  double parameter = 0;
  curve->ProjectPoint(point, parameter);
  if (const IDMCircle2D_var circle(curve); circle) {
    VYRMathPoint2D center;
    double radius = 0;
    VYR_REQUIRE(SUCCEEDED(circle->GetCircleData(center, radius)), "", 0.0);
    return InNearestTurn(curve, parameter);
  }
  return curve.Answers<IDMEllipse2D>() ? InNearestTurn(curve, parameter) : parameter;
}
