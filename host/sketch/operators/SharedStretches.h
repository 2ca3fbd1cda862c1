#pragma once

#include <vector>

#include "host/sketch/operators/VYRCurveContacts2D.h"

namespace contacts {

// An overlap, and whether the second curve runs along it as the first does.
struct Stretch : VYRCurveOverlap2D {
  bool isSameSense;
};

// Whether two smooth curves are of one kind, and one of them lies all along within the tolerance of the other's
// whole line, circle, ellipse or spline.
bool HaveSameCarrier(const VYRCurve2D& first, const VYRCurve2D& second, double tolerance);

// Appends the stretches that two smooth curves on the same carrier have in common.
void AppendSharedStretches(const VYRCurve2D& first, const VYRCurve2D& second, double tolerance,
                           std::vector<Stretch>& stretches);

// Joins the stretches that continue one another, over a vertex or over the seam of a closed curve.
std::vector<VYRCurveOverlap2D> JoinStretches(const VYRCurve2D& first, const VYRCurve2D& second, double tolerance,
                                             std::vector<Stretch> stretches);

}  // namespace contacts
