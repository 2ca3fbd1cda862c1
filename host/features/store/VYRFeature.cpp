// A feature's life, its update state and the set of its attributes.

#include "host/features/store/VYRFeature.h"

#include <algorithm>

#include "host/features/VYRDocument.h"
#include "host/features/store/VYRContainer.h"
#include "host/features/store/VYRFeatureChanges.h"

namespace {

// Orders all changes and updates of the process.
std::uint64_t now = 0;

VYRAttrKey NameKey() {
  // Built at the first call, so it does not depend on the order in which static objects of
  // different source files are initialised.
  static const VYRAttrKey key = "_Name";
  return key;
}

bool IsStorable(const VYRAttrInfo& info) {
  if (!info.key || info.ValueKind() == TCKind::kNone || info.ValueKind() == TCKind::kList) return false;
  // A single octets value can be stored, but a list of them cannot.
  return !info.IsList() || info.itemKind != TCKind::kOctets;
}

}  // namespace

VYRHandle<VYRFeature> VYRFeature::Create(VYRContainer& container, VYRLateType type, Role role) {
  VYRHandle<VYRFeature> feature = VYRMake<VYRFeature>(&container, type, role);
  // Starts out as deleted so that the LifeChange has a birth to carry out. Drop applies the same
  // kind of change to end the life.
  feature->deleted_ = true;
  feature->Apply<LifeChange>();
  return feature;
}

VYRFeature::VYRFeature(VYRContainer* container, VYRLateType type, Role role)
    : type_(type), modifiedAt_(++now), role_(role), deleted_(container == nullptr), container_(container) {
  // Enrol reads the role and the type, which the initialisers have set by now.
  if (container_ != nullptr) container_->Enrol(*this);
}

// The father must be a VYRFeature and not null, since its container is read at once. No LifeChange
// is applied: with a container, the feature is live as soon as it is constructed.
VYRFeature::VYRFeature(const VYRISpecObject_var& father, VYRLateType type)
    : VYRFeature(VYRHandle<VYRFeature>(father)->container_, type, Role::kTransient) {
  transientFather_ = father;
}

VYRFeature::~VYRFeature() {
  if (container_ != nullptr) container_->Forget(*this);
  // Links that still point here are cleared, or they would dangle. Each keeps the time of the last
  // modification, which can no longer be asked of the feature.
  for (VYRLink* link : incomingLinks_) {
    link->feature_ = nullptr;
    link->targetDeletedAt_ = modifiedAt_;
  }
}

VYRDocument_var VYRFeature::GetDocument() const { return container_ != nullptr ? container_->GetDocument() : nullptr; }

VYRUnicodeString VYRFeature::GetName() const {
  if (IsValuated(NameKey())) return GetString(NameKey());
  const VYRUnicodeString type = type_.Text();
  // Without a stored name, type Part with id 7 answers Part.7, and with id 0 just Part.
  return id_ == 0 ? type : type + "." + VYRUnicodeString::FromNumber(id_);
}

void VYRFeature::SetName(const VYRUnicodeString& name) {
  if (name.IsEmpty()) {
    // With the attribute gone, GetName falls back on the type and the id.
    RemoveAttribute(NameKey());
    return;
  }
  // On a renaming this answers S_FALSE and only the value changes. As an internal attribute the
  // name stays out of ListAttributes, and NoteWrite does not count it as a modification.
  AddAttribute({NameKey(), TCKind::kString, TCKind::kNone, VYRAttrInOut::kInternal});
  SetString(NameKey(), name);
}

void VYRFeature::Drop() {
  if (deleted_) return;
  Detach();
  // Children finish before their father. For A with child B and grandchild C, detaching runs A, B,
  // C and the life changes run C, B, A.
  for (const VYRHandle<VYRFeature>& child : ListChildren()) child->Drop();
  Apply<LifeChange>();
}

void VYRFeature::SetDeleted(bool deleted) {
  deleted_ = deleted;
  if (Attribute* reference = Find(ReferenceKey()); reference != nullptr && reference->links) {
    for (int position = 1; position <= reference->links->Size(); ++position) reference->links->At(position).Recount();
  }
  MarkModified();
  // This stays the last step: clearing the feature's hold on itself may release the last reference
  // and destroy it. Transient features never hold themselves.
  if (role_ != Role::kTransient) heldByContainer_ = deleted ? nullptr : this;
}

void VYRFeature::LeaveClosedContainer() {
  // Cleared first, so that GetRecordingJournal answers null from here on and the destructor skips
  // Forget. The caller must hold a handle, as Dissolve does, because the attributes are still
  // touched after SetDeleted.
  container_ = nullptr;
  SetDeleted(true);
  // Moved out first: an object that dies with a link may still read this feature.
  const std::vector<Attribute> attributes = std::move(attributes_);
  attributes_.clear();
}

VYRJournal* VYRFeature::GetRecordingJournal() const {
  // Start-ups and transient features get no journal, so their changes are not recorded there.
  if (role_ != Role::kMember || container_ == nullptr) return nullptr;
  VYRJournal& journal = container_->GetJournal();
  return journal.IsRecording() ? &journal : nullptr;
}

bool VYRFeature::IsUpToDate() const {
  const auto isNewer = [this](const VYRLink& link) { return link.GetTimeOfTarget() > updatedAt_; };
  const auto hasNewerInput = [&isNewer](const Attribute& attribute) {
    return attribute.links && attribute.info.quality == VYRAttrInOut::kInput &&
           std::any_of(attribute.links->begin(), attribute.links->end(), isNewer);
  };
  // Equal times count as up to date. With modifiedAt_ 5 and updatedAt_ 8, an input whose target
  // has time 7 or 8 is fine, while 9 makes the feature out of date. Links of attributes that are
  // not inputs are ignored.
  return modifiedAt_ <= updatedAt_ && std::ranges::none_of(attributes_, hasNewerInput);
}

// Takes the clock without advancing it. After tick 8 the stamp is 8, and the next change gets 9
// and so counts as newer.
void VYRFeature::MarkUpToDate() { updatedAt_ = now; }

void VYRFeature::MarkModified() {
  modifiedAt_ = ++now;
  ++changeCount_;
}

void VYRFeature::NoteWrite(const Attribute& attribute) {
  if (attribute.info.quality != VYRAttrInOut::kInternal) MarkModified();
}

const VYRFeature::Attribute* VYRFeature::Find(VYRAttrKey key) const {
  for (const Attribute& attribute : attributes_) {
    if (attribute.info.key == key) return &attribute;
  }
  return nullptr;
}

VYRFeature::Attribute* VYRFeature::Find(VYRAttrKey key) {
  // std::as_const selects the const overload; without it the function would call itself without
  // end. The cast is valid because this object is not const here.
  return const_cast<Attribute*>(std::as_const(*this).Find(key));
}

HRESULT VYRFeature::AddAttribute(const VYRAttrInfo& info) {
  if (deleted_) return E_FAIL;
  // An existing attribute keeps its old description, even if the new one differs.
  if (HasAttribute(info.key)) return S_FALSE;
  if (!IsStorable(info)) return E_INVALIDARG;
  Apply<AttributeChange>(info);
  return S_OK;
}

HRESULT VYRFeature::RemoveAttribute(VYRAttrKey key) {
  VYR_RETURN_IF_FAILED(Unset(key));
  // The attribute is looked up after Unset, and its offset in the vector is passed on. This relies
  // on Unset failing for a key that is not there, as the result of Find is not tested.
  Apply<AttributeChange>(Find(key) - attributes_.data());
  return S_OK;
}

bool VYRFeature::HasAttribute(VYRAttrKey key) const { return Find(key) != nullptr; }

std::optional<VYRAttrInfo> VYRFeature::GetAttribute(VYRAttrKey key) const {
  const Attribute* const attribute = Find(key);
  return attribute != nullptr ? std::optional(attribute->info) : std::nullopt;
}

std::vector<VYRAttrInfo> VYRFeature::ListAllAttributes() const {
  std::vector<VYRAttrInfo> infos;
  infos.reserve(attributes_.size());
  for (const Attribute& attribute : attributes_) infos.push_back(attribute.info);
  return infos;
}

std::vector<VYRAttrInfo> VYRFeature::ListAttributes() const {
  std::vector<VYRAttrInfo> infos = ListAllAttributes();
  std::erase_if(infos, [](const VYRAttrInfo& info) { return info.quality == VYRAttrInOut::kInternal; });
  return infos;
}

HRESULT VYRFeature::Reset(VYRAttrKey key) {
  if (FindWritable(key) == nullptr) return E_FAIL;
  // No value is touched; the new time alone makes IsUpToDate answer false.
  MarkModified();
  return S_OK;
}

bool VYRFeature::GetFlag(VYRAttrKey key, VYRAttrFlag flag) const {
  const Attribute* const attribute = Find(key);
  return attribute != nullptr && (attribute->flags & static_cast<std::uint8_t>(flag)) != 0;
}

HRESULT VYRFeature::SetFlag(VYRAttrKey key, VYRAttrFlag flag, bool raised) {
  Attribute* const attribute = FindWritable(key);
  if (attribute == nullptr) return E_FAIL;
  // Returning here avoids an edit that changes nothing. It also makes the exclusive or below
  // correct, which flips the bit and would lower a flag that is already raised.
  if (GetFlag(key, flag) == raised) return S_OK;
  Edit(*attribute);
  attribute->flags ^= static_cast<std::uint8_t>(flag);
  return S_OK;
}
