// Inside the journal: one undo, redo or abort. It plays changes, notes whom they touch, and then tells those features.
#pragma once

#include <map>

#include "host/features/undo/VYRJournal.h"
#include "host/features/undo/VYRUndoVisitor.h"

class VYRFeature;

class VYRReplay {
 public:
  using Changes = std::vector<std::unique_ptr<VYRChange>>;

  explicit VYRReplay(VYRUndoMode mode) : mode_(mode) {}
  VYRReplay(const VYRReplay&) = delete;
  VYRReplay& operator=(const VYRReplay&) = delete;

  void PlayBackward(const Changes& changes);
  void PlayForward(const Changes& changes);

  // Drops stale representations, calls the document's listener and then the undo visitors. An error that one of them
  // raises is logged and goes no further: the attributes are restored whatever the features make of it.
  void TellFeatures(VYRDocument& document);

 private:
  struct Trace {
    VYRHandle<VYRFeature> feature;
    bool wasDeleted = false;
    bool changed = false;  // by the journal itself, not only as a neighbour of a changed feature
    bool relinked = false;
  };

  Trace& TraceOf(const VYRBaseUnknown_var& feature);
  void Play(VYRChange& change);
  void AddFeaturesThatLinkToComersAndGoers();
  void DropRepresentations() const;
  std::vector<VYRReplayedFeature> ListLiveFeatures() const;
  void RunUndoVisitors() const;
  VYRSpecState StateOf(const Trace& trace) const;

  VYRUndoMode mode_;
  std::map<std::uint64_t, Trace> traces_;  // in order of creation
  // An edit tends to go through features in that order, so the next trace is usually beside the newest.
  std::map<std::uint64_t, Trace>::iterator newestTrace_ = traces_.end();
};
