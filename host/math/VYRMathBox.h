/*
 * Keeps an axis-parallel box as its two extreme points and grows it by taking the minimum and
 * maximum on each axis. A default box has its low corner at +infinity and its high corner at
 * -infinity, so the first finite point added replaces both. IsEmpty recognises this state, and the
 * measuring, growing and intersecting methods ask it before they use the corners.
 */
#pragma once

#include <algorithm>
#include <array>

#include "host/math/VYRMathPoint.h"

// A closed box in space, parallel to the axes. It starts empty; a flat one is not empty.
class VYRMathBox {
 public:
  constexpr VYRMathBox() = default;
  // Bounds are stored as given, unsorted: an xMin above xMax makes the box empty.
  constexpr VYRMathBox(double xMin, double xMax, double yMin, double yMax, double zMin, double zMax)
      : low_(xMin, yMin, zMin), high_(xMax, yMax, zMax) {}
  // From two opposite corners, in either order.
  constexpr VYRMathBox(const VYRMathPoint& first, const VYRMathPoint& second) {
    // Growing from the infinities sorts each axis by itself: (3,0,1) and (1,2,1) give low (1,0,1)
    // and high (3,2,1).
    AddInside(first);
    AddInside(second);
  }

  // One reversed axis is enough. The negated form also counts a NaN bound as empty.
  constexpr bool IsEmpty() const { return !(low_.x <= high_.x && low_.y <= high_.y && low_.z <= high_.z); }
  constexpr const VYRMathPoint& GetLow() const { return low_; }
  constexpr const VYRMathPoint& GetHigh() const { return high_; }
  constexpr VYRMathPoint GetCenter() const { return VYRMidpoint(low_, high_); }
  double GetDiagonal() const { return IsEmpty() ? 0 : low_.DistanceTo(high_); }
  // x changes fastest, then y, then z.
  constexpr std::array<VYRMathPoint, 8> GetCorners() const {
    std::array<VYRMathPoint, 8> corners;
    for (unsigned i = 0; i < corners.size(); ++i) {
      // The bits of i choose the high side: i = 5 (binary 101) takes high x, low y and high z.
      corners[i] = {(i & 1U ? high_ : low_).x, (i & 2U ? high_ : low_).y, (i & 4U ? high_ : low_).z};
    }
    return corners;
  }

  constexpr void AddInside(const VYRMathPoint& point) {
    // The stored bound is the first argument, so a NaN coordinate compares false and leaves it
    // unchanged.
    low_ = {std::min(low_.x, point.x), std::min(low_.y, point.y), std::min(low_.z, point.z)};
    high_ = {std::max(high_.x, point.x), std::max(high_.y, point.y), std::max(high_.z, point.z)};
  }
  constexpr void AddInside(const VYRMathBox& other) {
    // Without this exit, the +infinity low corner of a default box would push high_ to infinity.
    if (other.IsEmpty()) return;
    AddInside(other.low_);
    AddInside(other.high_);
  }
  constexpr VYRMathBox Inflated(double margin) const {
    // Reversed finite bounds must stay empty: low 3 and high 1 with margin 2 would otherwise
    // become 1 to 3.
    if (IsEmpty()) return {};
    return {low_.x - margin, high_.x + margin, low_.y - margin, high_.y + margin, low_.z - margin, high_.z + margin};
  }

  constexpr bool IsContaining(const VYRMathPoint& point) const {
    return low_.x <= point.x && point.x <= high_.x && low_.y <= point.y && point.y <= high_.y && low_.z <= point.z &&
           point.z <= high_.z;
  }
  // Touching counts.
  constexpr bool IsIntersecting(const VYRMathBox& other) const {
    return !IsEmpty() && !other.IsEmpty() && low_.x <= other.high_.x && other.low_.x <= high_.x &&
           low_.y <= other.high_.y && other.low_.y <= high_.y && low_.z <= other.high_.z && other.low_.z <= high_.z;
  }

  constexpr bool operator==(const VYRMathBox&) const = default;

 private:
  VYRMathPoint low_{VYRMathInfinite, VYRMathInfinite, VYRMathInfinite};
  VYRMathPoint high_{-VYRMathInfinite, -VYRMathInfinite, -VYRMathInfinite};
};
