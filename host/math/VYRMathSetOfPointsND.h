#pragma once

#include <optional>
#include <span>
#include <vector>

#include "host/math/VYRMathCircle.h"

enum class PolygonPosition { kInside = -1, kOn = 0, kOutside = 1 };

// Where a point lies against a polygon that closes implicitly, by the even-odd rule.
PolygonPosition VYRLocateInPolygon(std::span<const VYRMathPoint2D> polygon, const VYRMathPoint2D& point,
                                   double tolerance);
// Positive for a counter-clockwise polygon.
double VYRSignedArea(std::span<const VYRMathPoint2D> polygon);

// An ordered set of points, counted from 0: a polygon in the plane (z is 0), or samples of a curve in space.
class VYRMathSetOfPointsND {
 public:
  void AddPoint(const VYRMathPoint& point) { points_.push_back(point); }
  void AddPoint(const VYRMathPoint2D& point) { points_.emplace_back(point.x, point.y, 0); }
  int GetNumberOfPoints() const { return static_cast<int>(points_.size()); }
  const VYRMathPoint& GetPoint(int index) const { return points_.at(static_cast<std::size_t>(index)); }
  VYRMathPoint2D GetPoint2D(int index) const { return {GetPoint(index).x, GetPoint(index).y}; }

  // Drops each point that lies within the distance of the one kept before it, and last points that repeat the first.
  void RemoveMultiplePoints(double distance);
  PolygonPosition PointPosition(const VYRMathPoint2D& point, double tolerance) const;

  // The circle that passes every point within the tolerance, for which 0 is the modeller's default. It turns the way
  // the points do. Points that a line passes as closely have none.
  std::optional<VYRMathCircle> FindCircle(double tolerance) const;
  bool IsLinear(double tolerance) const;

 private:
  std::vector<VYRMathPoint> points_;
};
