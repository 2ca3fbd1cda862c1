// The plain geometry of VYRDrwAxisLineServices.

#include <algorithm>
#include <tuple>
#include <utility>

#include "orvane/axislines/model/LineContext.h"
#include "orvane/axislines/model/VYRIDrwAxisCenterModel.h"
#include "orvane/axislines/services/VYRDrwAxisLineServices.h"
#include "orvane/brep/BrokenView.h"

namespace {

// The length of the axis through a point that lies on its line.
constexpr double kStubLength = 0.1;

struct Segment {
  VYRMathPoint2D start;
  VYRMathPoint2D end;
};

void Reverse(VYRMathLine2D& line) { line.SetDirection(-line.GetDirection()); }

// Turns the direction so that the line runs from its end nearer the crossing to the farther one.
// With the crossing at (0, 0), a line from (5, 0) to (1, 0) is reversed. The origin stays, so the
// end point afterwards is a different one.
void PointAwayFrom(const VYRMathPoint2D& crossing, VYRMathLine2D& line) {
  if (crossing.DistanceTo(line.GetOrigin()) > crossing.DistanceTo(line.GetEnd())) Reverse(line);
}

VYRMathLine2D Bisect(VYRMathLine2D& first, VYRMathLine2D& second) {
  VYRMathPoint2D origin;
  // Once both directions lead away from the crossing, their sum halves the angle between the drawn
  // segments and not the angle beside it.
  if (first.Intersect(second, origin) == LineIntersection::kCrossing) {
    PointAwayFrom(origin, first);
    PointAwayFrom(origin, second);
  } else {
    // Parallel lines drawn in opposite senses would cancel out in the sum, so the second is turned
    // to match the first.
    if (first.GetDirection().Dot(second.GetDirection()) < 0) Reverse(second);
    origin = VYRMidpoint(first.GetOrigin(), second.GetOrigin());
  }
  const VYRMathVector2D sum = first.GetDirection() + second.GetDirection();
  // Opposite unit directions add up to zero and give no direction; the perpendicular then halves
  // the straight angle between them.
  return {origin, VYRMathDirection2D(sum == VYRMathVector2D() ? first.GetDirection().Perpendicular() : sum)};
}

Segment BetweenLines(VYRMathLine2D& first, VYRMathLine2D& second, int version) {
  // The end points are saved first because Bisect may reverse the lines, which moves what GetEnd
  // answers.
  const Segment a{first.GetOrigin(), first.GetEnd()};
  const Segment b{second.GetOrigin(), second.GetEnd()};
  const VYRMathLine2D bisector = Bisect(first, second);
  // The axis covers the projections of both segments. For one line from (0, 0) to (10, 0) and
  // another from (5, 10) to (20, 10), the bisector starts at (2.5, 5), the parameters run from
  // -2.5 to 17.5, and the axis goes from (0, 5) to (20, 5). The braces select the overload that
  // returns copies, not references to temporaries.
  const auto [low, high] = std::minmax(
      {bisector.Project(a.start), bisector.Project(a.end), bisector.Project(b.start), bisector.Project(b.end)});

  Segment axis{bisector.EvalPoint(low), bisector.EvalPoint(high)};
  // The pairs compare by x first and by y when x is equal, so the axis runs towards larger x, or
  // upwards when vertical. Lines of older versions keep the sense that their references gave.
  const bool runsBackwards = std::tie(axis.start.x, axis.start.y) > std::tie(axis.end.x, axis.end.y);
  if (version >= kOrientedAxisSinceVersion && runsBackwards) std::swap(axis.start, axis.end);
  return axis;
}

// The end of the perpendicular from a point to a line.
VYRMathPoint2D GetFoot(const VYRMathPoint2D& point, const VYRMathLine2D& line) {
  const VYRMathPoint2D foot = line.ProjectPoint(point);
  // A point on the line has no perpendicular of any length, so a short stub keeps the axis from
  // vanishing.
  return foot.DistanceTo(point) > LengthTolerance() ? foot : point + line.GetDirection().Perpendicular() * kStubLength;
}

using BreakConversion = HRESULT (*)(const VYRIView_var&, const VYRMathPoint2D&, VYRMathPoint2D&);

void ConvertLine(BreakConversion convert, const VYRIView_var& view, VYRMathLine2D& line) {
  VYRMathPoint2D start;
  VYRMathPoint2D end;
  // Both ends are converted into local points before the line changes, so a failure at either end
  // leaves it whole and unconverted.
  if (!view || FAILED(convert(view, line.GetOrigin(), start)) || FAILED(convert(view, line.GetEnd(), end))) return;
  // Two equal points define no direction. A collapsed line therefore keeps its old direction and
  // gets the new origin and a length of zero.
  if (start != end) {
    line = {start, end};
    return;
  }
  // Both ends lay in one band.
  line.SetOrigin(start);
  line.SetScale(0);
}

}  // namespace

HRESULT VYRDrwAxisLineServices::ComputeAxisLinePointsWith2Ref(VYRMathLine2D* firstLine, VYRMathLine2D* secondLine,
                                                              const VYRMathPoint2D* firstPoint,
                                                              const VYRMathPoint2D* secondPoint, int version,
                                                              std::optional<VYRMathLine2D>& axis) {
  Segment segment;
  // Lines take precedence over points when a reference offers both. In the mixed cases the first
  // reference still supplies the start of the axis.
  if (firstLine != nullptr && secondLine != nullptr) {
    segment = BetweenLines(*firstLine, *secondLine, version);
  } else if (firstPoint != nullptr && secondPoint != nullptr) {
    segment = {*firstPoint, *secondPoint};
  } else if (firstPoint != nullptr && secondLine != nullptr) {
    segment = {*firstPoint, GetFoot(*firstPoint, *secondLine)};
  } else if (firstLine != nullptr && secondPoint != nullptr) {
    segment = {GetFoot(*secondPoint, *firstLine), *secondPoint};
  }
  // When no pair matches or the ends coincide, the axis is left as it was and the status is still
  // S_OK, so a caller must look at the axis itself.
  if (segment.start.DistanceTo(segment.end) > LengthTolerance()) axis.emplace(segment.start, segment.end);
  return S_OK;
}

HRESULT VYRDrwAxisLineServices::GetLineAfterBreak(const VYRBaseUnknown_var& element, VYRMathLine2D& line) {
  ConvertLine(GetPointInBrokenView, GetViewOf(element), line);
  return S_OK;
}

HRESULT VYRDrwAxisLineServices::GetLineBeforeBreak(const VYRBaseUnknown_var& element, VYRMathLine2D& line) {
  ConvertLine(GetPointInUnbreakView, GetViewOf(element), line);
  return S_OK;
}

HRESULT VYRDrwAxisLineServices::GetPointBeforeBreak(const VYRBaseUnknown_var& element, VYRMathPoint2D& point) {
  if (const VYRIView_var view = GetViewOf(element)) GetPointInUnbreakView(view, point, point);
  return S_OK;
}

// The references are taken by value because the computation may reverse their lines; the caller's
// geometry stays as it was.
std::optional<VYRMathLine2D> ComputeAxisBetween(ReferenceGeometry first, ReferenceGeometry second, int version) {
  // The parameter must be a reference: the pointer has to lead to the value in the function's own
  // arguments, not to a copy that ends with the lambda.
  const auto orNull = [](auto& value) { return value ? &*value : nullptr; };
  std::optional<VYRMathLine2D> axis;
  VYRDrwAxisLineServices::ComputeAxisLinePointsWith2Ref(orNull(first.line), orNull(second.line), orNull(first.center),
                                                        orNull(second.center), version, axis);
  return axis;
}
