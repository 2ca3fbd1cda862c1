#include "orvane/fills/patterns/PatternCreation.h"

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
