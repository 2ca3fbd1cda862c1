#pragma once

#include <span>

#include "host/sketch/operators/VYRI2DGeometricOperators.h"

// Appends the x and y of the polygon that stands for a closed contour. Each piece is given from its start parameter to
// its end parameter, and is turned as the contour needs. An output of fewer than three points is emptied.
HRESULT DiscretiseContour(std::span<const VYRContourPiece> pieces, double tolerance, int version,
                          VYRRawColldouble& coordinates);
