#pragma once

#include "host/drawing/interfaces/VYRDraftingHandles.h"

// What the user is working on. Both answers follow the current drawing of the drafting session.
class VYRDftEditorToolbox {
 public:
  // The current drawing or the properties toolbar, whichever answers the interface of `out`.
  static HRESULT GetActiveWorkingForm(VYROutHandle out);

  // The current view of the current sheet.
  static HRESULT GetActiveWorkingView(VYROutHandle out);
};
