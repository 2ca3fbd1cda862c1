#pragma once

#include "host/drawing/interfaces/VYRDraftingHandles.h"

// The font and the frame of an annotation's text.
struct VYRIDrwTextProperties : virtual VYRBaseUnknown {
  virtual VYRUnicodeString GetFontName() = 0;
  virtual void SetFontName(const VYRUnicodeString& name) = 0;
  // In millimetres on paper.
  virtual double GetFontSize() = 0;
  virtual void SetFontSize(double size) = 0;

  // 0 is no frame.
  virtual int GetFrameShape() = 0;
  virtual void SetFrameShape(int shape) = 0;
};
using VYRIDrwTextProperties_var = VYRHandle<VYRIDrwTextProperties>;
