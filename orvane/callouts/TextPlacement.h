// Where the ident of a section or an auxiliary view stands beside its arrow. All lengths are in view coordinates.
#pragma once

#include "host/drawing/interfaces/elements/VYRIDrwTextProperties.h"
#include "host/math/VYRMathPoint2D.h"

// One end of a callout's line.
struct TextSite {
  // The end of the arrow that touches the profile, and its other end.
  VYRMathPoint2D foot;
  VYRMathPoint2D farEnd;
  // The text is lifted off the arrow towards this point, and keeps clear of the way to it.
  VYRMathPoint2D reference;
};

struct TextPlacement {
  VYRMathPoint2D position;
  TextAnchorPoint anchor;
};

// Two thirds along the arrow, and further out where a box of that size would cover the line of the callout.
TextPlacement PlaceTextBesideArrow(const TextSite& site, const VYRMathVector2D& boxSize, double fontHeight);

// How an arrow moved in one build. Angles are in degrees.
struct ArrowMove {
  VYRMathPoint2D oldHead;
  double oldAngle;
  VYRMathPoint2D newHead;
  double newAngle;
  // How far its end on the profile went.
  VYRMathVector2D shift;
};

// Where a text goes so as to keep its place by the arrow. After a turn it stands above the arrow's line.
VYRMathPoint2D ComputeCalloutGeometry(const ArrowMove& move, const VYRMathPoint2D& position);
