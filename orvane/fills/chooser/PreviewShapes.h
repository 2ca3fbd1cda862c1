// The small shapes that cells and previews are made of.
#pragma once

#include "host/graphics/VYR2DCustomRep.h"

// The corners are not put in order: low must be the lower left one, or width and height become
// negative.
struct PreviewRectangle {
  float Width() const { return high.x - low.x; }
  float Height() const { return high.y - low.y; }
  PreviewRectangle Widened(const VYRMathVector2Df& margin) const { return {low - margin, high + margin}; }

  // Counter-clockwise from the lower left corner, and back to it.
  std::vector<VYRMathPoint2Df> Outline() const { return {low, {high.x, low.y}, high, {low.x, high.y}, low}; }
  std::shared_ptr<VYR2DPolygonGP> Filled() const { return std::make_shared<VYR2DPolygonGP>(Outline()); }

  // Widened and other brace initializers rely on low being declared before high.
  VYRMathPoint2Df low;
  VYRMathPoint2Df high;
};

// The colour is an index, not a packed colour value.
inline VYRGraphicAttributeSet IndexedPen(unsigned colorIndex, int thickness = 1) {
  VYRGraphicAttributeSet pen;
  pen.SetColor(colorIndex);
  pen.SetThickness(thickness);
  return pen;
}

// Each primitive gets a representation of its own, which the bag holds as a child, so its
// attributes do not touch its neighbours.
inline void AddPrimitive(VYR2DBagRep& bag, std::shared_ptr<VYRGraphicPrimitive> primitive,
                         const VYRGraphicAttributeSet& attributes) {
  const auto rep = std::make_shared<VYR2DCustomRep>();
  rep->AddGP(std::move(primitive), attributes);
  bag.AddChild(rep);
}
