#include "host/features/VYRFeatureQueries.h"

#include "host/features/VYRIContainer.h"
#include "host/system/VYRError.h"

VYRIContainer_var VYRContainerOf(const VYRBaseUnknown_var& featureOrContainer) {
  const VYRISpecObject_var feature(featureOrContainer);
  return feature ? feature->GetFeatContainer() : VYRIContainer_var(featureOrContainer);
}

void VYRUpdateQuietly(const VYRISpecObject_var& feature) {
  try {
    feature->Update();
  } catch (const VYRError&) {
    // The feature stays out of date.
  }
}
