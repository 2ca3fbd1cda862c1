#include "orvane/fills/patterns/PatternCreation.h"

#include <algorithm>
#include <cmath>

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/features/VYRCatalog.h"
#include "host/graphics/visu/VYRDftVisuToolbox.h"

VYRISpecObject_var InstantiatePattern(const VYRIContainer_var& container, VYRLateType type) {
  VYRISpecObject_var startUp;
  if (FAILED(VYROsmSUHandler(type, kDraftCatalog).RetrieveSU(container, startUp))) return nullptr;
  VYRISpecObject_var pattern = startUp->Instanciate({}, container);
  VYRDftVisPropertiesToolbox::SetLayer(pattern);
  return pattern;
}

bool HasFiniteReals(const VYRPatternVisu& value) {
  if (const auto* hatching = VYRPatternAs<VYRHatchingPattern>(&value)) {
    return std::ranges::all_of(hatching->hatches, [](const VYRHatch& hatch) {
      return std::isfinite(hatch.offset) && std::isfinite(hatch.angle) && std::isfinite(hatch.pitch);
    });
  }
  if (const auto* dotting = VYRPatternAs<VYRDottingPattern>(&value)) return std::isfinite(dotting->pitch);
  if (const auto* motif = VYRPatternAs<VYRMotifPattern>(&value)) {
    return std::isfinite(motif->scale) && std::isfinite(motif->angle) && std::isfinite(motif->horizontalOffset) &&
           std::isfinite(motif->verticalOffset);
  }
  return true;
}
