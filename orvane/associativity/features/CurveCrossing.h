#pragma once

#include <optional>

#include "host/sketch/operators/VYRI2DGeometricOperators.h"

// The point at which a curve of the first list meets one of the second, nearest to a given point. A meeting on both
// curves beats any on an extension.
std::optional<VYRMathPoint2D> FindNearestCurveCrossing(VYRI2DGeometricOperators& operators,
                                                       const VYRList<IDMCurve2D_var>& firstCurves,
                                                       const VYRList<IDMCurve2D_var>& secondCurves,
                                                       const VYRMathPoint2D& near);
