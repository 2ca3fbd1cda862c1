#pragma once

#include "host/drawing/interfaces/VYRI2DSubstituteColor.h"
#include "host/graphics/visu/VYRVisPropertiesValues.h"

// Substitutes the colour of an element that keeps it in its visual properties, as a line or else as a point.
class VYRE2DSubstituteColorAdapter : public VYRI2DSubstituteColor {
 public:
  HRESULT SubstituteColor(VYRColor oldColor, VYRColor newColor) override;

 protected:
  // S_OK when the element's colour is this one, alpha apart, and S_FALSE when it is another.
  HRESULT CompareColor(VisGeometryType geometry, VYRColor color) const;
};
