/*
 * Answers questions about a surface of revolution by reducing them to its 2D meridian. Evaluation
 * turns the meridian's plane to the angle u and reads the 2D curve at v. Projection and line
 * intersection go the other way, first carrying their input into the axis's own coordinates.
 */
#include "host/solid/geometry/VYRAxialSurface.h"

#include "host/solid/geometry/MeridianCrossings.h"

namespace {

VYRCurve2D ConeMeridian(double radius, double coneAngle, VYRParameterRange heights) {
  // A unit direction, so the meridian's parameter is slant length and heights must be divided by
  // the cosine. At 60 degrees, heights 0 to 2 become parameters 0 to 4. The angle must stay below
  // a right angle either way, where the cosine reaches zero.
  const VYRMathVector2D slope(std::sin(coneAngle), std::cos(coneAngle));
  return {VYRLineShape2D{{radius, 0}, slope}, {heights.start / slope.y, heights.end / slope.y}};
}

}  // namespace

VYRAxialSurface::VYRAxialSurface(const VYRMathAxis& axis, VYRCurve2D meridian, VYRParameterRange angles)
    : axis_(axis), meridian_(std::move(meridian)), angles_(angles) {
  // Tests the member, since the argument has already been moved from.
  if (meridian_.Kind() != VYRCurveKind2D::kLine && meridian_.Kind() != VYRCurveKind2D::kCircle) {
    throw VYRError("VYRSolid.InvalidMeridian", "a meridian is a segment or an arc");
  }
}

VYRParameterRange VYRAxialSurface::GetAxialLimits() const {
  // The end points would not do: a full torus meridian starts and ends at height 0 yet spans the
  // tube's whole diameter.
  const VYRMathBox2D box = meridian_.Box();
  return {box.GetYMin(), box.GetYMax()};
}

VYRMathBox2D VYRAxialSurface::GetLimits() const {
  return {angles_.start, angles_.end, meridian_.Range().start, meridian_.Range().end};
}

VYRMathPlane VYRAxialSurface::GetMeridianPlane(double angle) const {
  const VYRMathVector radial = axis_.GetPlane().EvalVector(VYRMathVector2D::FromRadians(angle));
  return {axis_.GetOrigin(), radial, axis_.GetThirdDirection()};
}

VYRMathBox VYRAxialSurface::GetPatchBox(const VYRMathBox2D& patch) const {
  // On every parallel a coordinate peaks at the same two angles, so a few meridians hold all the extremes.
  const VYRCurve2D meridian = meridian_.Trimmed(patch.GetYMin(), patch.GetYMax());
  VYRMathBox box;
  const auto addMeridian = [&](double angle) { box.AddInside(VYRGetBoxInSpace(GetMeridianPlane(angle), meridian)); };
  addMeridian(patch.GetXMin());
  addMeridian(patch.GetXMax());
  for (const VYRMathVector& direction : {VYRMathI, -VYRMathI, VYRMathJ, -VYRMathJ, VYRMathK, -VYRMathK}) {
    // The angle is brought into the turn that begins at the patch's start, or a peak could be
    // missed: for a patch from 270 to 450 degrees, a peak at 0 must count as 360. The patch's own
    // edges are already in the box.
    const double peak = VYRNormalizeAngle(axis_.GetPlane().Project(direction).GetPolarAngle(), patch.GetXMin());
    if (patch.GetXMin() < peak && peak < patch.GetXMax()) addMeridian(peak);
  }
  return box;
}

VYRMathPoint VYRAxialSurface::EvalPoint(const VYRSurParam& parameters) const {
  return GetMeridianPlane(parameters.x).EvalPoint(meridian_.PointAt(parameters.y));
}

VYRMathVector VYRAxialSurface::EvalNormal(const VYRSurParam& parameters) const {
  return GetMeridianPlane(parameters.x).EvalVector(-meridian_.NormalAt(parameters.y));
}

VYRSurParam VYRAxialSurface::Project(const VYRMathPoint& point) const {
  const VYRMathPoint local = axis_.ToLocal(point);
  const VYRMathVector2D radial(local.x, local.y);
  return {VYRNormalizeAngle(radial.GetPolarAngle(), angles_.start),
          meridian_.NearestParameter({radial.Norm(), local.z})};
}

std::vector<double> VYRAxialSurface::Intersect(const VYRMathLine& line) const {
  return FindMeridianCrossings(meridian_, {axis_.ToLocal(line.GetOrigin()), axis_.ToLocal(line.GetDirection())});
}

VYRCone::VYRCone(const VYRMathAxis& axis, double radius, double coneAngle, VYRParameterRange heights,
                 VYRParameterRange angles)
    : VYRElementarySurface(axis, ConeMeridian(radius, coneAngle, heights), angles),
      radius_(radius),
      coneAngle_(coneAngle) {}
