#pragma once

#include "host/system/VYRHandle.h"
#include "orvane/support/VYRExport.h"

// The kinds of generation tolerance. Those up to kDistance have a counterpart among the drafting tolerances.
enum class DftGenToleranceType : int {
  kExtent = 0,
  kLength = 1,
  kFit = 2,
  kCloseness = 3,
  kAngle = 4,
  kSpare = 5,
  kEpsilon = 6,
  kDirection = 7,
  kDistance = 8,
  kScaledDefault = 9,
};

// The tolerances of the computations on generated views, at any session scale. The contexts are not consulted.
class VYR_EXPORT VYRDftGenEScaleServices {
 public:
  // At the standard scale, the default. At any other, the drafting tolerance that corresponds to the type, or the
  // scaled default when none does.
  static double GetDftGenTolerance(const VYRBaseUnknown_var& context, DftGenToleranceType type, double defaultValue,
                                   const VYRBaseUnknown_var& secondContext = nullptr);
  // The same with the default 0.1.
  static double GetGenScaledTolerance(DftGenToleranceType type, const VYRBaseUnknown_var& context = nullptr,
                                      const VYRBaseUnknown_var& secondContext = nullptr);
};

// The library's own short form of GetDftGenTolerance.
inline double VYRGenTolerance(DftGenToleranceType type, double defaultValue) {
  return VYRDftGenEScaleServices::GetDftGenTolerance(nullptr, type, defaultValue);
}
