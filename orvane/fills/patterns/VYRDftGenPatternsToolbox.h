#pragma once

#include "host/drawing/interfaces/VYRDraftingHandles.h"
#include "orvane/support/VYRExport.h"

// Hands out a different hatching for each of the areas that a view hatches one after another.
class VYR_EXPORT VYRDftGenPatternsToolbox {
 public:
  // Goes through the angles of the view's standard, in degrees, for each hatching of the active drawing's standard in
  // turn. Without hatchings the name is empty. There is one sequence for the whole session, and it starts again
  // whenever the view has another name than that of the last call. The view may be null.
  static HRESULT GetNextPatternToUse(const VYRIView_var& view, VYRUnicodeString& patternName, double& angle);
};
