#pragma once

#include "host/graphics/VYR2DRep.h"
#include "host/graphics/VYRGraphicPrimitive.h"

// A list of primitives, each with its own attributes. Indexes count from 0 and stay valid after a removal, which
// leaves an empty slot.
class VYR2DCustomRep : public VYR2DRep {
 public:
  // Answers the primitive's index.
  int AddGP(std::shared_ptr<VYRGraphicPrimitive> primitive, const VYRGraphicAttributeSet& attributes = {});

  // The number of slots, empty ones included.
  int GetGPSize() const { return static_cast<int>(slots_.size()); }
  // Null for an empty slot or an index out of range.
  std::shared_ptr<VYRGraphicPrimitive> GetGP(int index) const;
  // Null for an index out of range. Valid until the next AddGP.
  VYRGraphicAttributeSet* GetAttribut(int index) { return HasSlot(index) ? &slots_[index].attributes : nullptr; }
  const VYRGraphicAttributeSet* GetAttribut(int index) const {
    return HasSlot(index) ? &slots_[index].attributes : nullptr;
  }

  // Both answer E_FAIL when the representation does not hold the primitive.
  HRESULT Modify(const VYRGraphicPrimitive& primitive, std::shared_ptr<VYRGraphicPrimitive> replacement,
                 const VYRGraphicAttributeSet& attributes);
  HRESULT RemoveGP(const VYRGraphicPrimitive& primitive);

  void DrawShading(VYRRender& render) const override;
  void EditAttributes(const AttributeEdit& edit) override;

 protected:
  VYR2DBoundingBox MeasureContent() const override;

 private:
  struct Slot {
    std::shared_ptr<VYRGraphicPrimitive> primitive;
    VYRGraphicAttributeSet attributes;
  };

  bool HasSlot(int index) const { return index >= 0 && index < GetGPSize(); }

  std::vector<Slot> slots_;
};
