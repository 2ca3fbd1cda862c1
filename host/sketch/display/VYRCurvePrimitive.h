#pragma once

#include "host/graphics/VYRGraphicPrimitive.h"
#include "host/sketch/geometry/VYRCurve2D.h"

// The primitive that draws a curve. Only a spline is approximated, to a fraction of its size.
std::shared_ptr<VYRGraphicPrimitive> VYRMakeCurvePrimitive(const VYRCurve2D& curve);
