/*
 * Carries a notification from an object to its own callbacks, its display and its parents. Parents
 * listen through ordinary callbacks under a separate event name, so Dispatch on a child ends in
 * Receive on each connected parent, which only hands it to that parent's display.
 */
#include "host/features/events/VYRModelEvents.h"

#include "host/system/VYRRegistration.h"

namespace {

const VYRRegistration<VYRExtIModelEvents, VYRIModelEvents, VYRNotificationDispatcher> registration{
    VYRClassKind::kCodeExtension, "VYRFeature"};

// The event under which parents listen to a child.
VYREventName ParentEvent() {
  static const VYREventName name = "ModelEvents.ToParents";
  return name;
}

}  // namespace

VYREventName VYRNotificationDispatcher::GetConnexion() {
  static const VYREventName name = "ModelEvents";
  return name;
}

void VYRExtIModelEvents::Dispatch(const VYRNotification& notification) {
  // Holds the object during the whole dispatch, since a callback may release the last other handle
  // to it.
  const VYRBaseUnknown_var self(this);
  DispatchCallbacks(self, {GetConnexion(), notification.GetEventName()}, notification);
  if (const VYRIModelDisplay_var display(self); display) display->ModifyRep(notification);
  DispatchCallbacks(self, {ParentEvent()}, notification);
}

VYRHandle<VYRNotificationDispatcher> VYRExtIModelEvents::GetDispatcher() const { return this; }

void VYRExtIModelEvents::ConnectTo(const VYRBaseUnknown_var& child) {
  if (IsEqual(child.get())) return;
  // Removing the earlier callback first keeps a repeated connection from delivering each
  // notification twice.
  RemoveCallbacksOn(this, child, ParentEvent());
  AddCallback(this, child, ParentEvent(), [this](const VYREvent& event) { Receive(event.notification); });
}

void VYRExtIModelEvents::DeconnectFrom(const VYRBaseUnknown_var& child) {
  RemoveCallbacksOn(this, child, ParentEvent());
}

void VYRExtIModelEvents::Receive(const VYRNotification& notification) {
  if (const VYRIModelDisplay_var display(this); display) display->OnChildEvent(notification);
}
