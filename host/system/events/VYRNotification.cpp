/*
 * Looks up each class's name once through VYRGetClassName and keeps it by the address of its
 * type_info.
 */
#include "host/system/events/VYRNotification.h"

#include <unordered_map>

#include "host/system/VYRClassInfo.h"

VYREventName VYRNotification::EventNameOf(const std::type_info& type) {
  static auto& names = *new std::unordered_map<const std::type_info*, VYREventName>;
  VYREventName& name = names[&type];
  if (!name) name = VYRGetClassName(type);
  return name;
}
