/*
 * Chooses a tolerance by the session's scale factor: the caller's default at factor 1, otherwise
 * the matching drafting tolerance or the default times the factor.
 */
#include "orvane/support/VYRDftGenEScaleServices.h"

#include <optional>

#include "host/math/VYRTolerances.h"

namespace {
constexpr double kScaledToleranceDefault = 0.1;

// Several types share one counterpart. kScaledDefault, like any value outside the enumeration, has
// none.
std::optional<DrwToleranceType> DraftingCounterpart(DftGenToleranceType type) {
  using enum DftGenToleranceType;
  switch (type) {
    case kExtent: return DrwToleranceType::kExtent;
    case kLength:
    case kEpsilon:
    case kDistance: return DrwToleranceType::kLength;
    case kFit: return DrwToleranceType::kFit;
    case kCloseness: return DrwToleranceType::kCloseness;
    case kAngle:
    case kDirection: return DrwToleranceType::kAngle;
    case kSpare: return DrwToleranceType::kSpare;
    default: return std::nullopt;
  }
}
}  // namespace

double VYRDftGenEScaleServices::GetDftGenTolerance(const VYRBaseUnknown_var&, DftGenToleranceType type,
                                                   double defaultValue, const VYRBaseUnknown_var&) {
  const double factor = VYRDrawingTolerances::GetSessionScaleFactor();
  if (factor == 1.0) return defaultValue;
  const std::optional<DrwToleranceType> counterpart = DraftingCounterpart(type);
  // With a counterpart the default plays no part. Without one it grows with the factor: 0.1 at a
  // factor of 10 gives 1.
  return counterpart ? GetDrwTolerance(*counterpart) : factor * defaultValue;
}

double VYRDftGenEScaleServices::GetGenScaledTolerance(DftGenToleranceType type, const VYRBaseUnknown_var& context,
                                                      const VYRBaseUnknown_var& secondContext) {
  return GetDftGenTolerance(context, type, kScaledToleranceDefault, secondContext);
}
