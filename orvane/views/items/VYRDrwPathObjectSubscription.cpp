// A path object watches the features that it is made of, and passes their events on to its own subscribers.

#include <vector>

#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "host/features/events/VYRSpecEvents.h"
#include "host/projection/connectors/VYRPathObject.h"
#include "host/system/VYRIUnknownList.h"
#include "host/system/VYRRegistration.h"
#include "host/system/events/VYRCallbacks.h"

namespace {

class VYRDrwPathObjectSubscription : public VYRIDrwSubscriber {
 public:
  ~VYRDrwPathObjectSubscription() override { UnsubscribeFromPathElements(); }

  HRESULT Subscribe() override { return isSubscribed_ ? S_OK : SubscribeToPathElements(); }

  HRESULT Unsubscribe() override {
    UnsubscribeFromPathElements();
    return S_OK;
  }

  int IsSubscribed() override { return isSubscribed_; }

 private:
  struct Subscription {
    VYRBaseUnknown_var element;
    VYRCallback callback;
  };

  HRESULT SubscribeToPathElements() {
    VYRIUnknownList_var elements;
    if (FAILED(VYRIPathObject_var(this)->GetObjects(elements))) return E_FAIL;
    const auto relay = [this](const VYREvent& event) { OnPathElementEvent(event); };
    for (const VYRISpecEvents_var& element : VYRQueryAll<VYRISpecEvents>(elements->Items())) {
      for (const VYREventName& name :
           {element->GetDeletedEventName(), element->GetReplacedEventName(), element->GetModifiedEventName()}) {
        subscriptions_.push_back({element, AddCallback(this, element, name, relay)});
      }
    }
    isSubscribed_ = true;
    return S_OK;
  }

  void UnsubscribeFromPathElements() {
    for (const Subscription& subscription : subscriptions_) RemoveCallback(subscription.element, subscription.callback);
    subscriptions_.clear();
    isSubscribed_ = false;
  }

  void OnPathElementEvent(const VYREvent& event) const {
    const VYRHandle<VYRPathObject> path(this);
    path->SetTS(path->GetTS() + 1);
    RelayCallbacks(path, event);
  }

  std::vector<Subscription> subscriptions_;
  bool isSubscribed_ = false;
};

const VYRRegistration<VYRDrwPathObjectSubscription, VYRIDrwSubscriber> registration{VYRClassKind::kDataExtension,
                                                                                    "VYRPathObject"};

}  // namespace
