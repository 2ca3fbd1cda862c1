// What VYRDrwCenterLine reads from its stored geometry: half-axes, overruns and the ends that are drawn.

#include <algorithm>
#include <array>
#include <cmath>

#include "host/drawing/catalog/VYRKeySetDraftCatalog.h"
#include "host/graphics/visu/VYRIVisProperties.h"
#include "orvane/axislines/features/VYRDrwCenterLine.h"
#include "orvane/axislines/model/LineContext.h"
#include "orvane/axislines/model/VYRIDrwAxisCenterModel.h"

namespace {

constexpr int kHalfAxisCount = 4;

// Indices 0 and 2 are the two ends of the first axis, 1 and 3 those of the second. This rests on
// the order in GetHalfAxisDirections, so the two must change together.
bool IsOnSecondAxis(int halfAxis) { return halfAxis % 2 == 1; }

// Counter-clockwise from the direction of the first axis.
std::array<VYRMathVector2D, kHalfAxisCount> GetHalfAxisDirections(const VYRMathVector2D& direction) {
  return {direction, direction.Perpendicular(), -direction, -direction.Perpendicular()};
}

// The sign of secondaryExtent decides what it means: negated, it is the half-length of an
// ellipse's second axis, while a positive value is the radius of the arc. For an ellipse with
// radius 10, extent -4 and overruns of 2, the ends lie 12, 6, 12 and 6 from the centre. The
// overruns count from 1 and must hold four values.
VYRDrwCenterLineEnds GetStraightEnds(const CenterGeometry& geometry, const VYRRawColldouble& overruns) {
  VYRDrwCenterLineEnds drawn{.modelization = CenterLineModelization::kStraightAxes, .center = geometry.center};
  const auto directions = GetHalfAxisDirections(geometry.direction);
  for (int i = 0; i < kHalfAxisCount; ++i) {
    const double length = geometry.IsElliptical() && IsOnSecondAxis(i) ? -geometry.secondaryExtent : geometry.radius;
    drawn.ends.at(i) = geometry.center + directions.at(i) * (length + overruns[i + 1]);
  }
  return drawn;
}

// Bends the second axis around the direction point. It keeps its length, up to a full circle.
void BendSecondAxis(const CenterGeometry& geometry, VYRDrwCenterLineEnds& drawn) {
  // The spoke runs from the direction point to the centre; its length is the radius of the arc.
  const VYRMathVector2D spoke = geometry.direction * geometry.secondaryExtent;
  // Arc length over radius: a half-axis of 10 on a spoke of 20 turns by 0.5 radians. The cross
  // product makes it positive on the counter-clockwise side.
  const auto arcAngleOf = [&](const VYRMathPoint2D& end) {
    const VYRMathVector2D halfAxis = end - geometry.center;
    return halfAxis == VYRMathVector2D() ? 0 : std::copysign(halfAxis.Norm() / spoke.Norm(), spoke.Cross(halfAxis));
  };
  // Both angles are taken before the ends they come from are overwritten below.
  double left = arcAngleOf(drawn.ends[1]);
  double right = arcAngleOf(drawn.ends[3]);
  // Angles of 4 and -4 add up to 8, more than a full turn, so each side is cut to half a turn and
  // they meet opposite the centre. A side without length stays at zero, which copysign would
  // otherwise turn into half a turn.
  if (std::abs(left) + std::abs(right) >= VYR2PI) {
    left = left == 0 ? 0 : std::copysign(VYRPI, left);
    right = right == 0 ? 0 : std::copysign(VYRPI, right);
  }
  drawn.modelization = CenterLineModelization::kArcAxis;
  drawn.directionPoint = geometry.center - spoke;
  // A negative overrun larger than the radius puts an end on the wrong side of the centre. The
  // clamp then leaves that end at the centre.
  drawn.ends[1] = drawn.directionPoint + spoke.Rotated(std::max(left, 0.0));
  drawn.ends[3] = drawn.directionPoint + spoke.Rotated(std::min(right, 0.0));
}

bool CoversFirstAxis(const VYRBaseUnknown_var& directionReference, const VYRDrwCenterLineEnds& drawn) {
  const std::optional<VYRMathLine2D> guide = GetSegmentOf(directionReference);
  const VYRMathLine2D axis(drawn.ends[0], drawn.ends[2]);
  const double tolerance = LengthTolerance();
  if (!guide || axis.GetScale() <= tolerance) return false;
  VYRMathPoint2D crossing;
  // Not crossing also holds for parallel lines, so the distance rules out a guide that runs beside
  // the axis. For a guide from (0, 0) to (10, 0) and an axis from ends[2] at (2, 0) to ends[0] at
  // (8, 0), the projections are 0.2 and 0.8, and the axis is covered. With ends[0] at (12, 0) it
  // is not.
  return guide->Intersect(axis, crossing) != LineIntersection::kCrossing &&
         guide->DistanceTo(drawn.ends[0]) < tolerance && guide->Project(drawn.ends[0]) - tolerance <= 1 &&
         guide->Project(drawn.ends[2]) + tolerance >= 0;
}

std::optional<int> GetShowOf(const VYRIVisProperties_var& element) {
  VYRVisPropertiesValues values;
  if (element) element->GetPropertiesAtt(values, VisPropertyType::kShow, VisGeometryType::kWhole);
  return values.GetWord(VisPropertyType::kShow);
}

}  // namespace

VYRDrwCenterLineEnds VYRDrwCenterLine::GetCenterLineEnds() {
  const std::optional<CenterGeometry> geometry = ReadCenterGeometry(Attributes());
  if (!geometry) return {};
  VYRRawColldouble overruns;
  GetOverrunList(overruns);
  VYRDrwCenterLineEnds drawn = GetStraightEnds(*geometry, overruns);
  // An ellipse has a negative extent and stays straight. The tolerance also keeps BendSecondAxis
  // from dividing by a spoke of no length.
  if (geometry->secondaryExtent > LengthTolerance()) BendSecondAxis(*geometry, drawn);

  const VYRISpecObject_var direction = GetDirectionReference();
  if (!CoversFirstAxis(direction, drawn)) return drawn;
  const int version = GetModelVersion(GetImpl());
  // A hidden direction element must not make the first axis of a shown line disappear, so newer
  // models also compare the show state.
  if (version >= kCoverNeedsSameShowSinceVersion && GetShowOf(direction) != GetShowOf(GetImpl())) return drawn;
  drawn.modelization = CenterLineModelization::kSecondAxisOnly;
  // Older models collapse the first axis onto the ends of the second, after any bending; newer
  // ones keep its ends and rely on the modelization alone.
  if (version < kCoveredAxisKeepsEndsSinceVersion) {
    drawn.ends[0] = drawn.ends[1];
    drawn.ends[2] = drawn.ends[3];
  }
  return drawn;
}

void VYRDrwCenterLine::GetHalfAxes(VYRDrwHalfAxes& halfAxes) {
  const std::optional<CenterGeometry> geometry = ReadCenterGeometry(Attributes());
  if (!geometry) return;
  const auto directions = GetHalfAxisDirections(geometry->direction);
  // Values are appended, so lists that already hold something grow by four. The lengths leave out
  // the overruns.
  for (int i = 0; i < kHalfAxisCount; ++i) {
    halfAxes.originX.Append(geometry->center.x);
    halfAxes.originY.Append(geometry->center.y);
    halfAxes.directionX.Append(directions.at(i).x);
    halfAxes.directionY.Append(directions.at(i).y);
    halfAxes.length.Append(geometry->radius);
    halfAxes.arcRadius.Append(IsOnSecondAxis(i) ? std::max(geometry->secondaryExtent, 0.0) : 0);
  }
}

HRESULT VYRDrwCenterLine::SetHalfAxes(const VYRDrwHalfAxes& halfAxes) {
  // Only the first half-axis is read, as the others follow from its direction. The arc radius is
  // the exception: GetHalfAxes gives 0 for the first axis, so it is taken from the second entry.
  if (halfAxes.originX.IsEmpty() || halfAxes.originY.IsEmpty() || halfAxes.directionX.IsEmpty() ||
      halfAxes.directionY.IsEmpty() || halfAxes.length.IsEmpty() || halfAxes.arcRadius.Size() < 2) {
    return E_FAIL;
  }
  return StoreCenterGeometry(Attributes(), {.center = {halfAxes.originX[1], halfAxes.originY[1]},
                                            .direction = {halfAxes.directionX[1], halfAxes.directionY[1]},
                                            .radius = halfAxes.length[1],
                                            .secondaryExtent = halfAxes.arcRadius[2]});
}

void VYRDrwCenterLine::GetDirectionPoint(double& x, double& y) {
  VYRRawColldouble point = Attributes().GetDoubles(VYRKeySetDraftCatalog::GetKeyDrwCenterLinePtrefCoordList());
  // Without a stored point the result is (0, 0). A list of any other size than two leaves x and y
  // as the caller set them.
  if (point.IsEmpty()) point = {0, 0};
  if (point.Size() != 2) return;
  x = point[1];
  y = point[2];
}

void VYRDrwCenterLine::SetOverrunList(const VYRRawColldouble& overruns) {
  VYRIDrwAxisCenterModel_var(GetImpl())->SetOverrunValues(overruns);
}

void VYRDrwCenterLine::GetOverrunList(VYRRawColldouble& overruns) {
  VYRIDrwAxisCenterModel_var(GetImpl())->GetOverrunValues(overruns);
}
