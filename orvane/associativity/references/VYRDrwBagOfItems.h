#pragma once

#include <utility>

#include "host/drawing/interfaces/VYRIView.h"
#include "host/math/VYRMathBox2D.h"
#include "host/projection/interfaces/VYRIDrawItem.h"
#include "orvane/support/VYRExport.h"

// The generated items behind one connector, seen as one reference element. Its local coordinates are fractions of its
// bounding box, so they keep their meaning when the view is generated again.
struct VYR_EXPORT VYRIDrwBagOfItems : virtual VYRBaseUnknown {
  // Forgets the view too.
  virtual void EmptyBag() = 0;
  virtual void AddItem(const VYRIDrawItem_var& item) = 0;
  virtual int GetNumberOfItems() = 0;
  // From 1.
  virtual VYRIDrawItem_var GetItem(int position) = 0;
  virtual VYRListValVYRIDrawItem_var GetItemList() = 0;
  virtual VYRIView_var GetReferenceView() = 0;
  virtual VYRMathBox2D GetBoundingBox() = 0;
  // Both answer E_FAIL when the box is empty.
  virtual HRESULT ComputeLocalCoordinates(const VYRMathPoint2D& viewPoint, VYRMathPoint2D& localPoint) = 0;
  virtual HRESULT ComputeViewCoordinates(const VYRMathPoint2D& localPoint, VYRMathPoint2D& viewPoint) = 0;
};
using VYRIDrwBagOfItems_var = VYRHandle<VYRIDrwBagOfItems>;

// Lives in memory only, for the time of one computation.
class VYR_EXPORT VYRDrwBagOfItems final : public VYRIDrwBagOfItems {
 public:
  explicit VYRDrwBagOfItems(VYRIView_var view) : referenceView_(std::move(view)) {}

  void EmptyBag() override;
  void AddItem(const VYRIDrawItem_var& item) override { items_.Append(item); }
  int GetNumberOfItems() override { return items_.Size(); }
  VYRIDrawItem_var GetItem(int position) override { return items_[position]; }
  VYRListValVYRIDrawItem_var GetItemList() override { return items_; }
  VYRIView_var GetReferenceView() override { return referenceView_; }
  VYRMathBox2D GetBoundingBox() override;
  HRESULT ComputeLocalCoordinates(const VYRMathPoint2D& viewPoint, VYRMathPoint2D& localPoint) override;
  HRESULT ComputeViewCoordinates(const VYRMathPoint2D& localPoint, VYRMathPoint2D& viewPoint) override;

 private:
  VYRListValVYRIDrawItem_var items_;
  VYRIView_var referenceView_;
};
