#pragma once

#include <vector>

#include "host/sketch/operators/VYRI2DGeometricOperators.h"

// Read once in a process, so a later change of the session scale factor leaves them as they are.
struct DiscretisationConstants {
  double legacySag;
  double length;
  double angle;
};
const DiscretisationConstants& GetDiscretisationConstants();

// The points of a piece from its start parameter to its end parameter; none when it cannot be discretised.
std::vector<VYRMathPoint2D> DiscretisePiece(const VYRContourPiece& piece, int version,
                                            VYRI2DGeometricOperators& operators);
