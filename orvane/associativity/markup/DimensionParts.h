#pragma once

#include <optional>

#include "host/drawing/interfaces/elements/VYRIDrwAssociative.h"
#include "host/drawing/interfaces/elements/VYRIDrwDimensions.h"
#include "host/math/VYRMathPoint2D.h"

// The strokes of a dimension that an annotation can rest on, and the reference data of an anchor on each.

struct DimensionAnchor {
  // A share of the stroke; for the absolute behaviour a distance from its start, or on an arc an angle from +x.
  double position = 0;
  // Positive to the left of a segment and outside an arc.
  double offset = 0;
};

struct DimensionSegment {
  VYRMathPoint2D start;
  VYRMathPoint2D end;
  // The offset is positive to the right instead.
  bool flipsNormal = false;

  bool HasLength() const;
};

// It takes the shorter way about its centre.
struct DimensionArc {
  VYRMathPoint2D start;
  VYRMathPoint2D end;
  VYRMathPoint2D center;
};

// With the position that the anchor had before, it is kept within the ends. None when the stroke is degenerate, or when
// that earlier position lies beyond an end.
std::optional<DimensionAnchor> ComputeSegmentReference(VYRAssPositioningBehavior behavior,
                                                       const DimensionSegment& segment, const VYRMathPoint2D& viewPoint,
                                                       std::optional<double> earlierPosition = std::nullopt);
std::optional<DimensionAnchor> ComputeArcReference(VYRAssPositioningBehavior behavior, const DimensionArc& arc,
                                                   const VYRMathPoint2D& viewPoint,
                                                   std::optional<double> earlierPosition = std::nullopt);

// S_FALSE, and the start, for a segment without length.
HRESULT ComputeSegmentViewPoint(VYRAssPositioningBehavior behavior, const DimensionSegment& segment,
                                const DimensionAnchor& anchor, VYRMathPoint2D& viewPoint);
VYRMathPoint2D ComputeArcViewPoint(VYRAssPositioningBehavior behavior, const DimensionArc& arc,
                                   const DimensionAnchor& anchor);

// For the mode kValueLine, the part that carries the value, stretched to the far side of the value's box; for any other
// mode the main line. The last part when there is no such part.
HRESULT GetDimensionGraphicPart(const VYRBaseUnknown_var& dimension, VYRAssProjectingMode selector, VYRDimPart& part);

// The same two computations on the part that carries the value.
std::optional<DimensionAnchor> ComputeGraphicPartReference(const VYRBaseUnknown_var& dimension,
                                                           VYRAssPositioningBehavior behavior,
                                                           const VYRMathPoint2D& viewPoint);
HRESULT ComputeGraphicPartViewPoint(const VYRBaseUnknown_var& dimension, VYRAssPositioningBehavior behavior,
                                    const DimensionAnchor& anchor, VYRMathPoint2D& viewPoint);

// Whether the extension line of such a dimension is an arc.
bool HasArcExtension(DimensionType type);
