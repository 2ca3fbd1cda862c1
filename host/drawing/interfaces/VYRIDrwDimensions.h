#pragma once

#include <string>

#include "host/drawing/interfaces/VYRDraftingArguments.h"

// The first type of each family of dimensions; the families have further, unnamed types.
enum class DimensionType { kDistance = 0, kAngle = 4, kRadius = 5, kDiameter = 9, kChamfer = 14 };

// What the model of a dimension measures. These codes are not those of `DimensionType`.
enum class DimensionModelType {
  kDistance = 0,
  kLength = 1,
  kAngle = 2,
  kRadius = 3,
  kChamfer = 4,
  kDiameter = 5,
  kCumulatedDistance = 6,
  kCumulatedLength = 7,
  kTangentRadius = 8,
  kTangentDiameter = 9,
};

struct VYRIDrwDimDimension : virtual VYRBaseUnknown {
  virtual DimensionType GetDimensionType() = 0;
};
using VYRIDrwDimDimension_var = VYRHandle<VYRIDrwDimDimension>;

struct VYRIDrwDimDimensionMdl : virtual VYRBaseUnknown {
  virtual DimensionModelType GetModelType() = 0;
};
using VYRIDrwDimDimensionMdl_var = VYRHandle<VYRIDrwDimDimensionMdl>;

struct VYRIDftDimCumulate : virtual VYRBaseUnknown {
  // Succeeds for a cumulated dimension.
  virtual HRESULT QueryCumulated() = 0;
};
using VYRIDftDimCumulate_var = VYRHandle<VYRIDftDimCumulate>;

// Owns dimensions in its "DimensionList"; they count as dimensions of the dress-up that holds the system.
struct VYRIDrwDimSystem : virtual VYRBaseUnknown {
  virtual HRESULT AppendDimensions(VYRListValVYRISpecObject_var& dimensions) = 0;
};
using VYRIDrwDimSystem_var = VYRHandle<VYRIDrwDimSystem>;

// The subtype under which an element is stored as a default: empty for anything but a dimension.
std::string GetDefaultSubtype(const VYRBaseUnknown_var& element);
