/*
 * Lets one primitive be shown, hidden, highlighted and removed by way of its father's
 * representation. The highlight copy is built on demand and kept until RemoveGP drops it.
 */
#include "orvane/views/items/VYRDrwItem.h"

namespace {

template <class... Kinds>
bool IsOneOf(const VYRGraphicPrimitive* primitive) {
  return (dynamic_cast<const Kinds*>(primitive) || ...);
}

}  // namespace

HRESULT VYRDrwItem::RemoveGP() {
  // Dropped even when the call then fails, so that no highlight outlives its primitive.
  highlight_.reset();
  if (!primitive_) return E_FAIL;
  // The father needs the primitive to find it, so the item's own pointer is released only
  // afterwards.
  if (father_) father_->RemoveGP(*primitive_);
  primitive_.reset();
  return S_OK;
}

const VYRGraphicAttributeSet& VYRDrwItem::GetAttribut() const {
  const std::shared_ptr<const VYR2DCustomRep> rep = GetRep();
  const VYRGraphicAttributeSet* attributes = rep ? rep->GetAttribut(index_) : nullptr;
  return attributes ? *attributes : kAxisGraphicAttributes;
}

HRESULT VYRDrwItem::GetShow(VYRShowAttribut& show) const {
  show = GetAttribut().GetShowMode();
  return S_OK;
}

HRESULT VYRDrwItem::SetShow(VYRShowAttribut show) {
  const std::shared_ptr<VYR2DCustomRep> rep = GetRep();
  if (!rep || !primitive_) return S_OK;
  // Works on a copy, since GetAttribut may return the shared defaults.
  VYRGraphicAttributeSet attributes = GetAttribut();
  attributes.SetAlwaysShown(false);
  attributes.SetShowMode(show);
  rep->Modify(*primitive_, primitive_, attributes);
  return S_OK;
}

const std::shared_ptr<VYR2DCustomRep>& VYRDrwItem::GetHLRep() {
  if (highlight_) return highlight_;
  highlight_ = std::make_shared<VYR2DCustomRep>();
  highlight_->SetGraphicAttributeSet(GetAttribut());
  // Other kinds, and a null primitive, give a representation without geometry, which is kept all
  // the same.
  if (IsOneOf<VYR2DMarkerGP, VYR2DLineGP, VYR2DArcCircleGP, VYR2DArcEllipseGP>(primitive_.get())) {
    highlight_->AddGP(primitive_->Clone(), GetAttribut());
  }
  return highlight_;
}
