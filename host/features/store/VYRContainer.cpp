/*
 * Keeps the features of a container in rosters and builds start-ups from the declarations in the
 * catalog. A feature enrols when it is constructed and is forgotten when it is destroyed; members
 * go to the roster of their late type, the others share one. The rosters hold plain pointers, so
 * they rely on that pairing. Start-ups are made at first request and then found in a map. Dissolve
 * cuts the ties to features and document, after which the container no longer counts as open.
 */
#include "host/features/store/VYRContainer.h"

#include <algorithm>
#include <vector>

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
  // The type held by the value picks the overload: an int goes to SetInteger, a double to
  // SetDouble. A new alternative in VYRInitialValue needs its own overload, or a conversion may
  // choose one silently.
  return std::visit(Writer{feature, key}, value);
}

// Turns a failed step into an exception that names the type and the attribute, joined by a dot.
// S_FALSE passes, so declaring an attribute that the feature already has is no error.
void CheckDeclaration(HRESULT status, const VYRFeature& feature, VYRAttrKey key) {
  if (SUCCEEDED(status)) return;
  throw VYRError("VYRError.BadTypeDeclaration", std::string(feature.IsA().Text()).append(".").append(key.Text()));
}

// MakeChild and MakeStartUp call each other, once per level of declared children. The recursion
// ends at a type without children, so no chain of declarations may lead back to its own type.
VYRHandle<VYRFeature> MakeStartUp(VYRContainer& container, VYRLateType type);

VYRHandle<VYRFeature> MakeChild(VYRContainer& container, const VYRChildDeclaration& declaration) {
  VYRHandle<VYRFeature> child = MakeStartUp(container, declaration.type);
  child->SetName(declaration.name);
  // The child already carries the initial values of its own type here, so the values in this
  // declaration are written over them.
  for (const auto& [key, value] : declaration.values) {
    CheckDeclaration(WriteInitialValue(*child, key, value), *child, key);
  }
  return child;
}

VYRHandle<VYRFeature> MakeStartUp(VYRContainer& container, VYRLateType type) {
  // The start-up role puts the feature, and likewise its declared children, in others_.
  // ListMembers and ListMembersOfType therefore do not show them.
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

bool IsCreatedBefore(const VYRFeature* one, const VYRFeature* other) { return one->GetSerial() < other->GetSerial(); }

// A roster holds its features in the order in which they were made, so the members of each late type are a run in
// that order already. Merging the runs two by two gives the order of creation at less cost than a sort, which sorted
// runs drive to its worst case.
void MergeInOrderOfCreation(std::vector<const VYRFeature*>& features, std::vector<std::size_t> runStarts) {
  const auto at = [](std::vector<const VYRFeature*>& list, std::size_t index) {
    return list.begin() + static_cast<std::ptrdiff_t>(index);
  };
  // The total size closes the last run, so run i spans runStarts[i] to runStarts[i + 1]. With no
  // runs the vector holds just this 0, and the function returns below.
  runStarts.push_back(features.size());
  for (std::size_t run = 0; run + 1 < runStarts.size(); ++run) {
    // std::merge requires sorted input, so a run that is out of order is sorted before any
    // merging.
    if (!std::is_sorted(at(features, runStarts[run]), at(features, runStarts[run + 1]), IsCreatedBefore))
      std::sort(at(features, runStarts[run]), at(features, runStarts[run + 1]), IsCreatedBefore);
  }
  if (runStarts.size() <= 2) return;
  std::vector<const VYRFeature*> merged(features.size());
  // Each pass halves the number of runs, rounding up. Serials 1 4, 2 3 and 5 have the bounds 0, 2,
  // 4, 5; the first pass gives 1 2 3 4 and 5 with the bounds 0, 4, 5, and the second gives one run
  // with the bounds 0, 5.
  while (runStarts.size() > 2) {
    std::vector<std::size_t> mergedStarts;
    for (std::size_t run = 0; run + 1 < runStarts.size(); run += 2) {
      mergedStarts.push_back(runStarts[run]);
      const std::size_t middle = runStarts[run + 1];
      // An odd last run has no partner and is merged with an empty range. It must still be written
      // to merged, because the swap makes that vector the current list.
      const std::size_t end = run + 2 < runStarts.size() ? runStarts[run + 2] : middle;
      std::merge(at(features, runStarts[run]), at(features, middle), at(features, middle), at(features, end),
                 at(merged, runStarts[run]), IsCreatedBefore);
    }
    mergedStarts.push_back(features.size());
    features.swap(merged);
    runStarts = std::move(mergedStarts);
  }
}

}  // namespace

HRESULT VYRIsContainerBeingClosed(const VYRIContainer_var& container) {
  const VYRHandle<VYRContainer> store(container);
  if (!store) return E_INVALIDARG;
  // S_OK means yes and S_FALSE means no. Both pass SUCCEEDED, so a caller has to compare with
  // S_OK.
  return store->IsOpen() ? S_FALSE : S_OK;
}

VYRListValVYRBaseUnknown_var VYRContainer::ListMembers(const IID& iid) const {
  std::vector<const VYRFeature*> features;
  std::vector<std::size_t> runStarts;
  for (const auto& [type, roster] : members_) {
    // The first feature answers for the whole roster, which shares one late type. Forget leaves an
    // emptied roster in the map, so emptiness is tested before front().
    if (roster.empty() || !roster.front()->MayAnswer(iid)) continue;
    runStarts.push_back(features.size());
    for (const VYRFeature* feature : roster) {
      if (!feature->IsNull() && feature->Answers(iid)) features.push_back(feature);
    }
  }
  MergeInOrderOfCreation(features, std::move(runStarts));
  return std::vector<VYRBaseUnknown_var>(features.begin(), features.end());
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

// Must not be called after Dissolve, as document_ is used here without a test.
VYRJournal& VYRContainer::GetJournal() const { return document_->GetJournal(); }

bool VYRContainer::SeesType(VYRLateType type) const { return visibleTypes_.contains(type); }

VYRFeature* VYRContainer::ObtainStartUp(VYRLateType type) {
  // The lookup comes before the test for an open container, so a start-up made earlier is still
  // handed out while the document closes.
  if (const auto found = startUps_.find(type); found != startUps_.end()) return found->second;
  if (!IsOpen() || !(SeesType(type) || VYRCatalog::GetCatalogOf(type))) return nullptr;
  // The start-up is complete before anything enters the map. If a declaration throws, no entry
  // remains and the next request tries again.
  return startUps_.emplace(type, MakeStartUp(*this, type).get()).first->second;
}

VYRFeature* VYRContainer::AddStartUp(VYRLateType type) {
  // Making the type visible first lets ObtainStartUp accept a type that no catalog declares. A
  // closed container still yields null unless the start-up exists.
  visibleTypes_.insert(type);
  return ObtainStartUp(type);
}

VYRContainer::Roster& VYRContainer::RosterOf(const VYRFeature& feature) {
  // Enrol and Forget must reach the same list, so role and type may not change while a feature is
  // enrolled.
  return feature.role_ == VYRFeature::Role::kMember ? members_[feature.type_] : others_;
}

void VYRContainer::Enrol(VYRFeature& feature) {
  Roster& roster = RosterOf(feature);
  // An iterator into a std::list stays valid while other elements come and go, so Forget can erase
  // this one without a search.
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
  // The handles keep the features alive until the function ends. By then each has lost its
  // container, so a destructor that runs does not call Forget on the cleared rosters.
  std::vector<VYRHandle<VYRFeature>> features;
  AppendAllFeatures(features);
  for (const VYRHandle<VYRFeature>& feature : features) feature->LeaveClosedContainer();
  members_.clear();
  others_.clear();
  startUps_.clear();
  document_ = nullptr;
}
