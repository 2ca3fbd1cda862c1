/*
 * Treats a set of drawn items as one element and converts points between the view and fractions of
 * the common bounding box. The box is computed afresh from the items at each call, so both
 * conversions follow the current geometry. A small adapter gives the bag's reference view as its
 * element view.
 */
#include "orvane/associativity/references/VYRDrwBagOfItems.h"

#include <cmath>

#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "host/math/VYRTolerances.h"
#include "host/system/VYRRegistration.h"

namespace {

double FractionOf(double distance, double extent) {
  const bool isAtOrigin = std::abs(distance) <= GetDrwTolerance(DrwToleranceType::kCloseness);
  // A box without extent in this direction gives 0 instead of a division by zero. A distance of 5
  // in an extent of 20 gives 0.25, and points outside the box give fractions below 0 or above 1.
  return extent == 0 || isAtOrigin ? 0 : distance / extent;
}

class VYREDrwBagOfItemsEltInView final : public VYRIDrwEltInView {
 public:
  VYRIView_var GetElementView() override { return VYRIDrwBagOfItems_var(this)->GetReferenceView(); }
};

const VYRRegistration<VYREDrwBagOfItemsEltInView, VYRIDrwEltInView> registration{VYRClassKind::kCodeExtension,
                                                                                 "VYRDrwBagOfItems"};

}  // namespace

void VYRDrwBagOfItems::EmptyBag() {
  items_.RemoveAll();
  referenceView_ = nullptr;
}

VYRMathBox2D VYRDrwBagOfItems::GetBoundingBox() {
  VYRMathBox2D box;
  for (const VYRIDrawItem_var& item : items_) {
    if (item) box.AddInside(item->GetBox2D());
  }
  return box;
}

HRESULT VYRDrwBagOfItems::ComputeLocalCoordinates(const VYRMathPoint2D& viewPoint, VYRMathPoint2D& localPoint) {
  const VYRMathBox2D box = GetBoundingBox();
  if (box.IsEmpty()) return E_FAIL;
  const VYRMathVector2D fromCorner = viewPoint - box.GetLow();
  localPoint = {FractionOf(fromCorner.x, box.GetWidth()), FractionOf(fromCorner.y, box.GetHeight())};
  return S_OK;
}

HRESULT VYRDrwBagOfItems::ComputeViewCoordinates(const VYRMathPoint2D& localPoint, VYRMathPoint2D& viewPoint) {
  const VYRMathBox2D box = GetBoundingBox();
  if (box.IsEmpty()) return E_FAIL;
  // With a low corner of (10, 10), a width of 40 and a height of 20, the local point (0.25, 0.5)
  // becomes (20, 20).
  viewPoint = box.GetLow() + VYRMathVector2D(localPoint.x * box.GetWidth(), localPoint.y * box.GetHeight());
  return S_OK;
}
