#pragma once

#include "host/math/VYRMathPoint2Df.h"
#include "host/math/VYRMathTransformation2D.h"

// The single-precision affine map that places a graphic representation: the images of the axes and of the origin.
struct VYR3x3Matrix {
  VYRMathVector2Df u{1, 0};
  VYRMathVector2Df v{0, 1};
  VYRMathPoint2Df origin;

  constexpr VYR3x3Matrix() = default;
  constexpr VYR3x3Matrix(const VYRMathVector2Df& first, const VYRMathVector2Df& second, const VYRMathPoint2Df& position)
      : u(first), v(second), origin(position) {}
  constexpr explicit VYR3x3Matrix(const VYRMathTransformation2D& map)
      : u(map.GetMatrix().first), v(map.GetMatrix().second), origin(map * VYRMathO2D) {}

  constexpr VYRMathTransformation2D ToTransformation() const {
    return {{u.ToDouble(), v.ToDouble()}, origin.ToDouble().AsVector()};
  }

  // From the x axis to its image, signed and in radians.
  float GetAngle() const { return VYRMathVectorX.AngleTo(u.Normalized()); }
  bool IsMirroring() const { return u.Normalized().Cross(v.Normalized()) < 0; }

  constexpr bool operator==(const VYR3x3Matrix&) const = default;
};
