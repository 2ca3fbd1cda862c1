// How a drawn curve is stored, and how it changes when it is edited.
#pragma once

#include "host/sketch/geometry/VYRCurve2D.h"

// What defines a curve, as a flat list of reals. A spline is stored by its points alone, so one that was sheared comes
// back as the spline through its sheared points.
std::vector<double> VYREncodeCurve(const VYRCurve2D& curve);
// None when the reals are not those of a curve.
std::optional<VYRCurve2D> VYRDecodeCurve(std::span<const double> reals);

// Whether the curve is finite, and its range and radii are not negative.
bool VYRIsSoundCurve(const VYRCurve2D& curve);

// An open curve made to end elsewhere. A line keeps the parameter of its start, a whole polyline or spline moves only
// its first and last point, and any other curve is turned and scaled as one piece.
VYRCurve2D VYRMoveCurveEnds(const VYRCurve2D& curve, const VYRMathPoint2D& start, const VYRMathPoint2D& end);

// A polyline or spline through other points, trimmed alike when it has as many.
VYRCurve2D VYRMoveCurvePoints(const VYRCurve2D& curve, std::span<const VYRMathPoint2D> points);

// The piece of the curve's shape from the foot of one point to that of the other; all of a periodic shape when the
// feet are one. None when no piece runs that way.
std::optional<VYRCurve2D> VYRRelimitCurve(const VYRCurve2D& curve, const VYRMathPoint2D& start,
                                          const VYRMathPoint2D& end);
