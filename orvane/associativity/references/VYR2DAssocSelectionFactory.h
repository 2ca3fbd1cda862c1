#pragma once

#include "host/annotation/interfaces/VYRI2DAssocSelection.h"
#include "orvane/support/VYRExport.h"

// Wraps a selected element so that an associative feature makes a connector to it.
class VYR_EXPORT VYR2DAssocSelectionFactory {
 public:
  // The element is 2D geometry, or the B-rep access of an edge or a vertex. The context may be null.
  static HRESULT Create2DAssocSelection(const VYRBaseUnknown_var& element, const VYRBaseUnknown_var& context,
                                        VYRI2DAssocSelection_var& selection);
};
