#include "host/system/events/VYRCallbacks.h"

#include <algorithm>
#include <map>
#include <set>

#include "host/system/VYRRegistration.h"

namespace {

VYRCallback lastCallback = kNoCallback;

struct Subscription {
  VYRCallback id;
  VYREventName event;
  VYRWeak<VYRBaseUnknown> subscriber;
  std::uint64_t subscriberSerial;
  VYRCallbackFunction function;
  bool removed = false;
};

// Shared with the dispatches under way, so that a callback may remove itself.
using SharedSubscription = std::shared_ptr<Subscription>;

// The subscriptions to one event of one publisher.
class Channel {
 public:
  explicit Channel(VYREventName event) : event_(event) {}

  VYREventName GetEvent() const { return event_; }

  void Add(const SharedSubscription& subscription) {
    byId_.emplace_hint(byId_.end(), subscription->id, subscription);
    bySubscriber_.emplace_hint(bySubscriber_.end(), subscription->subscriberSerial, subscription->id);
  }

  void Remove(VYRCallback id) {
    const auto node = byId_.extract(id);
    if (!node) return;
    node.mapped()->removed = true;
    bySubscriber_.erase({node.mapped()->subscriberSerial, id});
  }

  bool RemoveSubscriber(std::uint64_t serial) {
    auto next = bySubscriber_.lower_bound({serial, kNoCallback});
    const bool found = next != bySubscriber_.end() && next->first == serial;
    while (next != bySubscriber_.end() && next->first == serial) Remove((next++)->second);
    return found;
  }

  void AppendTo(std::vector<SharedSubscription>& subscriptions) const {
    subscriptions.reserve(subscriptions.size() + byId_.size());
    for (const auto& [id, subscription] : byId_) subscriptions.push_back(subscription);
  }

 private:
  VYREventName event_;
  std::map<VYRCallback, SharedSubscription> byId_;
  std::set<std::pair<std::uint64_t, VYRCallback>> bySubscriber_;
};

// The publisher's side of all its callbacks.
class VYRCallbackManager : public virtual VYRBaseUnknown {
 public:
  Channel* Find(VYREventName event) {
    const auto found = std::ranges::find(channels_, event, &Channel::GetEvent);
    return found == channels_.end() ? nullptr : &*found;
  }

  Channel& Obtain(VYREventName event) {
    Channel* const channel = Find(event);
    return channel != nullptr ? *channel : channels_.emplace_back(event);
  }

  void Remove(VYRCallback id) {
    for (Channel& channel : channels_) channel.Remove(id);
  }

  std::vector<SharedSubscription> Snapshot(std::initializer_list<VYREventName> events) {
    std::vector<SharedSubscription> subscriptions;
    for (const VYREventName event : events) {
      const Channel* const channel = Find(event);
      if (channel == nullptr) continue;
      const auto merged = std::ssize(subscriptions);
      channel->AppendTo(subscriptions);
      std::ranges::inplace_merge(subscriptions, subscriptions.begin() + merged, {}, &Subscription::id);
    }
    return subscriptions;
  }

 private:
  std::vector<Channel> channels_;
};

const VYRRegistration<VYRCallbackManager> registration{VYRClassKind::kDataExtension, "VYRBaseUnknown"};

// The callbacks are those of the manager, which is the publisher's own unless the event is relayed.
void Dispatch(const VYRHandle<VYRCallbackManager>& manager, const VYRBaseUnknown_var& publisher,
              std::initializer_list<VYREventName> events, const VYRNotification& notification) {
  if (!manager) return;
  for (const SharedSubscription& subscription : manager->Snapshot(events)) {
    if (subscription->removed) continue;
    const VYRBaseUnknown_var subscriber = subscription->subscriber.Lock();
    if (!subscriber) {
      manager->Remove(subscription->id);
    } else if (!subscriber->IsNull()) {
      subscription->function({subscription->event, publisher, notification, subscription->id});
    }
  }
}

}  // namespace

VYRCallback AddCallback(const VYRBaseUnknown_var& subscriber, const VYRBaseUnknown_var& publisher, VYREventName event,
                        VYRCallbackFunction function) {
  const VYRHandle<VYRCallbackManager> manager(publisher);
  if (!subscriber || !manager) return kNoCallback;
  const VYRCallback id = ++lastCallback;
  manager->Obtain(event).Add(std::make_shared<Subscription>(
      Subscription{id, event, subscriber, subscriber->GetSerial(), std::move(function)}));
  return id;
}

void RemoveCallback(const VYRBaseUnknown_var& publisher, VYRCallback callback) {
  if (const VYRHandle<VYRCallbackManager> manager(publisher); manager) manager->Remove(callback);
}

bool RemoveCallbacksOn(const VYRBaseUnknown_var& subscriber, const VYRBaseUnknown_var& publisher, VYREventName event) {
  const VYRHandle<VYRCallbackManager> manager(publisher);
  if (!subscriber || !manager) return false;
  Channel* const channel = manager->Find(event);
  return channel != nullptr && channel->RemoveSubscriber(subscriber->GetSerial());
}

void DispatchCallbacks(const VYRBaseUnknown_var& publisher, std::initializer_list<VYREventName> events,
                       const VYRNotification& notification) {
  // The caller's handle may be one that a callback resets.
  const VYRHandle<VYRCallbackManager> manager(publisher);
  Dispatch(manager, manager, events, notification);
}

void RelayCallbacks(const VYRBaseUnknown_var& relay, const VYREvent& event) {
  Dispatch(relay, event.publisher, {event.name}, event.notification);
}
