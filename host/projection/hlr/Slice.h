#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "host/projection/hlr/Scene.h"

namespace hlr {

// The points of view space with normal . point <= level.
struct HalfSpace {
  VYRMathVector normal;
  double level = 0.0;

  bool Contains(const VYRMathPoint& point) const { return normal.Dot(point.AsVector()) <= level; }
  // Where the line of sight through a point crosses the boundary.
  double DepthAt(const VYRMathPoint2D& point) const {
    return (level - normal.x * point.x - normal.y * point.y) / normal.z;
  }
};

// A strip of the view in which all bodies are moved, and cut, alike. A plain view is one slice without bounds; a
// section has one for each segment of its cutting line that the viewer faces.
struct Slice {
  VYRMathTransformation toView;
  // The cut and the sides of the strip.
  std::vector<HalfSpace> bounds;
  std::optional<HalfSpace> cut;
  std::optional<std::size_t> unfoldedSegment;
};

std::vector<Slice> SlicesOf(const Scene& scene);

}  // namespace hlr
