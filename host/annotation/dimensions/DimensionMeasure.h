#pragma once

// Measures 2D shapes. All lengths are in the units of the view.

#include <optional>
#include <span>

#include "host/annotation/interfaces/VYRDimensionDefinition.h"
#include "host/projection/view/VYRBrokenLayout.h"
#include "host/sketch/geometry/VYRCurve2D.h"

struct MeasuredShape {
  // Null for what is neither a point nor a curve, nor a connector to one.
  static std::optional<MeasuredShape> Of(const VYRBaseUnknown_var& element, MeasuredPart part);

  bool IsA(VYRCurveKind2D kind) const { return curve && curve->Kind() == kind; }

  // The point that stands for the shape: the centre of a circle or an ellipse, the middle of another curve.
  VYRMathPoint2D point;
  std::optional<VYRCurve2D> curve = std::nullopt;
  // As the leg of an angle, the line runs from the vertex against its own direction.
  bool reversed = false;
  // It was projected from 3D, and so lies where the unbroken layout of a broken view has it. Any other shape lies
  // where the view draws it.
  bool isUnbroken = false;
};

// A broken view draws a shape moved as a whole with its point. The two ends of a length may lie on either side of a
// band, and so move on their own both ways: where the view draws them, and into the unbroken layout, where distances
// are true.
std::vector<MeasuredShape> IntoBrokenLayout(DimensionType type, std::span<const MeasuredShape> shapes,
                                            const VYRBrokenLayout& layout);
std::vector<MeasuredShape> IntoUnbrokenLayout(DimensionType type, std::span<const MeasuredShape> shapes,
                                              const VYRBrokenLayout& layout);

// What a dimension measures: its shapes as its view draws them and, in a broken view, as they lie in its unbroken
// layout.
struct MeasuredShapes {
  static MeasuredShapes Arrange(DimensionType type, std::span<const MeasuredShape> shapes,
                                const std::optional<VYRBrokenLayout>& layout);

  std::vector<MeasuredShape> drawn;
  std::optional<std::vector<MeasuredShape>> unbroken = std::nullopt;
};

struct DimensionPlacement {
  DimRepresentation representation = DimRepresentation::kAutomatic;
  // See VYRIDrwDimDimension::GetOffset.
  double offset = 0;
  // In degrees: where the line of a radius or a diameter points, and the slant of the extension lines of a distance.
  double direction = 0;
  double slant = 0;
};

struct DimensionMeasure {
  VYRDimPoints feet;
  VYRDimPoints line;
  double value = 0;
};

bool IsRadial(DimensionType type);
// The other types are only stored.
bool IsMeasurable(DimensionType type);

// Nothing when the shapes do not suit the type, have no distance, angle or radius, or give a point that is not finite.
std::optional<DimensionMeasure> Measure(DimensionType type, std::span<const MeasuredShape> shapes,
                                        const DimensionPlacement& placement);
// Where the shapes are drawn, with the value that the unbroken layout gives.
std::optional<DimensionMeasure> Measure(DimensionType type, const MeasuredShapes& shapes,
                                        const DimensionPlacement& placement);

// The placement whose dimension line passes through a point; the one given when the shapes cannot be measured.
DimensionPlacement PlaceThrough(const VYRMathPoint2D& point, DimensionType type, std::span<const MeasuredShape> shapes,
                                DimensionPlacement placement);

// Where two lines that are not parallel cross.
std::optional<VYRMathPoint2D> FindVertex(std::span<const MeasuredShape> shapes);
