/*
 * Links model objects for the passing of events, and sends out creations, deletions and
 * modifications. The other Dispatch methods build a notification and hand it to
 * DispatchNotification, which needs an element with model events.
 */
#include "host/graphics/visu/VYRDfsVisuEventsToolbox.h"

#include "host/features/VYRISpecObject.h"

HRESULT VYRDfsVisuEventsToolbox::Connect(const VYRBaseUnknown_var& father, const VYRBaseUnknown_var& child) {
  const VYRIModelEvents_var events(father);
  if (!events || !child) return E_FAIL;
  events->ConnectTo(child);
  return S_OK;
}

HRESULT VYRDfsVisuEventsToolbox::Announce(const VYRBaseUnknown_var& child, const VYRBaseUnknown_var& father) {
  // The link comes first, so a pair that cannot be connected sends no creation.
  VYR_RETURN_IF_FAILED(Connect(father, child));
  return DispatchCreate(child, father);
}

HRESULT VYRDfsVisuEventsToolbox::DispatchCreate(const VYRBaseUnknown_var& child, const VYRBaseUnknown_var& father) {
  // Only the child is checked here; DispatchNotification refuses a null father.
  return child ? DispatchNotification(father, VYRCreate(child, father)) : E_FAIL;
}

HRESULT VYRDfsVisuEventsToolbox::DispatchDelete(const VYRBaseUnknown_var& element) {
  const VYRISpecObject_var feature(element);
  // An element that is no feature is sent with a null father.
  return DispatchNotification(element, VYRDelete(element, feature ? feature->GetFather() : nullptr));
}

HRESULT VYRDfsVisuEventsToolbox::DispatchModify(const VYRBaseUnknown_var& element, const IID& iid) {
  return DispatchNotification(element, VYRModify(element, iid));
}

HRESULT VYRDfsVisuEventsToolbox::DispatchModifyVisProperties(const VYRBaseUnknown_var& element,
                                                             VisGeometryType geometry, VisPropertyType property,
                                                             const VYRVisPropertiesValues& values) {
  return DispatchNotification(element, VYRModifyVisProperties(element, geometry, property, values));
}

HRESULT VYRDfsVisuEventsToolbox::DispatchNotification(const VYRBaseUnknown_var& element,
                                                      const VYRNotification& notification) {
  const VYRIModelEvents_var events(element);
  if (!events) return E_FAIL;
  events->Dispatch(notification);
  return S_OK;
}

void VYRDoVisuConnections(const VYRBaseUnknown_var& feature) {
  const VYRISpecObject_var father(feature);
  if (!father) return;
  for (const VYRISpecObject_var& child : father->ListChildren()) {
    // The result is ignored, so a father without model events does not keep the deeper levels from
    // being connected. A null child ends its own branch at the check above.
    VYRDfsVisuEventsToolbox::Connect(father, child);
    VYRDoVisuConnections(child);
  }
}
