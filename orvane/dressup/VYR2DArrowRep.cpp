/*
 * Builds an arrow as three line primitives and draws those that exist. The constructor from points
 * and Modify both go through BuildLine, which makes the strokes and the bounding box together.
 */
#include "orvane/dressup/VYR2DArrowRep.h"

#include <cmath>

#include "host/graphics/VYRRender.h"
#include "host/math/VYRMathConstants.h"

VYR2DArrowRep::VYR2DArrowRep(const std::array<float, 4>& points, float headLength, float headAngle) {
  BuildLine({points[0], points[1]}, {points[2], points[3]}, headLength, headAngle);
}

void VYR2DArrowRep::Modify(const VYRMathPoint2Df& first, const VYRMathPoint2Df& second, float headLength,
                           float headAngle) {
  // BuildLine returns early on coincident points, so without this the former strokes would still
  // be drawn.
  strokes_ = {};
  BuildLine(first, second, headLength, headAngle);
}

void VYR2DArrowRep::DrawShading(VYRRender& render) const {
  if (!render.IsDrawable(GetGraphicAttributeSet(), GetBoundingElement(), *this)) return;
  for (const auto& stroke : strokes_) {
    if (stroke) stroke->Draw(render);
  }
}

void VYR2DArrowRep::BuildLine(const VYRMathPoint2Df& first, const VYRMathPoint2Df& second, float headLength,
                              float headAngle) {
  const VYRMathVector2Df shaft = second - first;
  const float length = shaft.Norm();
  // The negated test also stops a length that is not a number, and it keeps the divisions below
  // from a zero length.
  if (!(length > 0)) return;

  const auto angle = static_cast<float>(VYRToRadians(headAngle));
  // For a shaft from (0, 0) to (10, 0), a head length of 2 and an angle of 30, back is about
  // (-1.73, 0) and aside is 1 long across the shaft, so the strokes end near (8.27, 1) and (8.27,
  // -1).
  const VYRMathVector2Df back = shaft / length * (-headLength * std::cos(angle));
  const VYRMathVector2Df aside = (shaft / length).Perpendicular() * (headLength * std::sin(angle));
  strokes_ = {std::make_shared<VYR2DLineGP>(first, second),
              std::make_shared<VYR2DLineGP>(second, second + back + aside),
              std::make_shared<VYR2DLineGP>(second, second + back - aside)};

  // The head strokes do not count. Setting the box also has those of the parents worked out anew.
  SetBoundingElement(VYR2DBoundingBox::Around(first + shaft / 2, length / 2));
}
