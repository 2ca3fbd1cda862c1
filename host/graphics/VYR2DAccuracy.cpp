/*
 * Holds one 2D accuracy setting in memory, returned to its defaults by a session reset callback.
 */
#include "host/graphics/VYR2DAccuracy.h"

#include <cmath>

#include "host/system/session/VYRSessionReset.h"

namespace {

constinit VYR2DAccuracy setting;

const VYRSessionReset reset{[] { setting = {}; }};

bool IsUsable(double value) { return value > 0 && std::isfinite(value); }

}  // namespace

AccuracyMode VYRGet2DAccuracyMode() { return setting.mode; }

double VYRGet2DFixedAccuracy() { return setting.fixed; }

double VYRGet2DProportionnalAccuracy() { return setting.proportional; }

bool VYRSet2DAccuracy(const VYR2DAccuracy& accuracy) {
  // Both values must pass, even the one that the chosen mode does not use; NaN fails the
  // comparison.
  if (!IsUsable(accuracy.fixed) || !IsUsable(accuracy.proportional)) return false;
  setting = accuracy;
  return true;
}
