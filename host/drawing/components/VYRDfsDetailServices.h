#pragma once

#include "host/drawing/interfaces/elements/VYRI2DDetail.h"

class VYRDfsDetailServices {
 public:
  // The dittos of a component, wherever they are placed, and those made from them. E_INVALIDARG for no component.
  static HRESULT GetTrueDittoList(const VYRI2DDetail_var& detail, VYRListValVYRISpecObject_var& dittos);
  // The component and all that show it at any depth, each once and ahead of those that show it.
  static VYRList<VYRI2DDetail_var> ListWithUsers(const VYRI2DDetail_var& detail);
};

// A modifiable element is an annotation of a component of which each ditto shows an instance of its own.
class VYRDfsDittoServices {
 public:
  // E_INVALIDARG for what is no feature.
  static HRESULT IsModifiable(const VYRBaseUnknown_var& element, bool& modifiable);
  // Also gives the existing dittos their instances. E_INVALIDARG for what is no annotation of a component.
  static HRESULT SetModifiable(const VYRBaseUnknown_var& element);
};
