// The curves that the projector works on. They lie in view space: x and y are view coordinates, z points at the viewer.
#pragma once

#include <variant>
#include <vector>

#include "host/math/VYRMathPoint.h"
#include "host/sketch/geometry/VYRCurve2D.h"

namespace hlr {

// Lengths below this are rounding noise.
inline constexpr double kNoise = 1e-7;

inline VYRMathPoint2D Flat(const VYRMathPoint& point) { return {point.x, point.y}; }
inline VYRMathVector2D Flat(const VYRMathVector& vector) { return {vector.x, vector.y}; }

inline bool HoldsAngle(const VYRParameterRange& range, double angle) {
  return VYRNormalizeAngle(angle, range.start - kNoise) <= range.end + kNoise;
}

class SpaceCurve {
 public:
  static SpaceCurve Segment(const VYRMathPoint& start, const VYRMathPoint& end);
  // center + cos(t) * first + sin(t) * second, for two perpendicular radii.
  static SpaceCurve Arc(const VYRMathPoint& center, const VYRMathVector& first, const VYRMathVector& second,
                        VYRParameterRange angles);
  // The outer or, with a negative major radius, the inner contour of a whole torus that is seen obliquely.
  static SpaceCurve TorusContour(const VYRMathPoint& center, const VYRMathVector& axis, double majorRadius,
                                 double minorRadius);

  const VYRParameterRange& Range() const { return range_; }
  bool IsClosed() const;
  VYRMathPoint At(double parameter) const;
  // The unit direction of the projection.
  VYRMathVector2D DirectionAt(double parameter) const;

  // Ascending parameters, both ends included, that cut a full turn into about `count` chords. A straight curve gets a
  // third as many.
  std::vector<double> Subdivide(int count) const;
  // Likewise, for chords that stay within about `sag` of the projection.
  std::vector<double> Flatten(double sag) const;
  // Close to the length of the projection; for telling crumbs from curves.
  double RoughLength() const;

  SpaceCurve Trimmed(VYRParameterRange range) const { return {shape_, range}; }
  // An arc that is seen edge on covers a segment twice: this is the layer nearest to the viewer. Any other curve
  // stays as it is.
  SpaceCurve NearestLayer() const;
  VYRCurve2D Projection(const VYRMathVector2D& shift) const;

 private:
  struct Straight {
    VYRMathPoint origin;
    VYRMathVector vector;
    VYRMathPoint At(double ratio) const { return origin + vector * ratio; }
  };
  // The first radius is parallel to the view plane and the second follows it counter-clockwise, so that the parameter
  // is that of the projected circle or ellipse.
  struct Round {
    VYRMathPoint center;
    VYRMathVector first;
    VYRMathVector second;
    VYRMathPoint At(double angle) const { return center + first * std::cos(angle) + second * std::sin(angle); }
  };
  // Parametrised by the cosine of the angle.
  struct EdgeOnArc {
    Round circle;
    VYRParameterRange angles;
    VYRMathPoint At(double cosine) const;
  };
  // Parametrised by the direction of the surface normal, which lies in the view plane all along a contour.
  struct Contour {
    VYRMathPoint center;
    VYRMathVector axis;
    double majorRadius;
    double minorRadius;
    VYRMathPoint At(double angle) const;
  };
  using Shape = std::variant<Straight, Round, EdgeOnArc, Contour>;

  SpaceCurve(const Shape& shape, VYRParameterRange range) : shape_(shape), range_(range) {}
  bool IsPeriodic() const { return std::holds_alternative<Round>(shape_) || std::holds_alternative<Contour>(shape_); }
  void AppendRefined(double to, double longestChord, std::vector<double>& parameters) const;

  Shape shape_;
  VYRParameterRange range_;
};

}  // namespace hlr
