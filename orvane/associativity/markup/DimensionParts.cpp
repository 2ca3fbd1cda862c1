/*
 * Converts between a point of the view and an anchor, which is a position along a stroke plus a
 * signed offset from it. The reference functions and the view point functions are inverses, so
 * both directions need the same behaviour and the same order of the ends. Segments and arcs have
 * their own pair of functions. The graphic part functions first pick a drawn part through
 * GetDimensionGraphicPart and then hand it to the pair that fits its kind.
 */
#include "orvane/associativity/markup/DimensionParts.h"

#include <algorithm>
#include <cmath>

#include "host/drawing/interfaces/elements/VYRIDrwAnnotations.h"
#include "host/math/VYRMathLine2D.h"
#include "host/math/VYRTolerances.h"

namespace {

using Behavior = VYRAssPositioningBehavior;

// The one other type of the family of radii that is drawn like a radius.
constexpr auto kOtherRadius = static_cast<DimensionType>(23);

bool AreApart(const VYRMathPoint2D& first, const VYRMathPoint2D& second) {
  return first.DistanceTo(second) > LengthTolerance();
}

// The length that one unit of a position stands for.
double UnitOf(Behavior behavior, const VYRMathLine2D& line) {
  // On a segment of length 20, the place 5 from the start is the position 0.25 when proportional
  // and 5 otherwise.
  return behavior == Behavior::kProportional ? line.GetScale() : 1.0;
}

VYRMathVector2D NormalOf(const DimensionSegment& segment) {
  // A segment without length has no direction to normalize, so callers test HasLength first.
  const VYRMathVector2D left = (segment.end - segment.start).Normalized().Perpendicular();
  return segment.flipsNormal ? -left : left;
}

// Half a turn, as between the ends of a diameter, is always counter-clockwise; rounding would give it either sign.
double SweepOf(const DimensionArc& arc) {
  // The sign tells the way round. About the origin, (1, 0) to (0, 1) gives +pi/2 and the reverse
  // order -pi/2.
  const double sweep = (arc.start - arc.center).GetAngleTo(arc.end - arc.center);
  return sweep < GetDrwTolerance(DrwToleranceType::kAngle) - VYRPI ? sweep + VYR2PI : sweep;
}

// The ray from the centre, held back at the ends of the arc; none when the earlier anchor lay beyond them.
std::optional<VYRMathVector2D> KeepWithinArc(const DimensionArc& arc, const VYRMathVector2D& ray,
                                             const VYRMathPoint2D& earlierPoint) {
  const VYRMathVector2D toStart = arc.start - arc.center;
  double sweep = SweepOf(arc);
  double angle = toStart.GetAngleTo(ray);
  double earlierAngle = toStart.GetAngleTo(earlierPoint - arc.center);
  if (sweep < 0) {
    if (angle < sweep / 2) angle += VYR2PI;
    if (earlierAngle < sweep / 2) earlierAngle += VYR2PI;
    sweep += VYR2PI;
  }
  const double tolerance = GetDrwTolerance(DrwToleranceType::kCloseness);
  // The earlier position may overshoot an end by less than the closeness tolerance, so that an
  // anchor stored exactly at an end is not lost to rounding.
  if (earlierAngle <= -tolerance || sweep - earlierAngle <= -tolerance) return std::nullopt;
  // On a counter-clockwise quarter, a ray at -30 degrees becomes the start, one at 120 degrees the
  // end, and one at 60 degrees stays. A replaced ray reaches just to the end of the arc, so the
  // caller no longer sees how far the point was from the arc.
  if (angle < 0) return toStart;
  return angle > sweep ? arc.end - arc.center : ray;
}

bool IsWanted(const VYRDimPart& part, VYRAssProjectingMode selector) {
  if (selector != VYRAssProjectingMode::kValueLine) return part.type == VYRDimPart::kMainLine;
  return part.type == VYRDimPart::kValueLine || part.type == VYRDimPart::kValueShelf;
}

// The part ends under the farthest corner ahead of its start, even if that makes it shorter.
void StretchOverBox(const VYRIDrwAnnotationComponent_var& component, VYRDimPart& part) {
  if (!component || !AreApart(part.start, part.end)) return;
  const VYRMathLine2D line(part.start, part.end);
  // Starting at 0 ignores corners behind the start. Corners at the parameters 0.2 and 0.8 move the
  // end back to 0.8 of the part, one at 1.4 moves it out to 1.4. With no corner ahead the part
  // stays as it is.
  double reach = 0;
  for (const VYRMathPoint2D& corner : component->GetBoxCorners()) reach = std::max(reach, line.Project(corner));
  if (reach > 0) part.end = line.EvalPoint(reach);
}

// None when the part is no arc, or a degenerate one.
std::optional<DimensionArc> ArcOf(const VYRDimPart& part) {
  // The three points have to be apart pairwise, or the radius or the directions that the sweep is
  // measured between would be lost.
  const bool isSound = part.kind == DimensionPartKind::kArc && AreApart(part.start, part.end) &&
                       AreApart(part.start, part.center) && AreApart(part.end, part.center);
  return isSound ? std::optional(DimensionArc{part.start, part.end, part.center}) : std::nullopt;
}

}  // namespace

// A length that squares beyond the reals gives neither a share nor a place.
bool DimensionSegment::HasLength() const { return AreApart(start, end) && std::isfinite(start.DistanceTo(end)); }

std::optional<DimensionAnchor> ComputeSegmentReference(Behavior behavior, const DimensionSegment& segment,
                                                       const VYRMathPoint2D& viewPoint,
                                                       std::optional<double> earlierPosition) {
  if (!segment.HasLength()) return std::nullopt;
  const VYRMathLine2D line(segment.start, segment.end);
  // This is 1 for a proportional position and the length of the segment for an absolute one.
  // Dividing by it turns a position into a line parameter, multiplying turns it back.
  const double positionOfEnd = line.GetScale() / UnitOf(behavior, line);
  double parameter = line.Project(viewPoint);
  if (earlierPosition) {
    const double tolerance = GetDrwTolerance(DrwToleranceType::kCloseness);
    const double earlierParameter = *earlierPosition / positionOfEnd;
    if (earlierParameter <= -tolerance || earlierParameter >= 1 + tolerance) return std::nullopt;
    parameter = std::clamp(parameter, 0.0, 1.0);
  }
  // After clamping, the gap may be oblique, and its whole length is kept as the offset. On (0, 0)
  // to (20, 0), the point (23, 4) is held at the parameter 1. Its gap (3, 4) gives the offset 5,
  // which leads back to (20, 5).
  const VYRMathVector2D gap = viewPoint - line.EvalPoint(parameter);
  return DimensionAnchor{parameter * positionOfEnd, gap.Dot(NormalOf(segment)) < 0 ? -gap.Norm() : gap.Norm()};
}

HRESULT ComputeSegmentViewPoint(Behavior behavior, const DimensionSegment& segment, const DimensionAnchor& anchor,
                                VYRMathPoint2D& viewPoint) {
  // Set ahead of the test, so that the caller has a usable point along with S_FALSE.
  viewPoint = segment.start;
  if (!segment.HasLength()) return S_FALSE;
  const VYRMathLine2D line(segment.start, segment.end);
  viewPoint += anchor.position * UnitOf(behavior, line) * line.GetDirection() + anchor.offset * NormalOf(segment);
  return S_OK;
}

std::optional<DimensionAnchor> ComputeArcReference(Behavior behavior, const DimensionArc& arc,
                                                   const VYRMathPoint2D& viewPoint,
                                                   std::optional<double> earlierPosition) {
  if (!AreApart(arc.start, arc.end)) return std::nullopt;
  std::optional<VYRMathVector2D> ray = viewPoint - arc.center;
  // The earlier position goes through the view point because it may be a share or an angle. Its
  // offset is left at 0, as just the direction from the centre counts.
  if (earlierPosition) ray = KeepWithinArc(arc, *ray, ComputeArcViewPoint(behavior, arc, {*earlierPosition}));
  if (!ray) return std::nullopt;

  const VYRMathVector2D toStart = arc.start - arc.center;
  const double offset = ray->Norm() - toStart.Norm();
  if (behavior != Behavior::kProportional) return DimensionAnchor{ray->GetPolarAngle(), offset};
  const double sweep = SweepOf(arc);
  // Ends on the same ray but at different radii pass the first test, yet have no sweep to divide
  // by.
  if (std::abs(sweep) <= GetDrwTolerance(DrwToleranceType::kAngle)) return std::nullopt;
  // On a quarter arc, a ray 45 degrees past the start gives 0.5. Without an earlier position the
  // share may lie outside 0 to 1.
  return DimensionAnchor{toStart.GetAngleTo(*ray) / sweep, offset};
}

VYRMathPoint2D ComputeArcViewPoint(Behavior behavior, const DimensionArc& arc, const DimensionAnchor& anchor) {
  const VYRMathVector2D toStart = arc.start - arc.center;
  // Both branches give a vector as long as the radius at the start, matching the offset that
  // ComputeArcReference measures from that radius.
  const VYRMathVector2D ray = behavior == Behavior::kProportional
                                  ? toStart.Rotated(anchor.position * SweepOf(arc))
                                  : toStart.Norm() * VYRMathVector2D::FromRadians(anchor.position);
  return arc.center + ray + anchor.offset * ray.Normalized();
}

HRESULT GetDimensionGraphicPart(const VYRBaseUnknown_var& dimension, VYRAssProjectingMode selector, VYRDimPart& part) {
  const VYRIDftGraphicDimension_var graphic(dimension);
  int count = 0;
  if (graphic) graphic->CountLineParts(count);
  // This stays the result when the dimension does not answer the graphic interface or has no
  // parts.
  HRESULT status = E_FAIL;
  for (int index = 1; index <= count; ++index) {
    status = graphic->GetLinePart(index, part);
    // A part that is passed over stays in the output until the next one is read. If none is
    // wanted, the last one is returned unstretched, with the status of its own reading.
    if (!IsWanted(part, selector)) continue;
    if (selector == VYRAssProjectingMode::kValueLine) StretchOverBox(dimension, part);
    break;
  }
  return status;
}

std::optional<DimensionAnchor> ComputeGraphicPartReference(const VYRBaseUnknown_var& dimension, Behavior behavior,
                                                           const VYRMathPoint2D& viewPoint) {
  VYRDimPart part;
  if (FAILED(GetDimensionGraphicPart(dimension, VYRAssProjectingMode::kValueLine, part))) return std::nullopt;
  if (part.kind == DimensionPartKind::kLine)
    return ComputeSegmentReference(behavior, {part.start, part.end}, viewPoint);
  const std::optional<DimensionArc> arc = ArcOf(part);
  return arc ? ComputeArcReference(behavior, *arc, viewPoint) : std::nullopt;
}

HRESULT ComputeGraphicPartViewPoint(const VYRBaseUnknown_var& dimension, Behavior behavior,
                                    const DimensionAnchor& anchor, VYRMathPoint2D& viewPoint) {
  VYRDimPart part;
  if (FAILED(GetDimensionGraphicPart(dimension, VYRAssProjectingMode::kValueLine, part))) return E_FAIL;
  if (part.kind == DimensionPartKind::kLine) {
    // The S_FALSE of a segment without length is dropped, so the caller gets its start as a
    // success. A degenerate arc also gives the start, but with E_FAIL.
    ComputeSegmentViewPoint(behavior, {part.start, part.end}, anchor, viewPoint);
    return S_OK;
  }
  const std::optional<DimensionArc> arc = ArcOf(part);
  viewPoint = arc ? ComputeArcViewPoint(behavior, *arc, anchor) : part.start;
  return arc ? S_OK : E_FAIL;
}

bool HasArcExtension(DimensionType type) {
  return type == DimensionType::kRadius || type == DimensionType::kDiameter || type == kOtherRadius;
}
