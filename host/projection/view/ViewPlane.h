#pragma once

#include "host/math/VYRMathPlane.h"
#include "host/sketch/interfaces/VYRISketch.h"

// The projection plane of a view, which is its sketch axis; the default plane for a null view.
inline VYRMathPlane GetViewPlane(const VYRISketch_var& view) {
  VYRMathPoint origin;
  VYRMathVector horizontal = VYRMathI;
  VYRMathVector vertical = VYRMathJ;
  if (view) view->GetAxisData(origin, horizontal, vertical);
  return {origin, horizontal, vertical};
}
