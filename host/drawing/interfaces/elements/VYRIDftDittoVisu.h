// What an element of a 2D component answers for the instances (dittos) of that component.
#pragma once

#include <memory>

#include "host/math/VYR3x3Matrix.h"
#include "host/system/VYRHandle.h"

class VYR2DRep;
struct VYRI2DDitto;

// An element that looks different in each ditto.
struct VYRIDftDittoVisu : virtual VYRBaseUnknown {
  // A new representation in the component's coordinates, for a ditto with that placement.
  virtual std::shared_ptr<VYR2DRep> BuildRepInDitto(const VYRHandle<VYRI2DDitto>& ditto, const VYR3x3Matrix& placement,
                                                    int componentVersion) = 0;
};
using VYRIDftDittoVisu_var = VYRHandle<VYRIDftDittoVisu>;

// An element that takes on a ditto's placement when the ditto is exploded into copies of its content.
struct VYRIDftEquivMatrixForExplode : virtual VYRBaseUnknown {
  virtual HRESULT BeginExplode() = 0;
  virtual HRESULT TransformForExplode(const VYRMathTransformation2D& placement) = 0;
  virtual HRESULT EndExplode() = 0;
};
using VYRIDftEquivMatrixForExplode_var = VYRHandle<VYRIDftEquivMatrixForExplode>;

// An element that keeps its look outside its visual properties, and so must be handed what an exploded ditto imposed.
struct VYRIDftSetPropAtExplode : virtual VYRBaseUnknown {
  virtual HRESULT SetExplodeColor(unsigned red, unsigned green, unsigned blue) = 0;
  virtual HRESULT SetExplodeLineType(int lineType) = 0;
  virtual HRESULT SetExplodeThickness(int thickness) = 0;
};
using VYRIDftSetPropAtExplode_var = VYRHandle<VYRIDftSetPropAtExplode>;
