#pragma once

#include "host/drawing/interfaces/VYRDraftingHandles.h"

// Leads from one container of a drawing document to the others.
struct VYRIDrwAccessContainer : virtual VYRBaseUnknown {
  // The container that answers the interface of `out`: defaults, standard, drawing, or a geometric factory.
  virtual HRESULT GetSubContainer(VYROutHandle out) = 0;
};
using VYRIDrwAccessContainer_var = VYRHandle<VYRIDrwAccessContainer>;

// The container of the stored defaults of a drawing. The drawing container answers it too, for the same defaults, so
// only `GetSubContainer` gives the one to copy a default into.
struct VYRIDrwDefaultContainer : virtual VYRBaseUnknown {
  // The default of exactly that late type, "Context" value and dimension subtype, or null. Axis lines, center lines,
  // threads and area fills have one default whatever the context.
  virtual VYRISpecObject_var FindDefault(const VYRUnicodeString& type, const VYRUnicodeString& context,
                                         const VYRUnicodeString& subtype) = 0;
};
using VYRIDrwDefaultContainer_var = VYRHandle<VYRIDrwDefaultContainer>;
