#pragma once

#include <vector>

#include "host/math/VYRMathPoint2Df.h"
#include "host/system/VYRStatus.h"

// The points of zig-zag lines. They start and end exactly on the ends of the curve, and no two neighbours are equal.
// The scale multiplies the size of the teeth. Values that are not finite, and a scale that is not positive, answer
// E_INVALIDARG.
class VYRDrwComputingToolbox {
 public:
  // S_FALSE, and no points, for a segment without length.
  static HRESULT ComputeLineicZigzagPoints(const VYRMathPoint2D& start, const VYRMathPoint2D& end, double scale,
                                           std::vector<VYRMathPoint2Df>& points);
  // Counter-clockwise, in radians; an end below the start is one turn later. E_INVALIDARG for an arc without length.
  static HRESULT ComputeCircularZigzagPoints(const VYRMathPoint2D& center, double radius, double startAngle,
                                             double endAngle, double scale, std::vector<VYRMathPoint2Df>& points);
};
