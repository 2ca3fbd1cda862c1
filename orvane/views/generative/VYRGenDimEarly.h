#pragma once

#include "host/features/early/VYRIEarlySpec.h"
#include "orvane/support/VYRExport.h"

// The early data of a dimension generated from 3D. It answers VYRIDrwGenDim.
inline constexpr const char* kGenDimEarlyType = "VYRGenDimEarly";

// The entries of the early spec. The further elements follow the product.
inline constexpr int kGenDimMainEntry = 1;
inline constexpr int kGenDimProductEntry = 2;

class VYR_EXPORT VYREarlyDataVYRGenDimEarlyData {
 public:
  // A fatherless early spec without any link; null for a null or closed container.
  static VYRIEarlySpec_var Create(const VYRIContainer_var& container);
};

class VYR_EXPORT VYRGenDimEarlyServices {
 public:
  static HRESULT CreateGenDim(const VYRIContainer_var& container, VYROutHandle out);
};
