/*
 * Checks holes against a blank and then cuts them into the body definition. Each hole is first
 * placed as a bore with an axis, a depth and perhaps an exit face, and the bores are then compared
 * with each other. The definition is changed only after all checks have passed, so a refused hole
 * throws before any cut. Cutting has two parts that belong together: planar faces get circular
 * openings, and walls and bottoms are added as new cells that join them.
 */
#include "host/solid/builders/Drilling.h"

#include "host/solid/builders/BuildError.h"
#include "host/solid/builders/ProfileSweep.h"

namespace {

constexpr int kWallProbes = 16;

// A hole that has found its place in the blank.
struct Bore {
  // A reference, so the definitions passed to `DrillHoles` must outlive the bores.
  const VYRHoleDefinition& hole;
  VYRMathAxis axis;  // From the mouth into the material.
  double depth = 0;
  VYRTopologyId exitFace{};  // Empty for a blind hole.

  VYRMathPoint At(double distance) const { return axis.ToGlobal(VYRMathPoint(0, 0, distance)); }
  // A cylinder lies within the hull of its two end discs, so a box around both discs holds all of
  // it.
  VYRMathBox GetBox() const {
    VYRMathPlane plane = axis.GetPlane();
    VYRMathBox box;
    for (const double distance : {0.0, depth}) {
      plane.SetOrigin(At(distance));
      box.AddInside(VYRGetBoxInSpace(plane, VYRCurve2D::Circle(VYRMathO2D, hole.radius)));
    }
    return box;
  }
};

struct Obstacle {
  double distance = VYRMathInfinite;
  VYRFace_var face;
};

// Starts from an infinite distance, so a null face in the result means that the ray met nothing.
Obstacle FindNextFace(const VYRBody& blank, const VYRMathPoint& start, const VYRMathVector& direction) {
  Obstacle next;
  for (const VYRFace_var& face : blank.GetFaces()) {
    for (const VYRFaceHit& hit : face->Intersect({start, direction})) {
      // Hits at the start itself are skipped, since the ray begins on the entry face and would
      // otherwise find that face first.
      if (hit.parameter > VYREpsilon && hit.parameter < next.distance) next = {hit.parameter, face};
    }
  }
  return next;
}

const VYRPlane* GetPlaneOf(const VYRFace_var& face) {
  return face ? dynamic_cast<const VYRPlane*>(&face->GetSurface()->GetCarrier()) : nullptr;
}

bool HoldsDisc(const VYRFace& face, const VYRMathPoint& center, double radius) {
  // The radius serves as the tolerance of the point test, so a centre that is too near the border
  // does not count as inside. A disc of radius 5 whose centre is 5 from the border is refused.
  return face.Locate(center, radius + VYREpsilon) == PolygonPosition::kInside;
}

// The first probe faces the origin of the entry face. On a turned blank that is the axis, so the probes include the
// innermost and the outermost line of the wall, which are the ones that would break out first.
bool IsWallClear(const VYRBody& blank, const Bore& bore, const VYRMathPoint& faceOrigin) {
  const VYRMathPlane& mouth = bore.axis.GetPlane();
  const VYRMathVector2D first = mouth.Project(faceOrigin).AsVector().Normalized() * bore.hole.radius;
  for (int probe = 0; probe < kWallProbes; ++probe) {
    // The 16 probes stand 22.5 degrees apart on the rim, so probe 4 is a quarter turn from the
    // first.
    const VYRMathPoint start = mouth.EvalPoint(VYRMathO2D + first.Rotated(VYR2PI * probe / kWallProbes));
    const Obstacle next = FindNextFace(blank, start, bore.axis.GetThirdDirection());
    if (!next.face) return false;
    // A blind hole needs free material past its depth along each probe: at depth 10, a face met at
    // 8 or at 10 refuses it. A through hole must meet its exit face before any other.
    if (bore.hole.depth ? next.distance <= bore.depth + VYREpsilon : next.face->GetId() != bore.exitFace) return false;
  }
  return true;
}

Bore Place(const VYRBody& blank, const VYRHoleDefinition& hole) {
  const VYRFace_var entry = blank.FindCell(hole.face);
  const VYRPlane* plane = GetPlaneOf(entry);
  if (!plane) throw VYRError(kInvalidHole, hole.name + " does not start on a planar face");
  const VYRMathPoint mouth = plane->GetFrame().Projection(hole.center);
  RequireOfBuild(HoldsDisc(*entry, mouth, hole.radius), kInvalidHole, hole.name, "leaves its face");

  const VYRMathVector inward = -entry->GetOutwardNormal(mouth);
  const Obstacle next = FindNextFace(blank, mouth, inward);
  // Without a given depth the hole runs to the next face. If there is none the depth is infinite,
  // but the missing exit face then refuses the hole before that depth is used.
  Bore bore{hole, VYRMathAxis::Along(mouth, inward), hole.depth.value_or(next.distance)};
  if (hole.depth) {
    // The comparison is strict, so a blind hole of depth 20 in material 20 thick is refused rather
    // than left with a bottom of no thickness.
    RequireOfBuild(bore.depth < next.distance - VYREpsilon, kInvalidHole, hole.name, "is deeper than the material");
  } else {
    const VYRPlane* exit = GetPlaneOf(next.face);
    const bool leavesSquarely = exit && exit->GetFrame().GetNormal().IsParallel(inward) &&
                                HoldsDisc(*next.face, bore.At(bore.depth), hole.radius);
    RequireOfBuild(leavesSquarely, kInvalidHole, hole.name, "does not come out within one parallel face");
    // Must be set before the wall check, which compares the faces it meets with this id.
    bore.exitFace = next.face->GetId();
  }
  RequireOfBuild(IsWallClear(blank, bore, plane->GetFrame().GetOrigin()), kInvalidHole, hole.name,
                 "breaks into another face");
  return bore;
}

// Exact for parallel holes whose boxes meet. For others it errs towards refusing.
bool Collide(const Bore& first, const Bore& second) {
  const VYRMathVector& along = first.axis.GetThirdDirection();
  const VYRMathVector& other = second.axis.GetThirdDirection();
  const VYRMathVector offset = second.axis.GetOrigin() - first.axis.GetOrigin();
  // The distance between the two axes as endless lines: the part of the offset across parallel
  // axes, or its part along the common perpendicular of the others. Touching counts as a
  // collision, so parallel holes of radius 5 and 3 need more than 8 between their axes.
  const double gap =
      along.IsParallel(other) ? along.Cross(offset).Norm() : std::abs(along.Cross(other).Normalized().Dot(offset));
  return gap <= first.hole.radius + second.hole.radius + VYREpsilon;
}

void CheckApart(const std::vector<Bore>& bores) {
  std::vector<VYRMathBox> boxes;
  // The boxes are projected onto the mouth plane of the first bore to search them in two
  // dimensions. Boxes that meet in space also meet in projection, so no pair is lost, and the test
  // in space drops the surplus ones.
  std::vector<VYRMathBox2D> shadows(bores.size());
  for (std::size_t i = 0; i < bores.size(); ++i) {
    boxes.push_back(bores[i].GetBox().Inflated(VYREpsilon));
    for (const VYRMathPoint& corner : boxes[i].GetCorners())
      shadows[i].AddInside(bores[0].axis.GetPlane().Project(corner));
  }
  const VYRBoxTree2D tree(shadows);
  for (std::size_t i = 0; i < bores.size(); ++i) {
    for (const std::size_t j : tree.Find(shadows[i])) {
      // Taking only `j > i` tests each pair once and never a hole against itself.
      if (j > i && boxes[i].IsIntersecting(boxes[j]) && Collide(bores[i], bores[j])) {
        throw VYRError(kInvalidHole, bores[i].hole.name + " runs into " + bores[j].hole.name);
      }
    }
  }
}

void PierceFaces(VYRBodyDefinition& body, const std::vector<Bore>& bores) {
  for (VYRBodyDefinition::Face& face : body.faces) {
    std::vector<VYRCircleShape2D> mouths;
    for (const Bore& bore : bores) {
      if (face.id != bore.hole.face && face.id != bore.exitFace) continue;
      // The mouth centre serves for the exit face too, as that face is parallel to the entry and
      // the projection follows the axis.
      mouths.push_back({face.surface->Project(bore.axis.GetOrigin()), bore.hole.radius});
    }
    // All mouths of a face are gathered first, because the trim is replaced as a whole by the
    // outline and this list.
    if (!mouths.empty())
      face.trim = VYRPlanarRegion(std::get<VYRPlanarRegion>(face.trim).GetOutline(), std::move(mouths));
  }
}

// A hole is the sweep of three sides, of which the first, and the last of a through hole, lie in faces of the blank.
void AddCells(VYRBodyDefinition& body, const Bore& bore) {
  const VYRHoleDefinition& hole = bore.hole;
  VYRRevolveProfile profile({2 * hole.radius, 0});
  // Points are given as distance from the axis and depth. For radius 5 and depth 20 the profile
  // runs (10, 0), (5, 0), (5, 20), and then to (0, 20) for a bottom or (10, 20) along the exit
  // face.
  profile.LineTo(hole.face, {hole.radius, 0}).LineTo(hole.name, {hole.radius, bore.depth});
  profile.LineTo(hole.depth ? hole.name + ".Bottom" : bore.exitFace, {hole.depth ? 0 : 2 * hole.radius, bore.depth});
  const ProfileSweep::Side& entry = profile.GetSides()[0];
  const ProfileSweep::Side& wall = profile.GetSides()[1];
  const ProfileSweep::Side& end = profile.GetSides()[2];

  // Going down the wall from the mouth, the axis and the empty bore are on the left and the
  // material is on the right.
  constexpr bool kMaterialOnLeft = false;
  ProfileSweep sweep(body, bore.axis, VYR2PI, hole.isSplit);
  sweep.AddFaces(wall, kMaterialOnLeft);
  // The entry and exit faces already exist in the blank, so only the wall and the bottom of a
  // blind hole become new faces. The corners below then tie the wall to its neighbours on both
  // ends.
  if (hole.depth) sweep.AddFaces(end, kMaterialOnLeft);
  sweep.AddCorner(entry, wall);
  sweep.AddCorner(wall, end);
  sweep.AddMeridians(entry, wall, end);
}

}  // namespace

void DrillHoles(VYRBodyDefinition& body, std::span<const VYRHoleDefinition> holes) {
  // The blank is built before any cut, so each hole is judged against undrilled material. Holes
  // that meet each other are found by `CheckApart` alone.
  const auto blank = VYRMake<VYRBody>(body);
  std::vector<Bore> bores;
  bores.reserve(holes.size());
  for (const VYRHoleDefinition& hole : holes) bores.push_back(Place(*blank, hole));
  CheckApart(bores);
  PierceFaces(body, bores);
  for (const Bore& bore : bores) AddCells(body, bore);
}
