// Construction, evaluation and transformation of curves.

#include "host/sketch/geometry/VYRCurve2D.h"

#include <cmath>

namespace {

// The share of a period, or of a radius, that is put down to rounding.
constexpr double kRelativeNoise = 1e-12;
// An ellipse whose ratio is this near to 1 is a circle, and this near to 0 a line.
constexpr double kRatioTolerance = 1e-9;

// Both angles are brought to a start in [0, 2 pi) and a counter-clockwise sweep of at most one
// turn. From 3 pi / 2 to pi / 2 the difference of -pi reduces to pi, so the range is 3 pi / 2 to 5
// pi / 2: the end may exceed 2 pi, but never falls below the start.
VYRParameterRange ArcRange(double startAngle, double endAngle) {
  const bool inFirstTurn = startAngle >= 0.0 && startAngle < VYR2PI;
  const double start = inFirstTurn ? startAngle : VYRReduceByPeriod(startAngle, VYR2PI);
  const double sweep = VYRReduceByPeriod(endAngle - startAngle, VYR2PI);
  // Rounding can leave equal angles a hair above zero or a hair below a full period, so both sides
  // count as the full turn.
  if (sweep < kRelativeNoise || sweep > VYR2PI - kRelativeNoise) return {start, start + VYR2PI};
  // Angles that already have the wanted form are returned bit for bit, as start + sweep could
  // differ from endAngle in the last digits.
  const bool isAlreadyOrdered = inFirstTurn && endAngle > start && endAngle < start + VYR2PI;
  return {start, isAlreadyOrdered ? endAngle : start + sweep};
}

// The points center + cos(t) * axis for t in `angles`.
VYRCurve2D FlattenedArc(const VYRMathPoint2D& center, const VYRMathVector2D& axis, VYRParameterRange angles) {
  // The x extent of a unit arc is the extent of cos(t), including peaks inside the range. For
  // angles 0.5 pi to 1.5 pi both ends have cosine 0, yet the line must reach out to -1.
  const VYRMathBox2D reach = VYRCurve2D(VYRCircleShape2D{{0.0, 0.0}, 1.0}, angles).Box();
  const VYRMathPoint2D low = center + axis * reach.GetXMin();
  const VYRMathPoint2D high = center + axis * reach.GetXMax();
  return std::cos(angles.start) <= std::cos(angles.end) ? VYRCurve2D::Line(low, high) : VYRCurve2D::Line(high, low);
}

template <class Shape>
VYRCurve2D WholeCurve(Shape shape) {
  // The range is read before the shape is moved from. Braces evaluate left to right, so reading
  // the knots inside them would look at an emptied shape.
  const VYRParameterRange range{0.0, shape.Knots().back()};
  return {std::move(shape), range};
}

// The parameter of a line is a length, so the range grows with the direction: under a scaling by
// 2, the range 1 to 3 becomes 2 to 6.
VYRCurve2D Image(const VYRLineShape2D& line, VYRParameterRange range, const VYRMathTransformation2D& map) {
  const VYRMathVector2D direction = map * line.direction;
  const double stretch = direction.Norm();
  return {VYRLineShape2D{map * line.origin, direction.Normalized()}, {range.start * stretch, range.end * stretch}};
}

// The conjugate axes generally give a start other than 0. A whole ellipse that began at 0 is put
// back on 0 to 2 pi, unless it collapsed into a line, whose range is measured in length.
VYRCurve2D Image(const VYREllipseShape2D& ellipse, VYRParameterRange range, const VYRMathTransformation2D& map) {
  const bool isFullFromZero = range.start == 0.0 && range.end == VYR2PI;
  const VYRCurve2D image =
      VYRCurve2D::FromConjugateAxes(map * ellipse.center, map * ellipse.majorAxis, map * ellipse.MinorAxis(), range);
  return isFullFromZero && image.IsConic() ? image.Trimmed(0.0, VYR2PI) : image;
}

VYRCurve2D Image(const VYRCircleShape2D& circle, VYRParameterRange range, const VYRMathTransformation2D& map) {
  return Image(VYREllipseShape2D{circle.center, {circle.radius, 0.0}, 1.0}, range, map);
}

// The vertices are taken from the trimmed range, so cut ends become vertices and the new
// parameters begin at 0. The lengths have to be measured afresh because a map may stretch each
// piece differently.
VYRCurve2D Image(const VYRPolylineShape2D& polyline, VYRParameterRange range, const VYRMathTransformation2D& map) {
  const VYRCurve2D source(polyline, range);
  std::vector<VYRMathPoint2D> vertices;
  for (const double parameter : source.Breaks(range)) vertices.push_back(map * source.PointAt(parameter));
  return VYRCurve2D::Polyline(vertices, source.IsClosed());
}

// An affine map of a cubic is the cubic of the mapped coefficients, so the range stays valid as it
// is. The shape is taken by value because Transform changes it in place.
VYRCurve2D Image(VYRSplineShape2D spline, VYRParameterRange range, const VYRMathTransformation2D& map) {
  spline.Transform(map);
  return {std::move(spline), range};
}

}  // namespace

VYRCurve2D VYRCurve2D::Line(const VYRMathPoint2D& start, const VYRMathPoint2D& end) {
  const VYRMathVector2D chord = end - start;
  return {VYRLineShape2D{start, chord.Normalized()}, {0.0, chord.Norm()}};
}

VYRCurve2D VYRCurve2D::Circle(const VYRMathPoint2D& center, double radius) { return Arc(center, radius, 0.0, 0.0); }

VYRCurve2D VYRCurve2D::Arc(const VYRMathPoint2D& center, double radius, double startAngle, double endAngle) {
  return {VYRCircleShape2D{center, radius}, ArcRange(startAngle, endAngle)};
}

VYRCurve2D VYRCurve2D::Ellipse(const VYRMathPoint2D& center, const VYRMathVector2D& majorAxis, double ratio,
                               double startAngle, double endAngle) {
  return {VYREllipseShape2D{center, majorAxis, ratio}, ArcRange(startAngle, endAngle)};
}

VYRCurve2D VYRCurve2D::FromConjugateAxes(const VYRMathPoint2D& center, const VYRMathVector2D& firstAxis,
                                         const VYRMathVector2D& secondAxis, VYRParameterRange angles) {
  // The major axis is the radius at `phase`, where the distance from the center peaks.
  const double phase =
      0.5 * std::atan2(2.0 * firstAxis.Dot(secondAxis), firstAxis.Dot(firstAxis) - secondAxis.Dot(secondAxis));
  // At this phase the squared length of the radius is greatest; the two-argument arctangent picks
  // the maximum rather than the minimum, which lies a quarter turn away.
  const VYRMathVector2D major = firstAxis * std::cos(phase) + secondAxis * std::sin(phase);
  // The sign tells which way the axes turn, and the size equals the product of the two radii.
  // Divided by the squared major radius it is therefore the ratio of minor to major.
  const double area = firstAxis.Cross(secondAxis);
  const double squaredRadius = major.Dot(major);
  // Multiplying instead of dividing also sends two zero axes here, before the ratio would divide
  // by zero.
  if (std::abs(area) <= kRatioTolerance * squaredRadius) {
    return FlattenedArc(center, major, {angles.start - phase, angles.end - phase});
  }

  // `angleOfZero` is where t = 0 lands on the new shape. Clockwise axes count down from it, so the
  // old end becomes the new start: 0 to pi / 2 with zero at 0 becomes 3 pi / 2 to 2 pi.
  const auto counterClockwise = [&](double angleOfZero) {
    const double start = area > 0.0 ? angleOfZero + angles.start : angleOfZero - angles.end;
    return ArcRange(start, start + angles.Width());
  };
  const double ratio = std::abs(area) / squaredRadius;
  // Near a circle the phase is dominated by rounding, so the angles are counted from the first
  // axis instead.
  if (ratio > 1.0 - kRatioTolerance) {
    return {VYRCircleShape2D{center, firstAxis.Norm()}, counterClockwise(firstAxis.GetPolarAngle())};
  }
  return {VYREllipseShape2D{center, major, ratio}, counterClockwise(area > 0.0 ? -phase : phase)};
}

VYRCurve2D VYRCurve2D::Polyline(std::span<const VYRMathPoint2D> points, bool closed) {
  return WholeCurve(VYRPolylineShape2D(points, closed));
}

VYRCurve2D VYRCurve2D::Spline(std::span<const VYRMathPoint2D> points, bool closed) {
  return WholeCurve(VYRSplineShape2D(points, closed));
}

std::optional<double> VYRCurve2D::Period() const {
  if (IsConic()) return VYR2PI;
  const auto* pieces = As<VYRPiecewiseShape2D>();
  if (pieces != nullptr && pieces->IsClosed()) return pieces->Knots().back();
  return std::nullopt;
}

bool VYRCurve2D::IsClosed() const {
  const std::optional<double> period = Period();
  // The width alone decides, so a full turn is closed wherever it starts, while an arc is open
  // although its shape has a period.
  return period && range_.Width() >= *period * (1.0 - kRelativeNoise);
}

VYRCurveJet2D VYRCurve2D::JetAt(double parameter) const {
  return std::visit([parameter](const auto& shape) { return shape.JetAt(parameter); }, shape_);
}

VYRMathVector2D VYRCurve2D::TangentAt(double parameter) const { return JetAt(parameter).first.Normalized(); }

double VYRCurve2D::CurvatureAt(double parameter) const {
  const VYRCurveJet2D jet = JetAt(parameter);
  const double speed = jet.first.Norm();
  // A curve that stands still at the parameter, such as one without length, reports no curvature
  // instead of dividing by zero.
  return speed > 0.0 ? jet.first.Cross(jet.second) / (speed * speed * speed) : 0.0;
}

double VYRCurve2D::ShiftTowardsRange(double parameter) const {
  const std::optional<double> period = Period();
  if (!period || range_.Contains(parameter)) return parameter;
  // Rounding the distance from the middle to whole periods leaves at most half a period between
  // them. With the range 3 pi / 2 to 5 pi / 2, 0.1 moves to 2 pi + 0.1. The result can still lie
  // outside a short arc.
  return parameter - *period * std::round((parameter - range_.Middle()) / *period);
}

VYRCurve2D VYRCurve2D::Transformed(const VYRMathTransformation2D& transformation) const {
  return std::visit([&](const auto& shape) { return Image(shape, range_, transformation); }, shape_);
}
