/*
 * Copies a boundary piece onto a new curve of the view and ties copies to their neighbours in a
 * contour. CreateRelimitedCopy makes the curve and carries the two ends of the piece over to it.
 * CheckBreakElementsContinuity goes round a contour pair by pair and changes the sketch as it
 * checks: two copies get a common point, a copy beside a drawn curve gets a constraint, and two
 * drawn curves are left as they are.
 */
#include "orvane/fills/feature/BoundaryCopies.h"

#include <algorithm>

#include "host/graphics/visu/VYRDfsVisuEventsToolbox.h"
#include "host/graphics/visu/VYRIVisProperties.h"
#include "host/math/VYRTolerances.h"
#include "host/sketch/interfaces/VYRI2DConstraint.h"
#include "host/sketch/services/VYRSktFactory.h"
#include "orvane/fills/feature/VYRIDrwBreakElem.h"
#include "orvane/support/VYRAssert.h"

namespace {

constexpr int kCopyLineWidth = 1;
// Counts as the gap of an end that could not be measured. With a tolerance of 0.1, a copy with
// both ends at 1.0 is refused.
constexpr double kUnknownDistance = 1.0;

VYRI2DCurve_var CopyInto(const VYRISketch_var& sketch, const IDMCurve2D_var& curve) {
  VYRITransfo2D_var transfo;
  VYRSktFactory::GetInstance().CreateOperator(sketch, transfo);
  VYR_REQUIRE_HANDLE(transfo, nullptr);
  transfo->SetMode(VYRITransfo2D::Mode::kCopy);
  transfo->SetTransformation({});
  transfo->SetInputElements({curve});
  transfo->Run();
  const VYRListValVYRI2DCurve_var copies = VYRQueryAll<VYRI2DCurve>(transfo->GetOutputElements());
  return copies.IsEmpty() ? nullptr : copies[1];
}

void MakeThin(const VYRIVisProperties_var& curve) {
  if (!curve) return;
  VYRVisPropertiesValues values;
  values.SetWidth(kCopyLineWidth);
  curve->SetPropertiesAtt(values, VisPropertyType::kWidth, VisGeometryType::kLine);
  VYRDfsVisuEventsToolbox::DispatchModifyVisProperties(curve, VisGeometryType::kLine, VisPropertyType::kWidth, values);
}

// A point without coordinates is infinitely far away, so it never beats one that can be measured.
double Distance(const VYRI2DPoint_var& one, const VYRI2DPoint_var& other) {
  const std::optional<VYRMathPoint2D> first = VYRGetPoint2D(one);
  const std::optional<VYRMathPoint2D> second = VYRGetPoint2D(other);
  return first && second ? first->DistanceTo(*second) : VYRMathInfinite;
}

// Each end of the copy is paired with the nearer end of the neighbour, and the pair with the
// smaller gap is joined. The copy is given the neighbour's point itself, not just its coordinates,
// so that one point serves both curves.
void ShareNearestEnd(VYRI2DCurve& copy, VYRI2DCurve& neighbour, double tolerance) {
  const VYRI2DPoint_var start = neighbour.GetStartPoint();
  const VYRI2DPoint_var end = neighbour.GetEndPoint();
  const auto nearestTo = [&](const VYRI2DPoint_var& point) {
    const VYRI2DPoint_var& nearest = Distance(point, start) <= Distance(point, end) ? start : end;
    return std::pair(nearest, Distance(point, nearest));
  };
  const auto [forStart, gapAtStart] = nearestTo(copy.GetStartPoint());
  const auto [forEnd, gapAtEnd] = nearestTo(copy.GetEndPoint());
  VYR_REQUIRE_PLAIN(std::min(gapAtStart, gapAtEnd) <= tolerance, "No continuity");
  if (gapAtStart <= gapAtEnd) copy.SetStartPoint(forStart);
  // Equal gaps join both ends: when two copies close a contour between them and both gaps are 0,
  // one call ties start and end.
  if (gapAtEnd <= gapAtStart) copy.SetEndPoint(forEnd);
}

void ConstrainNearestEnd(VYRI2DCurve& copy, const VYRI2DCurve_var& drawn, const VYRIView_var& view, double tolerance) {
  const VYRI2DGeometricOperators_var operators(view);
  const VYRI2DConstraintFactory_var constraints(view);
  if (!operators || !constraints) return;
  // The gap is taken to the drawn curve as a whole, not to its end points, because the constraint
  // lets the copy end anywhere along it.
  const auto gapAt = [&](const VYRI2DPoint_var& end) {
    const std::optional<VYRMathPoint2D> point = VYRGetPoint2D(end);
    double distance = 0;
    return point && SUCCEEDED(operators->GetDistance(*point, drawn, distance)) ? distance : kUnknownDistance;
  };
  const double gapAtStart = gapAt(copy.GetStartPoint());
  const double gapAtEnd = gapAt(copy.GetEndPoint());
  VYR_REQUIRE_PLAIN(std::min(gapAtStart, gapAtEnd) < tolerance, "No continuity");
  const VYRI2DPoint_var point = gapAtStart < gapAtEnd ? copy.GetStartPoint() : copy.GetEndPoint();
  constraints->CreateConstraint({{{point}, {drawn}}}, ConstraintType::kPointOnCurve);
}

void CheckContinuity(const VYRI2DCurve_var& first, const VYRI2DCurve_var& second, bool isFirstCopy, bool isSecondCopy,
                     const VYRIView_var& view, double tolerance) {
  if (!first || !second) return;
  if (isFirstCopy && isSecondCopy) {
    ShareNearestEnd(*first, *second, tolerance);
  } else if (isFirstCopy) {
    ConstrainNearestEnd(*first, second, view, tolerance);
  } else if (isSecondCopy) {
    ConstrainNearestEnd(*second, first, view, tolerance);
  }
}

VYRI2DCurve_var CurveOf(const VYRIDrwBreakElem_var& element) { return element ? element->GetCurve() : nullptr; }

}  // namespace

VYRContourPiece CreateRelimitedCopy(const VYRContourPiece& piece, const VYRIView_var& view) {
  VYR_REQUIRE_HANDLE(piece.curve && view, {});
  const VYRI2DCurve_var copy = CopyInto(view, piece.curve);
  if (!copy) return {};

  // A parameter of the original need not mean the same place on the copy, so the ends travel as
  // points and are projected to parameters there.
  VYRMathPoint2D start;
  VYRMathPoint2D end;
  piece.curve->EvaluatePoint(piece.entry, start);
  piece.curve->EvaluatePoint(piece.exit, end);
  VYRContourPiece onCopy{copy};
  copy->ProjectPoint(start, onCopy.entry);
  copy->ProjectPoint(end, onCopy.exit);
  // A turn is the period of conics only; the search on the copies puts the ranges of other curves right.
  if (onCopy.entry > onCopy.exit) onCopy.entry -= VYR2PI;

  copy->CreateEndPoints(start, end);
  // Both ends of a full circle project to the same parameter. Entry 0 and exit 0 would be an empty
  // range, so the exit moves on to 6.28.
  const bool isWhole = copy->IsClosed() && onCopy.exit - onCopy.entry < GetDftTolerance(DrwToleranceType::kCloseness);
  if (isWhole) onCopy.exit = onCopy.entry + VYR2PI;
  MakeThin(copy);
  return onCopy;
}

void CheckBreakElementsContinuity(const VYRListValVYRISpecObject_var& breakElements, const std::vector<bool>& isCopy,
                                  const VYRIView_var& view, double tolerance) {
  VYR_REQUIRE_HANDLE(view);
  const std::vector<VYRISpecObject_var>& elements = breakElements.Items();
  VYR_REQUIRE_PLAIN(elements.size() == isCopy.size(), "Invalid size list");
  if (elements.size() < 2) return;
  for (size_t i = 0; i < elements.size(); ++i) {
    // The last element is paired with the first: three elements give the pairs 0-1, 1-2 and 2-0.
    const size_t next = (i + 1) % elements.size();
    CheckContinuity(CurveOf(elements[i]), CurveOf(elements[next]), isCopy[i], isCopy[next], view, tolerance);
  }
}
