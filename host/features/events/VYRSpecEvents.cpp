/*
 * Gives each feature its own deleted and modified events and a record of the features it listens
 * to. A dispatch uses the feature both as publisher and as the subject of the notification. The
 * record is separate from the callbacks: ListenTo subscribes to nothing.
 */
#include "host/features/events/VYRSpecEvents.h"

#include <algorithm>

#include "host/system/VYRRegistration.h"

namespace {

class VYRSpecEvents final : public VYRISpecEvents {
 public:
  VYREventName GetDeletedEventName() const override {
    static const VYREventName name = "SpecEvents.Deleted";
    return name;
  }
  VYREventName GetReplacedEventName() const override {
    static const VYREventName name = "SpecEvents.Replaced";
    return name;
  }
  VYREventName GetModifiedEventName() const override {
    static const VYREventName name = "SpecEvents.Modified";
    return name;
  }

  void DispatchDeleted() override { DispatchCallbacks(this, {GetDeletedEventName()}, VYRDeleteNotification(this)); }
  void DispatchModified() override { DispatchCallbacks(this, {GetModifiedEventName()}, VYRAttrNotification(this)); }

  void ListenTo(const VYRBaseUnknown_var& feature) override {
    if (feature && !IsListeningTo(feature)) listenedTo_.emplace_back(feature);
  }
  bool IsListeningTo(const VYRBaseUnknown_var& feature) const override {
    // Compares implementations, so handles to different interfaces of one feature count as the
    // same, and ListenTo adds it once.
    return feature && std::ranges::count(listenedTo_, feature.GetImpl(), &VYRWeakReference::GetImpl) != 0;
  }

 private:
  // Weak, so that listening does not keep the other feature alive.
  std::vector<VYRWeak<VYRBaseUnknown>> listenedTo_;
};

const VYRRegistration<VYRSpecEvents, VYRISpecEvents> registration{VYRClassKind::kDataExtension, "VYRFeature"};

}  // namespace
