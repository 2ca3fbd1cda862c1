/*
 * Keeps an axis-aligned box that grows by minima and maxima. Points are treated as boxes of no
 * size, so adding and testing them share the code for boxes.
 */
#pragma once

#include <algorithm>
#include <limits>

#include "host/math/VYRMathPoint2Df.h"

// The single-precision extent of something drawn. It may be flat; a default box is empty.
class VYR2DBoundingBox {
 public:
  VYR2DBoundingBox() = default;
  // Each pair may come in either order.
  VYR2DBoundingBox(float x1, float x2, float y1, float y2)
      : xMin_(std::min(x1, x2)), xMax_(std::max(x1, x2)), yMin_(std::min(y1, y2)), yMax_(std::max(y1, y2)) {}
  VYR2DBoundingBox(const VYRMathPoint2Df& a, const VYRMathPoint2Df& b) : VYR2DBoundingBox(a.x, b.x, a.y, b.y) {}

  // The square around a circle.
  static VYR2DBoundingBox Around(const VYRMathPoint2Df& center, float radius) {
    return {center.x - radius, center.x + radius, center.y - radius, center.y + radius};
  }

  // Testing x is enough, because the constructors and Add make both axes empty or filled together.
  bool IsEmpty() const { return xMin_ > xMax_; }
  float GetXMin() const { return xMin_; }
  float GetXMax() const { return xMax_; }
  float GetYMin() const { return yMin_; }
  float GetYMax() const { return yMax_; }

  void Add(const VYRMathPoint2Df& point) { Add(VYR2DBoundingBox(point, point)); }
  void Add(const VYR2DBoundingBox& other) {
    xMin_ = std::min(xMin_, other.xMin_);
    xMax_ = std::max(xMax_, other.xMax_);
    yMin_ = std::min(yMin_, other.yMin_);
    yMax_ = std::max(yMax_, other.yMax_);
  }

  // Both count the border.
  bool Contains(const VYRMathPoint2Df& point) const { return Intersects(VYR2DBoundingBox(point, point)); }
  // Boxes spanning 0 to 2 and 2 to 5 in x meet at 2 and pass on that axis. An empty box meets no
  // finite one.
  bool Intersects(const VYR2DBoundingBox& other) const {
    return xMin_ <= other.xMax_ && other.xMin_ <= xMax_ && yMin_ <= other.yMax_ && other.yMin_ <= yMax_;
  }

  bool operator==(const VYR2DBoundingBox&) const = default;

 private:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  // Inverted infinities are neutral for min and max: the first Add yields exactly the added
  // extent, and adding an empty box changes nothing.
  float xMin_ = kInfinity;
  float xMax_ = -kInfinity;
  float yMin_ = kInfinity;
  float yMax_ = -kInfinity;
};
