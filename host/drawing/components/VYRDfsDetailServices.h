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

  // Replaces a ditto by copies of what it shows: the elements of its component, and its own instances of the
  // modifiable ones, go into the view or component that holds the ditto, at the ditto's placement, and take on the
  // look that the ditto gave them. Then the ditto is deleted. `copies` are the copies of the component's elements, in
  // the component's order. E_INVALIDARG for what is no live ditto, E_FAIL for a ditto whose component is gone or whose
  // content cannot be copied; both change nothing. It is one transaction, and a platform error takes all of it back.
  static HRESULT Explode(const VYRBaseUnknown_var& ditto, VYRListValVYRBaseUnknown_var& copies);
};
