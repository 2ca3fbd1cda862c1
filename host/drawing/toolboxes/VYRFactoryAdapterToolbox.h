#pragma once

#include "host/drawing/interfaces/VYRDraftingHandles.h"

// The host's share in the creation of drawings, views and make-ups, called by the drafting factory.
class VYRFactoryAdapterToolbox {
 public:
  // Makes the drawing the root of its document and gives it the named standard; null is "ISO". It makes no sheet.
  static HRESULT FinishDrawing(const VYRIContainer_var& container, const VYRISpecObject_var& drawing,
                               const char16_t* standardName);

  // Stores the name feature in the view and makes the name parameter from its prefix, ident and suffix.
  static HRESULT FinishViewName(const VYRISpecObject_var& view, const VYRISpecObject_var& name);

  static HRESULT FinishViewProperties(const VYRISpecObject_var& view);
  static HRESULT FinishViewMakeUp(const VYRISpecObject_var& makeUp);
};
