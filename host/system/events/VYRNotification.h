// What a publisher tells its subscribers. Notifications are plain values that live for one dispatch.
#pragma once

#include <typeinfo>

#include "host/system/VYRName.h"

// The name under which callbacks wait for something to happen.
using VYREventName = VYRName<struct VYREventNameTag>;

class VYRNotification {
 public:
  virtual ~VYRNotification() = default;

  // Whether the notification is of exactly this class.
  template <class Class>
  bool Is() const {
    return typeid(*this) == typeid(Class);
  }
  // Whether it is of this class or of one derived from it.
  template <class Class>
  bool IsAKindOf() const {
    return As<Class>() != nullptr;
  }
  template <class Class>
  const Class* As() const {
    return dynamic_cast<const Class*>(this);
  }

  // The event that stands for the notifications of exactly one class: the name of that class.
  VYREventName GetEventName() const { return EventNameOf(typeid(*this)); }
  template <class Class>
  static VYREventName EventNameOf() {
    return EventNameOf(typeid(Class));
  }

 private:
  static VYREventName EventNameOf(const std::type_info& type);
};
