// GEOS, a general geometry library, as the independent oracle of tests and the yardstick of benchmarks.
#pragma once

#include <geos_c.h>

#include <memory>
#include <span>

#include "host/sketch/geometry/VYRCurve2D.h"

namespace oracle {

GEOSContextHandle_t Context();

struct Destroy {
  void operator()(GEOSGeometry* geometry) const { GEOSGeom_destroy_r(Context(), geometry); }
};
using Geometry = std::unique_ptr<GEOSGeometry, Destroy>;

// The curves as line strings whose chords stay within `sag`.
Geometry Linework(std::span<const VYRCurve2D> curves, double sag);

// The polygons that the linework encloses: unary union, then polygonize.
Geometry Polygonize(const GEOSGeometry& linework);

// The polygons that are left of a frame when the linework is drawn on it with a round pen.
Geometry Uncovered(const GEOSGeometry& linework, double penRadius, const VYRMathBox2D& frame);

// The member of a collection of polygons that holds the point, or null. The collection keeps it.
const GEOSGeometry* PolygonAt(const GEOSGeometry& polygons, const VYRMathPoint2D& point);

double Area(const GEOSGeometry& geometry);
double Length(const GEOSGeometry& geometry);

}  // namespace oracle
