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
      : x_min_(std::min(x1, x2)), x_max_(std::max(x1, x2)), y_min_(std::min(y1, y2)), y_max_(std::max(y1, y2)) {}
  VYR2DBoundingBox(const VYRMathPoint2Df& a, const VYRMathPoint2Df& b) : VYR2DBoundingBox(a.x, b.x, a.y, b.y) {}

  // The square around a circle.
  static VYR2DBoundingBox Around(const VYRMathPoint2Df& center, float radius) {
    return {center.x - radius, center.x + radius, center.y - radius, center.y + radius};
  }

  bool IsEmpty() const { return x_min_ > x_max_; }
  float GetXMin() const { return x_min_; }
  float GetXMax() const { return x_max_; }
  float GetYMin() const { return y_min_; }
  float GetYMax() const { return y_max_; }

  void Add(const VYRMathPoint2Df& point) { Add(VYR2DBoundingBox(point, point)); }
  void Add(const VYR2DBoundingBox& other) {
    x_min_ = std::min(x_min_, other.x_min_);
    x_max_ = std::max(x_max_, other.x_max_);
    y_min_ = std::min(y_min_, other.y_min_);
    y_max_ = std::max(y_max_, other.y_max_);
  }

  // Both count the border.
  bool Contains(const VYRMathPoint2Df& point) const { return Intersects(VYR2DBoundingBox(point, point)); }
  bool Intersects(const VYR2DBoundingBox& other) const {
    return x_min_ <= other.x_max_ && other.x_min_ <= x_max_ && y_min_ <= other.y_max_ && other.y_min_ <= y_max_;
  }

  bool operator==(const VYR2DBoundingBox&) const = default;

 private:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  float x_min_ = kInfinity;
  float x_max_ = -kInfinity;
  float y_min_ = kInfinity;
  float y_max_ = -kInfinity;
};
