#pragma once

#include <optional>

#include "host/math/VYRMathBox2D.h"

// A counter-clockwise arc of a circle. Angles are radians from +x, and the end angle is above the start angle.
class VYRMathCircleArc2D {
 public:
  VYRMathCircleArc2D() = default;
  VYRMathCircleArc2D(const VYRMathPoint2D& center, double radius, double startAngle = 0, double endAngle = VYR2PI)
      : center_(center), radius_(radius), startAngle_(startAngle), endAngle_(endAngle) {}

  // The arc between `first` and `last` that passes `middle`; it starts at `last` when the points turn clockwise. Its
  // start angle lies in [0, 2 pi). None for aligned points.
  static std::optional<VYRMathCircleArc2D> ThroughPoints(const VYRMathPoint2D& first, const VYRMathPoint2D& middle,
                                                         const VYRMathPoint2D& last);

  const VYRMathPoint2D& GetCenter() const { return center_; }
  double GetRadius() const { return radius_; }
  double GetStartAngle() const { return startAngle_; }
  double GetEndAngle() const { return endAngle_; }

  VYRMathPoint2D EvalPoint(double angle) const { return center_ + VYRMathVector2D::FromRadians(angle) * radius_; }
  VYRMathPoint2D GetStartPoint() const { return EvalPoint(startAngle_); }
  VYRMathPoint2D GetEndPoint() const { return EvalPoint(endAngle_); }
  // The angle at which the centre sees the point, within one turn from the start angle.
  double Project(const VYRMathPoint2D& point) const {
    return VYRNormalizeAngle((point - center_).GetPolarAngle(), startAngle_);
  }
  bool IsContainingAngle(double angle) const { return VYRNormalizeAngle(angle, startAngle_) <= endAngle_; }
  // The box of the arc, not of its circle.
  VYRMathBox2D GetBox() const;

 private:
  VYRMathPoint2D center_;
  double radius_ = 1;
  double startAngle_ = 0;
  double endAngle_ = VYR2PI;
};
