/*
 * Turns a line drawn in one view into the plane of the view that looks at it. StoreViewingSide
 * reduces a direction to a sign on the operator, and GetViewingDirection makes a vector of that
 * sign again. FoldViewPlane takes such a vector, folds the sketch plane about the line and then
 * levels it by the angle from GetLineAngle. The sign is relative to the way the line is drawn, so
 * reversing the line swaps the side.
 */
#include "orvane/views/operators/ViewingSide.h"

#include <cmath>

#include "host/math/VYRMathTransformation.h"
#include "host/math/VYRTolerances.h"
#include "host/sketch/services/VYRProfileLines.h"

namespace {

// 1 when the view looks to the left of the line, -1 when to its right.
const VYRAttrKey kRotation = "Rotation";

constexpr double kQuarterTurnDegrees = 90;

}  // namespace

UprightMode ReadUprightMode(const VYRISpecAttrAccess_var& viewOperator, VYRAttrKey attribute) {
  const auto mode = static_cast<UprightMode>(viewOperator->GetInteger(attribute));
  return mode == UprightMode::kHorizontal || mode == UprightMode::kKeepVertical ? mode : UprightMode::kAsFolded;
}

std::optional<Chord> FindFirstProfileLine(const VYRISketch_var& profile) {
  const VYRList<VYRI2DLine_var> lines = VYRListProfileLines(profile);
  // Lists count from 1.
  return lines.IsEmpty() ? std::nullopt : Chord::Of(lines[1]);
}

void StoreViewingSide(const VYRISpecAttrAccess_var& viewOperator, const VYRISketch_var& profile,
                      const VYRMathVector& direction) {
  const std::optional<Chord> line = FindFirstProfileLine(profile);
  if (!line) return;
  const VYRMathVector2D inSketch = SketchAxis::Of(profile).GetPlane().Project(direction);
  // For a line along +x, a direction towards +y stores 1 and one towards -y stores -1. An angle of
  // exactly 0 also stores -1.
  viewOperator->SetInteger(kRotation, line->GetVector().GetAngleTo(inSketch) > 0 ? 1 : -1);
}

VYRMathVector GetViewingDirection(const VYRISpecAttrAccess_var& viewOperator, const VYRMathVector& sketchNormal,
                                  const VYRMathVector& alongLine) {
  // With normal +z and a line along +x the cross product is +y, the left side; a stored -1 flips
  // it to -y.
  return (sketchNormal.Cross(alongLine.Normalized()) * viewOperator->GetInteger(kRotation)).Normalized();
}

double GetLineAngle(const VYRMathPlane& plane, const VYRMathVector& alongLine, UprightMode mode) {
  const double angle = plane.Project(alongLine.Normalized()).GetPolarAngle();
  if (mode == UprightMode::kAsFolded) return angle;
  const bool isVertical = std::abs(std::abs(angle) - VYRPIBY2) <= GetDrwTolerance(DrwToleranceType::kAngle);
  if (mode == UprightMode::kKeepVertical && isVertical) return 0;
  // Half a turn keeps the carrier but not the sense: 135 degrees becomes -45, and -90 becomes 90.
  if (angle <= -VYRPIBY2) return angle + VYRPI;
  return angle > VYRPIBY2 ? angle - VYRPI : angle;
}

VYRMathPlane FoldViewPlane(const VYRMathPlane& sketchPlane, const VYRMathVector& alongLine,
                           const VYRMathVector& viewingDirection, UprightMode mode) {
  const VYRMathLine hinge(sketchPlane.GetOrigin(), alongLine);
  // For a line along x seen towards +y, x cross y is +z, so the turn is +90 degrees; towards -y it
  // is -90.
  const bool looksLeft = sketchPlane.GetNormal().Dot(hinge.GetDirection().Cross(viewingDirection)) > 0;
  const VYRMathPlane folded =
      VYRMathTransformation(hinge, looksLeft ? kQuarterTurnDegrees : -kQuarterTurnDegrees) * sketchPlane;
  if (mode == UprightMode::kAsFolded) return folded;

  const VYRMathLine lineOfSight(sketchPlane.GetOrigin(), viewingDirection);
  // This turn acts on the plane already folded. A line at 30 degrees is turned by -30, and the
  // radians are converted because the transformation takes degrees.
  return VYRMathTransformation(lineOfSight, -VYRToDegrees(GetLineAngle(sketchPlane, alongLine, mode))) * folded;
}
