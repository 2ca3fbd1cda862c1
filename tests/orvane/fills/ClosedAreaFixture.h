/*
 * Draws curves in a view, runs the area search on them and measures the cell found, so that a test
 * can compare its area with one worked out by hand. AreaAt searches first, then asks for the
 * seed's cell and turns the contours of that cell into polygons. How finely they follow the curves
 * is a setting that outlasts the call, so AreaAt resets it before returning the area.
 */
#pragma once

#include <cmath>
#include <optional>
#include <vector>

#include "host/graphics/VYR2DAccuracy.h"
#include "host/math/VYRMathSetOfPointsND.h"
#include "orvane/fills/search/ContourDiscretisation.h"
#include "orvane/fills/search/VYRDrwAreaFillComputePrivate.h"
#include "tests/support/AreaScene.h"
#include "tests/support/VYRDrawingTest.h"

using Curves = std::vector<VYRCurve2D>;

inline VYRCurve2D Segment(double x1, double y1, double x2, double y2) { return VYRCurve2D::Line({x1, y1}, {x2, y2}); }

// Counterclockwise from the lower left corner: bottom, right, top, left. Tests pick sides by this
// order.
inline Curves Sides(double left, double bottom, double right, double top) {
  return {Segment(left, bottom, right, bottom), Segment(right, bottom, right, top), Segment(right, top, left, top),
          Segment(left, top, left, bottom)};
}

inline Curves operator+(Curves curves, const Curves& more) {
  curves.insert(curves.end(), more.begin(), more.end());
  return curves;
}

// Runs searches on curves drawn in a view.
class ClosedAreaFixture : public VYRDrawingTest {
 protected:
  // How far the polygons behind AreaAt stray from the curves.
  static constexpr double kAreaSag = 0.001;

  VYRListValVYRBaseUnknown_var Draw(const Curves& curves) { return DrawCurves(view, curves); }

  // None when the search fails.
  static std::optional<double> AreaAt(const VYRListValVYRBaseUnknown_var& curves, const VYRMathPoint2D& seed,
                                      AFTolType type = AFTolType::kCoarse, int version = GetAreaFillVersion()) {
    VYRDrwAreaFillComputePrivate search(type);
    int cell = 0;
    if (FAILED(search.FindClosedArea(curves, seed, false, version))) return std::nullopt;
    EXPECT_EQ(search.FindAreaCell(cell, true), S_OK);

    VYRSet2DAccuracy({.fixed = kAreaSag});
    std::optional<double> area;
    for (const VYRDrwAreaFillComputePrivate::Contour& contour : search.GetContours(cell)) {
      // The first contour is the outer one, the others are holes. A plate of 100 by 50 with a hole
      // of radius 10 gives 5000 - 100π ≈ 4685.8.
      area = area ? *area - EnclosedArea(contour, type) : EnclosedArea(contour, type);
    }
    VYRSet2DAccuracy({});
    return area;
  }

 private:
  static double EnclosedArea(const VYRDrwAreaFillComputePrivate::Contour& contour, AFTolType type) {
    std::vector<VYRContourPiece> pieces;
    for (const VYRDrwBreakSegment* segment : contour) {
      pieces.push_back({segment->curve->handle, segment->startParameter, segment->endParameter});
    }
    VYRRawColldouble coordinates;
    EXPECT_EQ(DiscretiseContour(pieces, GetAreaFillTolerance(type), GetAreaFillVersion(), coordinates), S_OK);
    std::vector<VYRMathPoint2D> polygon;
    // The array counts from 1 and holds x and y in turn, so x values sit at odd indexes.
    for (int x = 1; x < coordinates.Size(); x += 2) polygon.emplace_back(coordinates[x], coordinates[x + 1]);
    // The sign depends on the direction in which the contour was walked, which does not matter
    // here.
    return std::abs(VYRSignedArea(polygon));
  }
};
