#pragma once

#include <optional>

#include "host/drawing/interfaces/generative/VYRIGenerSpec.h"
#include "host/system/session/VYRSettingRepository.h"

// The user's choice of how new views are generated.
enum class GenerationMode { kExact = 0, kTessellated = 1, kRaster = 2, kApproximate = 3 };

// The setting may hold a value that is none of the four.
inline GenerationMode ReadGenerationMode(const VYRSettingRepository& options) {
  return static_cast<GenerationMode>(options.ReadSettingOr("DrwGenerationModeVal", 0));
}

// An unknown mode changes nothing.
inline void ApplyGenerationMode(GenerationMode mode, VYRIGenerSpec& view) {
  switch (mode) {
    case GenerationMode::kExact: view.SetRepresentationMode(RepresentationMode::kExact); break;
    case GenerationMode::kTessellated:
    case GenerationMode::kRaster: view.SetRepresentationMode(RepresentationMode::kTessellated); break;
    case GenerationMode::kApproximate: view.SetRepresentationMode(RepresentationMode::kApproximate); break;
  }
}
