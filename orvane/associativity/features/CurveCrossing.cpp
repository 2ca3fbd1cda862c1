#include "orvane/associativity/features/CurveCrossing.h"

#include <array>
#include <cmath>

#include "host/math/VYRTolerances.h"

namespace {

struct Crossing {
  VYRMathPoint2D point;
  bool isOnBoth = true;
};

bool AreParallelLines(const IDMLine2D_var& first, const IDMLine2D_var& second) {
  if (!first || !second) return false;
  VYRMathPoint2D origin;
  VYRMathVector2D firstDirection;
  VYRMathVector2D secondDirection;
  first->GetLineData(origin, firstDirection);
  second->GetLineData(origin, secondDirection);
  return std::abs(firstDirection.Cross(secondDirection)) <= GetDrwTolerance(DrwToleranceType::kCloseness);
}

std::array<VYRMathPoint2D, 2> EndsOf(IDMCurve2D& curve) {
  std::array<VYRMathPoint2D, 2> ends;
  curve.GetEndPoints(ends[0], ends[1]);
  return ends;
}

// Parallel lines meet only where they share exactly one end.
std::optional<Crossing> IntersectParallelLines(IDMCurve2D& first, IDMCurve2D& second) {
  std::optional<Crossing> shared;
  for (const VYRMathPoint2D& end : EndsOf(first)) {
    for (const VYRMathPoint2D& otherEnd : EndsOf(second)) {
      if (end.DistanceTo(otherEnd) > LengthTolerance()) continue;
      if (shared) return std::nullopt;
      shared = Crossing{end};
    }
  }
  return shared;
}

std::optional<Crossing> Intersect(VYRI2DGeometricOperators& operators, const IDMCurve2D_var& first,
                                  const IDMCurve2D_var& second, const VYRMathPoint2D& near) {
  if (first == second) return std::nullopt;
  if (AreParallelLines(first, second)) return IntersectParallelLines(*first, *second);
  double onFirst = 0;
  double onSecond = 0;
  const HRESULT status = operators.IntersectNear(first, second, near, onFirst, onSecond);
  Crossing crossing{{}, status == S_OK};
  if (FAILED(status) || FAILED(second->EvaluatePoint(onSecond, crossing.point))) return std::nullopt;
  return crossing;
}

bool IsBetter(const Crossing& candidate, const Crossing& best, const VYRMathPoint2D& near) {
  if (candidate.isOnBoth != best.isOnBoth) return candidate.isOnBoth;
  return candidate.point.DistanceTo(near) < best.point.DistanceTo(near);
}

}  // namespace

std::optional<VYRMathPoint2D> FindNearestCurveCrossing(VYRI2DGeometricOperators& operators,
                                                       const VYRList<IDMCurve2D_var>& firstCurves,
                                                       const VYRList<IDMCurve2D_var>& secondCurves,
                                                       const VYRMathPoint2D& near) {
  std::optional<Crossing> best;
  for (const IDMCurve2D_var& first : firstCurves) {
    for (const IDMCurve2D_var& second : secondCurves) {
      const std::optional<Crossing> candidate = Intersect(operators, first, second, near);
      if (candidate && (!best || IsBetter(*candidate, *best, near))) best = candidate;
    }
  }
  return best ? std::optional(best->point) : std::nullopt;
}
