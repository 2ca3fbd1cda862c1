#pragma once

#include <optional>
#include <span>
#include <type_traits>
#include <variant>
#include <vector>

#include "host/math/VYRMathBox2D.h"
#include "host/sketch/geometry/VYRCurveShapes2D.h"

enum class VYRCurveKind2D { kLine, kCircle, kEllipse, kPolyline, kSpline };

// A bounded 2D curve as a copyable value: a shape and a range of its parameters. Every curve query of the host is
// written here, once; sketch elements, generated items and furtive geometry only hand out such a value.
///
// Lines and polylines are parametrised by length; circles and ellipses run counter-clockwise in radians. Parameters
// outside the range are welcome everywhere: they wrap on a periodic shape and extend the others.
class VYRCurve2D {
 public:
  // In the order of VYRCurveKind2D.
  using Shape = std::variant<VYRLineShape2D, VYRCircleShape2D, VYREllipseShape2D, VYRPolylineShape2D, VYRSplineShape2D>;

  // A line of no length at the origin.
  VYRCurve2D() = default;
  VYRCurve2D(Shape shape, VYRParameterRange range) : shape_(std::move(shape)), range_(range) {}

  static VYRCurve2D Line(const VYRMathPoint2D& start, const VYRMathPoint2D& end);
  static VYRCurve2D Circle(const VYRMathPoint2D& center, double radius);
  // Counter-clockwise from one angle to the other; equal angles give the full turn. The range starts in [0, 2 pi).
  static VYRCurve2D Arc(const VYRMathPoint2D& center, double radius, double startAngle, double endAngle);
  // The angles are as for Arc. `ratio` is the minor radius over the major one.
  static VYRCurve2D Ellipse(const VYRMathPoint2D& center, const VYRMathVector2D& majorAxis, double ratio,
                            double startAngle = 0.0, double endAngle = 0.0);
  // The points center + cos(t) * firstAxis + sin(t) * secondAxis for t in `angles`, which is what a circle becomes
  // under an affine map or a projection: a circle, an ellipse or, seen edge on, a line. The result runs
  // counter-clockwise, hence from the last of these points to the first when the axes turn clockwise.
  static VYRCurve2D FromConjugateAxes(const VYRMathPoint2D& center, const VYRMathVector2D& firstAxis,
                                      const VYRMathVector2D& secondAxis, VYRParameterRange angles);
  static VYRCurve2D Polyline(std::span<const VYRMathPoint2D> points, bool closed = false);
  // The cubic spline through the points.
  static VYRCurve2D Spline(std::span<const VYRMathPoint2D> points, bool closed = false);

  VYRCurveKind2D Kind() const { return static_cast<VYRCurveKind2D>(shape_.index()); }
  bool IsConic() const { return Kind() == VYRCurveKind2D::kCircle || Kind() == VYRCurveKind2D::kEllipse; }
  // The shape when it is of that type, else null. VYRPiecewiseShape2D stands for polylines and splines alike.
  template <class Wanted>
  const Wanted* As() const {
    if constexpr (std::is_same_v<Wanted, VYRPiecewiseShape2D>) {
      if (const Wanted* polyline = As<VYRPolylineShape2D>()) return polyline;
      return As<VYRSplineShape2D>();
    } else {
      return std::get_if<Wanted>(&shape_);
    }
  }

  const VYRParameterRange& Range() const { return range_; }
  // The period of the shape, which an arc has too.
  std::optional<double> Period() const;
  bool IsClosed() const;

  VYRCurveJet2D JetAt(double parameter) const;
  VYRMathPoint2D PointAt(double parameter) const { return JetAt(parameter).point; }
  VYRMathPoint2D StartPoint() const { return PointAt(range_.start); }
  VYRMathPoint2D EndPoint() const { return PointAt(range_.end); }
  // Of unit length.
  VYRMathVector2D TangentAt(double parameter) const;
  // The tangent turned a quarter counter-clockwise.
  VYRMathVector2D NormalAt(double parameter) const { return TangentAt(parameter).Perpendicular(); }
  // Positive where the curve turns towards its normal.
  double CurvatureAt(double parameter) const;

  // The smallest box around the curve.
  VYRMathBox2D Box() const;

  double Length() const { return Length(range_.start, range_.end); }
  // Negative when `to` is below `from`, and not reduced by the period.
  double Length(double from, double to) const;
  // The parameter that lies a signed length further along the shape.
  double ParameterAtDistance(double from, double distance) const;

  // The foot of a point on the whole line, circle or ellipse (in [0, 2 pi) for the last two), whatever the range.
  // On other curves it is NearestParameter.
  double Project(const VYRMathPoint2D& point) const;
  // The parameter, within the range, of the nearest point of the bounded curve.
  double NearestParameter(const VYRMathPoint2D& point) const;
  double DistanceTo(const VYRMathPoint2D& point) const { return PointAt(NearestParameter(point)).DistanceTo(point); }
  // The parameter moved by whole periods into the range or, failing that, next to its nearer end.
  double ShiftTowardsRange(double parameter) const;

  // The ends of `range` and, in order between them, the knots of a polyline or spline, or the quarters of a circle or
  // ellipse. The curve is smooth between two neighbours.
  std::vector<double> Breaks(VYRParameterRange range) const;
  // Parameters from `from` to `to` whose chords stay within `sag` of the curve: both ends, every vertex of a polyline
  // and at least one inner point of anything curved.
  std::vector<double> DiscretizeParameters(double from, double to, double sag) const;
  std::vector<VYRMathPoint2D> Discretize(double from, double to, double sag) const;
  std::vector<VYRMathPoint2D> Discretize(double sag) const { return Discretize(range_.start, range_.end, sag); }

  // The same shape, with the same parameters, over another range.
  VYRCurve2D Trimmed(double start, double end) const { return {shape_, {start, end}}; }
  // The exact image under any affine map. A circle may become an ellipse or a line; since both kinds of conic run
  // counter-clockwise, a mirror exchanges their start and end.
  VYRCurve2D Transformed(const VYRMathTransformation2D& transformation) const;

 private:
  Shape shape_;
  VYRParameterRange range_;
};
