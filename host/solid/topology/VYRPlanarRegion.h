#pragma once

#include <vector>

#include "host/math/VYRBoxTree2D.h"
#include "host/math/VYRMathSetOfPointsND.h"
#include "host/sketch/geometry/VYRCurve2D.h"

// The trim of a planar face: what an outline of segments and arcs encloses, less round holes. The holes are indexed, so
// a query does not grow with their number.
class VYRPlanarRegion {
 public:
  // The curves of the outline come in any order and direction, and may form several loops.
  explicit VYRPlanarRegion(std::vector<VYRCurve2D> outline, std::vector<VYRCircleShape2D> holes = {});

  const std::vector<VYRCurve2D>& GetOutline() const { return outline_; }

  // "On" is within the tolerance of the outline or of a hole's rim; the tolerance may be 0.
  PolygonPosition Locate(const VYRMathPoint2D& point, double tolerance) const;

 private:
  std::vector<VYRCurve2D> outline_;
  std::vector<VYRCircleShape2D> holes_;
  VYRBoxTree2D holeTree_;
};
