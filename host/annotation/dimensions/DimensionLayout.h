#pragma once

// Turns a measure into the strokes of a dimension and the place of its value.

#include <vector>

#include "host/annotation/dimensions/DimensionMeasure.h"

class VYR2DCustomRep;

// In the units of the view.
struct DimensionStyle {
  // The length of one millimetre on paper.
  double unit = 1;
  double valueWidth = 0;
  // How far the value of a radius or a diameter stands outside its circle.
  double overhang = 0;
  // Its sizes are on paper.
  std::optional<VYRDimFunnel> funnel = std::nullopt;
};

struct DimensionLayout {
  struct Arrow {
    VYRMathPoint2D tip;
    VYRMathVector2D direction;
  };

  std::vector<VYRDimPart> lineParts;
  std::vector<VYRDimPart> extensionParts;
  std::vector<Arrow> arrows;
  // The point of the line above which the value is centred, and its direction: it reads from below or from the right.
  VYRMathPoint2D valuePosition;
  VYRMathVector2D valueDirection;
};

DimensionLayout LayOutDimension(DimensionType type, const DimensionMeasure& measure, const DimensionStyle& style);

// All but the value.
void DrawDimension(VYR2DCustomRep& rep, const DimensionLayout& layout, double unit);
