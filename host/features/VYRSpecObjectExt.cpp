#include "host/features/VYRSpecObjectExt.h"

#include <unordered_set>

#include "host/features/events/VYRModelEvents.h"
#include "host/features/events/VYRSpecEvents.h"
#include "host/features/store/VYRContainer.h"
#include "host/features/store/VYRFeature.h"
#include "host/system/VYRRegistration.h"
#include "host/system/VYRScope.h"

namespace {

const VYRRegistration<VYRSpecObjectExt, VYRISpecObject, LifeCycleObject> registration{VYRClassKind::kDataExtension,
                                                                                      "VYRFeature"};

using Feature = VYRHandle<VYRFeature>;

bool IsGoing(const VYRFeature& feature) { return feature.IsNull() || feature.IsBeingDeleted(); }

// The start of every deletion. The events go out while the feature's father and the links to it still answer.
void AnnounceAndDetach(VYRFeature& feature) {
  VYRIModelEvents_var(&feature)->Dispatch(VYRDelete(&feature, feature.GetFather()));
  VYRISpecEvents_var(&feature)->DispatchDeleted();
  feature.Detach();
}

void DeleteChildren(VYRFeature& feature);

void FinishDeletion(VYRFeature& feature) {
  if (feature.IsNull()) return;
  DeleteChildren(feature);
  feature.Drop();
}

void Delete(const Feature& feature) {
  if (IsGoing(*feature)) return;
  const auto mark = feature->MarkBeingDeleted();
  AnnounceAndDetach(*feature);
  LifeCycleObject_var(feature)->remove(false);
  // An override need not have called its base.
  FinishDeletion(*feature);
}

// The newest go first: they tend to depend on the older ones, and so do not rebuild for each loss.
void DeleteChildren(VYRFeature& feature) {
  const VYRISpecObject_var father(&feature);
  const std::vector<Feature> children = feature.ListChildren();
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    if ((*child)->GetFather() == &feature && !IsGoing(**child)) father->Remove(*child, VYRISpecObject::kDeleteChild);
    // A father that refuses to give up a child cannot keep it beyond its own life.
    if ((*child)->GetFather() == &feature) Delete(*child);
    // One whose own deletion is under way finishes by itself; with its father it would lose its children silently.
    if ((*child)->GetFather() == &feature) (*child)->Detach();
  }
}

VYRContainer* ChooseContainer(const VYRIContainer_var& given, const VYRFeature& feature) {
  VYRContainer* const container = given ? VYRHandle<VYRContainer>(given).get() : feature.GetContainer();
  return container != nullptr && container->IsOpen() ? container : nullptr;
}

}  // namespace

HRESULT VYRDeleteFeature(const VYRBaseUnknown_var& object) {
  const Feature feature(object);
  if (!feature) return E_INVALIDARG;
  if (IsGoing(*feature)) return S_OK;
  if (feature->IsStartUp()) return E_FAIL;
  if (const VYRISpecObject_var father(feature->GetFather()); father)
    return father->Remove(feature, VYRISpecObject::kDeleteChild);
  Delete(feature);
  return S_OK;
}

HRESULT VYRSpecIsAStartUp(const VYRBaseUnknown_var& object) {
  const Feature feature(object);
  return feature && feature->IsStartUp() ? S_OK : E_FAIL;
}

VYRSpecObjectExt::VYRSpecObjectExt() : feature_(*Feature(this)) {}

VYRISpecAttrAccess& VYRSpecObjectExt::Attributes() const { return feature_; }

VYRLateType VYRSpecObjectExt::GetType() const { return IsA(); }

VYRUnicodeString VYRSpecObjectExt::GetName() const { return feature_.GetName(); }

void VYRSpecObjectExt::SetName(const VYRUnicodeString& name) { feature_.SetName(name); }

VYRUnicodeString VYRSpecObjectExt::GetDisplayName() const { return GetName(); }

VYRIContainer_var VYRSpecObjectExt::GetFeatContainer() const { return feature_.GetContainer(); }

bool VYRSpecObjectExt::IsBeingDeleted() const { return feature_.IsBeingDeleted(); }

VYRISpecObject_var VYRSpecObjectExt::GetFather() const { return feature_.GetFather(); }

VYRListValVYRISpecObject_var VYRSpecObjectExt::ListChildren() const {
  return VYRQueryAll<VYRISpecObject>(feature_.ListChildren());
}

HRESULT VYRSpecObjectExt::ChangeFather(VYRAttrKey /*oldKey*/, const VYRISpecObject_var& newFather, VYRAttrKey newKey) {
  const Feature father(newFather);
  return father ? father->TakeOver(newKey, feature_) : E_INVALIDARG;
}

void VYRSpecObjectExt::Detach() { feature_.Detach(); }

HRESULT VYRSpecObjectExt::Remove(const VYRISpecObject_var& child, int /*mode*/) {
  const Feature feature(child);
  if (!feature) return E_INVALIDARG;
  if (IsGoing(*feature)) return S_OK;
  if (feature->IsStartUp()) return E_FAIL;
  if (feature->GetFather() != nullptr && feature->GetFather() != &feature_) return E_FAIL;
  Delete(feature);
  return S_OK;
}

void VYRSpecObjectExt::remove(bool documentIsClosing) {
  if (documentIsClosing || feature_.IsNull() || feature_.IsStartUp()) return;
  const Feature keepAlive(this);
  const bool announced = feature_.IsBeingDeleted();
  const auto mark = feature_.MarkBeingDeleted();
  if (!announced) AnnounceAndDetach(feature_);
  FinishDeletion(feature_);
}

VYRAttrKey VYRSpecObjectExt::AddAttribute(VYRAttrKey name, TCKind kind, VYRAttrInOut quality) {
  return SUCCEEDED(feature_.AddAttribute({name, kind, TCKind::kNone, quality})) ? name : VYRAttrKey();
}

VYRAttrKey VYRSpecObjectExt::AddListAttribute(VYRAttrKey name, TCKind itemKind, VYRAttrInOut quality) {
  return SUCCEEDED(feature_.AddAttribute({name, TCKind::kList, itemKind, quality})) ? name : VYRAttrKey();
}

HRESULT VYRSpecObjectExt::RemoveAttribute(VYRAttrKey name) { return feature_.RemoveAttribute(name); }

VYRListValVYRISpecObject_var VYRSpecObjectExt::ListPointing() const {
  VYRListValVYRISpecObject_var pointing;
  for (const VYRAttrLink& link : InverseAttrLink()) pointing.Append(link.feature);
  pointing.RemoveDuplicates();
  return pointing;
}

VYRList<VYRAttrLink> VYRSpecObjectExt::InverseAttrLink() const {
  VYRList<VYRAttrLink> links;
  std::unordered_map<const VYRFeature*, VYRList<VYRAttrKey>> seen;
  for (const VYRLink* link : feature_.ListIncomingLinks()) {
    if (link->IsInternal()) continue;
    VYRList<VYRAttrKey>& keys = seen[&link->GetSource()];
    if (keys.Contains(link->GetKey())) continue;
    keys.Append(link->GetKey());
    links.Append({&link->GetSource(), link->GetKey()});
  }
  return links;
}

VYRISpecObject_var VYRSpecObjectExt::GetReference() const { return feature_.GetReference(); }

VYRISpecObject_var VYRSpecObjectExt::Instanciate(const VYRUnicodeString& name, const VYRIContainer_var& container) {
  VYRContainer* const target = ChooseContainer(container, feature_);
  return target != nullptr ? feature_.Instantiate(*target, name) : nullptr;
}

VYRISpecObject_var VYRSpecObjectExt::InstanciateForCopy(const VYRIContainer_var& container) {
  VYRContainer* const target = ChooseContainer(container, feature_);
  return target != nullptr ? feature_.CopyInto(*target) : nullptr;
}

HRESULT VYRSpecObjectExt::Build() { return S_OK; }

HRESULT VYRSpecObjectExt::Update(const VYRBaseUnknown_var& context) {
  if (feature_.IsNull()) return E_FAIL;
  const VYRISpecObject_var self(this);
  if (updating_ || self->IsUpToDate(context)) return S_OK;
  const VYRScopedValue updating(updating_, true);
  const HRESULT status = self->Build();
  feature_.MarkUpToDate();
  return status;
}

bool VYRSpecObjectExt::IsUpToDate(const VYRBaseUnknown_var& /*context*/) const { return feature_.IsUpToDate(); }

void VYRSpecObjectExt::SetUpToDate(bool upToDate) { upToDate ? feature_.MarkUpToDate() : feature_.MarkModified(); }

int VYRSpecObjectExt::GetUpdateStamp() const { return feature_.GetChangeCount(); }

VYRListValVYRBaseUnknown_var VYRSpecObjectExt::GetImplementationValue() const { return {}; }
