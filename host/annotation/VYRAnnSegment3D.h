#pragma once

#include "host/features/VYRISpecObject.h"
#include "host/math/VYRMathPoint.h"

// A straight segment in the space of a view, on which an annotation can rest in 2D or in 3D. It answers the markupable
// and orientable interfaces of both, and VYRIDrwExtensionLineSupport.
struct VYRIAnnSegment3D : virtual VYRBaseUnknown {
  // Announces the change. E_INVALIDARG unless the segment has a length.
  virtual HRESULT SetEnds(const VYRMathPoint& start, const VYRMathPoint& end) = 0;
};
using VYRIAnnSegment3D_var = VYRHandle<VYRIAnnSegment3D>;

// A fatherless feature; null unless the segment has a length.
VYRIAnnSegment3D_var VYRCreateAnnSegment3D(const VYRIContainer_var& container, const VYRMathPoint& start,
                                           const VYRMathPoint& end);
