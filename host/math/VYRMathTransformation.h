#pragma once

#include <optional>

#include "host/math/VYRMathAxis.h"
#include "host/math/VYRMathBox.h"

// An affine map of space, the identity by default. `T * R` applies R first; `T * point` applies T. Rotations are
// right-handed about the direction of their axis.
class VYRMathTransformation {
 public:
  VYRMathTransformation() = default;
  explicit VYRMathTransformation(const VYRMathVector& translation) : translation_(translation) {}
  VYRMathTransformation(const VYRMathLine& axis, double degrees);
  VYRMathTransformation(double radians, const VYRMathLine& axis);
  // From the images of the three axes and a translation.
  VYRMathTransformation(const VYRMathVector& first, const VYRMathVector& second, const VYRMathVector& third,
                        const VYRMathVector& translation)
      : columns_{first, second, third}, translation_(translation) {}
  // Takes the absolute axis system onto the given one.
  explicit VYRMathTransformation(const VYRMathAxis& axis)
      : VYRMathTransformation(axis.GetFirstDirection(), axis.GetSecondDirection(), axis.GetThirdDirection(),
                              axis.GetOrigin().AsVector()) {}

  const VYRMathVector& GetVector() const { return translation_; }
  double Determinant() const { return columns_[0].Cross(columns_[1]).Dot(columns_[2]); }
  bool IsIdentity() const { return *this == VYRMathTransformation(); }
  // It is finite and keeps lengths; it may mirror.
  bool IsIsometry() const;
  // None for a singular map.
  std::optional<VYRMathTransformation> Inverse() const;

  VYRMathVector operator*(const VYRMathVector& vector) const {
    return columns_[0] * vector.x + columns_[1] * vector.y + columns_[2] * vector.z;
  }
  VYRMathPoint operator*(const VYRMathPoint& point) const { return VYRMathO + *this * point.AsVector() + translation_; }
  VYRMathLine operator*(const VYRMathLine& line) const;
  VYRMathPlane operator*(const VYRMathPlane& plane) const;
  VYRMathAxis operator*(const VYRMathAxis& axis) const { return VYRMathAxis(*this * axis.GetPlane()); }
  // The box around the image of the box.
  VYRMathBox operator*(const VYRMathBox& box) const;
  VYRMathTransformation operator*(const VYRMathTransformation& other) const;
  bool operator==(const VYRMathTransformation&) const = default;

 private:
  std::array<VYRMathVector, 3> columns_{VYRMathI, VYRMathJ, VYRMathK};
  VYRMathVector translation_;
};
