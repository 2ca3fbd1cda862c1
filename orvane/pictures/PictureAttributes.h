// Access to the stored values that pictures and embedded objects keep in pairs, and to the orientation reference.
#pragma once

#include "host/features/VYRISpecAttrAccess.h"

// Not on the start-up: a picture without it derives its orientation reference.
inline constexpr const char* kOrientationReferenceAttribute = "OrientationReference";

// Two real attributes that make a position or a size.
struct RealPair {
  VYRAttrKey first;
  VYRAttrKey second;

  // Both report, and answer E_UNEXPECTED, when the feature lacks one of the two.
  HRESULT Read(const VYRISpecAttrAccess_var& attributes, double& firstValue, double& secondValue) const;
  // S_FALSE, and no write, when both values are stored already.
  HRESULT Write(const VYRISpecAttrAccess_var& attributes, double firstValue, double secondValue) const;
};

// Raises the drafting error for an image that cannot be kept.
[[noreturn]] void RaiseMemoryAllocationFailed();
