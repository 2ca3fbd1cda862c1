#pragma once

// The unbounded carriers of 2D curves. VYRCurve2D bounds one of them and answers the queries.

#include <algorithm>
#include <cstddef>
#include <span>
#include <vector>

#include "host/math/VYRMathPoint2D.h"
#include "host/math/VYRMathTransformation2D.h"
#include "host/math/VYRMathVector2D.h"

// An interval of curve parameters, with start <= end.
struct VYRParameterRange {
  double start = 0.0;
  double end = 0.0;

  double Width() const { return end - start; }
  double Middle() const { return 0.5 * (start + end); }
  double Clamp(double parameter) const { return std::min(std::max(parameter, start), end); }
  bool Contains(double parameter) const { return start <= parameter && parameter <= end; }
};

// A point of a curve with the first three derivatives there.
struct VYRCurveJet2D {
  VYRMathPoint2D point;
  VYRMathVector2D first{};
  VYRMathVector2D second{};
  VYRMathVector2D third{};
};

// A straight line, parametrised by the length from its origin.
struct VYRLineShape2D {
  VYRMathPoint2D origin;
  VYRMathVector2D direction{1.0, 0.0};  // Of unit length.

  VYRCurveJet2D JetAt(double length) const;
};

// A circle, run counter-clockwise in radians from the x axis.
struct VYRCircleShape2D {
  VYRMathPoint2D center;
  double radius = 0.0;

  VYRCurveJet2D JetAt(double angle) const;
};

// An ellipse, run counter-clockwise: center + cos(t) * majorAxis + sin(t) * MinorAxis().
struct VYREllipseShape2D {
  VYRMathPoint2D center;
  VYRMathVector2D majorAxis{1.0, 0.0};  // As long as the major radius.
  double ratio = 1.0;                   // Minor radius over major radius.

  VYRMathVector2D MinorAxis() const { return majorAxis.Perpendicular() * ratio; }
  VYRCurveJet2D JetAt(double angle) const;
};

// Cubic pieces through a list of points, parametrised from 0 by the length of the chords. A closed one is periodic
// and does not repeat its first point.
class VYRPiecewiseShape2D {
 public:
  std::span<const VYRMathPoint2D> Points() const { return points_; }
  // The parameter of each point, and for a closed shape also that of the return to the first.
  std::span<const double> Knots() const { return knots_; }
  bool IsClosed() const { return closed_; }
  std::size_t PieceCount() const { return knots_.size() - 1; }

  // At a knot, the derivatives are those of the piece that starts there.
  VYRCurveJet2D JetAt(double parameter) const;
  // The piece that holds a parameter of the first period; the end pieces extend beyond the ends.
  std::size_t PieceAt(double parameter) const;

 protected:
  // Straight pieces. Repeated points are dropped, and a list that ends on its first point is closed.
  VYRPiecewiseShape2D(std::span<const VYRMathPoint2D> points, bool closed);

  // Bends the pieces so that they join with equal curvature.
  void Smooth();
  // Moves the pieces and keeps their parameters.
  void Transform(const VYRMathTransformation2D& transformation);

 private:
  std::size_t Following(std::size_t index) const { return (index + 1) % points_.size(); }
  double PieceWidth(std::size_t piece) const { return knots_[piece + 1] - knots_[piece]; }
  VYRMathVector2D Slope(std::size_t piece) const;

  std::vector<VYRMathPoint2D> points_;
  std::vector<double> knots_;
  std::vector<VYRMathVector2D> bends_;  // The second derivative at each point.
  bool closed_;
};

// Straight pieces, parametrised by length.
struct VYRPolylineShape2D : VYRPiecewiseShape2D {
  VYRPolylineShape2D(std::span<const VYRMathPoint2D> points, bool closed) : VYRPiecewiseShape2D(points, closed) {}
};

// The natural, or periodic, cubic spline that passes through its points.
struct VYRSplineShape2D : VYRPiecewiseShape2D {
  VYRSplineShape2D(std::span<const VYRMathPoint2D> points, bool closed) : VYRPiecewiseShape2D(points, closed) {
    Smooth();
  }
  using VYRPiecewiseShape2D::Transform;
};

// The parameter moved by whole periods into [0, period). A parameter and that parameter plus one period give the same
// bits, so that the two ends of a closed curve are exactly one point.
double VYRReduceByPeriod(double parameter, double period);
