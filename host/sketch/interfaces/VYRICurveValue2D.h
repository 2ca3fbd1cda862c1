#pragma once

#include "host/sketch/geometry/VYRCurve2D.h"
#include "host/sketch/interfaces/IDMGeometry2D.h"

// Answered by every curve of the host: its geometry as a value, with the parameters of its IDMCurve2D.
struct VYRICurveValue2D : virtual VYRBaseUnknown {
  // Valid until the component changes or dies.
  virtual const VYRCurve2D& GetCurveValue() = 0;
};
using VYRICurveValue2D_var = VYRHandle<VYRICurveValue2D>;

// The geometry of any component that answers IDMCurve2D. One without VYRICurveValue2D is read through its end points,
// range, points and tangents alone, and the value then has parameters of its own: convert them with ProjectPoint.
std::optional<VYRCurve2D> VYRGetCurve2D(const VYRBaseUnknown_var& component);
