#pragma once

#include "host/drawing/interfaces/VYRDraftingHandles.h"

// Finds and deletes the features of a drawing.
class VYRDftModelToolbox {
 public:
  // Removes the feature through its father, or through its own life cycle without one. A feature that is deleted
  // already, or is being deleted, is left alone, and null is E_INVALIDARG.
  static HRESULT DeleteSpec(const VYRISpecObject_var& feature);

  // The drawing of a container, or of the container of a feature. The default container leads to it too.
  static HRESULT FindDrawing(const VYRBaseUnknown_var& containerOrFeature, VYROutHandle drawing);

  // The make-up that shows a view or a 2D component: the one in a sheet, else one without father.
  static HRESULT FindMakeup(const VYRBaseUnknown_var& view, VYROutHandle makeUp);
};

// How generated views are positioned and repaired.
class VYRDftGenerativeModelToolbox {
 public:
  // S_FALSE, and the output left alone, when the make-up stores no algorithm number.
  static HRESULT GetDrwAlgoPosOnMakeUp(const VYRIDftViewMakeUp_var& makeUp, int& algorithm);
  static HRESULT SetDrwAlgoPosOnMakeUp(const VYRIDftViewMakeUp_var& makeUp, int algorithm);

  // Views of this host never need a repair: S_OK for a view, E_INVALIDARG for none.
  static HRESULT ComputeRepairing(const VYRIView_var& view);
};

class VYRDfsViewActivationToolbox {
 public:
  static HRESULT SetPickMode(const VYRISheet_var& sheet, int mode);
};
