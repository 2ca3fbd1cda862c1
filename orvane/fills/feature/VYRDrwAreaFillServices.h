#pragma once

#include <vector>

#include "host/drawing/interfaces/elements/VYRIDrwAreaFill.h"
#include "host/math/VYRMathPoint2D.h"
#include "orvane/fills/feature/VYRIDrwAreaFillModel.h"

class VYRPathElement;

// Reads an area fill for callers that need not know how it is stored.
class VYR_EXPORT VYRDrwAreaFillServices {
 public:
  using AFTolType = ::AFTolType;
  using AFType = ::AFType;

  static HRESULT GetToleranceType(const VYRIDrwAreaFill_var& fill, AFTolType& type);
  // S_FALSE, with the output untouched, for a fill without break elements.
  static HRESULT GetType(const VYRIDrwAreaFill_var& fill, AFType& type);

  // The contours as polygons, the outer one first: the number of points of each, and the x and y of all points. Both
  // lists come in empty. S_FALSE when a hole that cannot be built was left out.
  static HRESULT GetContourListOfPointsCoord(const VYRIDrwAreaFill_var& fill, VYRRawCollint& counts,
                                             VYRRawColldouble& coordinates);

  // Appends the curve of each break element. S_FALSE for a fill that is not bounded by curves.
  static HRESULT GetListSupportGeometry(const VYRIDrwAreaFill_var& fill, VYRListValVYRBaseUnknown_var& curves);

  // The curve on a selection path, if it may bound a fill.
  static HRESULT GetSupportedElement(const VYRPathElement* path, VYRBaseUnknown_var& element);

  // Appends the polygon of one closed contour, whose pieces may each run either way. The last point does not repeat
  // the first. An output that ends up with fewer than three points is emptied, and that is no failure.
  static HRESULT GetListPointFromCurves(const VYRListValVYRBaseUnknown_var& curves, const VYRRawColldouble& starts,
                                        const VYRRawColldouble& ends, double tolerance, int version,
                                        VYRRawColldouble& coordinates);
  static HRESULT GetListPointFromCurves(const VYRListValVYRBaseUnknown_var& curves, const VYRRawColldouble& starts,
                                        const VYRRawColldouble& ends, double tolerance, int version,
                                        std::vector<VYRMathPoint2D>& points);
};
