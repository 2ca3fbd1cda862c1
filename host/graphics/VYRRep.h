#pragma once

#include <cstdint>
#include <functional>

#include "host/graphics/VYRGraphicAttributeSet.h"
#include "host/system/VYRHandle.h"

// The bits of an inheritance mode: the attributes that a representation imposes on everything in it.
inline constexpr std::uint32_t kImposeColor = 0x4;
inline constexpr std::uint32_t kImposeLineType = 0x10;
inline constexpr std::uint32_t kImposeThickness = 0x40;
inline constexpr std::uint32_t kImposePriority = 0x1000;

// Names the model object that a representation shows, without keeping it alive.
using VYRModelIdentificator = VYRWeak<VYRBaseUnknown>;

// What 2D and 3D representations have in common. They are held by std::shared_ptr.
class VYRRep {
 public:
  using AttributeEdit = std::function<void(VYRGraphicAttributeSet&)>;

  VYRRep() = default;
  explicit VYRRep(VYRModelIdentificator model) : model_(std::move(model)) {}
  VYRRep(const VYRRep&) = default;
  VYRRep& operator=(const VYRRep&) = default;
  virtual ~VYRRep() = default;

  // Empty unless a class names itself.
  virtual std::string_view GetClassId() const { return {}; }

  const VYRGraphicAttributeSet& GetGraphicAttributeSet() const { return attributes_; }
  VYRGraphicAttributeSet& GetGraphicAttributeSet() { return attributes_; }
  void SetGraphicAttributeSet(const VYRGraphicAttributeSet& attributes) { attributes_ = attributes; }

  // Edits every attribute set that belongs to this representation's model object.
  virtual void EditAttributes(const AttributeEdit& edit) { edit(attributes_); }

  std::uint32_t GetInheritanceMode() const { return inheritanceMode_; }
  void SetInheritanceMode(std::uint32_t mode) { inheritanceMode_ = mode; }

  const VYRModelIdentificator& GetModelIdentificator() const { return model_; }
  void SetModelIdentificator(VYRModelIdentificator model) { model_ = std::move(model); }

 private:
  VYRGraphicAttributeSet attributes_;
  std::uint32_t inheritanceMode_ = 0;
  VYRModelIdentificator model_;
};
