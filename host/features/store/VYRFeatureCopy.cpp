// Instances and deep copies of a feature.

#include "host/features/store/VYRContainer.h"
#include "host/features/store/VYRFeature.h"
#include "host/features/store/VYRFeatureChanges.h"

VYRAttrKey VYRFeature::ReferenceKey() {
  static const VYRAttrKey key = "_Reference";
  return key;
}

// An explicit reference link goes before the start-up. If the attribute is there but its link does
// not resolve, the answer is null and not the start-up; start-ups and transient features without
// the attribute have no reference either.
VYRFeature* VYRFeature::GetReference() const {
  if (HasAttribute(ReferenceKey())) return Of(GetObject(ReferenceKey()));
  return role_ == Role::kMember && container_ != nullptr ? container_->ObtainStartUp(type_) : nullptr;
}

// Finds instances through their reference links, so an instance made directly from a start-up is
// missing: Instantiate gives it no link.
std::vector<VYRHandle<VYRFeature>> VYRFeature::ListInstances() const {
  std::vector<VYRHandle<VYRFeature>> instances;
  for (const VYRLink* link : ListIncomingLinks()) {
    if (link->GetKey() == ReferenceKey()) instances.emplace_back(&link->GetSource());
  }
  return instances;
}

VYRHandle<VYRFeature> VYRFeature::Instantiate(VYRContainer& container, const VYRUnicodeString& name) const {
  if (deleted_) return nullptr;
  // The content comes from the start-up even when this feature is an ordinary one, so the instance
  // does not take over this feature's own values; it only refers to it.
  const VYRFeature* const startUp = IsStartUp() ? this : container_->ObtainStartUp(type_);
  VYRHandle<VYRFeature> instance = startUp != nullptr ? startUp->CopyInto(container) : nullptr;
  if (!instance) return nullptr;

  instance->SetName(name);
  if (!IsStartUp()) instance->SetReference(*this);
  return instance;
}

void VYRFeature::SetReference(const VYRFeature& reference) {
  AddAttribute({ReferenceKey(), TCKind::kFeatureLink, TCKind::kNone, VYRAttrInOut::kInternal});
  SetSpecObject(ReferenceKey(), &reference);
}

// Takes the whole attribute away instead of unsetting it, because GetReference turns to the
// start-up only when the attribute is absent.
HRESULT VYRFeature::ForgetReference() { return HasAttribute(ReferenceKey()) ? RemoveAttribute(ReferenceKey()) : S_OK; }

VYRHandle<VYRFeature> VYRFeature::CopyInto(VYRContainer& container) const {
  const VYRCopyPairs pairs = CopyTreeInto(container);
  return pairs.empty() ? nullptr : pairs.front().second;
}

VYRCopyPairs VYRFeature::CopyTreeInto(VYRContainer& container) const {
  if (deleted_ || role_ == Role::kTransient || !container.IsOpen()) return {};

  VYRCopyPairs pairs;
  std::unordered_map<const VYRFeature*, VYRFeature*> copies;
  // A stack of originals still to be copied. Children are pushed in reverse, so they come off in
  // their own order: A with children B and C, and D under B, gives A, B, D, C.
  std::vector<VYRHandle<VYRFeature>> pending{this};
  while (!pending.empty()) {
    const VYRHandle<VYRFeature> original = std::move(pending.back());
    pending.pop_back();
    pairs.emplace_back(original, Create(container, original->type_, Role::kMember));
    copies.emplace(original.get(), pairs.back().second.get());
    const std::vector<VYRHandle<VYRFeature>> children = original->ListChildren();
    pending.insert(pending.end(), children.rbegin(), children.rend());
  }
  // Attributes wait for a second pass because a link may point to a feature that is copied later;
  // the map has to be complete first.
  for (const auto& [original, copy] : pairs) copy->CopyAttributesFrom(*original, copies);
  return pairs;
}

// Nothing is journalled: undoing the creation takes the whole tree away as it is.
void VYRFeature::CopyAttributesFrom(const VYRFeature& original,
                                    const std::unordered_map<const VYRFeature*, VYRFeature*>& copies) {
  attributes_.reserve(original.attributes_.size());
  for (const Attribute& attribute : original.attributes_) {
    // The attribute must be in place before its links are made, as LinkChange looks it up by key.
    attributes_.push_back({attribute.info, attribute.value, nullptr, 0, attribute.flags});
    if (!attribute.links) continue;
    for (const VYRLink& link : *attribute.links) {
      const auto copy = copies.find(link.GetFeature());
      const bool inside = copy != copies.end();
      // A link inside the tree goes to the copy and keeps its ownership. A link that leaves the
      // tree keeps its target but never owns it, so a copy takes no child from another father.
      LinkChange(*this, attribute.info, inside ? copy->second : link.Resolve(), inside && link.Owns(), nullptr)
          .Toggle();
    }
  }
}
