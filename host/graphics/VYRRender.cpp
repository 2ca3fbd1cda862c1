/*
 * Turns nested representations into a flat list of shapes on paper. Draw hands the render to a
 * representation, whose drawing code calls back: IsDrawable culls and sets the current attributes,
 * BeginSubElement does so for a primitive, and the shapes are then recorded with whatever state is
 * current. That state is saved and restored around a nested Draw, and TakeItems finally sorts the
 * record by priority.
 */
#include "host/graphics/VYRRender.h"

#include <algorithm>
#include <numeric>

#include "host/graphics/VYR2DRep.h"

namespace {
bool IsVisible(const VYRGraphicAttributeSet& attributes) { return attributes.IsShown() || attributes.IsAlwaysShown(); }
}  // namespace

std::vector<DrawnItem> VYRRender::Record(const VYR2DRep& rep) {
  VYRRender render;
  render.Draw(rep);
  return render.TakeItems();
}

void VYRRender::Draw(const VYR2DRep& rep) {
  // A copy, so the nested representation starts from the matrix, attributes and owner around it,
  // while its own changes end with it and do not reach its siblings.
  State outer = state_;
  rep.DrawShading(*this);
  state_ = std::move(outer);
}

// An item is far dearer to move than its priority is to compare, so the order is found first and each item moved once.
std::vector<DrawnItem> VYRRender::TakeItems() {
  const auto priority = [](const DrawnItem& item) { return item.attributes.GetPriority(); };
  if (std::ranges::is_sorted(items_, {}, priority)) return std::exchange(items_, {});
  std::vector<std::size_t> order(items_.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  // Stable, so priorities 5, 3, 5 give the order 1, 0, 2 and the two fives stay as drawn.
  std::ranges::stable_sort(order, {}, [&](std::size_t item) { return priority(items_[item]); });
  std::vector<DrawnItem> sorted;
  sorted.reserve(items_.size());
  for (const std::size_t item : order) sorted.push_back(std::move(items_[item]));
  items_.clear();
  return sorted;
}

bool VYRRender::IsDrawable(const VYRGraphicAttributeSet& attributes, const VYR2DBoundingBox& box, const VYRRep& rep) {
  if (!IsVisible(attributes)) return false;
  // An empty box tells nothing about the extent, so it is never culled. A refusal leaves the state
  // untouched.
  if (window_ && !box.IsEmpty() && !window_->Intersects(Transformed(box, state_.matrix))) return false;

  // Must come before this representation's own bits are added below: Inherit would otherwise
  // overwrite its attributes with those from outside.
  state_.repAttributes = Inherit(attributes);
  state_.attributes = state_.repAttributes;
  state_.imposed |= rep.GetInheritanceMode();
  if (rep.GetModelIdentificator().GetImpl() != nullptr) {
    state_.owner = std::make_shared<DrawnOwner>(DrawnOwner{rep.GetModelIdentificator(), state_.owner});
  }
  return true;
}

bool VYRRender::BeginSubElement(int index, const VYRGraphicAttributeSet& attributes) {
  state_.subElement = index;
  // Inherits from the representation, not from the primitive before it.
  state_.attributes = Inherit(attributes);
  return IsVisible(attributes);
}

void VYRRender::Draw(DrawnShape shape) {
  Transform(shape, state_.matrix);
  DrawOnPaper(std::move(shape));
}

void VYRRender::DrawOnPaper(DrawnShape shape) {
  VYRGraphicAttributeSet attributes = state_.attributes;
  // Nothing further out set a priority either, so geometry is the fallback.
  if (attributes.GetPriority() == DrawPriority::kInherited) attributes.SetPriority(DrawPriority::kGeometry);
  items_.push_back({std::move(shape), attributes, state_.owner, state_.subElement});
}

VYRGraphicAttributeSet VYRRender::Inherit(VYRGraphicAttributeSet attributes) const {
  const VYRGraphicAttributeSet& outer = state_.repAttributes;
  const auto isImposed = [&](std::uint32_t bit) { return (state_.imposed & bit) != 0; };
  if (isImposed(kImposeColor) || attributes.GetColor() == kInheritedColorIndex) {
    attributes.SetColor(outer.GetColor());
    attributes.SetPackedColor(outer.GetPackedColor());
  }
  if (isImposed(kImposeLineType)) attributes.SetLineType(outer.GetLineType());
  if (isImposed(kImposeThickness)) attributes.SetThickness(outer.GetThickness());
  if (isImposed(kImposePriority) || attributes.GetPriority() == DrawPriority::kInherited) {
    attributes.SetPriority(outer.GetPriority());
  }
  // Works one way: nothing inside an unpickable representation can become pickable again.
  if (outer.GetPickMode() == PickMode::kNotPickable) attributes.SetPickMode(PickMode::kNotPickable);
  return attributes;
}
