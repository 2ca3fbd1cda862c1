#pragma once

#include <array>
#include <optional>

#include "host/math/VYRMathBox2D.h"
#include "host/math/VYRMathLine2D.h"

// A linear map of the plane, held as the images of the two axes.
struct VYRMath2x2Matrix {
  VYRMathVector2D first = VYRMathI2D;
  VYRMathVector2D second = VYRMathJ2D;

  static VYRMath2x2Matrix Rotation(double radians) {
    const VYRMathVector2D turned = VYRMathVector2D::FromRadians(radians);
    return {turned, turned.Perpendicular()};
  }

  constexpr double Determinant() const { return first.Cross(second); }
  // None for a singular map.
  std::optional<VYRMath2x2Matrix> Inverse() const;

  constexpr VYRMathVector2D operator*(const VYRMathVector2D& vector) const {
    return first * vector.x + second * vector.y;
  }
  constexpr VYRMath2x2Matrix operator*(const VYRMath2x2Matrix& other) const {
    return {*this * other.first, *this * other.second};
  }
  constexpr bool operator==(const VYRMath2x2Matrix&) const = default;
};

// An affine map of the plane, the identity by default. `T * R` applies R first; `T * point` applies T.
class VYRMathTransformation2D {
 public:
  constexpr VYRMathTransformation2D() = default;
  constexpr VYRMathTransformation2D(const VYRMath2x2Matrix& matrix, const VYRMathVector2D& translation)
      : matrix_(matrix), translation_(translation) {}

  static constexpr VYRMathTransformation2D Translation(const VYRMathVector2D& shift) { return {{}, shift}; }
  static VYRMathTransformation2D Rotation(double radians, const VYRMathPoint2D& center = VYRMathO2D);
  static VYRMathTransformation2D Scaling(double factor, const VYRMathPoint2D& center = VYRMathO2D);
  static VYRMathTransformation2D Symmetry(const VYRMathLine2D& mirror);
  // Takes each point of `from` to that of `to`; it may mirror or be singular. The identity when `from` is aligned.
  static VYRMathTransformation2D FromPoints(const std::array<VYRMathPoint2D, 3>& from,
                                            const std::array<VYRMathPoint2D, 3>& to);

  constexpr const VYRMath2x2Matrix& GetMatrix() const { return matrix_; }
  constexpr const VYRMathVector2D& GetVector() const { return translation_; }
  // The image of x, the image of y, the translation.
  constexpr std::array<double, 6> GetCoef() const {
    return {matrix_.first.x, matrix_.first.y, matrix_.second.x, matrix_.second.y, translation_.x, translation_.y};
  }
  constexpr double Determinant() const { return matrix_.Determinant(); }
  // The length of the image of x.
  double GetScale() const { return matrix_.first.Norm(); }

  constexpr bool IsIdentity() const { return *this == VYRMathTransformation2D(); }
  constexpr bool IsMirroring() const { return Determinant() < 0; }
  // It keeps angles: any mix of translation, rotation, symmetry and uniform scaling.
  bool IsSimilitude() const;
  // It is a similitude that changes lengths.
  bool IsScaling() const;
  // None for a singular map.
  std::optional<VYRMathTransformation2D> Inverse() const;

  constexpr VYRMathVector2D operator*(const VYRMathVector2D& vector) const { return matrix_ * vector; }
  constexpr VYRMathPoint2D operator*(const VYRMathPoint2D& point) const {
    return VYRMathO2D + matrix_ * point.AsVector() + translation_;
  }
  VYRMathLine2D operator*(const VYRMathLine2D& line) const;
  // The box around the image of the box.
  VYRMathBox2D operator*(const VYRMathBox2D& box) const;
  constexpr VYRMathTransformation2D operator*(const VYRMathTransformation2D& other) const {
    return {matrix_ * other.matrix_, matrix_ * other.translation_ + translation_};
  }
  constexpr bool operator==(const VYRMathTransformation2D&) const = default;

 private:
  VYRMath2x2Matrix matrix_;
  VYRMathVector2D translation_;
};
