#pragma once

#include "host/drawing/interfaces/VYRDraftingHandles.h"
#include "host/math/VYRMathPoint.h"
#include "host/math/VYRMathPoint2D.h"
#include "host/math/VYRMathVector.h"
#include "host/math/VYRMathVector2D.h"

// Maps between space and the coordinates of a view, without the view's scale. It is a snapshot: it keeps the plane
// that the view had when the converter was made.
class VYRDrwCoordConverter {
 public:
  // An object that is no sketch gives the xy plane.
  explicit VYRDrwCoordConverter(const VYRBaseUnknown_var& view);

  VYRMathPoint2D SpaceToView(const VYRMathPoint& point) const;
  VYRMathVector2D SpaceToView(const VYRMathVector& vector) const;
  VYRMathPoint ViewToSpace(const VYRMathPoint2D& point) const;
  VYRMathVector ViewToSpace(const VYRMathVector2D& vector) const;

 private:
  VYRMathPoint origin_;
  VYRMathVector horizontal_{1, 0, 0};
  VYRMathVector vertical_{0, 1, 0};
};
