#pragma once

#include "host/graphics/visu/VYRVisuNotifications.h"

// Sends model events. Each operation answers E_FAIL, and does nothing, when an object is null or the one that is to
// send has no model events.
class VYRDfsVisuEventsToolbox {
 public:
  static HRESULT Connect(const VYRBaseUnknown_var& father, const VYRBaseUnknown_var& child);
  // Connects a new child to its father, and dispatches its creation.
  static HRESULT Announce(const VYRBaseUnknown_var& child, const VYRBaseUnknown_var& father);

  // Goes out on the father; the others go out on the element.
  static HRESULT DispatchCreate(const VYRBaseUnknown_var& child, const VYRBaseUnknown_var& father);
  static HRESULT DispatchDelete(const VYRBaseUnknown_var& element);
  static HRESULT DispatchModify(const VYRBaseUnknown_var& element, const IID& iid = kIid<VYRBaseUnknown>);
  static HRESULT DispatchModifyVisProperties(const VYRBaseUnknown_var& element, VisGeometryType geometry,
                                             VisPropertyType property, const VYRVisPropertiesValues& values);
  static HRESULT DispatchNotification(const VYRBaseUnknown_var& element, const VYRNotification& notification);
};

// Connects a feature to each of its children, and those to theirs.
void VYRDoVisuConnections(const VYRBaseUnknown_var& feature);
