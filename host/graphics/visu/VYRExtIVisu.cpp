/*
 * Builds, caches and discards the representation of a model object. GetRep builds on demand; later
 * events reach ModifyRep through ModelDisplayRelay and take the representation out, update its bag
 * or rebuild it. A rebuild puts the new representation in the parents' bags in place of the old
 * one, while DropRep discards it together with those that hold it. Cached visualisations are also
 * indexed by document, so that DropRepsOfDocument can find them.
 */
#include "host/graphics/visu/VYRExtIVisu.h"

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

#include "host/features/VYRDocument.h"
#include "host/features/VYRIContainer.h"
#include "host/features/VYRISpecObject.h"
#include "host/graphics/visu/VYRDftVisuToolbox.h"
#include "host/graphics/visu/VYRIVisProperties.h"
#include "host/graphics/visu/VYRPathElement.h"
#include "host/graphics/visu/VisuTransactions.h"
#include "host/system/VYRRegistration.h"
#include "host/system/VYRScope.h"

namespace {
// The visualisations whose representation is cached, by the serial of their document and then of their object. Held
// weakly: an entry leaves when its representation is dropped or its object dies, so the index outlives no object and
// needs no reset between sessions.
std::unordered_map<std::uint64_t, std::unordered_map<std::uint64_t, VYRExtIVisu*>> cachedByDocument;

// Passes the model's events to the visualisation of an object that is being shown.
class ModelDisplayRelay : public VYRIModelDisplay {
 public:
  bool ModifyRep(const VYRNotification& notification) override {
    const VYRI2DGeoVisu_var visu = Shown();
    return visu && visu->ModifyRep(notification);
  }
  void OnChildEvent(const VYRNotification& notification) override {
    if (const VYRI2DGeoVisu_var visu = Shown()) visu->OnChildEvent(notification);
  }
  void DropRep() override {
    if (const VYRI2DGeoVisu_var visu = Shown()) visu->DropRep();
  }

 private:
  // Null unless a representation exists: an object not yet built needs no events, since its build
  // will read the model as it then is.
  VYRI2DGeoVisu_var Shown() const {
    const VYRI2DGeoVisu_var visu(this);
    return visu && visu->GiveRep() ? visu : nullptr;
  }
};

const VYRRegistration<ModelDisplayRelay, VYRIModelDisplay> registration{
    VYRClassKind::kCodeExtension, "VYRBaseUnknown",
    [](const VYRBaseUnknown& object) { return object.Answers<VYRI2DGeoVisu>(); }};

void SwapInParents(VYR2DRep& rep, const std::shared_ptr<VYR2DRep>& replacement) {
  // The loop below asks for parent 0 until none is left, so each replacement must take rep out of
  // its parent. Replacing rep by itself would never end.
  if (&rep == replacement.get()) return;
  while (VYR2DBagRep* parent = rep.GetRepParents(0)) parent->ReplaceChild(rep, replacement);
}

// The nearest model objects above a representation.
void CollectHolders(const VYR2DRep& rep, std::vector<VYRI2DGeoVisu_var>& holders) {
  for (std::size_t i = 0; const VYR2DBagRep* parent = rep.GetRepParents(i); ++i) {
    const VYRI2DGeoVisu_var holder(parent->GetModelIdentificator().GetImpl());
    // A bag counts as a holder only if it is the current representation of its model object;
    // otherwise the search goes on above it. A holder reached by two ways is listed twice, and its
    // second DropRep finds nothing to do.
    if (holder && holder->GiveRep().get() == parent) {
      holders.push_back(holder);
    } else {
      CollectHolders(*parent, holders);
    }
  }
}
}  // namespace

void ApplyStoredVisProperties(const VYRBaseUnknown_var& object, VYRRep& rep) {
  const VYRIVisProperties_var properties(object);
  if (!properties) return;
  VYRVisPropertiesValues values;
  // Standard values are not merged in, so what the build chose stands wherever nothing is stored.
  for (const VisGeometryType geometry : kVisGeometryTypes) values.Merge(properties->GetStoredProperties(geometry));
  ApplyVisProperties(values, rep);
}

std::shared_ptr<VYR2DRep> VYRExtIVisu::GetRep() {
  // A build that asks for its own representation gets null instead of recursing without end.
  if (building_) return nullptr;
  if (!rep_ && !IsGone()) BuildAndCache();
  return rep_;
}

void VYRExtIVisu::SetGraphicAttribut() {
  if (rep_) ApplyStoredVisProperties(this, *rep_);
}

HRESULT VYRExtIVisu::DecodeGraphic(const VYRPickPath& /*pick*/, VYRPathElement& path) {
  path.AddChildElement(this);
  return S_OK;
}

bool VYRExtIVisu::ModifyRep(const VYRNotification& notification) {
  // This copy keeps the representation alive while the bags and rep_ let go of it.
  const std::shared_ptr<VYR2DRep> rep = rep_;
  if (!rep) return false;
  if (const auto* deletion = notification.As<VYRDelete>();
      deletion != nullptr && IsEqual(deletion->GetObject().get())) {
    SwapInParents(*rep, nullptr);
    rep_.reset();
    Unindex();
  } else if (!VYRDbuVYRCreateToolbox::HandleEvent(*rep, notification)) {
    // Whatever the bag could not take in as a change of members needs a full rebuild.
    RebuildRep();
  }
  return true;
}

void VYRExtIVisu::OnChildEvent(const VYRNotification& notification) {
  const auto* creation = notification.As<VYRCreate>();
  if (creation != nullptr && IsEqual(creation->GetFather().get())) ModifyRep(notification);
}

void VYRExtIVisu::DropRep() {
  // Cleared before climbing, so a second visit stops at the null check.
  const std::shared_ptr<VYR2DRep> stale = std::exchange(rep_, nullptr);
  Unindex();
  if (!stale) return;
  // Gathered before the first drop, because dropping a holder can change the parent links being
  // followed.
  std::vector<VYRI2DGeoVisu_var> holders;
  CollectHolders(*stale, holders);
  for (const VYRI2DGeoVisu_var& holder : holders) holder->DropRep();
}

HRESULT VYRExtIVisu::ChangeComponentState(int /*from*/, int /*to*/) {
  // Unlike DropRep, this leaves the holders as they are.
  rep_.reset();
  Unindex();
  return S_OK;
}

void VYRExtIVisu::RebuildRep() {
  if (!rep_ || building_) return;
  if (VisuTransactions& transactions = VisuTransactions::Get(); transactions.depth > 0) {
    // EndTransaction calls back here once the depth is 0.
    transactions.waiting.Add(this);
    return;
  }
  // The build overwrites rep_, but the parents still hold the old one and must be searched by it.
  const std::shared_ptr<VYR2DRep> stale = rep_;
  BuildAndCache();
  SwapInParents(*stale, rep_);
}

// The index holds plain pointers, so an entry must not outlast its object.
VYRExtIVisu::~VYRExtIVisu() { Unindex(); }

void VYRExtIVisu::DropRepsOfDocument(const VYRBaseUnknown& document) {
  const auto entry = cachedByDocument.find(document.GetSerial());
  if (entry == cachedByDocument.end()) return;
  std::vector<std::pair<std::uint64_t, VYRI2DGeoVisu_var>> cached;
  cached.reserve(entry->second.size());
  for (const auto& [serial, visu] : entry->second) cached.emplace_back(serial, visu);
  // The map has no fixed order; sorting by serial makes the drops run in a steady one.
  std::ranges::sort(cached, {}, &decltype(cached)::value_type::first);
  // A drop takes the bags above out of the index too, so the list is taken first.
  for (const auto& [serial, visu] : cached) visu->DropRep();
}

void VYRExtIVisu::BuildAndCache() {
  const VYRScopedValue building(building_, true);
  rep_ = BuildRep();
  // Entered once cached: a change of what it read, while it was being built, comes before and does not drop it.
  Index();
  if (!rep_) return;
  // An identity set by BuildRep is kept. CollectHolders uses it to get from a bag to its object.
  if (rep_->GetModelIdentificator().GetImpl() == nullptr) rep_->SetModelIdentificator(this);
  SetGraphicAttribut();
}

void VYRExtIVisu::Index() {
  if (!rep_) {
    Unindex();
    return;
  }
  if (indexed_) return;
  const VYRDocument_var document = VYRGetDocumentOf(this);
  if (!document) return;
  indexed_ = true;
  // The serials are remembered so that Unindex can find the entry without asking for the document
  // again.
  indexedIn_ = document->GetSerial();
  indexedAs_ = GetSerial();
  cachedByDocument[indexedIn_].emplace(indexedAs_, this);
}

void VYRExtIVisu::Unindex() {
  // Clearing the flag here makes repeated calls harmless.
  if (!std::exchange(indexed_, false)) return;
  const auto entry = cachedByDocument.find(indexedIn_);
  if (entry == cachedByDocument.end()) return;
  entry->second.erase(indexedAs_);
  if (entry->second.empty()) cachedByDocument.erase(entry);
}

bool VYRExtIVisu::IsGone() const {
  const VYRISpecObject_var feature(this);
  return IsNull() || (feature && feature->IsBeingDeleted());
}
