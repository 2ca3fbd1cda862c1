/*
 * Keeps the reference count of components. A handle stores the object beside the pointer its query
 * answered, and counts on the object even when an extension answered. The release that brings the
 * count to 0 destroys the object and its extensions.
 */
#include "host/system/VYRHandle.h"

VYRReference::VYRReference(const VYRBaseUnknown* component) {
  if (component == nullptr) return;
  answer_ = object_ = component->GetImpl();
  ++object_->references_;
}

VYRReference::VYRReference(const VYRBaseUnknown* component, const VYRInterfaceInfo& wanted) {
  if (component == nullptr) return;
  answer_ = component->GetImpl()->QueryInterface(wanted);
  // A failed query leaves the handle null and the count untouched.
  if (answer_ == nullptr) return;
  object_ = component->GetImpl();
  ++object_->references_;
}

VYRReference::VYRReference(const VYRReference& other) : object_(other.object_), answer_(other.answer_) {
  if (object_ != nullptr) ++object_->references_;
}

VYRReference::VYRReference(VYRReference&& other) noexcept
    : object_(std::exchange(other.object_, nullptr)), answer_(std::exchange(other.answer_, nullptr)) {}

VYRReference& VYRReference::operator=(const VYRReference& other) { return *this = VYRReference(other); }

// The old object is released last, when this handle is whole again: its destructor may come back here.
VYRReference& VYRReference::operator=(VYRReference&& other) noexcept {
  VYRReference held(std::move(other));
  std::swap(object_, held.object_);
  std::swap(answer_, held.answer_);
  return *this;
}

VYRReference::~VYRReference() {
  if (object_ != nullptr && --object_->references_ == 0) object_->Destroy();
}

// Does not raise the count: the handle takes over the reference that an object starts with.
void VYRReference::Adopt(VYRBaseUnknown& object, void* answer) {
  object_ = &object;
  answer_ = answer;
  // The object is fully constructed by now, so its final class selects the table. MakeUsualRoom
  // reads table_ and must come after.
  object.table_ = &object.GetTable();
  object.MakeUsualRoom();
}

VYRWeakReference::VYRWeakReference(const VYRBaseUnknown* component)
    : cell_(component != nullptr ? component->GetImpl()->GetWeakCell() : nullptr) {}
