#include "host/graphics/VYR2DRep.h"

#include <algorithm>

#include "host/graphics/VYRRender.h"

VYR2DRep& VYR2DRep::operator=(const VYR2DRep& other) {
  if (this == &other) return *this;
  VYRRep::operator=(other);
  declaredBox_ = other.declaredBox_;
  ComputeBoundingElement();
  return *this;
}

const VYR2DBoundingBox& VYR2DRep::GetBoundingElement() const {
  if (!knownBox_) knownBox_ = declaredBox_ ? *declaredBox_ : MeasureContent();
  return *knownBox_;
}

void VYR2DRep::SetBoundingElement(const VYR2DBoundingBox& box) {
  declaredBox_ = box;
  ComputeBoundingElement();
}

void VYR2DRep::AddBoundingElement(const VYR2DBoundingBox& box) {
  VYR2DBoundingBox widened = declaredBox_.value_or(VYR2DBoundingBox());
  widened.Add(box);
  SetBoundingElement(widened);
}

void VYR2DRep::ComputeBoundingElement() {
  if (!knownBox_) return;
  knownBox_.reset();
  for (const ParentLink& parent : parents_) parent.bag->ComputeBoundingElement();
}

std::vector<VYR2DRep::ParentLink>::iterator VYR2DRep::FindLink(const VYR2DBagRep& bag) {
  return std::ranges::find(parents_, &bag, &ParentLink::bag);
}

bool VYR2DRep::LiesIn(const VYR2DRep& ancestor) const {
  return this == &ancestor ||
         std::ranges::any_of(parents_, [&](const ParentLink& parent) { return parent.bag->LiesIn(ancestor); });
}

VYR2DBagRep::~VYR2DBagRep() { RemoveAllChildren(); }

std::shared_ptr<VYR2DRep> VYR2DBagRep::GetListItemOrNull(std::size_t index) const {
  if (index >= children_.size()) return nullptr;
  return *std::next(children_.begin(), static_cast<std::ptrdiff_t>(index));
}

void VYR2DBagRep::AddChild(const std::shared_ptr<VYR2DRep>& child) { Insert(children_.end(), child); }

void VYR2DBagRep::RemoveChildren(VYR2DRep& child) { ReplaceChild(child, nullptr); }

void VYR2DBagRep::ReplaceChild(VYR2DRep& child, const std::shared_ptr<VYR2DRep>& replacement) {
  const auto link = child.FindLink(*this);
  if (link == child.parents_.end() || &child == replacement.get()) return;
  const auto place = link->place;
  child.parents_.erase(link);
  Insert(place, replacement);
  children_.erase(place);
  ComputeBoundingElement();
}

void VYR2DBagRep::RemoveAllChildren() {
  for (const auto& child : children_) child->parents_.erase(child->FindLink(*this));
  children_.clear();
  ComputeBoundingElement();
}

void VYR2DBagRep::SetMatrix(const std::optional<VYR3x3Matrix>& matrix) {
  matrix_ = matrix;
  ComputeBoundingElement();
}

void VYR2DBagRep::DrawShading(VYRRender& render) const {
  if (!render.IsDrawable(GetGraphicAttributeSet(), GetBoundingElement(), *this)) return;
  if (matrix_) render.ApplyMatrix(matrix_->ToTransformation());
  for (const auto& child : children_) render.Draw(*child);
}

void VYR2DBagRep::EditAttributes(const AttributeEdit& edit) {
  VYR2DRep::EditAttributes(edit);
  for (const auto& child : children_) {
    if (child->GetModelIdentificator().GetImpl() == nullptr) child->EditAttributes(edit);
  }
}

VYR2DBoundingBox VYR2DBagRep::MeasureContent() const {
  VYR2DBoundingBox box;
  for (const auto& child : children_) box.Add(child->GetBoundingElement());
  return matrix_ ? Transformed(box, matrix_->ToTransformation()) : box;
}

void VYR2DBagRep::Insert(VYR2DRepList::iterator before, const std::shared_ptr<VYR2DRep>& child) {
  if (!child || child->FindLink(*this) != child->parents_.end() || LiesIn(*child)) return;
  child->parents_.push_back({this, children_.insert(before, child)});
  ComputeBoundingElement();
}
