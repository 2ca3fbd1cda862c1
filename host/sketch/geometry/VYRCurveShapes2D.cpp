/*
 * Evaluates the unbounded curve shapes: each JetAt turns a parameter into a point and its
 * derivatives. Circles and ellipses share one formula, while polylines and splines share cubic
 * pieces described by points, knots and second derivatives. The constructor of the pieces cleans
 * the points, measures the knots and leaves all bends at zero, which makes a polyline; a spline
 * then calls Smooth to solve for the bends. Periodic parameters pass through VYRReduceByPeriod
 * first, so both ends of a closed shape evaluate alike.
 */
#include "host/sketch/geometry/VYRCurveShapes2D.h"

#include <cmath>

namespace {

// Points nearer than this are one point: a shorter piece has no usable direction.
constexpr double kShortestPiece = 1e-12;

// The spline equations are diagonally dominant: each sweep at least halves the error, down to the last bit.
constexpr int kSmoothingSweeps = 56;

// Differentiating twice negates the radial vector, so the second and third derivatives are the
// negated offset and first derivative. The axes must be conjugate radii, not necessarily of equal
// length.
VYRCurveJet2D ConicJet(const VYRMathPoint2D& center, const VYRMathVector2D& firstAxis,
                       const VYRMathVector2D& secondAxis, double angle) {
  const double reduced = VYRReduceByPeriod(angle, VYR2PI);
  const double cosine = std::cos(reduced);
  const double sine = std::sin(reduced);
  const VYRMathVector2D radial = firstAxis * cosine + secondAxis * sine;
  const VYRMathVector2D along = secondAxis * cosine - firstAxis * sine;
  return {center + radial, along, -radial, -along};
}

}  // namespace

double VYRReduceByPeriod(double parameter, double period) {
  // fmod keeps the sign of the parameter, so a negative remainder needs one more period: -pi / 2
  // becomes 3 pi / 2.
  double reduced = std::fmod(parameter, period);
  if (reduced < 0.0) reduced += period;
  // Loses exactly the bits that a caller loses by adding the period.
  reduced = (reduced + period) - period;
  // A tiny negative remainder plus the period can round to the period itself, which lies outside
  // the half-open interval and stands for 0.
  return reduced < period ? reduced : 0.0;
}

VYRCurveJet2D VYRLineShape2D::JetAt(double length) const {
  return {.point = origin + direction * length, .first = direction};
}

VYRCurveJet2D VYRCircleShape2D::JetAt(double angle) const {
  return ConicJet(center, {radius, 0.0}, {0.0, radius}, angle);
}

VYRCurveJet2D VYREllipseShape2D::JetAt(double angle) const { return ConicJet(center, majorAxis, MinorAxis(), angle); }

VYRPiecewiseShape2D::VYRPiecewiseShape2D(std::span<const VYRMathPoint2D> points, bool closed) : closed_(closed) {
  for (const VYRMathPoint2D& point : points) {
    // Each point is compared with the last one kept, not with its predecessor in the input, so a
    // run of tiny steps cannot slip through as pieces.
    if (points_.empty() || points_.back().DistanceTo(point) > kShortestPiece) points_.push_back(point);
  }
  if (points_.size() > 2 && points_.back().DistanceTo(points_.front()) <= kShortestPiece) {
    points_.pop_back();
    closed_ = true;
  }
  // At least two points are kept so that one piece exists to evaluate. An empty or single-point
  // list gives one piece of zero width, which JetAt handles separately.
  if (points_.size() < 2) {
    points_.resize(2, points_.empty() ? VYRMathPoint2D() : points_.front());
    closed_ = false;
  }

  // A closed shape has an extra piece from the last point back to the first, and its final knot is
  // the period.
  const std::size_t pieceCount = closed_ ? points_.size() : points_.size() - 1;
  knots_.push_back(0.0);
  for (std::size_t piece = 0; piece < pieceCount; ++piece) {
    knots_.push_back(knots_.back() + points_[piece].DistanceTo(points_[Following(piece)]));
  }
  bends_.assign(points_.size(), VYRMathVector2D(0.0, 0.0));
}

VYRMathVector2D VYRPiecewiseShape2D::Slope(std::size_t piece) const {
  return (points_[Following(piece)] - points_[piece]) / PieceWidth(piece);
}

void VYRPiecewiseShape2D::Smooth() {
  const std::size_t count = points_.size();
  // The two ends of an open spline stay unbent.
  const std::size_t margin = closed_ ? 0 : 1;
  for (int sweep = 0; sweep < kSmoothingSweeps; ++sweep) {
    // Each row balances the bends of a point and its two neighbours against the change of slope
    // there. Updating in place lets later rows use the new values at once. An open shape of two
    // points has no inner row, so a zero-width piece is never divided by.
    for (std::size_t index = margin; index + margin < count; ++index) {
      const std::size_t previous = (index + count - 1) % count;
      const double before = PieceWidth(previous);
      const double after = PieceWidth(index);
      const VYRMathVector2D turn = (Slope(index) - Slope(previous)) * 6.0;
      bends_[index] = (turn - bends_[previous] * before - bends_[Following(index)] * after) / (2.0 * (before + after));
    }
  }
}

void VYRPiecewiseShape2D::Transform(const VYRMathTransformation2D& transformation) {
  for (VYRMathPoint2D& point : points_) point = transformation * point;
  // Bends are mapped as vectors, so a translation leaves them alone. The knots stay, and after a
  // scaling they no longer equal the chord lengths.
  for (VYRMathVector2D& bend : bends_) bend = transformation * bend;
}

std::size_t VYRPiecewiseShape2D::PieceAt(double parameter) const {
  // Only inner knots are searched, so the index is valid for any parameter. With knots 0, 2, 5,
  // the parameter 2 gives piece 1, -1 gives piece 0 and 9 gives piece 1.
  const auto firstInner = knots_.begin() + 1;
  return static_cast<std::size_t>(std::upper_bound(firstInner, knots_.end() - 1, parameter) - firstInner);
}

VYRCurveJet2D VYRPiecewiseShape2D::JetAt(double parameter) const {
  if (closed_) parameter = VYRReduceByPeriod(parameter, knots_.back());
  const std::size_t piece = PieceAt(parameter);
  const double width = PieceWidth(piece);
  if (width <= 0.0) return {.point = points_[piece]};

  const VYRMathVector2D& startBend = bends_[piece];
  const VYRMathVector2D& endBend = bends_[Following(piece)];
  const VYRMathVector2D third = (endBend - startBend) / width;
  // The slope at the start is that of the chord less what the bends add on average, chosen so that
  // the cubic arrives at the next point after `width`.
  const VYRMathVector2D startSlope = Slope(piece) - (startBend * 2.0 + endBend) * (width / 6.0);

  const double run = parameter - knots_[piece];
  const VYRMathVector2D offset = (startSlope + (startBend / 2.0 + third * (run / 6.0)) * run) * run;
  // At the very end the stored point is returned, since the cubic would reach it only up to
  // rounding.
  const VYRMathPoint2D point = run == width ? points_[Following(piece)] : points_[piece] + offset;
  return {point, startSlope + (startBend + third * (run / 2.0)) * run, startBend + third * run, third};
}
