#pragma once

#include <memory>

#include "host/projection/view/VYRDftHRVStabilizer.h"
#include "orvane/support/VYRExport.h"

// One primitive of a view that is held as graphics, as an element that can be selected, hidden and removed. The item
// shares the primitive and keeps its father alive; either may be null. The sub-classes only tell the kind.
class VYR_EXPORT VYRDrwItem : public virtual VYRBaseUnknown {
 public:
  // The index is that of the primitive in the father's representation.
  VYRDrwItem(std::shared_ptr<VYRGraphicPrimitive> primitive, int index, VYRIDftHRVStabilizer_var father)
      : father_(std::move(father)), primitive_(std::move(primitive)), index_(index) {}

  const VYRIDftHRVStabilizer_var& GetFather() const { return father_; }
  const std::shared_ptr<VYRGraphicPrimitive>& GetGP() const { return primitive_; }
  int GetGPIndex() const { return index_; }
  void SetGP(std::shared_ptr<VYRGraphicPrimitive> primitive) { primitive_ = std::move(primitive); }
  // Takes the primitive out of the father's representation. E_FAIL when the item has none.
  HRESULT RemoveGP();

  // Those of the father.
  std::shared_ptr<VYR2DCustomRep> GetRep() const { return father_ ? father_->GetRep() : nullptr; }
  VYRIProduct_var GetProduct() const { return father_ ? father_->GetProduct() : nullptr; }
  const VYRMathTransformation* GetTransformation() const { return father_ ? &father_->GetTransformation() : nullptr; }

  // Default attributes when the father has none for the item.
  const VYRGraphicAttributeSet& GetAttribut() const;
  HRESULT GetShow(VYRShowAttribut& show) const;
  HRESULT SetShow(VYRShowAttribut show);
  // A copy of the primitive to highlight. It keeps the geometry and the attributes of the first call.
  const std::shared_ptr<VYR2DCustomRep>& GetHLRep();

  // Whether both hold the same primitive.
  bool IsEqual(const VYRDrwItem* other) const { return other != nullptr && other->primitive_ == primitive_; }

 private:
  VYRIDftHRVStabilizer_var father_;
  std::shared_ptr<VYR2DCustomRep> highlight_;
  std::shared_ptr<VYRGraphicPrimitive> primitive_;
  int index_;
};

class VYR_EXPORT VYRDrwItemPoint : public VYRDrwItem {
 public:
  using VYRDrwItem::VYRDrwItem;
};

class VYR_EXPORT VYRDrwItemCurve : public VYRDrwItem {
 public:
  using VYRDrwItem::VYRDrwItem;
};

class VYR_EXPORT VYRDrwItemLine : public VYRDrwItemCurve {
 public:
  using VYRDrwItemCurve::VYRDrwItemCurve;
};

class VYR_EXPORT VYRDrwItemCircle : public VYRDrwItemCurve {
 public:
  using VYRDrwItemCurve::VYRDrwItemCurve;
};

class VYR_EXPORT VYRDrwItemEllipse : public VYRDrwItemCurve {
 public:
  using VYRDrwItemCurve::VYRDrwItemCurve;
};
