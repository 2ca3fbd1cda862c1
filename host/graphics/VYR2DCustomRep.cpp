/*
 * Stores primitives in slots whose positions serve as their indexes, and draws them in that order.
 * Adding, replacing or removing one calls ComputeBoundingElement, since the extent may have
 * changed.
 */
#include "host/graphics/VYR2DCustomRep.h"

#include <algorithm>

#include "host/graphics/VYRRender.h"

int VYR2DCustomRep::AddGP(std::shared_ptr<VYRGraphicPrimitive> primitive, const VYRGraphicAttributeSet& attributes) {
  slots_.push_back({std::move(primitive), attributes});
  ComputeBoundingElement();
  return GetGPSize() - 1;
}

std::shared_ptr<VYRGraphicPrimitive> VYR2DCustomRep::GetGP(int index) const {
  return HasSlot(index) ? slots_[index].primitive : nullptr;
}

HRESULT VYR2DCustomRep::Modify(const VYRGraphicPrimitive& primitive, std::shared_ptr<VYRGraphicPrimitive> replacement,
                               const VYRGraphicAttributeSet& attributes) {
  // Matches by address, not by content, and takes the first slot if the same primitive was added
  // twice.
  const auto slot = std::ranges::find(slots_, &primitive, [](const Slot& each) { return each.primitive.get(); });
  if (slot == slots_.end()) return E_FAIL;
  *slot = {std::move(replacement), attributes};
  // The slot may have been the last owner of `primitive`, so that reference must not be used from
  // here on.
  ComputeBoundingElement();
  return S_OK;
}

// After removing index 1 of three, the size stays 3, index 2 keeps its primitive, and the next
// AddGP answers 3.
HRESULT VYR2DCustomRep::RemoveGP(const VYRGraphicPrimitive& primitive) { return Modify(primitive, nullptr, {}); }

void VYR2DCustomRep::DrawShading(VYRRender& render) const {
  if (!render.IsDrawable(GetGraphicAttributeSet(), GetBoundingElement(), *this)) return;
  for (int index = 0; index < GetGPSize(); ++index) {
    const Slot& slot = slots_[index];
    if (slot.primitive && render.BeginSubElement(index, slot.attributes)) slot.primitive->Draw(render);
  }
}

void VYR2DCustomRep::EditAttributes(const AttributeEdit& edit) {
  VYR2DRep::EditAttributes(edit);
  for (Slot& slot : slots_) edit(slot.attributes);
}

VYR2DBoundingBox VYR2DCustomRep::MeasureContent() const {
  VYR2DBoundingBox box;
  for (const Slot& slot : slots_) {
    if (slot.primitive) box.Add(slot.primitive->GetBoundingBox());
  }
  return box;
}
