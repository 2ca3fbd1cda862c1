/*
 * Works out where cells lie in space and how they meet. A face joins a surface with a trim, and
 * its box and Locate split by the same two pairings: a region on a plane, or a rectangle in (u, v)
 * on a turned surface. ComputeBox refuses any other pairing when the face is made, and Locate
 * relies on that. An edge reaches its faces through weak links, so IsSeam and IsSmooth go by the
 * faces that still live.
 */
#include "host/solid/topology/VYRCell.h"

#include "host/solid/geometry/VYRAxialSurface.h"
#include "host/solid/topology/VYRBody.h"

namespace {

VYRMathBox ComputeBox(const VYRSurface& carrier, const VYRFaceTrim& trim, const VYRMathTransformation& placement) {
  const auto* turned = dynamic_cast<const VYRAxialSurface*>(&carrier);
  if (const auto* patch = std::get_if<VYRMathBox2D>(&trim); patch && turned) {
    // Only the axis is moved: the meridian is drawn relative to it and stays as it is.
    return VYRMake<VYRRevolutionSurface>(placement * turned->GetAxis(), turned->GetMeridian())->GetPatchBox(*patch);
  }

  const auto* plane = dynamic_cast<const VYRPlane*>(&carrier);
  const auto* region = std::get_if<VYRPlanarRegion>(&trim);
  if (!plane || !region) throw VYRError("VYRSolid.InvalidTrim", "a plane takes a region, a turned surface a rectangle");
  VYRMathBox box;
  // Holes only take away from the region, so the outline alone bounds it.
  for (const VYRCurve2D& curve : region->GetOutline())
    box.AddInside(VYRGetBoxInSpace(placement * plane->GetFrame(), curve));
  return box;
}

// How far inside its range an angle lies; negative outside.
double AngularClearance(double angle, double start, double end) {
  if (end - start >= VYR2PI - kParallelSine) return VYRMathInfinite;
  // The offset from the middle of the range is brought within half a turn either way, so a range
  // may run past a full turn: in degrees, from 350 to 370, the angle 5 lies 5 from the middle 360,
  // which leaves 10 - 5 = 5.
  const double offset = VYRNormalizeAngle(angle - (start + end) / 2, -VYRPI);
  return (end - start) / 2 - std::abs(offset);
}

// How far inside the patch a point lies, as a length along the surface; negative outside.
double PatchClearance(const VYRAxialSurface& surface, const VYRMathBox2D& patch, const VYRMathPoint& point) {
  const VYRMathPoint local = surface.GetAxis().ToLocal(point);
  const VYRMathVector2D radial(local.x, local.y);
  const VYRCurve2D& meridian = surface.GetMeridian();
  const double v = meridian.Project({radial.Norm(), local.z});

  const auto* circle = meridian.As<VYRCircleShape2D>();
  // On a round meridian v is an angle, which the radius turns into a length; otherwise v is taken
  // as a length already.
  const double along = circle ? circle->radius * AngularClearance(v, patch.GetYMin(), patch.GetYMax())
                              : std::min(v - patch.GetYMin(), patch.GetYMax() - v);
  const double around = AngularClearance(radial.GetPolarAngle(), patch.GetXMin(), patch.GetXMax());
  // After a full turn only the ends of the meridian count. The infinite clearance is not
  // multiplied, as infinity times a radius of 0, on the axis, is no number.
  return std::isinf(around) ? along : std::min(along, around * radial.Norm());
}

}  // namespace

VYRBody_var VYRCell::GetBody() const { return body_.Lock(); }

bool VYRCell::BelongsTo(const VYRBody& body) const { return body.IsEqual(body_.GetImpl()); }

std::optional<std::pair<VYRMathPoint, VYRMathPoint>> VYREdge::GetEndPoints() const {
  if (curve_->IsClosed()) return std::nullopt;
  return std::pair(curve_->EvalPoint(curve_->GetStartLimit()), curve_->EvalPoint(curve_->GetEndLimit()));
}

VYRListPtrVYRFace VYREdge::GetFaces() const {
  VYRListPtrVYRFace faces;
  for (const VYRWeak<VYRFace>& weak : faces_) {
    if (VYRFace_var face = weak.Lock()) faces.Append(std::move(face));
  }
  return faces;
}

bool VYREdge::IsSeam() const {
  const VYRListPtrVYRFace faces = GetFaces();
  return faces.Size() == 2 && faces[1]->GetSurface() == faces[2]->GetSurface();
}

bool VYREdge::IsSmooth() const {
  const VYRListPtrVYRFace faces = GetFaces();
  if (faces.Size() != 2) return false;
  const VYRMathPoint middle = curve_->EvalPoint(curve_->GetLimits().AtRatio(0.5));
  return faces[1]->GetOutwardNormal(middle).GetAngleTo(faces[2]->GetOutwardNormal(middle)) <= VYREpsilon;
}

// The box comes last because ComputeBox reads the surface and the trim, and members are set up in
// the order of their declaration.
VYRFace::VYRFace(VYRTopologyId id, VYRSurface_var surface, VYRFaceTrim trim, bool isReversed)
    : VYRCell(std::move(id)),
      surface_(std::move(surface)),
      trim_(std::move(trim)),
      isReversed_(isReversed),
      box_(ComputeBox(surface_->GetCarrier(), trim_, {})) {}

VYRMathBox VYRFace::GetPlacedBox(const VYRMathTransformation& placement) const {
  return ComputeBox(surface_->GetCarrier(), trim_, placement);
}

VYRMathVector VYRFace::GetOutwardNormal(const VYRMathPoint& point) const {
  const VYRMathVector normal = surface_->EvalNormal(surface_->Project(point));
  return isReversed_ ? -normal : normal;
}

PolygonPosition VYRFace::Locate(const VYRMathPoint& point, double tolerance) const {
  if (const auto* region = std::get_if<VYRPlanarRegion>(&trim_))
    return region->Locate(surface_->Project(point), tolerance);
  const auto& turned = dynamic_cast<const VYRAxialSurface&>(surface_->GetCarrier());
  const double clearance = PatchClearance(turned, std::get<VYRMathBox2D>(trim_), point);
  if (clearance > tolerance) return PolygonPosition::kInside;
  return clearance >= -tolerance ? PolygonPosition::kOn : PolygonPosition::kOutside;
}

std::vector<VYRFaceHit> VYRFace::Intersect(const VYRMathLine& line) const {
  std::vector<VYRFaceHit> hits;
  for (const double parameter : surface_->Intersect(line)) {
    const VYRMathPoint point = line.EvalPoint(parameter);
    const PolygonPosition position = Locate(point);
    // A hit on the border is kept and marked, since a line through an edge shared by two faces can
    // be reported by both.
    if (position != PolygonPosition::kOutside) {
      hits.push_back({parameter, GetOutwardNormal(point), position == PolygonPosition::kOn});
    }
  }
  return hits;
}
