#pragma once

// The circle that stands for a turned face, from the items that a view generated for it. Angles are in radians.

#include "host/projection/geometry/VYRAnn2DGeometry.h"
#include "host/projection/interfaces/VYRIDrawItem.h"
#include "host/solid/geometry/VYRPCurve.h"

// Into [0, 2 pi]; a positive multiple of 2 pi gives 2 pi.
double NormalizeAngleTo2Pi(double angle);

// The angle that the arcs cover together, and the smallest of their start angles, which need not be where the covered
// range begins. Callers pass a swept angle of 0. E_INVALIDARG without arcs; E_FAIL for a single null one.
HRESULT ComputeArcUnion(const VYRList<VYRPCircle_var>& arcs, double& startAngle, double& sweptAngle);

// With a centre, the arcs about it make the circle. Without one, the largest radius whose arcs cover more than half a
// turn does, or failing that the radius whose arcs cover most. E_FAIL when no item is such an arc.
HRESULT ComputeFaceCircleFromItems(VYRAnnCircle2D& circle, const VYRListValVYRIDrawItem& items,
                                   const VYRMathPoint2D* center, int version);
