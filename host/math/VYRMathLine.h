#pragma once

#include "host/math/VYRMathPoint.h"

// An infinite line in space, parametrised by length. It remembers how long the vector was that defined it.
class VYRMathLine {
 public:
  VYRMathLine() = default;
  VYRMathLine(const VYRMathPoint& start, const VYRMathPoint& end) : VYRMathLine(start, end - start) {}
  VYRMathLine(const VYRMathPoint& origin, const VYRMathVector& vector)
      : origin_(origin), direction_(vector.Normalized()), length_(vector.Norm()) {}

  const VYRMathPoint& GetOrigin() const { return origin_; }
  const VYRMathVector& GetDirection() const { return direction_; }
  double GetLength() const { return length_; }
  VYRMathPoint GetEnd() const { return EvalPoint(length_); }

  VYRMathPoint EvalPoint(double parameter) const { return origin_ + direction_ * parameter; }
  // The parameter of the nearest point.
  double Project(const VYRMathPoint& point) const { return direction_.Dot(point - origin_); }
  VYRMathPoint ProjectPoint(const VYRMathPoint& point) const { return EvalPoint(Project(point)); }
  double DistanceTo(const VYRMathPoint& point) const { return direction_.Cross(point - origin_).Norm(); }

 private:
  VYRMathPoint origin_;
  VYRMathVector direction_ = VYRMathI;
  double length_ = 1;
};
