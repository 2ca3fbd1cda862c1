/*
 * Passes each change in the content of an embedded object on as a modification of its site. One
 * shared controller is made on demand, and sites are subscribed to it and unsubscribed one by one.
 */
#include "orvane/pictures/VYRDrwOleSiteController.h"

#include "host/drawing/embedded/VYRIInsertedObject.h"
#include "host/graphics/visu/VYRDfsVisuEventsToolbox.h"
#include "host/system/session/VYRSessionReset.h"
#include "orvane/support/VYRAssert.h"

namespace {
// Built at the first call, so it exists for whichever code asks first.
VYRHandle<VYRDrwOleSiteController>& Instance() {
  static VYRHandle<VYRDrwOleSiteController> instance;
  return instance;
}

// The next call of GetOleSiteController after a reset makes a new controller.
const VYRSessionReset reset{[] { Instance() = nullptr; }};
}  // namespace

VYRHandle<VYRDrwOleSiteController> VYRDrwOleSiteController::GetOleSiteController() {
  if (!Instance()) Instance() = VYRMake<VYRDrwOleSiteController>();
  return Instance();
}

void VYRDrwOleSiteController::SubscribeOleSite(const VYRBaseUnknown_var& site) {
  VYR_REQUIRE_HANDLE(site);
  // The two interfaces are independent: a site with only one of them gets only that half.
  if (const VYRIInsertedObject_var object(site); object) object->BeginObservation();
  if (const VYRIContentObjectEvents_var events(site); events) {
    AddCallback(this, events, events->GetContentChangedEventName(), &OleContentChanged);
  }
}

void VYRDrwOleSiteController::UnsubscribeOleSite(const VYRBaseUnknown_var& site) {
  VYR_REQUIRE_HANDLE(site);
  // In the reverse order of SubscribeOleSite: the callback is gone before the observation ends, so
  // an event sent meanwhile finds no listener here.
  if (const VYRIContentObjectEvents_var events(site); events)
    RemoveCallbacksOn(this, events, events->GetContentChangedEventName());
  if (const VYRIInsertedObject_var object(site); object) object->EndObservation();
}

void VYRDrwOleSiteController::OleContentChanged(const VYREvent& event) {
  VYRDfsVisuEventsToolbox::DispatchModify(event.publisher);
}
