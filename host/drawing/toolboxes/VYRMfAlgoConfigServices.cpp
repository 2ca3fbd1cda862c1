/*
 * Stores the configuration as a list of integers with the level as its one entry. Creating writes
 * the empty level, reading reports whether a real one is still due, and storing replaces it.
 */
#include "host/drawing/toolboxes/VYRMfAlgoConfigServices.h"

#include "host/features/VYRISpecAttrAccess.h"

HRESULT VYRMfAlgoConfigServices::CreateConfigurationData(const VYRISpecObject_var& feature) {
  const VYRISpecAttrAccess_var attributes(feature);
  if (!attributes) return E_INVALIDARG;
  // An existing configuration is kept, whatever its level, so calling this again does no harm to a
  // stored one.
  return attributes->IsValuated(kAttribute) ? S_OK : StoreConfiguration(feature, {});
}

HRESULT VYRMfAlgoConfigServices::GetConfiguration(const VYRISpecObject_var& feature,
                                                  VYRSoftwareConfiguration& configuration, bool& mustStore) {
  const VYRISpecAttrAccess_var attributes(feature);
  if (!attributes) return E_INVALIDARG;
  if (!attributes->IsValuated(kAttribute)) return E_FAIL;

  configuration.level = attributes->GetInteger(kAttribute, 1);
  // Right after creation the level reads 0 and this is true; once 62150 is stored it is false. On
  // the error returns above, neither output is written.
  mustStore = configuration.level == VYRSoftwareConfiguration::kNoLevel;
  return S_OK;
}

HRESULT VYRMfAlgoConfigServices::StoreConfiguration(const VYRISpecObject_var& feature,
                                                    const VYRSoftwareConfiguration& configuration) {
  const VYRISpecAttrAccess_var attributes(feature);
  return attributes ? attributes->SetIntegers(kAttribute, {configuration.level}) : E_INVALIDARG;
}
