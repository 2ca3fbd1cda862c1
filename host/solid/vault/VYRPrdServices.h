// The product cache, the work modes of a tree and its update stamps, as the vault links use them.
#pragma once

#include <cstdint>
#include <optional>

#include "host/solid/interfaces/VYRIProduct.h"

class VYRPrdSettings {
 public:
  // Off at first.
  static bool IsCacheOn();
  static void SetCacheOn(bool isOn);
};

// Brackets work during which the cache is trusted. Brackets nest; a stop without a start does nothing.
class VYRZRKCacheServices {
 public:
  static void StartIsValidCache();
  static void StopIsValidCache();
  static bool IsInBracket();
  // How many were started in this session.
  static int GetBracketCount();
};

// Both go by the product and all under it.
class VYRPrdWorkModeServices {
 public:
  // kVisuMode as soon as one product is in it, else kProdMode likewise, else kDesignMode.
  static VYRWorkMode MinimalWorkMode(const VYRIProduct_var& product);
  static void ChangeWorkMode(const VYRIProduct_var& product, VYRWorkMode mode);
};

// The options narrow what counts as a change. The host counts every change, so both answer VYRGetChangeStamp.
std::int32_t PrdGetUpdateStampForDrawing(const VYRIProduct_var& product, int kind, int graphicMode, int generation);
std::int32_t PrdGetUpdateStampForDrawingFromDatabase(const VYRIProduct_var& product, int graphicMode, int generation);

struct VYRStampRequest {
  bool isFromDatabase = false;
  int kind = 0;
  int graphicMode = 0;
  int generation = 0;

  bool operator==(const VYRStampRequest&) const = default;
};

// The arguments of the last call of either function in this session.
std::optional<VYRStampRequest> VYRGetLastStampRequest();
