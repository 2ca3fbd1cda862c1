#pragma once

#include "host/drawing/interfaces/elements/VYRIDrwAnnotations.h"

// The box of an annotation and, centred in it, that of its characters.
struct AnnotationBox {
  // A point from its distances to the left and to the lower side.
  VYRMathPoint2D At(double along, double above) const { return origin + right * along + up * above; }
  VYRMathPoint2D Center() const { return At(size.x / 2, size.y / 2); }

  VYRAnnCorners Corners() const { return CornersAbout(size); }
  VYRAnnCorners TextCorners() const { return CornersAbout(textSize); }

  VYRMathPoint2D origin;
  // Of unit length. In a mirrored box `right` runs against the reading direction.
  VYRMathVector2D right{1, 0};
  VYRMathVector2D up{0, 1};
  VYRMathVector2D size;
  VYRMathVector2D textSize;

 private:
  VYRAnnCorners CornersAbout(const VYRMathVector2D& extent) const {
    const VYRMathVector2D low = (size - extent) / 2;
    const VYRMathVector2D high = low + extent;
    return {At(low.x, low.y), At(high.x, low.y), At(low.x, high.y), At(high.x, high.y)};
  }
};
