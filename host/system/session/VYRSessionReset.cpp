/*
 * Collects reset actions by stage. The multimap runs them in stage order and, within one stage, in
 * order of registration.
 */
#include "host/system/session/VYRSessionReset.h"

#include <map>
#include <utility>

namespace {
std::multimap<VYRSessionReset::Stage, std::function<void()>>& Actions() {
  // Created on first use, because the registering constants of other files may be initialised
  // earlier.
  static std::multimap<VYRSessionReset::Stage, std::function<void()>> actions;
  return actions;
}
}  // namespace

VYRSessionReset::VYRSessionReset(std::function<void()> action, Stage stage) {
  Actions().emplace(stage, std::move(action));
}

void VYRResetSession() {
  for (const auto& [stage, action] : Actions()) action();
}
