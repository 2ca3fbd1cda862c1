#pragma once

#include "host/solid/geometry/VYRGeoFactory.h"

// Answered by the curves of sketches and by furtive geometry.
struct VYRI2DEquivalentGeometry : virtual VYRBaseUnknown {
  // The same curve, with the same parameters, drawn in the plane (origin, x, y).
  virtual VYRPCurve_var GetEquivalentGeometry(const VYRGeoFactory& factory) = 0;
};
using VYRI2DEquivalentGeometry_var = VYRHandle<VYRI2DEquivalentGeometry>;
