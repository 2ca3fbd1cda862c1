#pragma once

#include "host/drawing/interfaces/VYRDraftingHandles.h"
#include "host/drawing/interfaces/elements/VYRIDrwImageBase.h"
#include "host/math/VYR3x3Matrix.h"
#include "orvane/support/VYRExport.h"

// Places pictures and embedded objects. A display matrix is the placement of the ditto that shows the picture, and null
// for a picture that is shown in its own view.
class VYR_EXPORT VYRDrwPictureServicesPrivate {
 public:
  // Appends the picture to the list of a view or a 2D component.
  static HRESULT Aggregate(const VYRISpecObject_var& picture, const VYRBaseUnknown_var& container);

  // From the picture's own frame to its view.
  static HRESULT ComputeManipTransfo(const VYRBaseUnknown_var& picture, VYRMathTransformation2D& transformation);
  // From the picture's own frame to the coordinates of its representation.
  static HRESULT ComputeVisuTransfo(const VYRBaseUnknown_var& picture, const VYR3x3Matrix* display,
                                    VYRMathTransformation2D& transformation);

  // The comparison is exact.
  static bool IsHorizontalInSheet(const VYRBaseUnknown_var& picture, const VYR3x3Matrix* display);
  static bool IsPicturePositionValid(const VYRIDrwImageBase_var& image);
};
