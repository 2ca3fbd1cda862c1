#pragma once

#include "host/system/VYRHandle.h"
#include "host/system/events/VYRCallbacks.h"

// What an associative feature has subscribed to. The stored reference may be cleared, or changed by an undo, while the
// subscription stands, so only this record can take it back. Both ends are held weakly.
class ReferenceSubscription {
 public:
  // How the changes of a reference arrive. Its deletion always comes as a feature event too.
  enum class Channel { kNone, kListener, kFeatureEvents, kModelEvents };

  // The reference answers VYRISpecEvents. Starting again on the same one changes nothing.
  void Start(const VYRBaseUnknown_var& subscriber, const VYRBaseUnknown_var& reference, Channel channel,
             const VYRCallbackFunction& onEvent);
  void Stop();

  // False for a listener, which needs none.
  bool HasChangeCallback() const { return changeCallback_ != kNoCallback; }

 private:
  VYRWeak<VYRBaseUnknown> subscriber_;
  VYRWeak<VYRBaseUnknown> publisher_;
  Channel channel_ = Channel::kNone;
  VYRCallback changeCallback_ = kNoCallback;
  VYRCallback deletionCallback_ = kNoCallback;
};
