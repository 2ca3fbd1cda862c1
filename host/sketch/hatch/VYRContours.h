#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "host/math/VYRMathPoint2D.h"

// A borrowed view of the polygons around a region: the points of all contours one after another, and how many each
// has. The first contour is the outer one. Each closes implicitly, and may run either way round.
struct VYRContours {
  using Contour = std::span<const VYRMathPoint2D>;

  // A negative count is an empty contour, and counts beyond the points are cut short.
  std::vector<Contour> Split() const {
    std::vector<Contour> contours;
    contours.reserve(counts.size());
    Contour rest = points;
    for (const int count : counts) {
      contours.push_back(rest.first(std::min(static_cast<std::size_t>(std::max(count, 0)), rest.size())));
      rest = rest.subspan(contours.back().size());
    }
    return contours;
  }

  std::span<const int> counts;
  std::span<const VYRMathPoint2D> points;
};
