/*
 * Finds, for an origin and a projecting mode, the point on a dimension to which an annotation is
 * aligned and the direction it takes there. ComputeDirections first settles the mode, then
 * FindBearing passes it to the function for that part, which returns a Bearing. The Bearing is
 * then appended to the output lists: its point, the two ends of its segment if it has one, and at
 * most one direction.
 */
#include <optional>

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/math/VYRTolerances.h"
#include "host/system/VYRRegistration.h"
#include "orvane/associativity/markup/AnnotationOutline.h"
#include "orvane/associativity/markup/DimensionParts.h"
#include "orvane/associativity/markup/ExtensionLineChoice.h"
#include "orvane/associativity/markup/OrientableAdapter.h"

namespace {

using Mode = VYRAssProjectingMode;
using Point = VYRMathPoint2D;

// Before this version a value box is treated as an extension line; see Normalized.
constexpr int kValueBoxSinceVersion = 1;
constexpr int kChoiceBySideSinceVersion = 7;
// The only angle that counts, and only on extension lines.
constexpr double kRightAngle = 90.0;

// The origin moved onto a part of the dimension, with what that part gives.
struct Bearing {
  // The point is always set, if only to the origin itself. An empty direction means that the part
  // gives none, which differs from the +x of a degenerate stroke.
  Point point;
  std::optional<VYRMathVector2D> direction;
  std::optional<DimensionSegment> segment;
};

Mode Normalized(Mode mode, int version) {
  const bool isServed = mode == Mode::kDimensionLine || mode == Mode::kValueLine || mode == Mode::kNearestEnd ||
                        (mode == Mode::kValueBox && version >= kValueBoxSinceVersion);
  // Modes that are not served become the extension line, such as kValueBox in version 0. A
  // negative version keeps the mode as it is, and FindBearing then answers an unknown one with the
  // bare origin.
  return isServed || version < 0 ? mode : Mode::kExtensionLine;
}

// On a degenerate stroke the origin stays and the direction is +x.
Bearing OnSegment(const DimensionSegment& segment, const Point& origin) {
  if (!segment.HasLength()) return {origin, VYRMathI2D};
  const VYRMathLine2D line(segment.start, segment.end);
  return {line.ProjectPoint(origin), line.GetDirection(), segment};
}

// The direction is clockwise.
Bearing OnCircle(const Point& center, const Point& through, const Point& origin) {
  // With the centre (0, 0), a radius of 5 and the origin (3, 0), the point is (5, 0) and the
  // direction (0, -1). No segment is set, as a circle has no ends to report.
  if (!DimensionSegment{center, through}.HasLength()) return {origin, VYRMathI2D};
  const VYRMathVector2D outwards = (origin - center).Normalized();
  return {center + center.DistanceTo(through) * outwards, -outwards.Perpendicular()};
}

// The direction leaves the dimension line at that end.
Bearing OnNearestEnd(const VYRIDrwDimDimension_var& dimension, const Point& origin) {
  VYRDimPart part;
  if (FAILED(GetDimensionGraphicPart(dimension, Mode::kNearestEnd, part))) return {origin};
  const VYRIDrwDimDimensionLine_var line = dimension->GetDimensionLine();
  // A dimension without a line object still has a graphic part, whose points then stand in for the
  // ends.
  const VYRDimPoints ends = line ? line->GetPoints() : VYRDimPoints{part.start, part.end, part.center};
  // A tie goes to the first end, as it does for anchors on a line end.
  const bool isFirst = origin.DistanceTo(ends.second) >= origin.DistanceTo(ends.first);
  const Point end = isFirst ? ends.first : ends.second;

  Bearing bearing{end, VYRMathI2D};
  if (part.kind == DimensionPartKind::kLine) {
    bearing = OnSegment({ends.first, ends.second}, end);
    // Sets the end itself again, in place of its projection, which may differ by rounding.
    bearing.point = end;
  } else if (DimensionSegment{ends.center, ends.first}.HasLength()) {
    bearing.direction = (end - ends.center).Perpendicular();
  }
  // Up to here the direction runs from the first end to the second, so it is reversed at the
  // first. With ends (0, 0) and (10, 0), the origin (2, 5) gives the point (0, 0) and the
  // direction (-1, 0). The direction has a value in each branch, so value() does not throw.
  if (isFirst) bearing.direction = -bearing.direction.value();
  return bearing;
}

Bearing OnValueLine(const VYRIDrwDimDimension_var& dimension, const Point& origin) {
  VYRDimPart part;
  if (FAILED(GetDimensionGraphicPart(dimension, Mode::kValueLine, part))) return {origin};
  // A value line that is not straight is taken as a circle through the start of the part.
  return part.kind == DimensionPartKind::kLine ? OnSegment({part.start, part.end}, origin)
                                               : OnCircle(part.center, part.start, origin);
}

Bearing OnDimensionLine(const VYRIDrwDimDimension_var& dimension, const Point& origin) {
  const VYRIDrwDimDimensionLine_var line = dimension->GetDimensionLine();
  if (!line) return {origin};
  const VYRDimPoints ends = line->GetPoints();
  if (dimension->GetDimensionType() == DimensionType::kAngle) return OnCircle(ends.center, ends.first, origin);

  Bearing bearing = OnSegment({ends.first, ends.second}, origin);
  // The segment to answer is the line as it is drawn.
  VYRDimPart part;
  // Point and direction come from the ends of the dimension line and are kept even if the drawn
  // part cannot be read; only the segment is dropped then. A degenerate line has no segment and is
  // not asked for one.
  const bool isDrawn = bearing.segment && SUCCEEDED(GetDimensionGraphicPart(dimension, Mode::kDimensionLine, part));
  bearing.segment = isDrawn ? std::optional(DimensionSegment{part.start, part.end}) : std::nullopt;
  return bearing;
}

Bearing OnValueBox(const VYRIDrwAnnotationComponent_var& dimension, const Point& origin) {
  const AnnotationOutline box(dimension->GetBoxCorners());
  if (box.ShortestSide() < LengthTolerance()) return {origin};
  // The direction is that of the bottom side, whichever side the point lands on.
  return {box.ProjectOnFacingSide(origin), box.Bottom().GetDirection()};
}

// For a dimension that draws no extension line. The two generations of models break a tie in opposite ways.
Point NearerEnd(const VYRDimPoints& ends, const Point& origin, bool secondWinsTie) {
  // A positive lead means that the second end is nearer. At equal distances the lead is 0 and the
  // flag decides.
  const double lead = origin.DistanceTo(ends.first) - origin.DistanceTo(ends.second);
  return lead > 0 || (lead == 0 && secondWinsTie) ? ends.second : ends.first;
}

Bearing OnExtensionLine(const VYRIDrwDimDimension_var& dimension, const Point& origin, int version) {
  const VYRIDrwDimExtensionLine_var extensions = dimension->GetExtensionLines();
  if (!extensions || !dimension->GetDimensionLine()) return {origin};
  const VYRDimPoints ends = dimension->GetDimensionLine()->GetPoints();
  if (HasArcExtension(dimension->GetDimensionType())) {
    const Point center = extensions->GetPoints().center;
    // If the first end lies on the centre, the radius would be zero, so the second end sets it.
    return OnCircle(center, DimensionSegment{center, ends.first}.HasLength() ? ends.first : ends.second, origin);
  }

  const VYRIDftGraphicDimension_var graphic(dimension);
  int count = 0;
  if (!graphic || FAILED(graphic->CountExtensionParts(count))) return {origin};
  const bool choosesBySide = version >= kChoiceBySideSinceVersion;
  if (count == 0) {
    // Without drawn extension lines, versions from 7 on go to the nearer end. Earlier ones do so
    // only when both side codes are 0 and otherwise keep the origin. Neither case gives a
    // direction.
    const bool goesToEnd = choosesBySide || extensions->GetSideCodes() == std::pair(0, 0);
    return {goesToEnd ? NearerEnd(ends, origin, choosesBySide) : origin};
  }
  const std::optional<VYRMathLine2D> line =
      choosesBySide ? ChooseExtensionLineBySide(dimension, origin) : ChooseExtensionLineByCount(dimension, origin);
  // When no extension line is chosen, the origin is returned without a direction.
  return line ? OnSegment({line->GetOrigin(), line->GetEnd()}, origin) : Bearing{origin};
}

// Orients an annotation on the part of a dimension that the projecting mode names. A part that is missing gives the
// origin and no direction, and still counts as found.
class VYRDrwDimDimensionForOrientable final : public OrientableAdapter {
 public:
  int ComputeDirections(const Point& origin, double degrees, Points& points, Directions& directions, Mode mode,
                        int version) override {
    if (!Answers<VYRIDrwDimDimension>() || !Answers<VYRIDrwAnnotationComponent>()) return kNotFound;
    const Mode part = Normalized(mode, version);
    const Bearing bearing = FindBearing(origin, part, version);
    // Readers of the list can count on this order: the point comes first, and the two ends follow
    // only if there is a segment.
    points.push_back(bearing.point);
    if (bearing.segment) points.insert(points.end(), {bearing.segment->start, bearing.segment->end});
    if (bearing.direction) {
      // The comparison is exact, so 89.9 does not turn the direction. The settled mode is tested,
      // so modes that were folded into the extension line turn as well.
      const bool isTurned = part == Mode::kExtensionLine && degrees == kRightAngle;
      directions.emplace_back(isTurned ? bearing.direction->Perpendicular() : *bearing.direction);
    }
    return kFound;
  }

 private:
  Bearing FindBearing(const Point& origin, Mode part, int version) const {
    switch (part) {
      case Mode::kExtensionLine: return OnExtensionLine(this, origin, version);
      case Mode::kValueBox: return OnValueBox(this, origin);
      case Mode::kDimensionLine: return OnDimensionLine(this, origin);
      case Mode::kValueLine: return OnValueLine(this, origin);
      case Mode::kNearestEnd: return OnNearestEnd(this, origin);
      default: return {origin};
    }
  }
};

const VYRRegistration<VYRDrwDimDimensionForOrientable, VYRIDrwOrientable> registration{VYRClassKind::kCodeExtension,
                                                                                       DfDrwDimension};

}  // namespace
