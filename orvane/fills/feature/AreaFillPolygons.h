// The region of an area fill as plain polygons.
#pragma once

#include <optional>
#include <vector>

#include "host/drawing/interfaces/elements/VYRIDrwAreaFill.h"
#include "host/sketch/hatch/VYRContours.h"

struct AreaFillPolygons {
  VYRContours AsContours() const { return {counts, points}; }

  std::vector<int> counts;
  std::vector<VYRMathPoint2D> points;
};

// With the statuses of VYRDrwAreaFillServices::GetContourListOfPointsCoord.
HRESULT ReadPolygons(const VYRIDrwAreaFill_var& fill, AreaFillPolygons& polygons);

// A point inside the first contour and outside all others, looked for on the perpendicular bisectors of the first
// contour's edges.
std::optional<VYRMathPoint2D> FindInteriorPoint(const VYRContours& contours, double tolerance);
