// What is asked of a view or of an element again and again. Each takes any object, and null.
#pragma once

#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "host/drawing/interfaces/VYRIView.h"
#include "host/drawing/interfaces/generative/VYRIDftGenVersion.h"

// The nearest view above a feature that is no profile sketch; a 2D component is its own view. Null for anything else.
VYRIView_var VYRFindElementView(const VYRBaseUnknown* feature);

// Null for anything that is no element of a view.
inline VYRIView_var GetViewOf(const VYRIDrwEltInView_var& element) {
  return element ? element->GetElementView() : nullptr;
}

inline bool IsViewLocked(const VYRIDrwLock_var& view) {
  bool isLocked = false;
  return view && SUCCEEDED(view->IsLocked(isLocked)) && isLocked;
}

// The version of the generation that made an HLR view or an operator; 0 when it has none.
inline int GetGenerationVersion(const VYRIDftGenVersion_var& generated) {
  int version = 0;
  return generated && SUCCEEDED(generated->GetGenVersion(version)) ? version : 0;
}
