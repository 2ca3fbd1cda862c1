/*
 * Runs the cycle that annotations and leaders share: recompute, renew the subscriptions, then
 * announce if the update stamps have moved. Events from sources and from the view's make-up lead
 * back into Build, and the building flag stops such a call from nesting. Undo skips the
 * computation and only brings subscriptions and the announced counts into line with the restored
 * attributes.
 */
#include "host/annotation/core/FollowingFeature.h"

#include <algorithm>

#include "host/annotation/core/ViewContext.h"
#include "host/features/events/VYRSpecEvents.h"
#include "host/system/VYRScope.h"

HRESULT FollowingFeature::Build() {
  if (building_ || IsNull() || IsBeingDeleted()) return S_OK;
  // Callbacks during the build may release the last outside reference to this feature.
  const VYRBaseUnknown_var keepAlive(this);
  const VYRScopedValue building(building_, true);

  Recompute();
  // Recomputing can change the sources, so they are listed again afterwards.
  Subscribe();
  // On the first build nothing has been announced yet, so the counts differ from it and an
  // announcement follows.
  if (const Changes changes = CountChanges(); changes != announcedChanges_) {
    announcedChanges_ = changes;
    Announce();
  }
  return S_OK;
}

HRESULT FollowingFeature::Subscribe() {
  subscribed_ = true;
  FollowSources(ListSources());
  ObserveMakeUp(FindMakeUpOf(this));
  ties_.Subscribe();
  return S_OK;
}

// The associative features unsubscribe themselves when they are removed.
HRESULT FollowingFeature::Unsubscribe() {
  subscribed_ = false;
  FollowSources({});
  ObserveMakeUp(nullptr);
  return S_OK;
}

HRESULT FollowingFeature::OnUndoRedo() {
  // The restored state counts as announced; otherwise the next build would report it as a new
  // change.
  announcedChanges_ = CountChanges();
  // Outside a view, as a stored default is, it follows nothing.
  return FindViewOf(this) ? Subscribe() : Unsubscribe();
}

void FollowingFeature::OnSourceEvent(const VYRNotification& notification) {
  if (notification.Is<VYRModify>()) Build();
}

void FollowingFeature::Announce() {
  VYRISpecEvents_var(this)->DispatchModified();
  VYRIModelEvents_var(this)->Dispatch(VYRModify(this));
}

void FollowingFeature::FollowSources(const VYRListValVYRISpecObject_var& sources) {
  const auto isFor = [](const Subscription& subscription, const VYRISpecObject_var& source) {
    return subscription.source.GetImpl() == source.GetImpl();
  };
  // Compared in order, so an unchanged list costs nothing while a reordered one is subscribed
  // afresh.
  if (std::equal(subscriptions_.begin(), subscriptions_.end(), sources.begin(), sources.end(), isFor)) return;

  for (const Subscription& old : std::exchange(subscriptions_, {})) {
    // A source that no longer exists cannot be locked, and its callback needs no removal.
    if (const VYRBaseUnknown_var source = old.source.Lock()) RemoveCallback(source, old.callback);
  }
  const auto onEvent = [this](const VYREvent& event) { OnSourceEvent(event.notification); };
  for (const VYRISpecObject_var& source : sources) {
    subscriptions_.push_back({source, AddCallback(this, source, VYRNotificationDispatcher::GetConnexion(), onEvent)});
  }
}

void FollowingFeature::ObserveMakeUp(const VYRIDftVMUObservable_var& makeUp) {
  const VYRIDftVMUObservable_var former = makeUp_.Lock();
  if (former == makeUp) return;
  if (former) former->RemoveObserver(this);
  if (makeUp) makeUp->AddObserver(this);
  makeUp_ = makeUp;
}
