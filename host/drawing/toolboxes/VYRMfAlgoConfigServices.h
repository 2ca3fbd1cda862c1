#pragma once

#include "host/drawing/interfaces/VYRDraftingHandles.h"

// The level of the geometric algorithms that a feature was made with. This host has one set of algorithms, so the
// level is only carried.
struct VYRSoftwareConfiguration {
  // The level of a configuration that was made and not yet given one.
  static constexpr int kNoLevel = 0;

  int level = kNoLevel;
};

// The level of the current algorithms.
constexpr int GetRLTQKNLevel() { return 62150; }

constexpr void ForceQKNLevelInSoftwareConfiguration(VYRSoftwareConfiguration& configuration, int level) {
  configuration.level = level;
}

// Keeps a configuration in a feature's "_AlgorithmConfiguration". Without that attribute the operations fail.
class VYRMfAlgoConfigServices {
 public:
  static constexpr char kAttribute[] = "_AlgorithmConfiguration";

  // Gives the feature a configuration without level, unless it has one.
  static HRESULT CreateConfigurationData(const VYRISpecObject_var& feature);
  // `mustStore` is true while no level has been stored.
  static HRESULT GetConfiguration(const VYRISpecObject_var& feature, VYRSoftwareConfiguration& configuration,
                                  bool& mustStore);
  static HRESULT StoreConfiguration(const VYRISpecObject_var& feature, const VYRSoftwareConfiguration& configuration);
};
