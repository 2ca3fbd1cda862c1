#pragma once

#include <optional>

#include "host/drawing/interfaces/elements/VYRIDrwAxisLines.h"
#include "host/math/VYRMathLine2D.h"

// The segment that an axis line draws, overruns included; none without a stored line. Its direction is the stored one,
// so negative overruns can make its scale negative.
std::optional<VYRMathLine2D> GetDrawnSegment(const VYRIDrwAxisLine_var& axisLine);
