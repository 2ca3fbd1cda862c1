// The undo journal of a document.
//
// Edits are grouped in transactions, which may nest. Replay is silent: it calls no setter, Build or remove and sends no
// event. Afterwards the features that it touched are told (VYRReplay.h).
//
// Once there is a history, edits outside any transaction are recorded too, such as a rebuild at idle time. They are
// undone with the transaction that they followed; if they followed an undo, the next undo or redo takes them back.
#pragma once

#include <memory>
#include <vector>

#include "host/features/VYRIContainer.h"

// One recorded change of one feature.
class VYRChange {
 public:
  enum class Kind { kValue, kLink, kLife };

  explicit VYRChange(VYRBaseUnknown_var feature, Kind kind = Kind::kValue)
      : feature_(std::move(feature)), kind_(kind) {}
  VYRChange(const VYRChange&) = delete;
  VYRChange& operator=(const VYRChange&) = delete;
  virtual ~VYRChange() = default;

  // Undoes the change, or redoes it when it is undone. It must not raise.
  virtual void Toggle() = 0;

  const VYRBaseUnknown_var& GetFeature() const { return feature_; }
  Kind GetKind() const { return kind_; }
  // The child that gains or loses its father by this change, if any.
  virtual VYRBaseUnknown_var GetMovedChild() const { return nullptr; }

 private:
  VYRBaseUnknown_var feature_;
  Kind kind_;
};

class VYRJournal {
 public:
  explicit VYRJournal(VYRDocument& document) : document_(document) {}
  ~VYRJournal();

  void Begin();
  // Both end the innermost transaction, and answer E_FAIL when there is none. An empty one leaves no step.
  HRESULT Commit();
  HRESULT Abort();
  bool IsInTransaction() const { return !marks_.empty(); }

  // Both answer E_FAIL when there is no such step, during a transaction and during another replay.
  HRESULT Undo();
  HRESULT Redo();
  bool CanUndo() const { return !done_.empty() && IsIdle(); }
  bool CanRedo() const { return !undone_.empty() && IsIdle(); }
  // Forgets all steps, and with them the deleted features. It does nothing during a transaction or a replay.
  void ClearHistory();

  bool IsRecording() const { return !shut_ && (IsInTransaction() || !done_.empty() || !undone_.empty()); }
  void Record(std::unique_ptr<VYRChange> change);
  // Changes whenever a transaction begins or ends, or a replay runs. Within one epoch the first old value is enough.
  std::uint32_t GetEpoch() const { return epoch_; }

  // Forgets everything and records no more: the document is closing.
  void Shut();

 private:
  using Step = std::vector<std::unique_ptr<VYRChange>>;

  bool IsIdle() const { return !IsInTransaction() && !replaying_; }
  Step TakePending(std::size_t from);
  void AmendLastStep(Step changes);

  VYRDocument& document_;
  std::vector<Step> done_;
  std::vector<Step> undone_;
  Step pending_;
  std::vector<std::size_t> marks_;  // where each open transaction starts in pending_
  std::uint32_t epoch_ = 1;
  bool replaying_ = false;
  bool shut_ = false;
};

// A transaction for one scope. Unless it is committed it is aborted, so an error leaves nothing half done.
class VYRTransaction {
 public:
  // On the document of any of its objects. Without an open document it raises VYRError.
  explicit VYRTransaction(const VYRBaseUnknown_var& object);
  VYRTransaction(const VYRTransaction&) = delete;
  VYRTransaction& operator=(const VYRTransaction&) = delete;
  ~VYRTransaction();

  void Commit();

 private:
  VYRDocument_var document_;  // null once committed
};
