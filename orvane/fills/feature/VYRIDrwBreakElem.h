#pragma once

#include "host/features/VYRISpecObject.h"
#include "host/sketch/interfaces/VYRI2DGeometry.h"

// One piece of the boundary of an area fill: a curve between two parameters or, without a curve, a point.
struct VYRIDrwBreakElem : virtual VYRBaseUnknown {
  // The start parameter on the curve, or the x of the point.
  virtual double GetVecteurX() = 0;
  // The end parameter on the curve, or the y of the point.
  virtual double GetVecteurY() = 0;
  virtual VYRI2DCurve_var GetCurve() = 0;
};
using VYRIDrwBreakElem_var = VYRHandle<VYRIDrwBreakElem>;

// Answered by the containers of drawings and of 2D layouts.
struct VYRIDrwBreakElemFactory : virtual VYRBaseUnknown {
  // A break element without father, or null. A null curve, an empty name and a 0 are not stored.
  virtual VYRIDrwBreakElem_var CreateBreakElem(const VYRISpecObject_var& curve, double first, double second,
                                               const VYRUnicodeString& name = {}, int index = 0,
                                               int creationCounter = 0, int containment = 0) = 0;
};
using VYRIDrwBreakElemFactory_var = VYRHandle<VYRIDrwBreakElemFactory>;
