#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "host/annotation/core/AssociativeTies.h"
#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "host/drawing/interfaces/generative/VYRViewObservers.h"
#include "host/features/VYRSpecObjectExt.h"
#include "host/system/events/VYRCallbacks.h"

// What annotations and leaders share: a feature that is rebuilt whenever its references, its other sources or the
// placement of its view change, and that announces each real change once. All that it shows is kept in attributes, so
// an undo needs no build.
class FollowingFeature : public VYRSpecObjectExt,
                         public VYRIDrwSubscriber,
                         public VYRIDrwUndoRedo,
                         public VYRIDftVMUObserver {
 public:
  // Returns at once while it is running, which ends a cycle of annotations that rest on each other.
  HRESULT Build() final;

  HRESULT Subscribe() override;
  HRESULT Unsubscribe() override;
  int IsSubscribed() override { return subscribed_ ? 1 : 0; }
  HRESULT OnUndoRedo() override;

  void OnViewMakeUpChange(const VYRIDftViewMakeUp_var&, double, double) override { Build(); }
  void OnViewMakeUpRotate(const VYRIDftViewMakeUp_var&) override { Build(); }
  void OnViewMakeUpMove(const VYRIDftViewMakeUp_var&) override {}

 protected:
  FollowingFeature(VYRAttrKey positionKey, VYRAttrKey orientationKey)
      : ties_(Attributes(), positionKey, orientationKey) {}

  AssociativeTies& Ties() { return ties_; }

  // Brings the stored results up to date, writing only those that differ.
  virtual void Recompute() = 0;
  // The features, other than the associative references, whose changes call for a build.
  virtual VYRListValVYRISpecObject_var ListSources() const = 0;
  virtual void OnSourceEvent(const VYRNotification& notification);
  // The sum of the update stamps of the children whose changes count as the feature's own.
  virtual int CountChangesOfParts() const { return 0; }
  virtual void Announce();

 private:
  struct Subscription {
    VYRWeak<VYRBaseUnknown> source;
    VYRCallback callback;
  };

  // Two counts and not their sum, since a part that is removed takes its own count away.
  using Changes = std::pair<int, int>;

  Changes CountChanges() const { return {GetUpdateStamp(), CountChangesOfParts()}; }
  void FollowSources(const VYRListValVYRISpecObject_var& sources);
  void ObserveMakeUp(const VYRIDftVMUObservable_var& makeUp);

  AssociativeTies ties_;
  std::vector<Subscription> subscriptions_;
  VYRWeak<VYRIDftVMUObservable> makeUp_;
  std::optional<Changes> announcedChanges_;
  bool subscribed_ = false;
  bool building_ = false;
};
