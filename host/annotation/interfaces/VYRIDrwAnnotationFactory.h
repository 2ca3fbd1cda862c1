#pragma once

#include "host/drawing/interfaces/VYRIDrwPicture.h"

class VYRPixelImage;
class VYRVectorImage;

// The factory with which the workbench creates elements in a view or a 2D component.
struct VYRIDrwAnnotationFactory : virtual VYRBaseUnknown {
  // The position is that of the lower left corner. E_FAIL when no picture is made.
  virtual HRESULT CreateVectorPicture(const VYRHandle<VYRVectorImage>& image, double x, double y,
                                      VYRIDrwPicture_var& picture) = 0;
  // A picture that is not set in context has no father yet.
  virtual HRESULT CreatePixelPicture(const VYRHandle<VYRPixelImage>& image, double x, double y,
                                     VYRIDrwPicture_var& picture, bool setInContext) = 0;
};
using VYRIDrwAnnotationFactory_var = VYRHandle<VYRIDrwAnnotationFactory>;
