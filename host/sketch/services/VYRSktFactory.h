// The sketcher's operators, and the factory that makes them.
#pragma once

#include "host/sketch/interfaces/VYRISketch.h"

// Moves elements of a sketch, or draws transformed copies of any 2D geometry in it.
struct VYRITransfo2D : virtual VYRBaseUnknown {
  enum class Mode {
    kMove = 0,
    // A copy is of the kind and sense of its original, and tied to it in no way.
    kCopy = 1,
  };

  virtual void SetMode(Mode mode) = 0;
  virtual void SetTransformation(const VYRMathTransformation2D& transformation) = 0;
  virtual void SetInputElements(const VYRListValVYRBaseUnknown_var& elements) = 0;
  // E_INVALIDARG, with nothing done, when an input does not suit the mode.
  virtual HRESULT Run() = 0;
  // The moved elements or the copies, in the order of the inputs.
  virtual VYRListValVYRBaseUnknown_var GetOutputElements() = 0;
};
using VYRITransfo2D_var = VYRHandle<VYRITransfo2D>;

class VYRSktFactory {
 public:
  static const VYRSktFactory& GetInstance();

  // The operator on a sketch that answers the interface of `out`.
  HRESULT CreateOperator(const VYRISketch_var& sketch, VYROutHandle out) const;
};
