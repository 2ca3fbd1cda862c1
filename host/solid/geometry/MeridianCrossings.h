#pragma once

#include <vector>

#include "host/math/VYRMathLine.h"
#include "host/sketch/geometry/VYRCurve2D.h"

// The parameters, ascending, at which a line crosses the surface that a meridian in (radius, height) sweeps in a full
// turn about the z axis. The meridian is a segment or an arc.
std::vector<double> FindMeridianCrossings(const VYRCurve2D& meridian, const VYRMathLine& line);
