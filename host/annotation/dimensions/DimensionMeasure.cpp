/*
 * Computes where a dimension stands and what value it shows, from shapes and a placement. Elements
 * become MeasuredShapes, Arrange gives them as drawn and, in a broken view, as unbroken, and
 * Measure turns them into feet, line ends and a value. PlaceThrough goes the other way, from a
 * point to the placement that leads through it. Nothing is stored here, and input that cannot be
 * measured gives an empty result.
 */
#include "host/annotation/dimensions/DimensionMeasure.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "host/math/VYRTolerances.h"
#include "host/projection/connectors/VYRCntrUtilities.h"

namespace {

using Shapes = std::span<const MeasuredShape>;

// Feet found this way lie on the curve itself, even where the dimension line passes beside it.
VYRMathPoint2D Nearest(const VYRCurve2D& curve, const VYRMathPoint2D& point) {
  return curve.PointAt(curve.NearestParameter(point));
}

// Needs a shape with a curve that is a line: its tangent is the same everywhere, so any parameter
// will do. Callers use it as a unit vector.
VYRMathVector2D DirectionOf(const MeasuredShape& line) { return line.curve->TangentAt(0); }

// The unit vector along which a distance is taken, from the first shape to the second.
VYRMathVector2D FindMeasuringDirection(const MeasuredShape& first, const MeasuredShape& second,
                                       DimRepresentation representation) {
  // A fixed representation wins over the shapes. Otherwise the first line among them sets the
  // direction, perpendicular to itself, and two shapes that are not lines are measured straight
  // from point to point.
  const VYRMathVector2D between = second.point - first.point;
  VYRMathVector2D axis = between.Normalized();
  if (representation == DimRepresentation::kHorizontal) {
    axis = VYRMathI2D;
  } else if (representation == DimRepresentation::kVertical) {
    axis = VYRMathJ2D;
  } else if (first.IsA(VYRCurveKind2D::kLine)) {
    axis = DirectionOf(first).Perpendicular();
  } else if (second.IsA(VYRCurveKind2D::kLine)) {
    axis = DirectionOf(second).Perpendicular();
  }
  // Keeps the distance from being negative. From (0, 0) to (-30, 4) horizontally, the axis (1, 0)
  // gives -30, so it becomes (-1, 0) and the distance is 30.
  return axis.Dot(between) < 0 ? -axis : axis;
}

std::optional<DimensionMeasure> MeasureDistance(const MeasuredShape& first, const MeasuredShape& second,
                                                const DimensionPlacement& placement) {
  const VYRMathVector2D along = FindMeasuringDirection(first, second, placement.representation);
  const double distance = along.Dot(second.point - first.point);
  // Also ends a vertical distance between two points of equal height, where nothing is left along
  // the axis.
  if (distance <= LengthTolerance()) return std::nullopt;

  const VYRMathVector2D across = along.Perpendicular();
  const VYRMathVector2D extension = across.Rotated(VYRToRadians(placement.slant));
  // The offset is signed and counts from the first shape's point, so changing its sign moves the
  // dimension line to the other side.
  const VYRMathPoint2D onLine = first.point + across * placement.offset;
  // A line that runs along its extension line is left at the point nearest to the dimension line.
  const auto footOf = [&](const MeasuredShape& shape) {
    const bool runsAcross = shape.IsA(VYRCurveKind2D::kLine) && DirectionOf(shape).IsParallel(across);
    return runsAcross ? Nearest(*shape.curve, onLine) : shape.point;
  };
  const auto endAbove = [&](const VYRMathPoint2D& foot) {
    // Follows the slanted direction until it reaches the dimension line. With an offset of 10 and
    // a slant of 60 degrees the divisor is 0.5, so the extension line is 20 long. A slant of 90
    // degrees would make the divisor zero.
    return foot + extension * (across.Dot(onLine - foot) / across.Dot(extension));
  };

  const VYRDimPoints feet{footOf(first), footOf(second), {}};
  return DimensionMeasure{feet, {endAbove(feet.first), endAbove(feet.second), {}}, distance};
}

std::optional<DimensionMeasure> MeasureDistance(Shapes shapes, const DimensionPlacement& placement) {
  if (shapes.size() == 2) return MeasureDistance(shapes[0], shapes[1], placement);
  if (shapes.size() != 1 || !shapes[0].curve) return std::nullopt;
  // The two ends are passed as bare points without a curve, so neither can impose a direction. For
  // an arc the result is therefore its chord, not its arc length.
  return MeasureDistance({shapes[0].curve->StartPoint()}, {shapes[0].curve->EndPoint()}, placement);
}

std::optional<DimensionMeasure> MeasureAngle(Shapes shapes, const DimensionPlacement& placement) {
  const std::optional<VYRMathPoint2D> vertex = FindVertex(shapes);
  const double radius = std::abs(placement.offset);
  // A vertex exists only for exactly two lines that are not parallel, which is what lets the code
  // below use both shapes and their curves unchecked.
  if (!vertex || radius <= LengthTolerance()) return std::nullopt;

  const auto legOf = [](const MeasuredShape& line) { return line.reversed ? -DirectionOf(line) : DirectionOf(line); };
  const VYRDimPoints ends{*vertex + legOf(shapes[0]) * radius, *vertex + legOf(shapes[1]) * radius, *vertex};
  // The feet are the points of the drawn lines nearest to the arc's ends; where they differ, an
  // extension line bridges the gap.
  const VYRDimPoints feet{Nearest(*shapes[0].curve, ends.first), Nearest(*shapes[1].curve, ends.second), {}};
  return DimensionMeasure{feet, ends, std::abs(legOf(shapes[0]).AngleTo(legOf(shapes[1])))};
}

// The placement's offset plays no part here; for these types it serves as the overhang of the
// value in the layout.
std::optional<DimensionMeasure> MeasureCircle(DimensionType type, Shapes shapes, const DimensionPlacement& placement) {
  if (shapes.size() != 1 || !shapes[0].IsA(VYRCurveKind2D::kCircle)) return std::nullopt;
  const VYRCurve2D& arc = *shapes[0].curve;
  const auto [center, radius] = *arc.As<VYRCircleShape2D>();
  if (radius <= LengthTolerance()) return std::nullopt;

  const VYRMathVector2D spoke = VYRMathVector2D::FromDegrees(placement.direction) * radius;
  // This end lies on the full circle, while the arc may stop short of it. The foot is then the
  // nearest point of the arc, and the layout prolongs the arc from there.
  const VYRMathPoint2D end = center + spoke;
  if (type == DimensionType::kRadius)
    return DimensionMeasure{{center, Nearest(arc, end), center}, {center, end, {}}, radius};
  const VYRMathPoint2D start = center - spoke;
  return DimensionMeasure{{Nearest(arc, start), Nearest(arc, end), center}, {start, end, {}}, 2 * radius};
}

// A start or an end becomes a bare point and loses its curve, so such a shape no longer counts as
// a line or a circle. A whole curve keeps it beside the point that stands for it.
std::optional<MeasuredShape> ShapeOf(const VYRAnn2DGeometry& geometry, MeasuredPart part) {
  if (const std::optional<VYRAnnPoint2D> point = geometry.AsPoint()) return MeasuredShape{point->AsPoint()};
  if (!geometry.AsCurve()) return std::nullopt;

  const std::optional<VYRCurve2D> curve = geometry.AsCurve()->GetCurve();
  if (part == MeasuredPart::kStart) return MeasuredShape{curve->StartPoint()};
  if (part == MeasuredPart::kEnd) return MeasuredShape{curve->EndPoint()};
  if (const auto* circle = curve->As<VYRCircleShape2D>()) return MeasuredShape{circle->center, curve};
  if (const auto* ellipse = curve->As<VYREllipseShape2D>()) return MeasuredShape{ellipse->center, curve};
  return MeasuredShape{curve->PointAt(curve->Range().Middle()), curve};
}

// A length is taken between the two ends of its curve.
bool IsLength(DimensionType type, Shapes shapes) {
  return type == DimensionType::kDistance && shapes.size() == 1 && shapes[0].curve;
}

// Shapes far out, or shifted past the reals by a broken layout, give points that no dimension can stand on.
bool IsFinite(const DimensionMeasure& measure) {
  // Checks all six points and the value, since a single infinite coordinate would spoil the
  // layout.
  const auto& [feet, line, value] = measure;
  const std::array points{feet.first, feet.second, feet.center, line.first, line.second, line.center};
  return std::isfinite(value) &&
         std::ranges::all_of(points, [](const VYRMathPoint2D& point) { return point.IsFinite(); });
}

// The copy keeps its flags, so the direction of an angle's leg survives the move.
MeasuredShape Moved(const MeasuredShape& shape, const VYRMathVector2D& shift) {
  MeasuredShape moved = shape;
  moved.point = shape.point + shift;
  if (shape.curve) moved.curve = shape.curve->Transformed(VYRMathTransformation2D::Translation(shift));
  return moved;
}

}  // namespace

std::vector<MeasuredShape> IntoBrokenLayout(DimensionType type, Shapes shapes, const VYRBrokenLayout& layout) {
  // Each end takes its own shift. If the start stays at 0 and the end at 100 shifts by -40, the
  // line is drawn from 0 to 60. The result is one straight line between the moved ends, whatever
  // the curve was.
  if (IsLength(type, shapes) && shapes[0].isUnbroken) {
    const VYRMathPoint2D start = shapes[0].curve->StartPoint();
    const VYRMathPoint2D end = shapes[0].curve->EndPoint();
    const VYRCurve2D drawn = VYRCurve2D::Line(start + layout.ShiftToBroken(start), end + layout.ShiftToBroken(end));
    return {MeasuredShape{drawn.PointAt(drawn.Range().Middle()), drawn, shapes[0].reversed, true}};
  }
  std::vector<MeasuredShape> moved;
  for (const MeasuredShape& shape : shapes) {
    // A shape that is not from the unbroken layout already lies where the view draws it, so
    // shifting it would move it twice.
    moved.push_back(shape.isUnbroken ? Moved(shape, layout.ShiftToBroken(shape.point)) : shape);
  }
  return moved;
}

std::vector<MeasuredShape> IntoUnbrokenLayout(DimensionType type, Shapes shapes, const VYRBrokenLayout& layout) {
  if (IsLength(type, shapes)) {
    const MeasuredShape& length = shapes[0];
    // Splits the length into two points that inherit its flag, so each is shifted by itself or, if
    // it is already unbroken, left alone.
    const std::array ends{MeasuredShape{length.curve->StartPoint(), std::nullopt, false, length.isUnbroken},
                          MeasuredShape{length.curve->EndPoint(), std::nullopt, false, length.isUnbroken}};
    // With two shapes this is no longer a length, so the call goes to the loop below and does not
    // recurse again. The caller gets two shapes for one.
    return IntoUnbrokenLayout(type, ends, layout);
  }
  std::vector<MeasuredShape> moved;
  for (const MeasuredShape& shape : shapes) {
    moved.push_back(shape.isUnbroken ? shape : Moved(shape, layout.ShiftToUnbroken(shape.point)));
  }
  return moved;
}

MeasuredShapes MeasuredShapes::Arrange(DimensionType type, Shapes shapes,
                                       const std::optional<VYRBrokenLayout>& layout) {
  // Without a broken layout the unbroken list stays absent, and Measure takes the value from the
  // drawn shapes.
  if (!layout) return {{shapes.begin(), shapes.end()}};
  return {IntoBrokenLayout(type, shapes, *layout), IntoUnbrokenLayout(type, shapes, *layout)};
}

std::optional<MeasuredShape> MeasuredShape::Of(const VYRBaseUnknown_var& element, MeasuredPart part) {
  VYRAnn2DGeometry geometry(element);
  const bool isConnector = element.Answers<VYRIDrwConnector>();
  // A connector is measured by the geometry it refers to, which replaces the geometry read from
  // the element itself.
  if (isConnector) VYRCntrUtilities::GetReference(element, geometry);
  std::optional<MeasuredShape> shape = ShapeOf(geometry, part);
  if (shape && isConnector) shape->isUnbroken = VYRCntrUtilities::IsReferenceUnbroken(element);
  return shape;
}

bool IsRadial(DimensionType type) { return type == DimensionType::kRadius || type == DimensionType::kDiameter; }

bool IsMeasurable(DimensionType type) {
  return type == DimensionType::kDistance || type == DimensionType::kAngle || IsRadial(type);
}

std::optional<DimensionMeasure> Measure(DimensionType type, Shapes shapes, const DimensionPlacement& placement) {
  std::optional<DimensionMeasure> measure;
  if (type == DimensionType::kDistance) {
    measure = MeasureDistance(shapes, placement);
  } else if (type == DimensionType::kAngle) {
    measure = MeasureAngle(shapes, placement);
  } else if (IsRadial(type)) {
    measure = MeasureCircle(type, shapes, placement);
  }
  // Types without a branch above end here with nothing, as does a measure that is not finite.
  return measure && IsFinite(*measure) ? measure : std::nullopt;
}

std::optional<DimensionMeasure> Measure(DimensionType type, const MeasuredShapes& shapes,
                                        const DimensionPlacement& placement) {
  // Positions come from the drawn shapes and the value from the unbroken ones: a length drawn from
  // 0 to 60 can show 100. If either fails there is no measure, since a drawn value would be false.
  std::optional<DimensionMeasure> measure = Measure(type, shapes.drawn, placement);
  if (!measure || !shapes.unbroken) return measure;
  const std::optional<DimensionMeasure> unbroken = Measure(type, *shapes.unbroken, placement);
  if (!unbroken) return std::nullopt;
  measure->value = unbroken->value;
  return measure;
}

DimensionPlacement PlaceThrough(const VYRMathPoint2D& point, DimensionType type, Shapes shapes,
                                DimensionPlacement placement) {
  if (type == DimensionType::kAngle) {
    // For an angle the offset is the radius of the arc. Without a vertex the placement is returned
    // unchanged.
    if (const std::optional<VYRMathPoint2D> vertex = FindVertex(shapes)) placement.offset = vertex->DistanceTo(point);
    return placement;
  }
  // Measured with no offset, slant or direction, to have a plain reference line. The placement
  // that was passed in keeps its slant.
  const std::optional<DimensionMeasure> flush = Measure(type, shapes, {placement.representation});
  if (!flush) return placement;
  if (IsRadial(type)) {
    const VYRMathPoint2D center = flush->feet.center;
    placement.direction = VYRMathI2D.AngleTo(point - center);
    // How far the point lies beyond the circle: 35 from the centre of a radius of 20 gives 15. A
    // point inside gives 0, which the layout reads as no overhang.
    placement.offset = std::max(0.0, center.DistanceTo(point) - center.DistanceTo(flush->line.second));
  } else {
    // The cross product with the unit direction is the signed distance from the reference line.
    // With the line along x from (0, 0), the point (12, 7) gives 7; its position along the line is
    // not kept.
    placement.offset = (flush->line.second - flush->line.first).Normalized().Cross(point - flush->line.first);
  }
  return placement;
}

std::optional<VYRMathPoint2D> FindVertex(Shapes shapes) {
  const auto isLine = [](const MeasuredShape& shape) { return shape.IsA(VYRCurveKind2D::kLine); };
  // Being a line implies having a curve, so the directions below can be read.
  if (shapes.size() != 2 || !std::ranges::all_of(shapes, isLine)) return std::nullopt;
  const VYRMathVector2D first = DirectionOf(shapes[0]);
  const VYRMathVector2D second = DirectionOf(shapes[1]);
  // Must come before the division, whose divisor is zero for parallel lines.
  if (first.IsParallel(second)) return std::nullopt;
  // Both lines are taken as endless, so the crossing may lie outside the drawn pieces. Through (0,
  // 0) along (1, 0) and through (5, 5) along (0, 1), the factor is 5 / 1 and the vertex is (5, 0).
  return shapes[0].point + first * ((shapes[1].point - shapes[0].point).Cross(second) / first.Cross(second));
}
