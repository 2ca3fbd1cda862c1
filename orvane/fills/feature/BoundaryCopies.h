// Generated curves are replaced at each update of their view, so a fill that follows its boundary rests on copies.
#pragma once

#include <vector>

#include "host/drawing/interfaces/VYRIView.h"
#include "host/features/VYRISpecObject.h"
#include "host/sketch/operators/VYRI2DGeometricOperators.h"

// The same piece on a new curve of the view that ends where the piece does. Its curve is null on failure.
VYRContourPiece CreateRelimitedCopy(const VYRContourPiece& piece, const VYRIView_var& view);

// Ties each copy in a contour to its neighbours, so that the contour stays closed when they move: two copies share a
// point, and the end of a copy is constrained to a drawn curve.
void CheckBreakElementsContinuity(const VYRListValVYRISpecObject_var& breakElements, const std::vector<bool>& isCopy,
                                  const VYRIView_var& view, double tolerance);
