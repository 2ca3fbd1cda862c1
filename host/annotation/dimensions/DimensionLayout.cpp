/*
 * Turns a measure into line parts, extension parts, arrows and a place for the value, and draws
 * everything but the value. LayOutDimension picks a layout by type, which fills a fresh
 * DimensionLayout from the feet on the shapes and the ends of the dimension line. The helpers
 * decide whether heads and value fit between those ends, and move them outside if not. Paper sizes
 * are multiplied by the unit before they are compared with view lengths. DrawDimension relies on
 * the extension parts of one side standing next to each other.
 */
#include "host/annotation/dimensions/DimensionLayout.h"

#include <algorithm>
#include <cmath>

#include "host/annotation/display/Strokes.h"
#include "host/math/VYRTolerances.h"

namespace {

// In millimetres on paper: how far an extension line passes the dimension line, and the room beside a value.
constexpr double kOverrun = 2;
constexpr double kValueClearance = 1;

// Anything within the tolerance counts as no line at all. AddExtensionLine also needs this before
// it divides by the length.
bool HasLength(const VYRMathPoint2D& start, const VYRMathPoint2D& end) {
  return start.DistanceTo(end) > LengthTolerance();
}

VYRDimPart Line(int type, const VYRMathPoint2D& start, const VYRMathPoint2D& end) {
  return {type, start, end, {}, DimensionPartKind::kLine};
}

VYRDimPart Arc(int type, const VYRMathPoint2D& start, const VYRMathPoint2D& end, const VYRMathPoint2D& center) {
  return {type, start, end, center, DimensionPartKind::kArc};
}

// Turns a direction so that text along it runs left to right, or upwards when vertical: (-1, 0)
// becomes (1, 0) and (0, -1) becomes (0, 1). The epsilon keeps a nearly vertical line from
// flipping on a tiny x of either sign.
VYRMathVector2D Readable(const VYRMathVector2D& direction) {
  const bool isUpright = std::abs(direction.x) < VYREpsilon;
  return (isUpright ? direction.y < 0 : direction.x < 0) ? -direction : direction;
}

double HeadLength(const DimensionStyle& style) { return ArrowHead().length * style.unit; }

// The clearance counts on both sides: a value 10 wide at unit 1 needs a length of 12.
bool HasRoomForValue(double length, const DimensionStyle& style) {
  return length >= style.valueWidth + 2 * kValueClearance * style.unit;
}

// Heads that have no room between the ends point at them from outside.
void AddArrowPair(DimensionLayout& layout, const DimensionLayout::Arrow& first, const DimensionLayout::Arrow& second,
                  double length, const DimensionStyle& style) {
  // Callers pass directions that point away from the middle of the line. With heads 3 long, a
  // length of 10 keeps them, while a length of 6 or less reverses both.
  const double sense = length > 2 * HeadLength(style) ? 1 : -1;
  layout.arrows = {{first.tip, first.direction * sense}, {second.tip, second.direction * sense}};
}

// Prolongs the dimension line under a value that stands outside, at least clear of an outer head.
void PutValueOutside(DimensionLayout& layout, const VYRMathPoint2D& end, const VYRMathVector2D& outward,
                     const DimensionStyle& style) {
  // Measured to the middle of the value, hence half its width. With a head of 3, unit 1 and a
  // value 10 wide this is 3 + 1 + 5 = 9, so an overhang of 5 gives 9 and one of 20 stays 20.
  const double nearest = HeadLength(style) + kValueClearance * style.unit + style.valueWidth / 2;
  layout.valuePosition = end + outward * std::max(style.overhang, nearest);
  layout.lineParts.push_back(
      Line(VYRDimPart::kValueLine, end, layout.valuePosition + outward * (style.valueWidth / 2)));
}

// Adds the extension line of one side of a distance, and answers where it meets the drawn dimension line.
VYRMathPoint2D AddExtensionLine(DimensionLayout& layout, int side, const VYRMathPoint2D& foot,
                                const VYRMathPoint2D& end, const VYRMathVector2D& outward,
                                const DimensionStyle& style) {
  // A foot that already lies on the dimension line gets no extension line, and so no funnel
  // either.
  if (!HasLength(foot, end)) return end;
  // A side stays straight only if the funnel names the opposite side alone, so a funnel that names
  // neither side alone bends both.
  const FunnelSide otherSide = side == VYRDimPart::kFirstSide ? FunnelSide::kSecond : FunnelSide::kFirst;
  if (!style.funnel || style.funnel->side == otherSide) {
    layout.extensionParts.push_back(Line(side, foot, end));
    return end;
  }

  const double height = style.funnel->height * style.unit;
  const double width = style.funnel->width * style.unit;
  const double length = foot.DistanceTo(end);
  const VYRMathVector2D rising = (end - foot) / length;
  // The leg ends beside the measured end, which makes the drawn dimension line longer or, for an
  // inside funnel, shorter. The measured value is not touched.
  const VYRMathPoint2D legEnd = end + outward * (style.funnel->inside ? -width : width);
  // For a length of 20, a height of 5 and a width of 3, the bend lies at 12 and the leg starts at
  // 15, so the slant rises 3 while it moves 3 sideways. For a length of 8 the bend is held at 2, a
  // quarter of the way, and the slant is flatter.
  const VYRMathPoint2D legStart = legEnd - rising * height;
  // The slant runs at 45 degrees where the extension line is long enough for that.
  const VYRMathPoint2D bend = foot + rising * std::max(length - height - width, length / 4);
  layout.extensionParts.insert(layout.extensionParts.end(),
                               {Line(side, foot, bend), Line(side, bend, legStart), Line(side, legStart, legEnd)});
  return legEnd;
}

// Extension lines come first, because a funnel shifts the ends between which the line, the heads
// and the value are then placed.
DimensionLayout LayOutDistance(const DimensionMeasure& measure, const DimensionStyle& style) {
  DimensionLayout layout;
  const VYRMathVector2D along = (measure.line.second - measure.line.first).Normalized();
  const VYRMathPoint2D start =
      AddExtensionLine(layout, VYRDimPart::kFirstSide, measure.feet.first, measure.line.first, -along, style);
  const VYRMathPoint2D end =
      AddExtensionLine(layout, VYRDimPart::kSecondSide, measure.feet.second, measure.line.second, along, style);

  layout.lineParts = {Line(VYRDimPart::kMainLine, start, end)};
  AddArrowPair(layout, {start, -along}, {end, along}, start.DistanceTo(end), style);
  layout.valuePosition = VYRMidpoint(start, end);
  layout.valueDirection = Readable(along);
  // Room is judged on the drawn length, funnels included. A value without room goes beyond the
  // second end.
  if (!HasRoomForValue(start.DistanceTo(end), style)) PutValueOutside(layout, end, along, style);
  return layout;
}

DimensionLayout LayOutAngle(const DimensionMeasure& measure, const DimensionStyle& style) {
  DimensionLayout layout;
  const auto& [start, end, vertex] = measure.line;
  if (HasLength(measure.feet.first, start))
    layout.extensionParts.push_back(Line(VYRDimPart::kFirstSide, measure.feet.first, start));
  if (HasLength(measure.feet.second, end))
    layout.extensionParts.push_back(Line(VYRDimPart::kSecondSide, measure.feet.second, end));
  layout.lineParts = {Arc(VYRDimPart::kMainLine, start, end, vertex)};

  // Signed and in radians: its sign tells which way the arc runs from start to end, and its size
  // times the radius gives the arc length for the heads.
  const double sweep = (start - vertex).GetAngleTo(end - vertex);
  // Multiplying by the sweep turns the tangent to run from start to end whichever way the arc
  // goes, so its negative at the start points away from the arc.
  const auto tangentAt = [center = vertex, sweep](const VYRMathPoint2D& point) {
    return ((point - center).Perpendicular() * sweep).Normalized();
  };
  AddArrowPair(layout, {start, -tangentAt(start)}, {end, tangentAt(end)}, std::abs(sweep) * vertex.DistanceTo(start),
               style);
  // Half the sweep from the first leg is the middle of the arc.
  layout.valuePosition = vertex + (start - vertex).Rotated(sweep / 2);
  layout.valueDirection = Readable(tangentAt(layout.valuePosition));
  return layout;
}

// For a radius the line starts at the centre, which is also its first foot, so no arc is added on
// that side.
DimensionLayout LayOutCircle(DimensionType type, const DimensionMeasure& measure, const DimensionStyle& style) {
  DimensionLayout layout;
  const VYRMathPoint2D& start = measure.line.first;
  const VYRMathPoint2D& end = measure.line.second;
  const VYRMathPoint2D& center = measure.feet.center;
  // An arc that does not reach the dimension line is prolonged to it.
  if (HasLength(measure.feet.first, start))
    layout.extensionParts.push_back(Arc(VYRDimPart::kFirstSide, measure.feet.first, start, center));
  if (HasLength(measure.feet.second, end))
    layout.extensionParts.push_back(Arc(VYRDimPart::kSecondSide, measure.feet.second, end, center));
  layout.lineParts = {Line(VYRDimPart::kMainLine, start, end)};

  const VYRMathVector2D outward = (end - center).Normalized();
  const bool isRadius = type == DimensionType::kRadius;
  // The room for heads is taken from the full diameter, for a radius too. With heads 3 long, a
  // radius of 4 gives 8, more than 6, and the head stays inside.
  AddArrowPair(layout, {start, -outward}, {end, outward}, 2 * center.DistanceTo(end), style);
  // The arrow at the centre goes; a radius has a head only where it meets the circle.
  if (isRadius) layout.arrows.erase(layout.arrows.begin());

  // Half way out, the value is clear of the centre lines.
  layout.valuePosition = VYRMidpoint(center, end);
  layout.valueDirection = Readable(outward);
  // A positive overhang means that the value was placed outside the circle, so it goes there even
  // if it would fit inside.
  if (style.overhang > 0) {
    PutValueOutside(layout, end, outward, style);
  } else if (!HasRoomForValue(center.DistanceTo(end), style)) {
    // A small radius that was placed inside its arc stays on that side, off the material behind a fillet.
    PutValueOutside(layout, isRadius ? center : end, isRadius ? -outward : outward, style);
  }
  return layout;
}

// The overrun lengthens straight parts past their end; arcs ignore it.
void DrawPart(VYR2DCustomRep& rep, const VYRDimPart& part, double overrun) {
  if (part.kind == DimensionPartKind::kArc) {
    AddArc(rep, part.center, part.start, part.end);
  } else {
    AddPolyline(rep, std::array{part.start, part.end + (part.end - part.start).Normalized() * overrun});
  }
}

}  // namespace

DimensionLayout LayOutDimension(DimensionType type, const DimensionMeasure& measure, const DimensionStyle& style) {
  if (IsRadial(type)) return LayOutCircle(type, measure, style);
  return type == DimensionType::kAngle ? LayOutAngle(measure, style) : LayOutDistance(measure, style);
}

void DrawDimension(VYR2DCustomRep& rep, const DimensionLayout& layout, double unit) {
  for (const VYRDimPart& part : layout.lineParts) DrawPart(rep, part, 0);

  const std::vector<VYRDimPart>& extensions = layout.extensionParts;
  for (std::size_t i = 0; i < extensions.size(); ++i) {
    // Only the last part of each side passes the dimension line. A funnel gives three parts of one
    // type, and an overrun on the first two would break their joints.
    const bool endsItsSide = i + 1 == extensions.size() || extensions[i + 1].type != extensions[i].type;
    DrawPart(rep, extensions[i], endsItsSide ? kOverrun * unit : 0);
  }

  ArrowHead head;
  head.length *= unit;
  for (const DimensionLayout::Arrow& arrow : layout.arrows) AddArrowHead(rep, arrow.tip, arrow.direction, head);
}
