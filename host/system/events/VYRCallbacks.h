// Callbacks from a publisher to its subscribers. Any component can be either, and neither keeps the other alive.
//
// Dispatch is synchronous, re-entrant and in the order of registration. A callback that is removed meanwhile does not
// fire, one that is added waits for the next dispatch, and a dead or deleted subscriber is not called. A callback may
// therefore capture the subscriber's `this`; it must not capture a handle to either end.
#pragma once

#include <functional>
#include <initializer_list>

#include "host/system/VYRHandle.h"
#include "host/system/events/VYRNotification.h"

// Names one callback. It is unique in the process and never kNoCallback.
using VYRCallback = std::uint64_t;
inline constexpr VYRCallback kNoCallback = 0;

// What a callback is told.
struct VYREvent {
  VYREventName name;
  VYRBaseUnknown_var publisher;
  const VYRNotification& notification;
  VYRCallback callback;
};

using VYRCallbackFunction = std::function<void(const VYREvent&)>;

// Answers kNoCallback when an end is null.
VYRCallback AddCallback(const VYRBaseUnknown_var& subscriber, const VYRBaseUnknown_var& publisher, VYREventName event,
                        VYRCallbackFunction function);

// Both do nothing when there is no such callback. The second tells whether there was one.
void RemoveCallback(const VYRBaseUnknown_var& publisher, VYRCallback callback);
bool RemoveCallbacksOn(const VYRBaseUnknown_var& subscriber, const VYRBaseUnknown_var& publisher, VYREventName event);

// Calls the callbacks that wait for any of the events.
void DispatchCallbacks(const VYRBaseUnknown_var& publisher, std::initializer_list<VYREventName> events,
                       const VYRNotification& notification);

// Passes an event on to the callbacks that wait for it on another object. They are told its first publisher.
void RelayCallbacks(const VYRBaseUnknown_var& relay, const VYREvent& event);
