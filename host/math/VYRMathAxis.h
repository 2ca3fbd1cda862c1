/*
 * Keeps a plane together with its normal, and converts points and vectors between global
 * coordinates and those of the axis system. Points go through the vector conversions, with the
 * origin taken off before or added after.
 */
#pragma once

#include "host/math/VYRMathPlane.h"

// A right-handed orthonormal axis system. A surface of revolution turns about the third direction.
class VYRMathAxis {
 public:
  // Here the third direction comes from its initialiser, not from the plane, so VYRMathK has to
  // match the normal of a default plane.
  VYRMathAxis() = default;
  explicit VYRMathAxis(const VYRMathPlane& plane) : plane_(plane), third_(plane.GetNormal()) {}
  VYRMathAxis(const VYRMathPoint& origin, const VYRMathVector& first, const VYRMathVector& second)
      : VYRMathAxis(VYRMathPlane(origin, first, second)) {}
  // Some axis system whose third direction is the given one.
  static VYRMathAxis Along(const VYRMathPoint& origin, const VYRMathVector& third) {
    return VYRMathAxis(VYRMathPlane::FromNormal(origin, third));
  }

  const VYRMathPoint& GetOrigin() const { return plane_.GetOrigin(); }
  const VYRMathVector& GetFirstDirection() const { return plane_.GetFirstDirection(); }
  const VYRMathVector& GetSecondDirection() const { return plane_.GetSecondDirection(); }
  const VYRMathVector& GetThirdDirection() const { return third_; }
  // The plane of the first two directions.
  const VYRMathPlane& GetPlane() const { return plane_; }
  // The third direction needs no update, as a plane's normal does not depend on its origin.
  void SetOrigin(const VYRMathPoint& origin) { plane_.SetOrigin(origin); }

  VYRMathVector ToLocal(const VYRMathVector& vector) const {
    // Dot products give the coordinates only because the directions are orthonormal.
    return {GetFirstDirection().Dot(vector), GetSecondDirection().Dot(vector), third_.Dot(vector)};
  }
  // With origin (1, 2, 3) and directions along the global axes, the point (4, 2, 3) becomes (3, 0,
  // 0), while a vector (4, 2, 3) stays as it is.
  VYRMathPoint ToLocal(const VYRMathPoint& point) const { return VYRMathO + ToLocal(point - GetOrigin()); }
  VYRMathVector ToGlobal(const VYRMathVector& local) const {
    return plane_.EvalVector({local.x, local.y}) + third_ * local.z;
  }
  VYRMathPoint ToGlobal(const VYRMathPoint& local) const { return GetOrigin() + ToGlobal(local.AsVector()); }

  bool operator==(const VYRMathAxis&) const = default;

 private:
  VYRMathPlane plane_;
  VYRMathVector third_ = VYRMathK;
};
