/*
 * Builds affine maps of the plane from a matrix and one point whose image is known, and inverts,
 * classifies and applies them. The factories for rotation, scaling, symmetry and point triples
 * choose a matrix and leave the translation to one shared helper. Singular matrices are refused in
 * the matrix inverse, on which both the map's inverse and the fit to three points depend.
 */
#include "host/math/VYRMathTransformation2D.h"

namespace {

VYRMathTransformation2D Sending(const VYRMath2x2Matrix& matrix, const VYRMathPoint2D& from, const VYRMathPoint2D& to) {
  // Solves matrix * from + t = to. Scaling by 2 about (1, 0) gives t = (1, 0) - (2, 0) = (-1, 0),
  // so the center stays put.
  return {matrix, to.AsVector() - matrix * from.AsVector()};
}

VYRMath2x2Matrix Sides(const std::array<VYRMathPoint2D, 3>& triangle) {
  // As columns, the two sides from corner 0 take the unit triangle to this one, up to an offset.
  return {triangle[1] - triangle[0], triangle[2] - triangle[0]};
}

}  // namespace

std::optional<VYRMath2x2Matrix> VYRMath2x2Matrix::Inverse() const {
  const double determinant = Determinant();
  // Parallelism is judged relative to the lengths, and a zero column counts as parallel, so the
  // division below never meets a zero determinant.
  if (!std::isfinite(determinant) || first.IsParallel(second, kParallelSine)) return std::nullopt;
  return VYRMath2x2Matrix{VYRMathVector2D(second.y, -first.y) / determinant,
                          VYRMathVector2D(-second.x, first.x) / determinant};
}

VYRMathTransformation2D VYRMathTransformation2D::Rotation(double radians, const VYRMathPoint2D& center) {
  return Sending(VYRMath2x2Matrix::Rotation(radians), center, center);
}

VYRMathTransformation2D VYRMathTransformation2D::Scaling(double factor, const VYRMathPoint2D& center) {
  return Sending({{factor, 0}, {0, factor}}, center, center);
}

VYRMathTransformation2D VYRMathTransformation2D::Symmetry(const VYRMathLine2D& mirror) {
  const VYRMathVector2D along = mirror.GetDirection();
  // Each column is 2(a.v)a - v for an axis v and the unit direction a. A mirror along +x gives (1,
  // 0) and (0, -1), so y changes sign.
  const VYRMath2x2Matrix matrix{along * (2 * along.x) - VYRMathI2D, along * (2 * along.y) - VYRMathJ2D};
  return Sending(matrix, mirror.GetOrigin(), mirror.GetOrigin());
}

VYRMathTransformation2D VYRMathTransformation2D::FromPoints(const std::array<VYRMathPoint2D, 3>& from,
                                                            const std::array<VYRMathPoint2D, 3>& to) {
  const std::optional<VYRMath2x2Matrix> toUnitTriangle = Sides(from).Inverse();
  if (!toUnitTriangle) return {};
  // Goes from the source triangle to the unit one, then to the target; corner 0 fixes the
  // translation.
  return Sending(Sides(to) * *toUnitTriangle, from[0], to[0]);
}

bool VYRMathTransformation2D::IsSimilitude() const {
  const double scale = GetScale();
  // The positive scale is required first, since a zero column would pass the orthogonality test.
  // The length tolerance is relative to the scale.
  return scale > 0 && matrix_.first.IsOrthogonal(matrix_.second) &&
         std::abs(matrix_.second.Norm() - scale) <= VYREpsilon * scale;
}

// A factor of -1 is no scaling here, as lengths stay the same.
bool VYRMathTransformation2D::IsScaling() const { return IsSimilitude() && std::abs(GetScale() - 1) > VYREpsilon; }

std::optional<VYRMathTransformation2D> VYRMathTransformation2D::Inverse() const {
  const std::optional<VYRMath2x2Matrix> inverse = matrix_.Inverse();
  if (!inverse) return std::nullopt;
  // Undoing q = M p + t gives p = M^-1 q - M^-1 t.
  return VYRMathTransformation2D(*inverse, -(*inverse * translation_));
}

VYRMathLine2D VYRMathTransformation2D::operator*(const VYRMathLine2D& line) const {
  VYRMathLine2D image(*this * line.GetOrigin(), matrix_ * line.GetDirection());
  // Multiplying keeps the scale that the image already has and adds that of the source line.
  image.SetScale(image.GetScale() * line.GetScale());
  return image;
}

VYRMathBox2D VYRMathTransformation2D::operator*(const VYRMathBox2D& box) const {
  VYRMathBox2D image;
  if (box.IsEmpty()) return image;
  for (const VYRMathPoint2D& corner : box.GetCorners()) image.AddInside(*this * corner);
  return image;
}
