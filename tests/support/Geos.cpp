/*
 * Converts curves to GEOS line strings and computes the areas that they enclose or leave free.
 * Linework comes first; Polygonize or Uncovered takes its result, and PolygonAt picks out one
 * polygon, which Area and Length can measure. The calls share the one handle from Context, which
 * two threads must not use at once.
 */
#include "tests/support/Geos.h"

#include <vector>

namespace oracle {
namespace {

// A quarter turn in 4 chords makes a full pen of 16, whose chords come as near as 0.98 of the
// radius to its center.
constexpr int kPenChordsPerQuarter = 4;

GEOSGeometry* LineString(const std::vector<VYRMathPoint2D>& points) {
  GEOSCoordSequence* sequence = GEOSCoordSeq_create_r(Context(), points.size(), 2);
  for (size_t i = 0; i < points.size(); ++i) GEOSCoordSeq_setXY_r(Context(), sequence, i, points[i].x, points[i].y);
  return GEOSGeom_createLineString_r(Context(), sequence);
}

}  // namespace

GEOSContextHandle_t Context() {
  static const std::unique_ptr<GEOSContextHandle_HS, decltype(&GEOS_finish_r)> context(GEOS_init_r(), GEOS_finish_r);
  return context.get();
}

Geometry Linework(std::span<const VYRCurve2D> curves, double sag) {
  std::vector<GEOSGeometry*> lines;
  for (const VYRCurve2D& curve : curves) lines.push_back(LineString(curve.Discretize(sag)));
  // The collection takes over the line strings, so they are not freed here; the vector only lends
  // its array.
  return Geometry(GEOSGeom_createCollection_r(Context(), GEOS_MULTILINESTRING, lines.data(), lines.size()));
}

Geometry Polygonize(const GEOSGeometry& linework) {
  // Polygonize joins lines only at shared end points. The union first splits them where they
  // cross, without which areas bounded by crossings would be missed.
  const Geometry noded(GEOSUnaryUnion_r(Context(), &linework));
  const GEOSGeometry* input = noded.get();
  return Geometry(GEOSPolygonize_r(Context(), &input, 1));
}

Geometry Uncovered(const GEOSGeometry& linework, double penRadius, const VYRMathBox2D& frame) {
  const Geometry paper(
      GEOSGeom_createRectangle_r(Context(), frame.GetXMin(), frame.GetYMin(), frame.GetXMax(), frame.GetYMax()));
  const Geometry ink(GEOSBuffer_r(Context(), &linework, penRadius, kPenChordsPerQuarter));
  return Geometry(GEOSDifference_r(Context(), paper.get(), ink.get()));
}

const GEOSGeometry* PolygonAt(const GEOSGeometry& polygons, const VYRMathPoint2D& point) {
  const Geometry probe(GEOSGeom_createPointFromXY_r(Context(), point.x, point.y));
  for (int i = 0; i < GEOSGetNumGeometries_r(Context(), &polygons); ++i) {
    const GEOSGeometry* polygon = GEOSGetGeometryN_r(Context(), &polygons, i);
    VYRMathPoint2D low;
    VYRMathPoint2D high;
    GEOSGeom_getExtent_r(Context(), polygon, &low.x, &low.y, &high.x, &high.y);
    if (!VYRMathBox2D(low, high).IsContaining(point)) continue;
    const GEOSPreparedGeometry* prepared = GEOSPrepare_r(Context(), polygon);
    // A point on the boundary is not contained, and the code 2 for a failed call counts as no.
    const bool holdsPoint = GEOSPreparedContains_r(Context(), prepared, probe.get()) == 1;
    GEOSPreparedGeom_destroy_r(Context(), prepared);
    if (holdsPoint) return polygon;
  }
  return nullptr;
}

double Area(const GEOSGeometry& geometry) {
  double area = 0;
  GEOSArea_r(Context(), &geometry, &area);
  return area;
}

double Length(const GEOSGeometry& geometry) {
  double length = 0;
  GEOSLength_r(Context(), &geometry, &length);
  return length;
}

}  // namespace oracle
