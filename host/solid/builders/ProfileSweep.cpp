/*
 * Sweeps the sides of a profile, drawn in (radius, height), about an axis and appends the
 * resulting faces, edges and vertices to a body definition. The list of station angles drives
 * everything: one piece lies between two neighbouring stations, and each station has its own
 * meridian plane. Cells refer to one another by name alone, so an edge and the faces and vertices
 * it cites agree only because all their names come from the same naming helpers. Neighbouring
 * sides must be passed in chain order, since that order is part of the names.
 */
#include "host/solid/builders/ProfileSweep.h"

#include "host/solid/geometry/VYRAxialSurface.h"

namespace {

using Side = ProfileSweep::Side;

constexpr const char* kStartCap = "Start";
constexpr const char* kEndCap = "End";

// Has no lower bound, so a radius slightly below zero, which the profile check tolerates, still
// counts as on the axis.
bool IsOnAxis(const VYRMathPoint2D& point) { return point.x <= VYREpsilon; }
bool IsStraight(const Side& side) { return side.curve.Kind() == VYRCurveKind2D::kLine; }
bool IsOnAxis(const Side& side) { return IsStraight(side) && IsOnAxis(side.start) && IsOnAxis(side.end); }
bool IsFlat(const Side& side) { return IsStraight(side) && std::abs(side.end.y - side.start.y) <= VYREpsilon; }

VYRTopologyId NameCorner(const Side& before, const Side& after) { return before.name + "|" + after.name; }

VYRMathAxis Raised(VYRMathAxis axis, double height) {
  axis.SetOrigin(axis.ToGlobal(VYRMathPoint(0, 0, height)));
  return axis;
}

// Its meridian runs upward or counter-clockwise, whichever way the side does.
VYRAxialSurface_var MakeCanonicalSurface(const Side& side, const VYRMathAxis& axis, VYRParameterRange angles) {
  // A circle centred off the axis sweeps a torus, and one centred on it a sphere. Both are placed
  // at the height of the circle's centre.
  if (const auto* circle = side.curve.As<VYRCircleShape2D>()) {
    const VYRMathAxis centered = Raised(axis, circle->center.y);
    const VYRParameterRange& range = side.curve.Range();
    if (std::abs(circle->center.x) > VYREpsilon) {
      return VYRMake<VYRTorus>(centered, circle->center.x, circle->radius, range, angles);
    }
    // The start angle is restated from -VYRPI on and the width is kept, so the range moves as a
    // whole and can serve as latitudes.
    const double latitude = VYRNormalizeAngle(range.start, -VYRPI);
    return VYRMake<VYRSphere>(centered, circle->radius, VYRParameterRange{latitude, latitude + range.Width()}, angles);
  }
  // Heights count up from the lower end, whichever way the side runs. A side from (10, 50) to (6,
  // 20) gives a cone raised by 20 with radius 6 there, heights 0 to 30 and a half angle of
  // atan2(4, 30), about 7.6 degrees. Flat sides must not get here, as they would have no height.
  const bool rises = side.end.y > side.start.y;
  const VYRMathPoint2D& low = rises ? side.start : side.end;
  const VYRMathVector2D rise = (rises ? side.end : side.start) - low;
  const VYRParameterRange heights{0, rise.y};
  if (std::abs(rise.x) <= VYREpsilon) return VYRMake<VYRCylinder>(Raised(axis, low.y), low.x, heights, angles);
  return VYRMake<VYRCone>(Raised(axis, low.y), low.x, std::atan2(rise.x, rise.y), heights, angles);
}

VYRSurface_var ApplyMark(const VYRSurface_var& surface, VYRSurfaceMark mark) {
  const VYRAxialSurface_var turned(surface);
  if (mark == VYRSurfaceMark::kFillet) return VYRMake<VYRFilletSurface>(surface);
  if (mark == VYRSurfaceMark::kOther) return VYRMake<VYRWrappedSurface>(surface);
  // A surface that is no VYRAxialSurface has no meridian to turn, so it keeps its canonical form
  // under this mark.
  if (mark == VYRSurfaceMark::kRevolution && turned) {
    return VYRMake<VYRRevolutionSurface>(turned->GetAxis(), turned->GetMeridian(), turned->GetAngularLimits());
  }
  return surface;
}

}  // namespace

ProfileSweep::ProfileSweep(VYRBodyDefinition& body, const VYRMathAxis& axis, double sweep, bool isSplit)
    : body_(body), axis_(axis), stations_(isSplit ? std::vector{0.0, sweep / 2, sweep} : std::vector{0.0, sweep}) {}

void ProfileSweep::AddSolid(const VYRRevolveProfile& profile) {
  const std::vector<Side>& sides = profile.GetSides();
  const bool materialOnLeft = profile.IsCounterClockwise();
  // Each side adds only the corner at its end. With the indices wrapping around, every corner of a
  // closed chain is added once, including the one between the last side and the first.
  for (std::size_t i = 0; i < sides.size(); ++i) {
    const Side& before = sides[(i + sides.size() - 1) % sides.size()];
    const Side& after = sides[(i + 1) % sides.size()];
    AddFaces(sides[i], materialOnLeft);
    AddCorner(sides[i], after);
    AddMeridians(before, sides[i], after);
  }
  if (!IsFullTurn()) AddCaps(profile);
}

void ProfileSweep::AddFaces(const Side& side, bool materialOnLeft) {
  if (IsOnAxis(side)) return;
  if (IsFlat(side)) return AddFlatFace(side, materialOnLeft);

  const VYRAxialSurface_var turned = MakeCanonicalSurface(side, axis_, {0, stations_.back()});
  const VYRSurface_var surface = ApplyMark(turned, side.mark);
  // The patch is in the surface's own parameters, angle first. These can differ from the side's: a
  // cylinder's heights start at its lower end, and a sphere's latitudes may have been shifted.
  const VYRParameterRange& range = turned->GetMeridian().Range();
  // Tells whether the side runs the same way as the surface's meridian. The face's flag is false
  // for a wall that rises with the material on its left, towards the axis, and true once either of
  // the two is reversed.
  const bool followsSide = IsStraight(side) ? side.end.y > side.start.y : !side.isClockwise;
  for (std::size_t piece = 0; piece < CountPieces(); ++piece) {
    const VYRMathBox2D patch(stations_[piece], stations_[piece + 1], range.start, range.end);
    body_.faces.push_back({NameFace(side, piece), surface, patch, followsSide != materialOnLeft});
  }
}

void ProfileSweep::AddFlatFace(const Side& side, bool materialOnLeft) {
  std::vector<VYRCurve2D> outline;
  // An end on the axis sweeps a point and adds no curve. A full turn from radius 0 to 10 is thus
  // bounded by one circle, and one from 4 to 10 by two.
  for (const double radius : {side.start.x, side.end.x}) {
    if (radius > VYREpsilon) outline.push_back(VYRCurve2D::Circle(VYRMathO2D, radius).Trimmed(0, stations_.back()));
  }
  // A part turn also needs the two radial segments that close the outline. A flat face stays whole
  // even in a split sweep, so the middle station adds nothing here.
  if (!IsFullTurn()) {
    for (const double angle : {0.0, stations_.back()}) {
      const VYRMathVector2D radial = VYRMathVector2D::FromRadians(angle);
      outline.push_back(VYRCurve2D::Line(VYRMathO2D + radial * side.start.x, VYRMathO2D + radial * side.end.x));
    }
  }
  const VYRSurface_var plane = ApplyMark(VYRMake<VYRPlane>(GetParallelPlane(side.start.y)), side.mark);
  // Going outward, left is up. The top of a counter-clockwise profile runs inward with the
  // material on its left, so the material is below and this is false.
  const bool materialAbove = (side.end.x > side.start.x) == materialOnLeft;
  body_.faces.push_back({side.name, plane, VYRPlanarRegion(std::move(outline)), materialAbove});
}

void ProfileSweep::AddCaps(const VYRRevolveProfile& profile) {
  std::vector<VYRCurve2D> outline;
  for (const Side& side : profile.GetSides()) outline.push_back(side.curve);
  // The normal of a meridian plane points against the turn.
  body_.faces.push_back({kStartCap, VYRMake<VYRPlane>(GetMeridianPlane(0)), VYRPlanarRegion(outline), false});
  body_.faces.push_back({kEndCap, VYRMake<VYRPlane>(GetMeridianPlane(CountPieces())), VYRPlanarRegion(outline), true});
}

void ProfileSweep::AddCorner(const Side& before, const Side& after) {
  const VYRMathPoint2D& point = before.end;
  const auto addVertex = [&](std::size_t station) {
    body_.vertices.push_back({NameVertex(before, after, station), GetMeridianPlane(station).EvalPoint(point)});
  };
  // A point on the axis sweeps no circle. It needs a vertex only if some meridian edge ends there,
  // which an unsplit full turn never has, and one vertex serves all stations.
  if (IsOnAxis(point)) {
    const auto hasSeam = [&](const Side& side) { return CountPieces() > 1 && !IsFlat(side) && !IsOnAxis(side); };
    if (!IsFullTurn() || hasSeam(before) || hasSeam(after)) addVertex(0);
    return;
  }

  // An unsplit full turn leaves one closed circle, whose edge has neither start nor end.
  const bool hasVertices = !IsFullTurn() || CountPieces() > 1;
  const VYRMathCircle circle(GetParallelPlane(point.y), point.x);
  for (std::size_t piece = 0; piece < CountPieces(); ++piece) {
    VYRBodyDefinition::Edge edge{NamePiece(NameCorner(before, after), piece),
                                 VYRMake<VYRCircle>(circle, stations_[piece], stations_[piece + 1]),
                                 {NameFace(before, piece), NameFace(after, piece)}};
    if (hasVertices) {
      addVertex(piece);
      edge.start = NameVertex(before, after, piece);
      edge.end = NameVertex(before, after, piece + 1);
    }
    body_.edges.push_back(std::move(edge));
  }
  // In a full turn the last station is the first again, and its vertex was added with piece 0.
  if (!IsFullTurn()) addVertex(CountPieces());
}

void ProfileSweep::AddMeridians(const Side& before, const Side& side, const Side& after) {
  const auto add = [&](std::size_t station, VYRTopologyId firstFace, VYRTopologyId secondFace) {
    VYRBodyDefinition::Edge edge{NameStation(side.name, station),
                                 MakeMeridian(side, station),
                                 {std::move(firstFace), std::move(secondFace)},
                                 NameVertex(before, side, station),
                                 NameVertex(side, after, station)};
    // An arc's curve runs counter-clockwise, so for a clockwise side it begins at the side's end.
    // The vertices are swapped to follow the curve.
    if (side.isClockwise) std::swap(edge.start, edge.end);
    body_.edges.push_back(std::move(edge));
  };
  // A side on the axis has no face of its own. In a part turn it is the single edge where the two
  // caps meet.
  if (IsOnAxis(side)) {
    if (!IsFullTurn()) add(0, kStartCap, kEndCap);
    return;
  }
  if (!IsFullTurn()) {
    add(0, kStartCap, NameFace(side, 0));
    add(CountPieces(), NameFace(side, CountPieces() - 1), kEndCap);
  }
  // Halves of a split face meet at the middle station and, in a full turn, also at station 0,
  // where the second half ends and the first begins. Flat sides have one face and so no seam.
  if (CountPieces() > 1 && !IsFlat(side)) {
    if (IsFullTurn()) add(0, NameFace(side, 1), NameFace(side, 0));
    add(1, NameFace(side, 0), NameFace(side, 1));
  }
}

VYRCurve_var ProfileSweep::MakeMeridian(const Side& side, std::size_t station) const {
  VYRMathPlane plane = GetMeridianPlane(station);
  const auto* circle = side.curve.As<VYRCircleShape2D>();
  if (!circle) return VYRMake<VYRLine>(plane.EvalPoint(side.start), plane.EvalPoint(side.end));
  // With the origin moved to the arc's centre, the angles of the side's curve hold unchanged in
  // this plane.
  plane.SetOrigin(plane.EvalPoint(circle->center));
  return VYRMake<VYRCircle>(VYRMathCircle(plane, circle->radius), side.curve.Range().start, side.curve.Range().end);
}

// The plane's coordinates are radius and height, so points of the profile can be evaluated in it
// directly.
VYRMathPlane ProfileSweep::GetMeridianPlane(std::size_t station) const {
  const VYRMathVector2D radial = VYRMathVector2D::FromDegrees(VYRToDegrees(stations_[station]));
  return {axis_.GetOrigin(), axis_.GetPlane().EvalVector(radial), axis_.GetThirdDirection()};
}

VYRMathPlane ProfileSweep::GetParallelPlane(double height) const { return Raised(axis_, height).GetPlane(); }

VYRTopologyId ProfileSweep::NamePiece(const VYRTopologyId& whole, std::size_t piece) const {
  return CountPieces() == 1 ? whole : whole + "." + std::to_string(piece + 1);
}

VYRTopologyId ProfileSweep::NameFace(const Side& side, std::size_t piece) const {
  return IsFlat(side) ? side.name : NamePiece(side.name, piece);
}

VYRTopologyId ProfileSweep::NameStation(const VYRTopologyId& whole, std::size_t station) const {
  // Both ends of a full turn share one name, so the last arc of a split circle ends at the vertex
  // where the first starts.
  if (station == 0 || (station == CountPieces() && IsFullTurn())) return whole + "@" + kStartCap;
  return whole + "@" + (station == CountPieces() ? kEndCap : "Half");
}

// On the axis all stations fall on one point, so each of them gets the name of the one vertex that
// AddCorner makes.
VYRTopologyId ProfileSweep::NameVertex(const Side& before, const Side& after, std::size_t station) const {
  return NameStation(NameCorner(before, after), IsOnAxis(before.end) ? 0 : station);
}
