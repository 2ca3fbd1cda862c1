// The attributes of a feature that hold links, and the tree of fathers and children that they form.

#include <algorithm>

#include "host/features/store/VYRContainer.h"
#include "host/features/store/VYRFeature.h"
#include "host/features/store/VYRFeatureChanges.h"

namespace {

// A null target suits any attribute that holds links. An object link takes any component; the
// other link kinds need a feature behind it.
bool Accepts(const VYRAttrInfo& attribute, const VYRBaseUnknown_var& target) {
  if (!attribute.HoldsLinks()) return false;
  return !target || attribute.ValueKind() == TCKind::kObjectLink || target.Answers<VYRFeature>();
}

// For a child whose owning link was cut: it is deleted only if no new link has become its father
// in the meantime.
void DropUnlessAdoptedAgain(const VYRHandle<VYRFeature>& child) {
  if (child && child->GetFather() == nullptr) child->Drop();
}

// Leaves out links that do not resolve or whose target lacks the interface. The result can be
// shorter than GetListSize, and its positions may differ: with the second of three links
// unresolved, the third target comes back as item 2.
template <class Interface>
VYRList<VYRHandle<Interface>> ListTargets(const VYRLinkList* links) {
  if (links == nullptr) return {};
  std::vector<VYRHandle<Interface>> targets;
  targets.reserve(static_cast<std::size_t>(links->Size()));
  for (const VYRLink& link : *links) {
    if (VYRHandle<Interface> target(link.Resolve()); target) targets.push_back(std::move(target));
  }
  return targets;
}

}  // namespace

VYRFeature* VYRFeature::GetFather() const {
  if (owningFather_ != nullptr) return owningFather_;
  return transientFather_.GetImpl() == nullptr ? nullptr : transientFather_.Lock().get();
}

// Lists direct children only, in the order of the attributes and then of the links within each.
std::vector<VYRHandle<VYRFeature>> VYRFeature::ListChildren() const {
  std::vector<VYRHandle<VYRFeature>> children;
  for (const Attribute& attribute : attributes_) {
    if (!attribute.links) continue;
    for (const VYRLink& link : *attribute.links) {
      if (link.Owns() && link.Resolve() != nullptr) children.emplace_back(link.GetFeature());
    }
  }
  return children;
}

std::vector<const VYRLink*> VYRFeature::ListIncomingLinks() const {
  std::vector<const VYRLink*> links;
  std::ranges::copy_if(incomingLinks_, std::back_inserter(links), IsLive);
  return links;
}

// A tree stays within one journal and has no loop.
bool VYRFeature::MayOwn(const VYRFeature& child) const {
  // Father and child must have the same role, so a member never goes under a start-up, and
  // transient features are not owned through links.
  if (deleted_ || child.deleted_ || child.role_ != role_ || role_ == Role::kTransient) return false;
  // The walk begins at this feature itself, so it cannot own itself. With A over B over C, C may
  // not own A: the walk C, B, A meets it.
  for (const VYRFeature* ancestor = this; ancestor != nullptr; ancestor = ancestor->GetFather()) {
    if (ancestor == &child) return false;
  }
  return container_->SharesDocumentWith(*child.container_);
}

HRESULT VYRFeature::TakeOver(VYRAttrKey key, VYRFeature& child) {
  Attribute* const attribute = FindWritable(key);
  if (attribute == nullptr) return E_FAIL;
  if (!attribute->info.HoldsLinks() || !MayOwn(child)) return E_INVALIDARG;

  // Detaching comes first. If the child is already the single value of this attribute, the Unset
  // below would otherwise delete it.
  child.Detach();
  const VYRLink* next = nullptr;
  if (!attribute->info.IsList()) {
    Unset(key);
  } else if (VYRLink* const mereLink = FindLinkTo(key, &child)) {
    // A plain link to the child gives its place to the owning one. In the list X, child, Y the
    // neighbour Y is noted before the cut, and the new link goes in ahead of it; without such a
    // link the child goes to the end.
    next = attribute->links->After(*mereLink);
    CutLink(*mereLink);
  }
  AddLink(*attribute, &child, true, next);
  return S_OK;
}

// Makes the feature fatherless without deleting it, whether its father was linked or transient.
void VYRFeature::Detach() {
  transientFather_ = nullptr;
  if (owningLink_ != nullptr) owningLink_->GetSource().CutLink(*owningLink_);
}

void VYRFeature::AddLink(Attribute& attribute, const VYRBaseUnknown_var& target, bool owns, const VYRLink* next) {
  Apply<LinkChange>(attribute.info, target, owns, next);
}

// Becomes the father only where the attribute owns features and the target is fatherless and
// allowed by MayOwn. Otherwise the target gets a plain link and keeps the father it has; the
// caller is not told which it was.
void VYRFeature::AddOrAdopt(Attribute& attribute, const VYRBaseUnknown_var& target, const VYRLink* next) {
  const VYRFeature* const feature = attribute.info.ValueKind() == TCKind::kOwnedFeature ? Of(target) : nullptr;
  AddLink(attribute, target, feature != nullptr && feature->GetFather() == nullptr && MayOwn(*feature), next);
}

VYRHandle<VYRFeature> VYRFeature::CutLink(VYRLink& link) {
  // The handle is taken before the cut, so the child outlives its link until the caller decides
  // about it.
  VYRHandle<VYRFeature> child = link.Owns() ? link.GetFeature() : nullptr;
  Apply<LinkChange>(link);
  return child;
}

std::vector<VYRHandle<VYRFeature>> VYRFeature::CutAllLinks(const Attribute& attribute) {
  std::vector<VYRHandle<VYRFeature>> children;
  // Each cut shortens the list, so the first link, at position 1, is taken until none is left. The
  // children are not deleted here.
  while (attribute.links && attribute.links->Size() > 0) {
    if (VYRHandle<VYRFeature> child = CutLink(attribute.links->At(1))) children.push_back(std::move(child));
  }
  return children;
}

// A result that is not null has at least one link, and proves that the attribute and its list
// exist; GetObject relies on this. Asking for an attribute of another kind throws.
const VYRLinkList* VYRFeature::FindLinks(VYRAttrKey key) const {
  const Attribute* const attribute = Find(key);
  if (attribute == nullptr) return nullptr;
  if (!attribute->info.HoldsLinks()) throw VYRError("VYRError.WrongAttributeKind", std::string(key.Text()));
  return attribute->links && attribute->links->Size() > 0 ? attribute->links.get() : nullptr;
}

// Searches the links that arrive at the target instead of the attribute's own list, so the cost
// depends on how often the target is linked. Links that are out of their list, held by the
// journal, are passed over.
VYRLink* VYRFeature::FindLinkTo(VYRAttrKey key, const VYRBaseUnknown_var& feature) const {
  const VYRFeature* const target = Of(feature);
  if (target == nullptr) return nullptr;
  const auto found = std::ranges::find_if(target->incomingLinks_, [this, key](const VYRLink* link) {
    return link->IsActive() && &link->GetSource() == this && link->GetKey() == key;
  });
  return found == target->incomingLinks_.end() ? nullptr : *found;
}

bool VYRFeature::HoldsSpecObject(VYRAttrKey key, const VYRBaseUnknown_var& feature) const {
  const VYRLink* const link = FindLinkTo(key, feature);
  return link != nullptr && link->Resolve() != nullptr;
}

VYRBaseUnknown_var VYRFeature::GetObject(VYRAttrKey key, int position) const {
  if (FindLinks(key) == nullptr) return nullptr;
  const Attribute& attribute = *Find(key);
  // Position 0 stands for the only value of a single attribute; for a list the position is passed
  // on as given.
  return attribute.links->At(position == 0 && !attribute.info.IsList() ? 1 : position).Resolve();
}

VYRISpecObject_var VYRFeature::GetSpecObject(VYRAttrKey key, int position) const { return GetObject(key, position); }

VYRListValVYRBaseUnknown_var VYRFeature::GetObjects(VYRAttrKey key) const {
  return ListTargets<VYRBaseUnknown>(FindLinks(key));
}

VYRListValVYRISpecObject_var VYRFeature::GetSpecObjects(VYRAttrKey key) const {
  return ListTargets<VYRISpecObject>(FindLinks(key));
}

HRESULT VYRFeature::SetSpecObject(VYRAttrKey key, const VYRBaseUnknown_var& target, int position) {
  Attribute* const attribute = FindWritable(key);
  if (attribute == nullptr) return E_FAIL;
  const bool isList = attribute->info.IsList();
  const int size = GetListSize(key);
  // Position 0 and size + 1 both append to a list: with three links, 0 and 4 append, 1 to 3
  // replace. A single attribute takes 0 or 1.
  if (!Accepts(attribute->info, target) || position < 0 || position > (isList ? size + 1 : 1)) return E_INVALIDARG;
  if (!isList && !target) return Unset(key);

  if (position == 0) position = isList ? size + 1 : 1;
  if (position > size) {
    AddOrAdopt(*attribute, target, nullptr);
    return S_OK;
  }
  VYRLink& replaced = attribute->links->At(position);
  // Nothing changes for a child that is already owned here. A plain link to the same target is
  // still replaced, since the new link may become an owning one.
  if (replaced.Owns() && replaced.Resolve() == target.get()) return S_OK;
  // The neighbour has to be read while the old link is still in the list; it keeps the position
  // for the new link.
  const VYRLink* const next = attribute->links->After(replaced);
  const VYRHandle<VYRFeature> child = CutLink(replaced);
  AddOrAdopt(*attribute, target, next);
  DropUnlessAdoptedAgain(child);
  return S_OK;
}

HRESULT VYRFeature::SetSpecObjects(VYRAttrKey key, const VYRListValVYRISpecObject_var& targets) {
  Attribute* const attribute = FindWritable(key);
  if (attribute == nullptr) return E_FAIL;
  const auto isAccepted = [attribute](const VYRISpecObject_var& target) { return Accepts(attribute->info, target); };
  // All targets are checked before any link is cut, so a refused call leaves the list as it was.
  // The link kind is tested apart because an empty list of targets passes the check of each
  // target.
  if (!attribute->info.IsList() || !attribute->info.HoldsLinks() || !std::ranges::all_of(targets, isAccepted)) {
    return E_INVALIDARG;
  }
  // Old children are cut first so that they are fatherless when the new links ask for them. If the
  // list owns A and B and is set to B alone, B is adopted again and A is deleted.
  const std::vector<VYRHandle<VYRFeature>> children = CutAllLinks(*attribute);
  for (const VYRISpecObject_var& target : targets) AddOrAdopt(*attribute, target, nullptr);
  std::ranges::for_each(children, DropUnlessAdoptedAgain);
  return S_OK;
}

HRESULT VYRFeature::InsertSpecObject(VYRAttrKey key, const VYRBaseUnknown_var& target, int position) {
  Attribute* const attribute = FindWritable(key);
  if (attribute == nullptr) return E_FAIL;
  const int size = GetListSize(key);
  if (!attribute->info.IsList() || !Accepts(attribute->info, target) || position < 1 || position > size + 1) {
    return E_INVALIDARG;
  }
  // The new link goes in front of the one now at the position; size + 1 appends, which also covers
  // an attribute that has no link list yet.
  AddOrAdopt(*attribute, target, position > size ? nullptr : &attribute->links->At(position));
  return S_OK;
}

HRESULT VYRFeature::RemoveSpecObject(VYRAttrKey key, const VYRBaseUnknown_var& feature) {
  if (FindWritable(key) == nullptr) return E_FAIL;
  VYRLink* const link = FindLinkTo(key, feature);
  if (link == nullptr) return S_FALSE;
  // An owned child is deleted along with its link; a target that was merely linked stays.
  DropUnlessAdoptedAgain(CutLink(*link));
  return S_OK;
}
