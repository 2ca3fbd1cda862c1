/*
 * Collects changes in pending_, cuts them into steps at commit, and moves steps between done_ and
 * undone_ as they are undone and redone. Each entry of marks_ is the length of pending_ when a
 * transaction began, so an inner abort takes back only its own tail. Undo, Redo and Abort play
 * their records through a VYRReplay while replaying_ is set, which makes IsIdle false and bars a
 * second replay.
 */
#include "host/features/undo/VYRJournal.h"

#include <algorithm>
#include <iterator>

#include "host/features/VYRDocument.h"
#include "host/features/undo/VYRReplay.h"
#include "host/system/VYRScope.h"

VYRJournal::~VYRJournal() = default;

void VYRJournal::Record(std::unique_ptr<VYRChange> change) {
  if (IsRecording()) pending_.push_back(std::move(change));
}

VYRJournal::Step VYRJournal::TakePending(std::size_t from) {
  ++epoch_;
  if (from == 0) return std::exchange(pending_, {});
  // With five pending changes and `from` at 2, the last three are returned and the first two stay.
  const auto first = pending_.begin() + static_cast<std::ptrdiff_t>(from);
  Step changes(std::make_move_iterator(first), std::make_move_iterator(pending_.end()));
  pending_.erase(first, pending_.end());
  return changes;
}

void VYRJournal::AmendLastStep(Step changes) {
  if (!done_.empty()) std::ranges::move(changes, std::back_inserter(done_.back()));
}

void VYRJournal::Begin() {
  marks_.push_back(pending_.size());
  ++epoch_;
}

HRESULT VYRJournal::Commit() {
  if (!IsInTransaction()) return E_FAIL;
  const std::size_t mark = marks_.back();
  marks_.pop_back();
  // What a feature commits while it is told of a replay is no step of the user's.
  if (!IsIdle() || mark == pending_.size()) return S_OK;

  Step step = TakePending(mark);
  // What is still pending came before this transaction, so it joins the previous step, and must do
  // so before the new step is pushed. With no previous step it is dropped.
  AmendLastStep(TakePending(0));
  done_.push_back(std::move(step));
  // The old redo steps are destroyed on return, when undone_ is already empty.
  const std::vector<Step> forgotten = std::exchange(undone_, {});
  return S_OK;
}

HRESULT VYRJournal::Abort() {
  if (!IsInTransaction()) return E_FAIL;
  const Step step = TakePending(marks_.back());
  marks_.pop_back();

  const VYRScopedValue replaying(replaying_, true);
  VYRReplay replay(VYRUndoMode::kUndo);
  replay.PlayBackward(step);
  replay.TellFeatures(document_);
  return S_OK;
}

HRESULT VYRJournal::Undo() {
  if (!CanUndo()) return E_FAIL;
  const VYRScopedValue replaying(replaying_, true);
  // Steps that wait to be redone were recorded on a state without the loose edits, which therefore cannot be kept.
  if (undone_.empty()) AmendLastStep(TakePending(0));
  const Step looseEdits = TakePending(0);
  undone_.push_back(std::move(done_.back()));
  done_.pop_back();

  VYRReplay replay(VYRUndoMode::kUndo);
  // Loose edits are the newest changes, so they are reverted before the step beneath them.
  replay.PlayBackward(looseEdits);
  replay.PlayBackward(undone_.back());
  replay.TellFeatures(document_);
  return S_OK;
}

HRESULT VYRJournal::Redo() {
  if (!CanRedo()) return E_FAIL;
  const VYRScopedValue replaying(replaying_, true);
  // The step to redo was recorded on the state right after its undo, so later edits are reverted
  // first.
  const Step looseEdits = TakePending(0);
  done_.push_back(std::move(undone_.back()));
  undone_.pop_back();

  VYRReplay replay(VYRUndoMode::kRedo);
  replay.PlayBackward(looseEdits);
  replay.PlayForward(done_.back());
  replay.TellFeatures(document_);
  return S_OK;
}

void VYRJournal::ClearHistory() {
  if (!IsIdle()) return;
  // Moved out first: the features that die with their records find a journal that is whole.
  const Step looseEdits = TakePending(0);
  const std::vector<Step> done = std::exchange(done_, {});
  const std::vector<Step> undone = std::exchange(undone_, {});
}

void VYRJournal::Shut() {
  shut_ = true;
  // ClearHistory returns early unless the journal is idle, so open transactions and a running
  // replay are struck off first. With shut_ already set, nothing that happens during the clearing
  // is recorded.
  marks_.clear();
  replaying_ = false;
  ClearHistory();
}

VYRTransaction::VYRTransaction(const VYRBaseUnknown_var& object) : document_(VYRGetDocumentOf(object)) {
  document_->GetJournal().Begin();
}

VYRTransaction::~VYRTransaction() {
  if (document_) document_->GetJournal().Abort();
}

// Empties document_ before the journal commits, so the destructor finds nothing to abort.
void VYRTransaction::Commit() { std::exchange(document_, nullptr)->GetJournal().Commit(); }
