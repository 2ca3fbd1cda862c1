// Feature events: the second channel of every feature, which says that it was changed or is being deleted. The
// feature itself is the publisher to give to AddCallback.
#pragma once

#include "host/features/events/VYRModelEvents.h"

// Sent once for a finished change, never for a single write.
class VYRAttrNotification : public VYRModelEntityNotification {
 public:
  using VYRModelEntityNotification::VYRModelEntityNotification;
};

// Sent right after the feature's VYRDelete.
class VYRDeleteNotification : public VYRModelEntityNotification {
 public:
  using VYRModelEntityNotification::VYRModelEntityNotification;
};

struct VYRISpecEvents : virtual VYRBaseUnknown {
  virtual VYREventName GetDeletedEventName() const = 0;
  // The host never replaces a feature, so this event is never sent.
  virtual VYREventName GetReplacedEventName() const = 0;
  virtual VYREventName GetModifiedEventName() const = 0;

  virtual void DispatchDeleted() = 0;
  virtual void DispatchModified() = 0;

  // The event link from this feature to another. The host only records it.
  virtual void ListenTo(const VYRBaseUnknown_var& feature) = 0;
  virtual bool IsListeningTo(const VYRBaseUnknown_var& feature) const = 0;
};
using VYRISpecEvents_var = VYRHandle<VYRISpecEvents>;
