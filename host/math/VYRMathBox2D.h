/*
 * Bounds points in the plane between a low and a high corner, and answers containment,
 * intersection and distance from those two. The default corners are infinite and reversed, which
 * lets the constructors build a box simply by adding points. The segment test reuses that: it
 * boxes the segment, compares the boxes, and only then checks the corners against the segment's
 * line.
 */
#pragma once

#include <algorithm>
#include <array>
#include <span>

#include "host/math/VYRMathPoint2D.h"

// A closed rectangle parallel to the axes. It starts empty; a flat one is not empty.
class VYRMathBox2D {
 public:
  constexpr VYRMathBox2D() = default;
  constexpr VYRMathBox2D(double xMin, double xMax, double yMin, double yMax) : low_(xMin, yMin), high_(xMax, yMax) {}
  // From two opposite corners, in either order.
  constexpr VYRMathBox2D(const VYRMathPoint2D& first, const VYRMathPoint2D& second) {
    AddInside(first);
    AddInside(second);
  }
  constexpr explicit VYRMathBox2D(std::span<const VYRMathPoint2D> points) {
    // An empty span leaves the box empty.
    for (const VYRMathPoint2D& point : points) AddInside(point);
  }

  constexpr bool IsEmpty() const { return !(low_.x <= high_.x && low_.y <= high_.y); }
  constexpr double GetXMin() const { return low_.x; }
  constexpr double GetXMax() const { return high_.x; }
  constexpr double GetYMin() const { return low_.y; }
  constexpr double GetYMax() const { return high_.y; }
  constexpr const VYRMathPoint2D& GetLow() const { return low_; }
  constexpr const VYRMathPoint2D& GetHigh() const { return high_; }
  constexpr VYRMathPoint2D GetCenter() const { return VYRMidpoint(low_, high_); }
  constexpr double GetWidth() const { return IsEmpty() ? 0 : high_.x - low_.x; }
  constexpr double GetHeight() const { return IsEmpty() ? 0 : high_.y - low_.y; }
  double GetDiagonal() const { return IsEmpty() ? 0 : low_.DistanceTo(high_); }
  // Counter-clockwise from the lower left.
  constexpr std::array<VYRMathPoint2D, 4> GetCorners() const {
    return {low_, {high_.x, low_.y}, high_, {low_.x, high_.y}};
  }

  constexpr void AddInside(const VYRMathPoint2D& point) {
    low_ = {std::min(low_.x, point.x), std::min(low_.y, point.y)};
    high_ = {std::max(high_.x, point.x), std::max(high_.y, point.y)};
  }
  constexpr void AddInside(const VYRMathBox2D& other) {
    // The corners of an empty box are not part of it; adding the default ones would stretch this
    // box to infinity.
    if (other.IsEmpty()) return;
    AddInside(other.low_);
    AddInside(other.high_);
  }
  constexpr VYRMathBox2D Inflated(double margin) const {
    if (IsEmpty()) return {};
    // A negative margin shrinks the box, and more than half the width or height taken from each
    // side leaves it empty.
    return {low_.x - margin, high_.x + margin, low_.y - margin, high_.y + margin};
  }

  constexpr bool IsContaining(const VYRMathPoint2D& point) const {
    return low_.x <= point.x && point.x <= high_.x && low_.y <= point.y && point.y <= high_.y;
  }
  constexpr bool IsContaining(const VYRMathBox2D& other) const {
    return IsContaining(other.low_) && IsContaining(other.high_);
  }
  // Touching counts, here and for a segment.
  constexpr bool IsIntersecting(const VYRMathBox2D& other) const {
    // The comparisons alone could accept reversed finite bounds, so both boxes must also be
    // non-empty.
    return low_.x <= other.high_.x && other.low_.x <= high_.x && low_.y <= other.high_.y && other.low_.y <= high_.y &&
           !IsEmpty() && !other.IsEmpty();
  }
  bool IsIntersecting(const VYRMathPoint2D& start, const VYRMathPoint2D& end) const {
    // Overlapping boxes are necessary but not sufficient. For a segment of zero length this test
    // decides alone, since each side value below is then 0.
    if (!IsIntersecting(VYRMathBox2D(start, end))) return false;
    // Positive for a corner on the left of the segment, negative on the right, 0 on its line.
    const auto side = [&](const VYRMathPoint2D& corner) { return (end - start).Cross(corner - start); };
    const auto corners = GetCorners();
    // The braced list makes minmax return values, not references to temporaries.
    const auto [right, left] = std::minmax({side(corners[0]), side(corners[1]), side(corners[2]), side(corners[3])});
    // The line meets the box unless the corners lie strictly on one side. For the box 0 to 2 on
    // both axes and the segment (1,4) to (4,1), the values are -15, -9, -3 and -9, so there is no
    // intersection although the boxes overlap.
    return right <= 0 && left >= 0;
  }
  // 0 inside; infinite from an empty box.
  double DistanceTo(const VYRMathPoint2D& point) const {
    // On each axis at most one difference is positive in a non-empty box, and 0 wins between the
    // bounds. For the box 0 to 2 on both axes, the point (5,6) gives (3,4) and the distance 5.
    return VYRMathVector2D(std::max({low_.x - point.x, 0.0, point.x - high_.x}),
                           std::max({low_.y - point.y, 0.0, point.y - high_.y}))
        .Norm();
  }

  constexpr bool operator==(const VYRMathBox2D&) const = default;

 private:
  VYRMathPoint2D low_{VYRMathInfinite, VYRMathInfinite};
  VYRMathPoint2D high_{-VYRMathInfinite, -VYRMathInfinite};
};
