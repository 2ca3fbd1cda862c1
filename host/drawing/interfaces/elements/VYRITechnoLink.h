#pragma once

#include <string>
#include <string_view>

#include "host/drawing/interfaces/VYRDraftingArguments.h"

// Names the pieces of an element that is picked piece by piece, and makes the geometry behind such a name.
struct VYRITechnoLink : virtual VYRBaseUnknown {
  virtual HRESULT GetTechnoLinkType(std::u16string& type) = 0;
  // The name that `BuildMarkupGeometry` gave to a furtive geometry.
  virtual HRESULT GetGeometryName(const VYRBaseUnknown_var& furtiveGeometry, std::u16string& name) = 0;
  virtual HRESULT BuildMarkupGeometry(std::u16string_view pickName, VYROutHandle out) = 0;
};
using VYRITechnoLink_var = VYRHandle<VYRITechnoLink>;

// A techno link whose pieces annotations can be attached to.
struct VYRITechnoLinkableMarkup : virtual VYRITechnoLink {};
using VYRITechnoLinkableMarkup_var = VYRHandle<VYRITechnoLinkableMarkup>;
