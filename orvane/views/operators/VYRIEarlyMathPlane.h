#pragma once

#include "host/features/early/VYRIEarlySpec.h"
#include "host/math/VYRMathPlane.h"
#include "orvane/support/VYRExport.h"

// A plane that can be the value of an attribute, such as a limit of a breakout.
struct VYR_EXPORT VYRIEarlyMathPlane : virtual VYRBaseUnknown {
  virtual void SetPlane(const VYRMathPlane& plane) = 0;
  // The default plane when the object is no early spec.
  virtual VYRMathPlane GetPlane() = 0;
};
using VYRIEarlyMathPlane_var = VYRHandle<VYRIEarlyMathPlane>;

inline constexpr IID IID_VYRIEarlyMathPlane = kIid<VYRIEarlyMathPlane>;

class VYR_EXPORT VYREarlyDataVYRMathPlaneData {
 public:
  // A fatherless early spec with the data of a plane; null for a null container.
  static VYRIEarlyMathPlane_var Create(const VYRIContainer_var& container);
};
