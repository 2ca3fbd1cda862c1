#pragma once

#include "host/system/VYRHandle.h"

// A sketch or a constraint, as the mechanical modeler sees it.
struct VYRIMechanicalFeature : virtual VYRBaseUnknown {
  // The feature that this one is tied to, as a constraint is to its view. The host only records it.
  virtual void SetSupport(const VYRHandle<VYRIMechanicalFeature>& support) = 0;
  virtual VYRHandle<VYRIMechanicalFeature> GetSupport() = 0;
};
using VYRIMechanicalFeature_var = VYRHandle<VYRIMechanicalFeature>;
