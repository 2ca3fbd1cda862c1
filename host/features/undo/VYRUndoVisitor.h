// What features learn of an undo, a redo or an abort, once the journal has silently restored their attributes.
#pragma once

#include <vector>

#include "host/features/VYRISpecObject.h"

enum class VYRUndoMode { kUndo = 0, kRedo = 1 };

// What happened to one live feature.
class VYRSpecState {
 public:
  static constexpr std::uint32_t kBackByUndo = 0x08000000;
  static constexpr std::uint32_t kModified = 0x10000000;
  static constexpr std::uint32_t kBackByRedo = 0x20000000;

  VYRSpecState(VYRISpecObject_var feature, std::uint32_t flags) : feature_(std::move(feature)), flags_(flags) {}

  const VYRISpecObject_var& GetFeature() const { return feature_; }
  std::uint32_t GetFlags() const { return flags_; }
  bool IsBack(VYRUndoMode mode) const {
    return (flags_ & (mode == VYRUndoMode::kUndo ? kBackByUndo : kBackByRedo)) != 0;
  }
  bool IsModified() const { return (flags_ & kModified) != 0; }

 private:
  VYRISpecObject_var feature_;
  std::uint32_t flags_;
};

// The states of one feature and of its descendants.
using VYRBaseTransactionSynthesis = std::vector<VYRSpecState>;

struct VYRIUndoVisitor : virtual VYRBaseUnknown {
  virtual HRESULT VisitSynthesis() = 0;
};
using VYRIUndoVisitor_var = VYRHandle<VYRIUndoVisitor>;

// The base of undo visitors. It lives for one visit.
class VYRRichUndoVisitor : public VYRIUndoVisitor {
 public:
  VYRRichUndoVisitor(VYRBaseTransactionSynthesis synthesis, VYRBaseUnknown_var undoObject, VYRUndoMode mode)
      : synthesis_(std::move(synthesis)), undoObject_(std::move(undoObject)), mode_(mode) {}

 protected:
  const VYRBaseTransactionSynthesis& GetSynthesis() const { return synthesis_; }
  const VYRBaseUnknown_var& GetUndoObject() const { return undoObject_; }
  VYRUndoMode GetUndoMode() const { return mode_; }

 private:
  VYRBaseTransactionSynthesis synthesis_;
  VYRBaseUnknown_var undoObject_;
  VYRUndoMode mode_;
};

// The base of the extensions that want a visit after a replay that touched their feature or one of its descendants.
// Register the derived class with VYRRichAppUndoExt among its interfaces.
class VYRRichAppUndoExt : public virtual VYRBaseUnknown {
 public:
  virtual VYRIUndoVisitor_var CreateUndoVisitor(const VYRBaseTransactionSynthesis& synthesis, VYRUndoMode mode) = 0;
};

// A live feature that a replay concerns.
struct VYRReplayedFeature {
  VYRISpecObject_var feature;
  // It came back, its links changed, or a feature that it links came or went: its subscriptions may be out of date.
  bool relinked;
};

// Answered by a document whose features hold more than their attributes. It is called before the undo visitors.
struct VYRIReplayListener : virtual VYRBaseUnknown {
  virtual void AfterReplay(const std::vector<VYRReplayedFeature>& features) = 0;
};

// A change that the journal cannot see, such as one of an extension's own data.
struct VYRISpecModification : virtual VYRBaseUnknown {
  virtual HRESULT GetModifiedFeature(VYRISpecObject_var& feature) const = 0;
};
using VYRISpecModification_var = VYRHandle<VYRISpecModification>;

// Makes the modified feature count as touched when the current transaction of its document is replayed. S_FALSE when
// there is no transaction.
HRESULT VYRRegisterModification(const VYRISpecModification_var& modification);
