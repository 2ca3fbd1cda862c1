#include "orvane/associativity/features/ReferenceSubscription.h"

#include "host/drawing/interfaces/elements/VYRIDrwAssociative.h"
#include "host/features/events/VYRModelEvents.h"
#include "host/features/events/VYRSpecEvents.h"

void ReferenceSubscription::Start(const VYRBaseUnknown_var& subscriber, const VYRBaseUnknown_var& reference,
                                  Channel channel, const VYRCallbackFunction& onEvent) {
  if (publisher_.Lock() == reference) return;
  Stop();
  subscriber_ = subscriber;
  publisher_ = reference;
  channel_ = channel;

  const VYRISpecEvents_var events(reference);
  switch (channel) {
    case Channel::kListener: VYRIDrwAssociativeObservable_var(reference)->AddAssociativeListener(subscriber); break;
    case Channel::kFeatureEvents:
      changeCallback_ = AddCallback(subscriber, reference, events->GetModifiedEventName(), onEvent);
      break;
    case Channel::kModelEvents:
      changeCallback_ = AddCallback(subscriber, reference, VYRNotificationDispatcher::GetConnexion(), onEvent);
      break;
    case Channel::kNone: break;
  }
  deletionCallback_ = AddCallback(subscriber, reference, events->GetDeletedEventName(), onEvent);
}

void ReferenceSubscription::Stop() {
  if (const VYRBaseUnknown_var publisher = publisher_.Lock()) {
    if (channel_ == Channel::kListener) {
      VYRIDrwAssociativeObservable_var(publisher)->RemoveAssociativeListener(subscriber_.Lock());
    }
    RemoveCallback(publisher, changeCallback_);
    RemoveCallback(publisher, deletionCallback_);
  }
  *this = {};
}
