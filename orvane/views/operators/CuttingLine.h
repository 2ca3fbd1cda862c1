#pragma once

// The geometry of the cutting line of a section, given by its points in space.

#include <span>

#include "host/features/VYRISpecObject.h"
#include "host/math/VYRMathTransformation.h"

// Lengthens a cutting line of one piece until it reaches beyond what the section's view shows, if the section or the
// 3D view that it was made from asks for that.
void ExtendSectionLineToPartBox(const VYRISpecObject_var& section, bool isBoundingBoxDependent,
                                std::span<VYRMathPoint> points);

// Lays one piece, counted from 1, in line with the first and behind those in between.
VYRMathTransformation UnfoldPiece(std::span<const VYRMathPoint> points, const VYRMathVector& viewingDirection,
                                  int piece);
