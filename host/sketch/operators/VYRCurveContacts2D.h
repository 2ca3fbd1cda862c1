#pragma once

#include <vector>

#include "host/sketch/geometry/VYRCurve2D.h"

// One place seen from two curves.
struct VYRParameterPair {
  double onFirst = 0;
  double onSecond = 0;
};

// A stretch that two curves share. It runs with the first curve; on a closed curve it may pass the end of the range.
struct VYRCurveOverlap2D {
  VYRParameterPair start;
  VYRParameterPair end;
};

// Where two curves meet. All parameters lie within the curves' ranges, and both lists ascend on the first curve.
struct VYRCurveContacts2D {
  std::vector<VYRParameterPair> points;
  std::vector<VYRCurveOverlap2D> overlaps;
};

// Crossings, touches and gaps below the tolerance give one point each, however long the curves stay together there.
// An end of a curve wins over a touch near it, and a touch over a crossing.
VYRCurveContacts2D VYRFindContacts(const VYRCurve2D& first, const VYRCurve2D& second, double tolerance);
