#pragma once

#include <algorithm>

#include "host/drawing/interfaces/elements/VYRIDrwAnnotations.h"
#include "host/math/VYRMathLine2D.h"

// The box of an annotation, as the adapters see it. Its corners are named as they lie before any turn; its sides run
// rightwards and upwards, from the parameter 0 to 1.
struct AnnotationOutline {
  struct Distances {
    double left;
    double right;
    double bottom;
    double top;

    double Smallest() const { return std::min({left, right, bottom, top}); }
  };

  explicit AnnotationOutline(const VYRAnnCorners& corners = {})
      : lowerLeft(corners[0]), lowerRight(corners[1]), upperLeft(corners[2]), upperRight(corners[3]) {}

  VYRMathLine2D Left() const { return {lowerLeft, upperLeft}; }
  VYRMathLine2D Right() const { return {lowerRight, upperRight}; }
  VYRMathLine2D Bottom() const { return {lowerLeft, lowerRight}; }
  VYRMathLine2D Top() const { return {upperLeft, upperRight}; }
  double Width() const { return lowerLeft.DistanceTo(lowerRight); }
  double Height() const { return lowerLeft.DistanceTo(upperLeft); }
  double ShortestSide() const { return std::min({Width(), Height(), Top().GetScale(), Right().GetScale()}); }

  // To the lines that carry the sides.
  Distances DistancesTo(const VYRMathPoint2D& point) const;
  // The foot on the side that the point faces; beyond a corner, on the nearest side's line.
  VYRMathPoint2D ProjectOnFacingSide(const VYRMathPoint2D& point) const;
  // Renames the corners of a mirrored or overturned box, so that left and lower are so in the view.
  void OrderCorners();

  VYRMathPoint2D lowerLeft;
  VYRMathPoint2D lowerRight;
  VYRMathPoint2D upperLeft;
  VYRMathPoint2D upperRight;
};
