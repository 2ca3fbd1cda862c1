/*
 * Multiplies the chosen tolerance by the session scale factor: at factor 10, fine gives 0.001 * 10
 * = 0.01.
 */
#include "orvane/fills/search/AreaFillTolerance.h"

#include "host/math/VYRTolerances.h"
#include "orvane/support/VYRAssert.h"

double GetAreaFillTolerance(AFTolType type) {
  const double scale = VYRDftTolerances::GetSessionScaleFactor();
  if (type == AFTolType::kFine) return kFineAreaFillTolerance * scale;
  if (type != AFTolType::kCoarse) VYRReportAssertion("Invalid argument");
  return kCoarseAreaFillTolerance * scale;
}
