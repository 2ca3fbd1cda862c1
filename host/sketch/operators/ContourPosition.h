#pragma once

// Where a point lies against a closed contour of curves. The signs are the opposite of PolygonPosition's.
enum class ContourPosition {
  kOutside = -1,
  kOn = 0,  // Within the tolerance of the contour; also the answer of a test that could not be made.
  kInside = 1,
};
