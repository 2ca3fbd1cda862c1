/*
 * Keeps the drafting tolerances and their scale factor in one table for the process, checks
 * changes to it and applies the factor on reading.
 */
#include "host/math/VYRTolerances.h"

#include <array>
#include <cmath>

#include "host/system/session/VYRSessionReset.h"

namespace {

struct Tolerance {
  double value;
  bool isScaled;
};

struct Table {
  double scaleFactor = 1;
  // In the order of DrwToleranceType.
  std::array<Tolerance, 8> tolerances{{
      {1e6, true},
      {0.001, true},
      {0.001, true},
      {1e-6, false},
      {1e-6, false},
      {0.001, true},
      {1e-6, false},
      {1e6, false},
  }};
};

// Constant initialisation makes the defaults available before any dynamic initialiser runs.
constinit Table table;
const VYRSessionReset reset{VYRDrawingTolerances::Reset};

Tolerance* Find(DrwToleranceType type) {
  // A negative type becomes a huge index, so the single bound check refuses it as well.
  const auto index = static_cast<std::size_t>(type);
  return index < table.tolerances.size() ? &table.tolerances[index] : nullptr;
}

bool IsUsable(double value) { return value > 0 && std::isfinite(value); }

}  // namespace

double GetDrwTolerance(DrwToleranceType type) {
  const Tolerance* tolerance = Find(type);
  if (!tolerance) return 0;
  // Stored values stay unscaled. With a factor of 10, the default length 0.001 reads as 0.01 while
  // the angle stays 1e-6.
  return tolerance->isScaled ? tolerance->value * table.scaleFactor : tolerance->value;
}

double VYRDrawingTolerances::GetSessionScaleFactor() { return table.scaleFactor; }

bool VYRDrawingTolerances::SetSessionScaleFactor(double factor) {
  if (!IsUsable(factor)) return false;
  table.scaleFactor = factor;
  return true;
}

bool VYRDrawingTolerances::SetTolerance(DrwToleranceType type, double value) {
  Tolerance* tolerance = Find(type);
  if (!tolerance || !IsUsable(value)) return false;
  tolerance->value = value;
  return true;
}

// Restores the scale factor to 1 along with the tolerances.
void VYRDrawingTolerances::Reset() { table = {}; }
