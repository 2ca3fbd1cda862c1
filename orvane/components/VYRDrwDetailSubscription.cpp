/*
 * Keeps one callback from a ditto to its detail and asks for the ditto to be displayed anew when a
 * creation is notified there. The callback field is the whole state: it tells whether the ditto is
 * subscribed, guards against a second callback, and is handed back on unsubscribing. Subscribing
 * and unsubscribing both find the detail through the ditto, so the ditto must still know its
 * detail at those moments.
 */
#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "host/drawing/interfaces/elements/VYRI2DDetail.h"
#include "host/graphics/visu/VYRDfsVisuEventsToolbox.h"
#include "host/system/VYRRegistration.h"

namespace {

// Has a ditto drawn again when its detail gains an element.
class VYRDrwDetailSubscription final : public VYRIDrwSubscriber {
 public:
  HRESULT Subscribe() override { return SubscribeToDetail(); }
  HRESULT Unsubscribe() override { return UnsubscribeFromDetail(); }
  int IsSubscribed() override { return callback_ != kNoCallback ? 1 : 0; }

 private:
  VYRIModelEvents_var Detail() const {
    const VYRI2DDitto_var ditto(this);
    return ditto ? ditto->GetDetail() : nullptr;
  }

  HRESULT SubscribeToDetail() {
    // A repeated call adds no second callback and still returns S_OK.
    if (callback_ == kNoCallback) {
      // The callback holds a bare pointer to this object and does not keep it alive, so a ditto
      // unsubscribes before it is removed.
      callback_ = AddCallback(this, Detail(), VYRNotification::EventNameOf<VYRCreate>(),
                              [this](const VYREvent& event) { OnDetailCreate(event.notification); });
    }
    return callback_ != kNoCallback ? S_OK : E_FAIL;
  }

  // Without its detail the ditto stays subscribed: the callback is still there when an undo brings that back.
  HRESULT UnsubscribeFromDetail() {
    if (const VYRIModelEvents_var detail = Detail()) RemoveCallback(detail, std::exchange(callback_, kNoCallback));
    return S_OK;
  }

  void OnDetailCreate(const VYRNotification& notification) {
    if (notification.IsAKindOf<VYRCreate>()) VYRDfsVisuEventsToolbox::DispatchModify(this);
  }

  VYRCallback callback_ = kNoCallback;
};

const VYRRegistration<VYRDrwDetailSubscription, VYRIDrwSubscriber> registration{VYRClassKind::kDataExtension,
                                                                                DfDrwDetail};

}  // namespace
