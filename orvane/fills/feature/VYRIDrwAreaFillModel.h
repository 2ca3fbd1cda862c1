#pragma once

#include "host/features/VYRISpecObject.h"
#include "orvane/fills/search/AreaFillTolerance.h"
#include "orvane/support/VYRExport.h"

class VYRPatternVisu;

// What the break elements of a fill hold.
enum class AFType { kCurves = 0, kPoints = 1 };

// Reads and writes the stored data of an area fill. Contours count from 1, the outer one first.
struct VYR_EXPORT VYRIDrwAreaFillModel : virtual VYRBaseUnknown {
  virtual HRESULT SetCurrentVersion() = 0;
  virtual int GetVersion() = 0;
  virtual HRESULT SetToleranceType(AFTolType type) = 0;
  virtual HRESULT GetToleranceType(AFTolType& type) = 0;
  // S_FALSE, with the output untouched, for a fill without break elements.
  virtual HRESULT GetType(AFType& type) = 0;

  virtual HRESULT AppendBreakElemContour(const VYRListValVYRISpecObject_var& breakElements) = 0;
  // x1, y1, x2, y2 and so on.
  virtual HRESULT AppendPointContour(const VYRRawColldouble& coordinates) = 0;
  virtual HRESULT GetContourCurves(int contour, VYRListValVYRBaseUnknown_var& curves) = 0;
  virtual HRESULT UnsetType() = 0;

  // The curves, in the order of the search that the stored cell index refers to.
  virtual HRESULT SetOrderedGeometry(const VYRListValVYRBaseUnknown_var& curves) = 0;
  virtual HRESULT GetOrderedGeometry(VYRListValVYRBaseUnknown_var& curves) = 0;
  virtual HRESULT UnsetOrderedGeometry() = 0;

  // E_INVALIDARG, and the fill keeps its pattern, for a value with a real that is not finite.
  virtual HRESULT SetPatternFromValue(const VYRPatternVisu* value) = 0;
};
using VYRIDrwAreaFillModel_var = VYRHandle<VYRIDrwAreaFillModel>;
