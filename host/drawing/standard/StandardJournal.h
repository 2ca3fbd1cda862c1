// Inside the standard: how its edits, and those of its styles, enter the journal of its document. They are recorded
// under the standard's feature, as the changes of its attributes would be, and pass the same fault point. Each change
// exchanges one piece of state with the copy that it keeps, so that making, undoing and redoing it are one Toggle.
#pragma once

#include <memory>
#include <utility>

#include "host/features/store/VYRFeature.h"
#include "host/features/undo/VYRJournal.h"
#include "host/system/VYRFaultPoint.h"

// The journal that records the edits of a standard's feature, or null while nothing needs recording.
VYRJournal* VYRGetStandardJournal(const VYRFeature* standard);

// Every element may read the standard or its styles when it is drawn, and none links to them, so a change of them,
// made, undone or redone, drops every representation of the standard's document; each is drawn again when next asked.
void VYRDropRepresentationsOfDocument(const VYRBaseUnknown_var& standard);

template <class State>
class VYRStandardChange final : public VYRChange {
 public:
  // `holder` keeps `place` alive for as long as the change may be replayed.
  VYRStandardChange(VYRFeature& standard, VYRBaseUnknown_var holder, State& place)
      : VYRChange(&standard), holder_(std::move(holder)), place_(place), saved_(place) {}

  void Toggle() override {
    std::swap(place_, saved_);
    VYRDropRepresentationsOfDocument(GetFeature());
  }

 private:
  VYRBaseUnknown_var holder_;
  State& place_;
  State saved_;
};

// Records the state in `place` before an edit changes it. With a stamp, only the first edit of an epoch records; every
// edit drops the representations.
template <class State>
void VYRJournalStandardEdit(const VYRBaseUnknown_var& standard, const VYRBaseUnknown_var& holder, State& place,
                            std::uint32_t* journalledInEpoch = nullptr) {
  VYRFaultPoint::Pass();
  VYRDropRepresentationsOfDocument(standard);
  VYRFeature* const feature = VYRFeature::Of(standard);
  VYRJournal* const journal = VYRGetStandardJournal(feature);
  if (journal == nullptr) return;
  if (journalledInEpoch != nullptr) {
    if (*journalledInEpoch == journal->GetEpoch()) return;
    *journalledInEpoch = journal->GetEpoch();
  }
  journal->Record(std::make_unique<VYRStandardChange<State>>(*feature, holder, place));
}
