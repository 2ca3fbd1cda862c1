#pragma once

#include <span>

#include "host/drawing/interfaces/VYRDraftingArguments.h"

// Fills a region with a pattern. Contour 1 is the outer one. The fill owns its pattern and its break elements, the
// pieces of its contours.
struct VYRIDrwAreaFill : virtual VYRBaseUnknown {
  // Deletes the pattern that it replaces; null changes nothing.
  virtual void SetPattern(const VYRISpecObject_var& pattern) = 0;
  virtual VYRISpecObject_var GetPattern() = 0;
  virtual HRESULT AddContourOfPoints(std::span<const VYRMathPoint2D> points) = 0;
  virtual HRESULT AddContourOfBreakElems(const VYRListValVYRISpecObject_var& breakElements) = 0;
  virtual VYRListValVYRISpecObject_var GetFirstContourBreakElems() = 0;
  // -1 for a fill without any contour.
  virtual int GetNbOfInnerContours() = 0;
  virtual VYRListValVYRISpecObject_var GetContourBreakElems(int contour) = 0;
  virtual void RemoveAllBreakElems() = 0;
  // 0 for a fill bounded by curves, 1 for one given by points.
  virtual int GetAreaFillType() = 0;
};
using VYRIDrwAreaFill_var = VYRHandle<VYRIDrwAreaFill>;
