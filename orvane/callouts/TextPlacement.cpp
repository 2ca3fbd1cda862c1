#include "orvane/callouts/TextPlacement.h"

#include "host/math/VYRMathBox2D.h"
#include "host/math/VYRMathLine2D.h"
#include "orvane/support/VYRDftGenEScaleServices.h"

namespace {

// The gap between a text and a line, in font heights.
constexpr double kClearance = 0.75;
// Stored drawings have their texts at this fraction of the arrow, which is not quite 2/3.
constexpr double kAlongArrow = 0.66666;
constexpr double kHalfTurn = 180;

// A text that is not lifted upwards goes to the right.
VYRMathVector2D GetLiftDirection(const TextSite& site) {
  VYRMathVector2D lift = (site.reference - site.foot).Normalized();
  if (lift.y < VYRGenTolerance(DftGenToleranceType::kLength, 1e-6)) lift.x = std::abs(lift.x);
  return lift;
}

// A box that covers the line is moved along the arrow, from one of its lower corners, by the depth of another corner.
struct Push {
  VYRMathPoint2D from;
  VYRMathPoint2D measuredCorner;
};

Push ChoosePush(const VYRMathBox2D& box, const VYRMathVector2D& arrow) {
  const auto [lowerLeft, lowerRight, upperRight, upperLeft] = box.GetCorners();
  if (arrow.y > 0) return arrow.x > 0 ? Push{lowerRight, lowerLeft} : Push{lowerLeft, lowerRight};
  return arrow.x < 0 ? Push{lowerRight, upperRight} : Push{lowerLeft, upperLeft};
}

// A whole turn does not count as parallel.
bool StaysParallel(const ArrowMove& move) {
  const double tolerance = VYRDftGenEScaleServices::GetGenScaledTolerance(DftGenToleranceType::kAngle);
  const double turn = std::abs(move.oldAngle - move.newAngle);
  return turn <= tolerance || std::abs(turn - kHalfTurn) <= tolerance;
}

}  // namespace

TextPlacement PlaceTextBesideArrow(const TextSite& site, const VYRMathVector2D& boxSize, double fontHeight) {
  const VYRMathVector2D arrow = site.farEnd - site.foot;
  const double clearance = kClearance * fontHeight;
  const VYRMathLine2D baseline(site.foot + GetLiftDirection(site) * clearance, arrow);
  const VYRMathPoint2D baseStart = baseline.ProjectPoint(site.foot);
  VYRMathPoint2D position = baseStart + arrow * kAlongArrow;

  const bool liesLeft = (arrow.x > 0 && arrow.y > 0) || (arrow.x < 0 && arrow.y < 0);
  const VYRMathBox2D box(position, position + VYRMathVector2D(liesLeft ? -boxSize.x : boxSize.x, boxSize.y));
  if (box.IsIntersecting(baseStart, site.reference)) {
    const Push push = ChoosePush(box, arrow);
    const double depth = VYRMathLine2D(site.foot, site.reference).DistanceTo(push.measuredCorner);
    position = push.from + arrow.Normalized() * (clearance + depth);
  }
  return {position, liesLeft ? TextAnchorPoint::kLowerRight : TextAnchorPoint::kLowerLeft};
}

VYRMathPoint2D ComputeCalloutGeometry(const ArrowMove& move, const VYRMathPoint2D& position) {
  if (StaysParallel(move)) return position + move.shift;

  const VYRMathVector2D offset = (position - move.oldHead).Rotated(VYRToRadians(move.newAngle - move.oldAngle));
  const VYRMathPoint2D turned = move.newHead + offset;
  const VYRMathPoint2D foot =
      VYRMathLine2D(move.newHead, VYRMathVector2D::FromDegrees(move.newAngle)).ProjectPoint(turned);
  return foot.y > turned.y ? foot + (foot - turned) : turned;
}
