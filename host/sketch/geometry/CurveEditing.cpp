/*
 * Converts curves to and from the flat list of reals stored in a curve's attribute, and computes
 * new curves when ends, points or limits change. Polylines and splines keep their limits as a
 * count of pieces, because their knots shift whenever a point moves; curves of the other kinds
 * keep plain parameters. The functions that move or relimit a curve return a new one and leave the
 * argument alone, and it is for the caller to write the result.
 */
#include "host/sketch/geometry/CurveEditing.h"

namespace {

// The kind and the two limits come first, then the shape.
constexpr std::size_t kHeaderSize = 3;

// A parameter of a polyline or spline counted in pieces, which stays in place when the points move.
double ToPieces(const VYRPiecewiseShape2D& shape, double parameter) {
  const std::span<const double> knots = shape.Knots();
  // All points coincide, so each piece has no length and the division below would be by zero.
  if (knots.back() == 0.0) return 0.0;
  // Limits on a closed shape may lie beyond one turn. Whole turns are taken off here and added
  // back as full sets of pieces.
  const double periods = shape.IsClosed() ? std::floor(parameter / knots.back()) : 0.0;
  const double reduced = parameter - periods * knots.back();
  const std::size_t piece = shape.PieceAt(reduced);
  // With knots 0, 2, 6, 9, parameter 3 lies in piece 1 at (3 - 2) / (6 - 2) = 0.25, which gives
  // 1.25. On a closed shape, parameter 12 is one turn more and gives 3 + 1.25 = 4.25.
  const double share = (reduced - knots[piece]) / (knots[piece + 1] - knots[piece]);
  return periods * static_cast<double>(shape.PieceCount()) + static_cast<double>(piece) + share;
}

double FromPieces(const VYRPiecewiseShape2D& shape, double pieces) {
  const std::span<const double> knots = shape.Knots();
  const auto count = static_cast<double>(shape.PieceCount());
  const double periods = shape.IsClosed() ? std::floor(pieces / count) : 0.0;
  const double reduced = pieces - periods * count;
  // The end of an open shape belongs to its last piece: with three pieces, 3.0 becomes piece 2
  // with a share of 1, which is the last knot. Without the clamp the index would run past the
  // knots.
  const double piece = std::clamp(std::floor(reduced), 0.0, count - 1.0);
  const auto index = static_cast<std::size_t>(piece);
  return periods * knots.back() + std::lerp(knots[index], knots[index + 1], reduced - piece);
}

VYRCurve2D ThroughPoints(VYRCurveKind2D kind, std::span<const VYRMathPoint2D> points, bool closed) {
  return kind == VYRCurveKind2D::kSpline ? VYRCurve2D::Spline(points, closed) : VYRCurve2D::Polyline(points, closed);
}

// Only for polylines and splines, as the shape is used without a test. The pieces are turned into
// parameters with the knots of the new curve, not of the one they were counted on.
VYRCurve2D TrimmedInPieces(const VYRCurve2D& whole, VYRParameterRange pieces) {
  const VYRPiecewiseShape2D& shape = *whole.As<VYRPiecewiseShape2D>();
  return whole.Trimmed(FromPieces(shape, pieces.start), FromPieces(shape, pieces.end));
}

VYRParameterRange RangeInPieces(const VYRPiecewiseShape2D& shape, VYRParameterRange range) {
  return {ToPieces(shape, range.start), ToPieces(shape, range.end)};
}

std::optional<VYRCurve2D> DecodePieces(VYRCurveKind2D kind, VYRParameterRange pieces, std::span<const double> shape) {
  // One flag for closed and then pairs of coordinates, so the count must be odd. The values 0, 0,
  // 0, 4, 0 are an open shape from (0, 0) to (4, 0).
  if (shape.size() % 2 != 1) return std::nullopt;
  std::vector<VYRMathPoint2D> points;
  for (std::size_t index = 1; index < shape.size(); index += 2) points.emplace_back(shape[index], shape[index + 1]);
  return TrimmedInPieces(ThroughPoints(kind, points, shape.front() != 0.0), pieces);
}

// The rotation and scaling that takes one chord to another; a translation when either has no length.
VYRMathTransformation2D MapOfChords(const VYRMathPoint2D& start, const VYRMathPoint2D& end,
                                    const VYRMathPoint2D& newStart, const VYRMathPoint2D& newEnd) {
  const VYRMathVector2D chord = end - start;
  const VYRMathVector2D newChord = newEnd - newStart;
  // A chord without length would mean a division by zero below, and a new chord without length
  // would shrink the whole shape to a point.
  if (chord.Norm() <= VYREpsilon || newChord.Norm() <= VYREpsilon) {
    return VYRMathTransformation2D::Translation(newStart - start);
  }
  // The quotient of the two chords taken as complex numbers: its angle is the rotation and its
  // length the scale. From (2, 0) to (0, 4) the dot product is 0 and the cross product 8; divided
  // by 4 that is (0, 2), a quarter turn at twice the size.
  const VYRMathVector2D turn = VYRMathVector2D(chord.Dot(newChord), chord.Cross(newChord)) / chord.SquareNorm();
  const VYRMath2x2Matrix matrix{turn, turn.Perpendicular()};
  // The shift is chosen so that the old start lands exactly on the new one.
  return {matrix, newStart.AsVector() - matrix * start.AsVector()};
}

}  // namespace

// The order of the values is the stored format, and VYRDecodeCurve reads it by position, so the
// two must change together. A line takes 7 values, a circle 6, an ellipse 8, and a polyline or
// spline 4 plus 2 for each point.
std::vector<double> VYREncodeCurve(const VYRCurve2D& curve) {
  const auto kind = static_cast<double>(curve.Kind());
  const auto [start, end] = curve.Range();
  if (const auto* line = curve.As<VYRLineShape2D>()) {
    return {kind, start, end, line->origin.x, line->origin.y, line->direction.x, line->direction.y};
  }
  if (const auto* circle = curve.As<VYRCircleShape2D>()) {
    return {kind, start, end, circle->center.x, circle->center.y, circle->radius};
  }
  if (const auto* ellipse = curve.As<VYREllipseShape2D>()) {
    const auto& [center, axis, ratio] = *ellipse;
    return {kind, start, end, center.x, center.y, axis.x, axis.y, ratio};
  }
  const VYRPiecewiseShape2D& shape = *curve.As<VYRPiecewiseShape2D>();
  const VYRParameterRange pieces = RangeInPieces(shape, curve.Range());
  std::vector<double> reals{kind, pieces.start, pieces.end, shape.IsClosed() ? 1.0 : 0.0};
  for (const VYRMathPoint2D& point : shape.Points()) reals.insert(reals.end(), {point.x, point.y});
  return reals;
}

std::optional<VYRCurve2D> VYRDecodeCurve(std::span<const double> reals) {
  if (reals.size() < kHeaderSize || !VYRAreFinite(reals)) return std::nullopt;
  // Compared as reals, so that a stored number that matches no kind is never cast to one; it falls
  // through to the null at the end.
  const auto is = [&reals](VYRCurveKind2D kind) { return reals[0] == static_cast<double>(kind); };
  const VYRParameterRange range{reals[1], reals[2]};
  const std::span<const double> shape = reals.subspan(kHeaderSize);
  // The count is part of each test: data too short or too long for its kind is refused rather than
  // read in part.
  if (is(VYRCurveKind2D::kLine) && shape.size() == 4) {
    return VYRCurve2D(VYRLineShape2D{{shape[0], shape[1]}, {shape[2], shape[3]}}, range);
  }
  if (is(VYRCurveKind2D::kCircle) && shape.size() == 3) {
    return VYRCurve2D(VYRCircleShape2D{{shape[0], shape[1]}, shape[2]}, range);
  }
  if (is(VYRCurveKind2D::kEllipse) && shape.size() == 5) {
    return VYRCurve2D(VYREllipseShape2D{{shape[0], shape[1]}, {shape[2], shape[3]}, shape[4]}, range);
  }
  for (const VYRCurveKind2D kind : {VYRCurveKind2D::kPolyline, VYRCurveKind2D::kSpline}) {
    if (is(kind)) return DecodePieces(kind, range, shape);
  }
  return std::nullopt;
}

bool VYRIsSoundCurve(const VYRCurve2D& curve) {
  const auto* circle = curve.As<VYRCircleShape2D>();
  const auto* ellipse = curve.As<VYREllipseShape2D>();
  if ((circle != nullptr && circle->radius < 0.0) || (ellipse != nullptr && ellipse->ratio < 0.0)) return false;
  // Encoding the curve gathers the numbers that would be stored, so one test covers every kind. A
  // width that is not a number fails the comparison.
  return curve.Range().Width() >= 0.0 && VYRAreFinite(VYREncodeCurve(curve));
}

VYRCurve2D VYRMoveCurveEnds(const VYRCurve2D& curve, const VYRMathPoint2D& start, const VYRMathPoint2D& end) {
  const VYRParameterRange& range = curve.Range();
  if (curve.Kind() == VYRCurveKind2D::kLine) {
    const VYRMathVector2D direction = (end - start).Normalized();
    // The line keeps its start parameter, and the origin is set back to suit. With limits 2 to 5
    // and new ends (0, 0) and (4, 0), the origin becomes (-2, 0) and the limits 2 to 6.
    return {VYRLineShape2D{start - direction * range.start, direction},
            {range.start, range.start + start.DistanceTo(end)}};
  }
  const auto* shape = curve.As<VYRPiecewiseShape2D>();
  // Only an untrimmed open shape ends on its own first and last points, so just these are replaced
  // and the inner ones stay. Trimmed shapes and arcs are turned and scaled as a whole below.
  if (shape != nullptr && !shape->IsClosed() && range.start == 0.0 && range.end == shape->Knots().back()) {
    std::vector<VYRMathPoint2D> points(shape->Points().begin(), shape->Points().end());
    points.front() = start;
    points.back() = end;
    return ThroughPoints(curve.Kind(), points, false);
  }
  return curve.Transformed(MapOfChords(curve.StartPoint(), curve.EndPoint(), start, end));
}

VYRCurve2D VYRMoveCurvePoints(const VYRCurve2D& curve, std::span<const VYRMathPoint2D> points) {
  const auto* shape = curve.As<VYRPiecewiseShape2D>();
  if (shape == nullptr) return curve;
  const VYRCurve2D whole = ThroughPoints(curve.Kind(), points, shape->IsClosed());
  const bool hasAsManyPieces = whole.As<VYRPiecewiseShape2D>()->PieceCount() == shape->PieceCount();
  // Points that fall together can cost a piece. The old limits would then count different pieces,
  // so the curve is returned whole instead of trimmed.
  return hasAsManyPieces ? TrimmedInPieces(whole, RangeInPieces(*shape, curve.Range())) : whole;
}

std::optional<VYRCurve2D> VYRRelimitCurve(const VYRCurve2D& curve, const VYRMathPoint2D& start,
                                          const VYRMathPoint2D& end) {
  if (!start.IsFinite() || !end.IsFinite()) return std::nullopt;
  const double from = curve.Project(start);
  const double to = curve.Project(end);
  const std::optional<double> period = curve.Period();
  // A curve without a period cannot run backwards past its end, so a start that does not come
  // before the end gives no curve.
  if (!period) return from < to ? std::optional(curve.Trimmed(from, to)) : std::nullopt;
  // Both limits fall on the same place, which is taken as the full turn and not as an arc without
  // length.
  if (curve.PointAt(from).DistanceTo(curve.PointAt(to)) <= VYREpsilon) return curve.Trimmed(0.0, *period);
  // The end must come after the start, so it may be one turn further on: with period 6, from 5 to
  // 1 becomes 5 to 7.
  return curve.Trimmed(from, from < to ? to : to + *period);
}
