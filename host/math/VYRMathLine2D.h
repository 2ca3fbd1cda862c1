#pragma once

#include "host/math/VYRMathPoint2D.h"

enum class LineIntersection { kParallel = 0, kCrossing = 1, kCoincident = 2 };

// An infinite line: origin + parameter * scale * direction. Made from two points or a vector, the scale is the
// length, so that the parameters 0 and 1 bound a segment; made from a direction, it is 1.
class VYRMathLine2D {
 public:
  VYRMathLine2D() = default;
  VYRMathLine2D(const VYRMathPoint2D& start, const VYRMathPoint2D& end) : VYRMathLine2D(start, end - start) {}
  VYRMathLine2D(const VYRMathPoint2D& origin, const VYRMathVector2D& vector)
      : origin_(origin), direction_(vector), scale_(vector.Norm()) {}
  VYRMathLine2D(const VYRMathPoint2D& origin, const VYRMathDirection2D& direction)
      : origin_(origin), direction_(direction) {}

  const VYRMathPoint2D& GetOrigin() const { return origin_; }
  const VYRMathDirection2D& GetDirection() const { return direction_; }
  double GetScale() const { return scale_; }
  VYRMathVector2D GetVector() const { return direction_ * scale_; }
  VYRMathPoint2D GetEnd() const { return EvalPoint(1); }

  // Each setter keeps the other two values.
  void SetOrigin(const VYRMathPoint2D& origin) { origin_ = origin; }
  void SetDirection(const VYRMathVector2D& direction) { direction_ = VYRMathDirection2D(direction); }
  void SetScale(double scale) { scale_ = scale; }

  VYRMathPoint2D EvalPoint(double parameter) const { return origin_ + direction_ * (parameter * scale_); }
  // The parameter of the nearest point; 0 on a line without length.
  double Project(const VYRMathPoint2D& point) const {
    return scale_ == 0 ? 0 : direction_.Dot(point - origin_) / scale_;
  }
  VYRMathPoint2D ProjectPoint(const VYRMathPoint2D& point) const {
    return origin_ + direction_ * direction_.Dot(point - origin_);
  }
  // Positive on the left of the line.
  double SignedDistanceTo(const VYRMathPoint2D& point) const { return direction_.Cross(point - origin_); }
  double DistanceTo(const VYRMathPoint2D& point) const { return std::abs(SignedDistanceTo(point)); }

  // The outputs are written only for a crossing.
  LineIntersection Intersect(const VYRMathLine2D& other, VYRMathPoint2D& point) const;
  LineIntersection Intersect(const VYRMathLine2D& other, double& parameter, double& otherParameter) const;

 private:
  VYRMathPoint2D origin_;
  VYRMathDirection2D direction_;
  double scale_ = 1;
};
