#pragma once

#include "host/drawing/interfaces/VYRDraftingHandles.h"
#include "host/math/VYRMathPoint2D.h"
#include "host/math/VYRMathTransformation.h"

// From an element to its drawing, and from 3D to its view.
class VYRAnnViewContAccessTool {
 public:
  // The drawing container of a feature, of a generated item or of a container.
  static VYRIContainer_var GetDrwCont(const VYRBaseUnknown_var& object);
  // Empty when the object is in no drawing.
  static VYRUnicodeString GetDrwStandardName(const VYRBaseUnknown_var& object);

  // The placement of a generated item's instance; the identity for anything else.
  static VYRMathTransformation GetASMTransfo(const VYRBaseUnknown_var& item);
  static bool IsAnApproximateView(const VYRBaseUnknown_var& view);
  // As VYRBrokenLayout::ToBroken; E_FAIL, and the output left alone, for a view that is not broken.
  static HRESULT ComputeCoordsInBrokenView(const VYRIView_var& view, const VYRMathPoint2D& point,
                                           VYRMathPoint2D& converted);
};
