#include "host/graphics/VYRDrwComputingToolbox.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kToothHeight = 1;
constexpr double kToothWidth = 3;
// A longer curve gets wider teeth.
constexpr double kMostTeeth = 10000;

bool IsPositive(double value) { return std::isfinite(value) && value > 0; }

// `pointAt` takes a ratio along the curve and an offset to its side.
template <class PointAt>
std::vector<VYRMathPoint2Df> ComputeTeeth(double length, double scale, PointAt pointAt) {
  const int teeth = static_cast<int>(std::clamp(std::round(length / (kToothWidth * scale)), 2.0, kMostTeeth));
  std::vector<VYRMathPoint2Df> points{VYRMathPoint2Df(pointAt(0.0, 0.0))};
  for (int tooth = 0; tooth < teeth; ++tooth) {
    const double side = tooth % 2 == 0 ? 1 : -1;
    points.emplace_back(pointAt((tooth + 0.5) / teeth, side * kToothHeight * scale));
  }
  points.emplace_back(pointAt(1.0, 0.0));
  return points;
}

}  // namespace

HRESULT VYRDrwComputingToolbox::ComputeLineicZigzagPoints(const VYRMathPoint2D& start, const VYRMathPoint2D& end,
                                                          double scale, std::vector<VYRMathPoint2Df>& points) {
  points.clear();
  if (start == end) return S_FALSE;
  const double length = start.DistanceTo(end);
  if (!IsPositive(length) || !IsPositive(scale)) return E_INVALIDARG;
  const VYRMathVector2D sideways = (end - start).Normalized().Perpendicular();
  points = ComputeTeeth(length, scale, [&](double ratio, double offset) {
    return VYRMathPoint2D(std::lerp(start.x, end.x, ratio), std::lerp(start.y, end.y, ratio)) + sideways * offset;
  });
  return S_OK;
}

HRESULT VYRDrwComputingToolbox::ComputeCircularZigzagPoints(const VYRMathPoint2D& center, double radius,
                                                            double startAngle, double endAngle, double scale,
                                                            std::vector<VYRMathPoint2Df>& points) {
  points.clear();
  const double sweep = endAngle - startAngle + (endAngle < startAngle ? VYR2PI : 0);
  if (!center.IsFinite() || !IsPositive(radius) || !IsPositive(sweep) || !IsPositive(scale)) return E_INVALIDARG;
  points = ComputeTeeth(radius * sweep, scale, [&](double ratio, double offset) {
    return center + VYRMathVector2D::FromRadians(startAngle + sweep * ratio) * (radius + offset);
  });
  return S_OK;
}
