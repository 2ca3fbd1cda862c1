#pragma once

// The values that say which dimension to create.

#include <optional>
#include <span>
#include <vector>

#include "host/drawing/interfaces/elements/VYRIDrwDimensions.h"

// The direction in which a distance is measured. The codes run to 5; those without a name are true lengths.
enum class DimRepresentation { kAutomatic = 0, kHorizontal = 1, kVertical = 2, kTrueLength = 3, kLast = 5 };

struct VYRIDimRepresentation : virtual VYRBaseUnknown {
  virtual DimRepresentation GetRepresentation() = 0;
};
using VYRIDimRepresentation_var = VYRHandle<VYRIDimRepresentation>;

// A representation as a component.
class VYRDimRepresentation final : public VYRIDimRepresentation {
 public:
  explicit VYRDimRepresentation(DimRepresentation representation) : representation_(representation) {}

  DimRepresentation GetRepresentation() override { return representation_; }

 private:
  DimRepresentation representation_;
};

// A distance can be taken from one end of a curve instead of the curve itself.
enum class MeasuredPart { kWhole = 0, kStart = 1, kEnd = 2 };

inline constexpr int AnnRLTConfig = 1;

// One picked element. The point chooses the leg of an angle, or where a radius meets its circle.
struct VYRAnnSelection {
  static constexpr int kPickedInView = 2;

  VYRIView_var view;
  VYRBaseUnknown_var element;
  MeasuredPart part = MeasuredPart::kWhole;
  std::optional<VYRMathPoint2D> point = std::nullopt;
  int origin = kPickedInView;
  int configuration = AnnRLTConfig;
};

using VYRDrwDimType = DimensionType;

// The options of the public interface.
struct VYRDimDefinition {
  DimRepresentation representation = DimRepresentation::kAutomatic;
  int valueOrientationMode = 0;
  double valueOrientationAngle = 0;
};

struct VYRDimensionDefinition {
  explicit VYRDimensionDefinition(DimensionType dimensionType) : type(dimensionType) {}

  // Only stored: a value always reads along its line.
  void SetValueOrientation(int mode, double angle) {
    valueOrientationMode = mode;
    valueOrientationAngle = angle;
  }

  DimensionType type;
  std::vector<VYRAnnSelection> selections;
  // A point that the dimension line passes through.
  std::optional<VYRMathPoint2D> position;
  std::optional<VYRDimFunnel> funnel;
  DimRepresentation representation = DimRepresentation::kAutomatic;
  DimRepresentation requestedRepresentation = DimRepresentation::kAutomatic;
  bool associative = true;
  bool cumulated = false;
  int valueOrientationMode = 0;
  double valueOrientationAngle = 0;
};

class VYRDrwDimFactory {
 public:
  // Fills a definition. There is a pick for each element, or none at all; the options and the position may be null.
  // E_INVALIDARG without elements, or for another number of picks.
  static HRESULT GetVYRDimensionDefinition(const VYRIUnknownList_var& elements, std::span<const VYRMathPoint2D> picks,
                                           DimensionType type, const VYRDimDefinition* options,
                                           const VYRMathPoint2D* position, bool cumulated,
                                           VYRDimensionDefinition& definition);
};
