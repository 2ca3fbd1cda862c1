/*
 * Counts changes while armed and raises at the chosen one; the count stays readable until the next
 * Arm.
 */
#include "host/system/VYRFaultPoint.h"

#include "host/system/VYRError.h"
#include "host/system/session/VYRSessionReset.h"

namespace {
int passed = 0;
std::optional<int> failing;

const VYRSessionReset reset{[] { VYRFaultPoint::Disarm(); }};
}  // namespace

bool VYRFaultPoint::armed_ = false;

void VYRFaultPoint::Arm(std::optional<int> failingChange) {
  passed = 0;
  failing = failingChange;
  armed_ = true;
}

int VYRFaultPoint::Disarm() {
  armed_ = false;
  failing.reset();
  return passed;
}

void VYRFaultPoint::Count() {
  // An empty optional equals no number, so counting alone never raises.
  if (++passed == failing) throw VYRError("VYRError.FaultPoint", "change " + std::to_string(passed));
}
