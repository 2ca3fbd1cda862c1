#pragma once

#include <cstdint>

#include "host/drawing/interfaces/VYRDraftingHandles.h"

// A named material and the pattern feature, which it owns, with which it is drawn.
struct VYRIDrwMaterial : virtual VYRBaseUnknown {
  virtual void SetMaterial(const VYRUnicodeString& name, const VYRUnicodeString& comment,
                           const VYRISpecObject_var& pattern) = 0;
  // A material without pattern first gets the feature that stands for none.
  virtual void GetMaterial(VYRUnicodeString& name, VYRUnicodeString& comment, VYRISpecObject_var& pattern) = 0;
  // E_FAIL unless the pattern is a coloring.
  virtual HRESULT SetMaterialColor(std::uint32_t color) = 0;
};
using VYRIDrwMaterial_var = VYRHandle<VYRIDrwMaterial>;
