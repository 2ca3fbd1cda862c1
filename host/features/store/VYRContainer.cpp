#include "host/features/store/VYRContainer.h"

#include <algorithm>

#include "host/features/VYRCatalog.h"
#include "host/features/VYRDocument.h"
#include "host/features/store/VYRFeature.h"

namespace {

HRESULT WriteInitialValue(VYRFeature& feature, VYRAttrKey key, const VYRInitialValue& value) {
  struct Writer {
    HRESULT operator()(int number) const { return feature.SetInteger(key, number); }
    HRESULT operator()(double number) const { return feature.SetDouble(key, number); }
    HRESULT operator()(const VYRUnicodeString& text) const { return feature.SetString(key, text); }
    HRESULT operator()(const VYRRawCollint& numbers) const { return feature.SetIntegers(key, numbers); }
    HRESULT operator()(const VYRRawColldouble& numbers) const { return feature.SetDoubles(key, numbers); }

    VYRFeature& feature;
    VYRAttrKey key;
  };
  return std::visit(Writer{feature, key}, value);
}

void CheckDeclaration(HRESULT status, const VYRFeature& feature, VYRAttrKey key) {
  if (SUCCEEDED(status)) return;
  throw VYRError("VYRError.BadTypeDeclaration", std::string(feature.IsA().Text()).append(".").append(key.Text()));
}

VYRHandle<VYRFeature> MakeStartUp(VYRContainer& container, VYRLateType type);

VYRHandle<VYRFeature> MakeChild(VYRContainer& container, const VYRChildDeclaration& declaration) {
  VYRHandle<VYRFeature> child = MakeStartUp(container, declaration.type);
  child->SetName(declaration.name);
  for (const auto& [key, value] : declaration.values) {
    CheckDeclaration(WriteInitialValue(*child, key, value), *child, key);
  }
  return child;
}

VYRHandle<VYRFeature> MakeStartUp(VYRContainer& container, VYRLateType type) {
  VYRHandle<VYRFeature> startUp = VYRFeature::Create(container, type, VYRFeature::Role::kStartUp);
  for (const VYRAttrDeclaration& attribute : VYRCatalog::GetAttributes(type)) {
    const VYRAttrKey key = attribute.info.key;
    CheckDeclaration(startUp->AddAttribute(attribute.info), *startUp, key);
    if (attribute.initialValue) {
      CheckDeclaration(WriteInitialValue(*startUp, key, *attribute.initialValue), *startUp, key);
    }
    for (const VYRChildDeclaration& child : attribute.children) {
      CheckDeclaration(startUp->TakeOver(key, *MakeChild(container, child)), *startUp, key);
    }
  }
  return startUp;
}

}  // namespace

HRESULT VYRIsContainerBeingClosed(const VYRIContainer_var& container) {
  const VYRHandle<VYRContainer> store(container);
  if (!store) return E_INVALIDARG;
  return store->IsOpen() ? S_FALSE : S_OK;
}

VYRListValVYRBaseUnknown_var VYRContainer::ListMembers(const IID& iid) const {
  VYRListValVYRBaseUnknown_var members;
  for (const auto& [type, roster] : members_) {
    if (roster.empty() || !roster.front()->MayAnswer(iid)) continue;
    for (const VYRFeature* feature : roster) {
      if (!feature->IsNull() && feature->Answers(iid)) members.Append(feature);
    }
  }
  std::ranges::sort(members, {}, [](const VYRBaseUnknown_var& member) { return member->GetSerial(); });
  return members;
}

VYRListValVYRBaseUnknown_var VYRContainer::ListMembersOfType(VYRLateType type) const {
  VYRListValVYRBaseUnknown_var members;
  const auto found = members_.find(type);
  if (found == members_.end()) return members;
  for (const VYRFeature* feature : found->second) {
    if (!feature->IsNull()) members.Append(feature);
  }
  return members;
}

VYRDocument_var VYRContainer::GetDocument() const { return document_; }

HRESULT VYRContainer::LoadCatalog(std::string_view catalog) {
  const std::vector<VYRLateType> types = VYRCatalog::ListTypes(catalog);
  if (catalog.empty() || types.empty()) return E_FAIL;
  visibleTypes_.insert(types.begin(), types.end());
  return S_OK;
}

bool VYRContainer::IsOpen() const { return document_ != nullptr && !document_->IsUnderRemove(); }

VYRJournal& VYRContainer::GetJournal() const { return document_->GetJournal(); }

bool VYRContainer::SeesType(VYRLateType type) const { return visibleTypes_.contains(type); }

VYRFeature* VYRContainer::ObtainStartUp(VYRLateType type) {
  if (const auto found = startUps_.find(type); found != startUps_.end()) return found->second;
  if (!IsOpen() || !(SeesType(type) || VYRCatalog::GetCatalogOf(type))) return nullptr;
  return startUps_.emplace(type, MakeStartUp(*this, type).get()).first->second;
}

VYRFeature* VYRContainer::AddStartUp(VYRLateType type) {
  visibleTypes_.insert(type);
  return ObtainStartUp(type);
}

VYRContainer::Roster& VYRContainer::RosterOf(const VYRFeature& feature) {
  return feature.role_ == VYRFeature::Role::kMember ? members_[feature.type_] : others_;
}

void VYRContainer::Enrol(VYRFeature& feature) {
  Roster& roster = RosterOf(feature);
  feature.placeInRoster_ = roster.insert(roster.end(), &feature);
  if (feature.role_ == VYRFeature::Role::kMember) feature.id_ = document_->Enrol(feature);
}

void VYRContainer::Forget(VYRFeature& feature) {
  RosterOf(feature).erase(feature.placeInRoster_);
  if (feature.role_ == VYRFeature::Role::kMember) document_->Forget(feature.id_);
}

void VYRContainer::AppendAllFeatures(std::vector<VYRHandle<VYRFeature>>& features) const {
  features.insert(features.end(), others_.begin(), others_.end());
  for (const auto& [type, roster] : members_) features.insert(features.end(), roster.begin(), roster.end());
}

void VYRContainer::Dissolve() {
  std::vector<VYRHandle<VYRFeature>> features;
  AppendAllFeatures(features);
  for (const VYRHandle<VYRFeature>& feature : features) feature->LeaveClosedContainer();
  members_.clear();
  others_.clear();
  startUps_.clear();
  document_ = nullptr;
}
