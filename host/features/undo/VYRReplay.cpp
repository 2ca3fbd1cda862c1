/*
 * Toggles recorded changes and keeps one trace for each feature involved, keyed by serial number.
 * Once the changes are played, TellFeatures widens the traces to features that link to whatever
 * came or went, then drops representations, calls the listener and runs the undo visitors. The
 * traces must be complete before that, because the later phases read their flags.
 */
#include "host/features/undo/VYRReplay.h"

#include <set>
#include <vector>

#include "host/features/VYRDocument.h"
#include "host/features/events/VYRModelEvents.h"
#include "host/features/store/VYRFeature.h"
#include "host/system/session/VYRSysLog.h"

namespace {

// Only says that the feature was touched.
class Mention final : public VYRChange {
 public:
  using VYRChange::VYRChange;
  void Toggle() override {}
};

void DropRepresentation(const VYRFeature& feature) {
  if (const VYRIModelDisplay_var display(&feature); display) display->DropRep();
}

// A feature may draw what it links, as a text draws its parameter; and one that shows nothing of its own passes that
// on, as an operator does from its profile to the callout that draws it. Each feature is dropped once.
void DropRepresentationsOfLinkers(const VYRFeature& linked, std::set<const VYRFeature*>& dropped) {
  // A work list replaces recursion. The walk stops at a source that has a display of its own and
  // goes on through one that has none.
  std::vector<const VYRFeature*> pending{&linked};
  while (!pending.empty()) {
    const VYRFeature* const target = pending.back();
    pending.pop_back();
    for (const VYRLink* link : target->ListIncomingLinks()) {
      const VYRFeature& source = link->GetSource();
      // The set is shared by all traces of the replay, so a source reached twice is skipped; this
      // also ends the walk when links form a cycle.
      if (!dropped.insert(&source).second) continue;
      DropRepresentation(source);
      if (!VYRIModelDisplay_var(&source)) pending.push_back(&source);
    }
  }
}

}  // namespace

HRESULT VYRRegisterModification(const VYRISpecModification_var& modification) {
  VYRISpecObject_var feature;
  VYR_RETURN_IF_FAILED(modification->GetModifiedFeature(feature));
  const VYRDocument_var document = VYRGetDocumentOf(feature);
  if (!document || !document->GetJournal().IsInTransaction()) return S_FALSE;
  // A Mention has the default kind kValue, so a replay marks the feature as changed but not as
  // relinked.
  document->GetJournal().Record(std::make_unique<Mention>(feature));
  return S_OK;
}

VYRReplay::Trace& VYRReplay::TraceOf(const VYRBaseUnknown_var& feature) {
  const auto entry = traces_.try_emplace(newestTrace_, feature->GetSerial());
  Trace& trace = entry->second;
  // A trace that already has its feature keeps its first wasDeleted, however many changes follow.
  if (trace.feature) return trace;
  newestTrace_ = entry;
  trace = {feature, feature->IsNull()};
  return trace;
}

void VYRReplay::Play(VYRChange& change) {
  // The trace must be taken before Toggle, since it notes whether the feature was deleted before
  // the replay.
  Trace& trace = TraceOf(change.GetFeature());
  trace.changed = true;
  trace.relinked |= change.GetKind() != VYRChange::Kind::kValue;
  // This may add a trace, but references into a std::map survive insertion, so `trace` stays good.
  if (const VYRBaseUnknown_var child = change.GetMovedChild()) TraceOf(child).relinked = true;
  change.Toggle();
}

void VYRReplay::PlayBackward(const Changes& changes) {
  // Newest first, so that each change is toggled on the state it left behind.
  for (auto change = changes.rbegin(); change != changes.rend(); ++change) Play(**change);
}

void VYRReplay::PlayForward(const Changes& changes) {
  for (const std::unique_ptr<VYRChange>& change : changes) Play(*change);
}

void VYRReplay::TellFeatures(VYRDocument& document) {
  AddFeaturesThatLinkToComersAndGoers();
  // Each phase has its own error guard, so a failure here does not keep the listener or the
  // visitors from running.
  VYRLogErrors([this] { DropRepresentations(); });
  if (const VYRHandle<VYRIReplayListener> listener(&document); listener) {
    VYRLogErrors([&] { listener->AfterReplay(ListLiveFeatures()); });
  }
  RunUndoVisitors();
}

// A trace that is added on the way is of a feature that neither came nor went.
void VYRReplay::AddFeaturesThatLinkToComersAndGoers() {
  for (const auto& [serial, trace] : traces_) {
    // Compares the state before the replay with the present one. A feature deleted and brought
    // back within the same replay counts as neither.
    if (trace.wasDeleted == trace.feature->IsNull()) continue;
    for (const VYRLink* link : trace.feature->ListIncomingLinks()) TraceOf(&link->GetSource()).relinked = true;
  }
}

void VYRReplay::DropRepresentations() const {
  std::set<const VYRFeature*> dropped;
  for (const auto& [serial, trace] : traces_) {
    DropRepresentation(*trace.feature);
    DropRepresentationsOfLinkers(*trace.feature, dropped);
  }
}

std::vector<VYRReplayedFeature> VYRReplay::ListLiveFeatures() const {
  std::vector<VYRReplayedFeature> features;
  features.reserve(traces_.size());
  for (const auto& [serial, trace] : traces_) {
    if (!trace.feature->IsNull()) features.push_back({trace.feature, trace.relinked});
  }
  return features;
}

VYRSpecState VYRReplay::StateOf(const Trace& trace) const {
  const std::uint32_t back = mode_ == VYRUndoMode::kUndo ? VYRSpecState::kBackByUndo : VYRSpecState::kBackByRedo;
  // Only live features get here, so one that was deleted before must have come back. An abort
  // replays in undo mode and reports kBackByUndo.
  return {trace.feature, trace.wasDeleted ? back : VYRSpecState::kModified};
}

void VYRReplay::RunUndoVisitors() const {
  struct Visit {
    VYRHandle<VYRRichAppUndoExt> extension;
    VYRBaseTransactionSynthesis synthesis;
  };
  std::map<std::uint64_t, Visit> visits;
  for (const auto& [serial, trace] : traces_) {
    if (!trace.changed || trace.feature->IsNull()) continue;
    // Starts at the feature itself and climbs to the root. If both a feature and its grandfather
    // have the extension, each gets a state for that feature.
    for (const VYRFeature* owner = trace.feature.get(); owner != nullptr; owner = owner->GetFather()) {
      const VYRHandle<VYRRichAppUndoExt> extension(owner);
      if (!extension) continue;
      Visit& visit = visits[owner->GetSerial()];
      visit.extension = extension;
      visit.synthesis.push_back(StateOf(trace));
    }
  }
  // Visitors run only after all states are gathered, so each extension is visited once with its
  // full synthesis.
  for (const auto& entry : visits) {
    const Visit& visit = entry.second;
    VYRLogErrors([&] { visit.extension->CreateUndoVisitor(visit.synthesis, mode_)->VisitSynthesis(); });
  }
}
