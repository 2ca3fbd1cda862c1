#pragma once

#include <optional>

#include "host/math/VYRMathLine.h"
#include "host/math/VYRMathPoint2D.h"

// A plane with an orthonormal frame; by default (origin, x, y).
class VYRMathPlane {
 public:
  VYRMathPlane() = default;
  // The first direction is kept and the second straightened against it. A second direction that is parallel to the
  // first is replaced by some perpendicular.
  VYRMathPlane(const VYRMathPoint& origin, const VYRMathVector& first, const VYRMathVector& second);
  VYRMathPlane(const VYRMathPoint& origin, const VYRMathPoint& onFirst, const VYRMathPoint& towardSecond)
      : VYRMathPlane(origin, onFirst - origin, towardSecond - origin) {}
  static VYRMathPlane FromNormal(const VYRMathPoint& origin, const VYRMathVector& normal);

  const VYRMathPoint& GetOrigin() const { return origin_; }
  const VYRMathVector& GetFirstDirection() const { return first_; }
  const VYRMathVector& GetSecondDirection() const { return second_; }
  VYRMathVector GetNormal() const { return first_.Cross(second_); }
  void SetOrigin(const VYRMathPoint& origin) { origin_ = origin; }

  // From the plane's coordinates into space.
  VYRMathPoint EvalPoint(const VYRMathPoint2D& point) const { return origin_ + EvalVector(point.AsVector()); }
  VYRMathVector EvalVector(const VYRMathVector2D& vector) const { return first_ * vector.x + second_ * vector.y; }
  // From space into the plane's coordinates, orthogonally.
  VYRMathPoint2D Project(const VYRMathPoint& point) const { return VYRMathO2D + Project(point - origin_); }
  VYRMathVector2D Project(const VYRMathVector& vector) const { return {first_.Dot(vector), second_.Dot(vector)}; }
  // The nearest point of the plane, in space.
  VYRMathPoint Projection(const VYRMathPoint& point) const { return point - GetNormal() * SignedDistanceTo(point); }

  // Positive on the side of the normal.
  double SignedDistanceTo(const VYRMathPoint& point) const { return GetNormal().Dot(point - origin_); }
  double DistanceTo(const VYRMathPoint& point) const { return std::abs(SignedDistanceTo(point)); }
  // The line's parameter at the crossing; none when it is parallel.
  std::optional<double> Intersect(const VYRMathLine& line) const;
  // The common line, along this normal crossed with the other; none for parallel planes.
  std::optional<VYRMathLine> Intersect(const VYRMathPlane& other) const;

  bool operator==(const VYRMathPlane&) const = default;

 private:
  VYRMathPoint origin_;
  VYRMathVector first_ = VYRMathI;
  VYRMathVector second_ = VYRMathJ;
};
