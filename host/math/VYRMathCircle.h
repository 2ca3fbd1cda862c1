#pragma once

#include <optional>
#include <variant>

#include "host/math/VYRMathPlane.h"

// A circle in space about the origin of its plane. The parameter is the angle from the plane's first direction.
class VYRMathCircle {
 public:
  VYRMathCircle() = default;
  VYRMathCircle(const VYRMathPlane& plane, double radius) : plane_(plane), radius_(radius) {}

  const VYRMathPlane& GetPlane() const { return plane_; }
  const VYRMathPoint& GetCenter() const { return plane_.GetOrigin(); }
  double GetRadius() const { return radius_; }

  VYRMathPoint EvalPoint(double angle) const {
    return GetCenter() + plane_.EvalVector(VYRMathVector2D::FromRadians(angle) * radius_);
  }
  // The angle of the nearest point, in [0, 2 pi); none for a point on the circle's axis.
  std::optional<double> Project(const VYRMathPoint& point) const {
    const VYRMathVector2D radial = plane_.Project(point - GetCenter());
    if (!(radial.Norm() > VYREpsilon)) return std::nullopt;
    return VYRNormalizeAngle(radial.GetPolarAngle());
  }

 private:
  VYRMathPlane plane_;
  double radius_ = 1;
};

// The mathematical definition of a curve that has a simple one.
using VYRMathCurve = std::variant<VYRMathLine, VYRMathCircle>;
