/*
 * Turns, composes, inverts and applies affine maps of space, each held as the images of the three
 * axes plus a translation. Both axis constructors share one helper that works from a cosine and a
 * sine, so degrees and radians differ only in how that pair is made. Inverse relies on the vector
 * product, which ignores the translation, while the point product adds it.
 */
#include "host/math/VYRMathTransformation.h"

namespace {

// `turn` holds the cosine and the sine of the angle.
VYRMathTransformation Rotation(const VYRMathLine& axis, const VYRMathVector2D& turn) {
  const VYRMathVector& along = axis.GetDirection();
  const auto rotate = [&](const VYRMathVector& vector) {
    // The part along the axis stays and the rest turns, which needs a unit `along`. About +z with
    // turn (0, 1), +x gives 0 + K x I + 0 = +y.
    return vector * turn.x + along.Cross(vector) * turn.y + along * (along.Dot(vector) * (1 - turn.x));
  };
  const VYRMathVector origin = axis.GetOrigin().AsVector();
  // This translation keeps the axis fixed: its origin o maps to R o + o - R o = o.
  return {rotate(VYRMathI), rotate(VYRMathJ), rotate(VYRMathK), origin - rotate(origin)};
}

}  // namespace

VYRMathTransformation::VYRMathTransformation(const VYRMathLine& axis, double degrees)
    : VYRMathTransformation(Rotation(axis, VYRMathVector2D::FromDegrees(degrees))) {}

VYRMathTransformation::VYRMathTransformation(double radians, const VYRMathLine& axis)
    : VYRMathTransformation(Rotation(axis, VYRMathVector2D::FromRadians(radians))) {}

bool VYRMathTransformation::IsIsometry() const {
  for (std::size_t i = 0; i < columns_.size(); ++i) {
    const bool isUnit = std::abs(columns_[i].Norm() - 1) <= VYREpsilon;
    // The modulo pairs the columns 0-1, 1-2 and 2-0. A column that is not a number fails the
    // comparison above and lands here too.
    if (!isUnit || !columns_[i].IsOrthogonal(columns_[(i + 1) % columns_.size()])) return false;
  }
  return translation_.IsFinite();
}

std::optional<VYRMathTransformation> VYRMathTransformation::Inverse() const {
  const auto& [first, second, third] = columns_;
  const double determinant = Determinant();
  // The bound grows with the column lengths, so a small uniform scaling is not taken for singular.
  // Negating `>` also rejects a determinant that is not a number.
  if (!(std::abs(determinant) > kParallelSine * first.Norm() * second.Norm() * third.Norm())) return std::nullopt;

  // These cross products are the rows of the inverse; the constructor takes columns, hence the
  // regrouping by x, y and z.
  const VYRMathVector top = second.Cross(third) / determinant;
  const VYRMathVector middle = third.Cross(first) / determinant;
  const VYRMathVector bottom = first.Cross(second) / determinant;
  VYRMathTransformation inverse({top.x, middle.x, bottom.x}, {top.y, middle.y, bottom.y}, {top.z, middle.z, bottom.z},
                                {});
  // This must follow the columns, since it applies the inverse's linear part to the old
  // translation.
  inverse.translation_ = -(inverse * translation_);
  return inverse;
}

VYRMathLine VYRMathTransformation::operator*(const VYRMathLine& line) const {
  return {*this * line.GetOrigin(), *this * (line.GetDirection() * line.GetLength())};
}

VYRMathPlane VYRMathTransformation::operator*(const VYRMathPlane& plane) const {
  return {*this * plane.GetOrigin(), *this * plane.GetFirstDirection(), *this * plane.GetSecondDirection()};
}

VYRMathBox VYRMathTransformation::operator*(const VYRMathBox& box) const {
  VYRMathBox image;
  if (box.IsEmpty()) return image;
  // Every corner is mapped because a rotation can make a different one extreme.
  for (const VYRMathPoint& corner : box.GetCorners()) image.AddInside(*this * corner);
  return image;
}

VYRMathTransformation VYRMathTransformation::operator*(const VYRMathTransformation& other) const {
  return {*this * other.columns_[0], *this * other.columns_[1], *this * other.columns_[2],
          *this * other.translation_ + translation_};
}
