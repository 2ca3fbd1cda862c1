#pragma once

#include <vector>

#include "host/sketch/operators/VYRCurveContacts2D.h"

namespace contacts {

// A place where two smooth curves cross or run parallel. Any least distance between their interiors is at one.
struct Meeting {
  VYRParameterPair at;
  bool isTangency;
};

// The meetings within both ranges; tangencies only when the gap is below the tolerance. A meeting may be listed
// twice. Neither curve is a polyline, and they lie on different carriers.
std::vector<Meeting> FindMeetings(const VYRCurve2D& first, const VYRCurve2D& second, double tolerance);

}  // namespace contacts
