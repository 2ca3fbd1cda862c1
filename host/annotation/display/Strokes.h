#pragma once

// The strokes that annotations are drawn with.

#include <span>

#include "host/drawing/interfaces/elements/VYRIDrwAnnotations.h"
#include "host/graphics/VYR2DCustomRep.h"

struct ArrowHead {
  HeadSymbol symbol = HeadSymbol::kFilled;
  // In the units of the representation.
  double length = 3;
  // Between its two sides, in degrees.
  double opening = 20;
};

// Adds a head that points in a direction. Answers where the shaft is to end: it does not show within a blanked head.
VYRMathPoint2D AddArrowHead(VYR2DCustomRep& rep, const VYRMathPoint2D& tip, const VYRMathVector2D& direction,
                            const ArrowHead& head, const VYRGraphicAttributeSet& attributes = {});

void AddPolyline(VYR2DCustomRep& rep, std::span<const VYRMathPoint2D> points, LineKind kind = LineKind::kOpen,
                 const VYRGraphicAttributeSet& attributes = {});

// The shorter arc between two points.
void AddArc(VYR2DCustomRep& rep, const VYRMathPoint2D& center, const VYRMathPoint2D& from, const VYRMathPoint2D& to);
