/*
 * Converts a view point into a local point with an offset that can be stored, and back again. A
 * point element is handled first, as a direction and a distance; otherwise the mode selects
 * projection on the curve or snapping to the hot points that ComputeHotPoints supplies.
 * ProjectOnCurve and EvaluateOnCurve are the two halves of the projection and have to agree on the
 * position scale, the end markers and the sign of the offset. The same behavior and mode must
 * therefore be passed both ways.
 */
#include "orvane/associativity/markup/VYR2DCurveMarkupableAdapter.h"

#include <algorithm>
#include <cmath>

#include "host/math/VYRMathLine2D.h"
#include "host/math/VYRTolerances.h"
#include "host/sketch/interfaces/IDMGeometry2D.h"
#include "orvane/support/VYRAssert.h"

namespace {

// The second coordinate of a local point.
constexpr double kAlongCurve = 0.0;
// The markers are stored as exact small numbers, so EvaluateOnCurve can compare them with ==. A
// second coordinate that is neither kAlongCurve nor kAtStart is taken as the end.
constexpr double kAtStart = 1.0;
constexpr double kAtEnd = 2.0;

// Converts between the parameters of a curve and the positions that local points store.
struct PositionScale {
  VYRAssPositioningBehavior behavior;
  double start = 0;
  double end = 0;

  double ToParameter(double position) const { return start + (IsProportional() ? end - start : 1) * position; }

  double ToPosition(double parameter) const {
    if (!IsProportional()) return parameter - start;
    // An empty range would divide by zero; its one parameter gets the position 0.
    return end == start ? 0 : (parameter - start) / (end - start);
  }

  bool IsProportional() const { return behavior == VYRAssPositioningBehavior::kProportional; }
};

// The first of equals wins.
VYRMathPoint2D NearestOf(const std::vector<VYRMathPoint2D>& points, const VYRMathPoint2D& target) {
  return std::ranges::min(points, {},
                          [&target](const VYRMathPoint2D& point) { return point.SquareDistanceTo(target); });
}

HRESULT MoveAlongNormal(IDMCurve2D& curve, double offset, VYRMathPoint2D& point) {
  // Without an offset the point stays exactly as it is, and no projection can fail. Otherwise the
  // normal is taken at the projection of the point, but the move starts from the point itself.
  if (offset == 0) return S_OK;
  double parameter = 0;
  VYRMathVector2D normal;
  VYR_RETURN_IF_FAILED(curve.ProjectPoint(point, parameter));
  VYR_RETURN_IF_FAILED(curve.EvaluateNormal(parameter, normal));
  point += offset * normal.Normalized();
  return S_OK;
}

// The line starts at the curve point, so its origin doubles as the foot of the projection in
// ProjectOnCurve.
HRESULT GetTangentLine(IDMCurve2D& curve, double parameter, VYRMathLine2D& line) {
  VYRMathPoint2D point;
  VYRMathVector2D tangent;
  VYR_RETURN_IF_FAILED(curve.EvaluateTangent(parameter, tangent));
  VYR_RETURN_IF_FAILED(curve.EvaluatePoint(parameter, point));
  line = {point, tangent};
  return S_OK;
}

// Judges the local point from before the call. For a proportional position on the range 0 to 10,
// 0.5 means 5 and is within, 1.2 means 12 and is not, and an anchor on an end tangent does not
// count as within.
bool WasWithinLimits(const VYRMathPoint2D& localPoint, const PositionScale& scale, double tolerance) {
  const double parameter = scale.ToParameter(localPoint.x);
  return localPoint.y == kAlongCurve && scale.start - tolerance < parameter && parameter < scale.end + tolerance;
}

HRESULT ProjectOnCurve(const IDMCurve2D_var& curve, const VYRMathPoint2D& viewPoint, VYRAssPositioningBehavior behavior,
                       bool keepWithinLimits, VYRMathPoint2D& localPoint, double& offset) {
  const double tolerance = GetDrwTolerance(DrwToleranceType::kCloseness);
  double parameter = 0;
  PositionScale scale{behavior};
  VYR_REQUIRE(curve->ProjectPoint(viewPoint, parameter) == S_OK, "", E_UNEXPECTED);
  VYR_REQUIRE(curve->GetParameterRange(scale.start, scale.end) == S_OK, "", E_UNEXPECTED);
  // A point of a circle or an ellipse comes in the first turn, which an arc may have left.
  const bool isConic = curve.Answers<IDMCircle2D>() || curve.Answers<IDMEllipse2D>();
  // For an arc from 3 pi/2 to 5 pi/2, about 4.71 to 7.85, a foot at 0.52 becomes 6.81 and falls
  // inside the range.
  if (isConic && parameter < scale.start) parameter += VYR2PI;
  // Here localPoint is still an input, so this has to run before it is overwritten below. An
  // anchor that was already outside the limits is not pulled back in.
  if (keepWithinLimits && WasWithinLimits(localPoint, scale, tolerance)) {
    parameter = std::clamp(parameter, scale.start, scale.end);
  }

  VYRMathLine2D tangent;
  VYR_REQUIRE(SUCCEEDED(GetTangentLine(*curve, parameter, tangent)), "", E_UNEXPECTED);
  const bool isAtStart = std::abs(parameter - scale.start) < tolerance;
  // At an end the position goes along the tangent, so a view point beyond the curve keeps its
  // distance from the end as well as its distance to the side. If both ends match, the start is
  // taken.
  if (!keepWithinLimits && (isAtStart || std::abs(parameter - scale.end) < tolerance)) {
    localPoint = {tangent.Project(viewPoint), isAtStart ? kAtStart : kAtEnd};
    offset = tangent.SignedDistanceTo(viewPoint);
    return S_OK;
  }

  VYRMathVector2D normal;
  VYR_REQUIRE(curve->EvaluateNormal(parameter, normal) == S_OK, "", E_UNEXPECTED);
  localPoint = {scale.ToPosition(parameter), kAlongCurve};
  // Only the part along the unit normal counts: with the foot (3, 0) and the normal (0, 1), the
  // view point (3, 4) has the offset 4. After clamping, any part along the tangent is dropped.
  offset = normal.Normalized().Dot(viewPoint - tangent.GetOrigin());
  return S_OK;
}

// Reverses ProjectOnCurve. The range is read afresh, so a proportional position follows a curve
// whose range has changed.
HRESULT EvaluateOnCurve(IDMCurve2D& curve, const VYRMathPoint2D& localPoint, double offset,
                        VYRAssPositioningBehavior behavior, VYRMathPoint2D& viewPoint) {
  PositionScale scale{behavior};
  VYR_RETURN_IF_FAILED(curve.GetParameterRange(scale.start, scale.end));
  if (localPoint.y == kAlongCurve) {
    VYR_RETURN_IF_FAILED(curve.EvaluatePoint(scale.ToParameter(localPoint.x), viewPoint));
    return MoveAlongNormal(curve, offset, viewPoint);
  }
  VYRMathLine2D tangent;
  VYR_RETURN_IF_FAILED(GetTangentLine(curve, localPoint.y == kAtStart ? scale.start : scale.end, tangent));
  viewPoint = tangent.EvalPoint(localPoint.x) + offset * tangent.GetDirection().Perpendicular();
  return S_OK;
}

}  // namespace

HRESULT VYR2DCurveMarkupableAdapter::ComputeLocalPoint(VYRMathPoint2D& localPoint, double& offset,
                                                       const VYRMathPoint2D& viewPoint,
                                                       VYRAssPositioningBehavior behavior, VYRAssProjectingMode mode,
                                                       bool keepWithinLimits, int version) {
  if (const std::optional<VYRMathPoint2D> point = VYRGetPoint2D(this)) {
    // The local point is a unit direction here, not a place: a view point (3, 4) away from the
    // element gives (0.6, 0.8) and the offset 5.
    localPoint = VYRMathO2D + (viewPoint - *point).Normalized();
    offset = point->DistanceTo(viewPoint);
    return S_OK;
  }
  const IDMCurve2D_var curve(this);
  VYR_REQUIRE_HANDLE(curve, E_UNEXPECTED);
  if (mode == VYRAssProjectingMode::kProject) {
    return ProjectOnCurve(curve, viewPoint, behavior, keepWithinLimits, localPoint, offset);
  }
  // Any other mode succeeds and leaves localPoint and offset as they were passed in, whereas
  // ComputeViewPoint fails for it.
  if (mode != VYRAssProjectingMode::kHotPoint) return S_OK;

  std::vector<VYRMathPoint2D> hotPoints;
  if (FAILED(ComputeHotPoints(version, hotPoints)) || hotPoints.empty()) return E_FAIL;
  localPoint = NearestOf(hotPoints, viewPoint);
  offset = localPoint.DistanceTo(viewPoint);
  return S_OK;
}

HRESULT VYR2DCurveMarkupableAdapter::ComputeViewPoint(VYRMathPoint2D& viewPoint, const VYRMathPoint2D& localPoint,
                                                      double offset, VYRAssPositioningBehavior behavior,
                                                      VYRAssProjectingMode mode, int version) {
  if (const std::optional<VYRMathPoint2D> point = VYRGetPoint2D(this)) {
    // A stored (0, 0) holds no direction, so +y stands in for it.
    const VYRMathVector2D direction = localPoint == VYRMathO2D ? VYRMathJ2D : localPoint.AsVector().Normalized();
    viewPoint = *point + offset * direction;
    // S_FALSE marks a view point that lies on the element itself; viewPoint is set in both cases.
    return offset == 0 ? S_FALSE : S_OK;
  }
  const IDMCurve2D_var curve(this);
  VYR_REQUIRE_HANDLE(curve, E_UNEXPECTED);
  if (mode == VYRAssProjectingMode::kProject) return EvaluateOnCurve(*curve, localPoint, offset, behavior, viewPoint);
  if (mode != VYRAssProjectingMode::kHotPoint) return E_FAIL;

  std::vector<VYRMathPoint2D> hotPoints;
  ComputeHotPoints(version, hotPoints);
  if (hotPoints.empty()) return E_FAIL;
  // The stored point serves only to find the nearest of the current hot points, so the anchor
  // snaps to where that hot point is now.
  viewPoint = NearestOf(hotPoints, localPoint);
  return MoveAlongNormal(*curve, offset, viewPoint);
}

HRESULT VYR2DCurveMarkupableAdapter::IsCurveClosed(bool& isClosed) const {
  // Set before the first return, so that the failing path also leaves a defined answer.
  isClosed = true;
  const IDMCurve2D_var curve(this);
  if (!curve) return E_FAIL;
  VYRMathPoint2D start;
  VYRMathPoint2D end;
  curve->GetEndPoints(start, end);
  // The gap is measured separately in x and y, and one equal to the tolerance still counts as
  // closed.
  isClosed =
      std::max(std::abs(end.x - start.x), std::abs(end.y - start.y)) <= GetDrwTolerance(DrwToleranceType::kCloseness);
  return S_OK;
}

HRESULT AppendEndsAndMiddle(const VYRBaseUnknown_var& curve, std::vector<VYRMathPoint2D>& hotPoints) {
  if (!curve.Answers<IDMCurve2D>()) return E_FAIL;
  VYRMathPoint2D start;
  VYRMathPoint2D end;
  VYR_RETURN_IF_FAILED(IDMCurve2D_var(curve)->GetEndPoints(start, end));
  // Ends (0, 0) and (10, 4) give the middle (5, 2). The order also settles ties in NearestOf: a
  // target equally far from the start and the middle snaps to the start.
  hotPoints.insert(hotPoints.end(), {start, VYRMidpoint(start, end), end});
  return S_OK;
}
