#pragma once

#include "host/drawing/interfaces/VYRDraftingHandles.h"

inline constexpr int kCurrentGenVersion = 5024002;

// The version of the generation that made an HLR view, an operator or a 3D box. It selects older computations.
struct VYRIDftGenVersion : virtual VYRBaseUnknown {
  // 0 for a feature that was never stamped.
  virtual HRESULT GetGenVersion(int& version) = 0;
  virtual HRESULT SetCurrentGenVersion() = 0;
  virtual HRESULT SetGenVersion(int version) = 0;
};
using VYRIDftGenVersion_var = VYRHandle<VYRIDftGenVersion>;

// Marks the six kinds of view operator.
struct VYRIDftGenOperator : virtual VYRBaseUnknown {};
using VYRIDftGenOperator_var = VYRHandle<VYRIDftGenOperator>;
