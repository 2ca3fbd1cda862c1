#pragma once

#include "host/sketch/interfaces/IDMGeometry2D.h"
#include "orvane/associativity/references/VYRDrwBagOfItems.h"
#include "orvane/support/VYRExport.h"

// Where a point falls on a bag of items.
struct VYRDrwBagProjection {
  VYRMathPoint2D point;
  // To the right of the item.
  VYRMathVector2D normal{1, 0};
  // The ends of the item.
  VYRMathPoint2D start;
  VYRMathPoint2D end;
  VYRIDrawItem_var item;
};

// Projects points on generated items. The version is the model version of the associative feature that asks.
class VYR_EXPORT VYRDrwBagOfItemsServices {
 public:
  // Finds the best item and the projection on it or on its extension. With `insideFirst`, an item that the point falls
  // on beats a nearer one that it falls beyond. S_FALSE when it falls beyond the ends of every item and none is a line.
  static HRESULT ComputeProjection(const VYRMathPoint2D& point, const VYRIDrwBagOfItems_var& bag, bool insideFirst,
                                   int version, bool projectAtBounds, VYRDrwBagProjection& projection);

  // The item under a point given in view coordinates, or in those of the bag.
  static HRESULT GetObjectFromPoint(const VYRIDrwBagOfItems_var& bag, const VYRMathPoint2D& point, bool isLocal,
                                    double shift, int version, VYRBaseUnknown_var& object);

  // The projection within the ends of one item.
  static HRESULT GetRealProjectionOnGenItem(const VYRIDrawItem_var& item, const VYRMathPoint2D& point,
                                            VYRMathPoint2D& projection, VYRMathVector2D& normal);

  // On an arc, the parameter is taken in the turn that brings it nearest to the range.
  static double ComputeParamAtPoint(const IDMCurve2D_var& curve, const VYRMathPoint2D& point);

 private:
  static HRESULT GetRealProjectionOnCurve(const IDMCurve2D_var& curve, const VYRMathPoint2D& point,
                                          VYRMathPoint2D& projection, VYRMathVector2D& normal);
  static HRESULT GetRealProjectionOnPoint(const IDMPoint2D_var& item, VYRMathPoint2D& projection,
                                          VYRMathVector2D& normal);
};
