/*
 * Turns a scene into the drawn pieces of its view, one slice at a time. Bodies give up
 * silhouettes, edges and lone points as outlines in view space, which are trimmed to the bounds of
 * the slice, clipped to the profiles and then split into visible and hidden stretches against the
 * occluders of that same slice. Each part copies the source and flags of the outline it came from.
 * Break zones wait until all slices are in, because hiding must be judged where things really lie;
 * the shift that closes the gaps is applied last, as the curves are flattened.
 */
#include "host/projection/hlr/Projector.h"

#include <algorithm>

#include "host/math/VYRMathSetOfPointsND.h"
#include "host/projection/hlr/Occluders.h"
#include "host/projection/hlr/Partition.h"
#include "host/projection/hlr/Silhouettes.h"
#include "host/solid/geometry/VYRCurve.h"
#include "host/solid/topology/VYRBody.h"

namespace hlr {
namespace {

// Only places samples; Clipping::Contains tests the true circle. A chord strays from the arc by
// about 0.00008 of the radius.
constexpr int kProfileChords = 256;

struct Outline {
  Source source;
  SpaceCurve curve;
  bool isAlwaysVisible = false;
  bool isHidden = false;

  bool IsPoint() const { return source.cell->GetDimension() == kPointDimension; }
};
using Outlines = std::vector<Outline>;

// Replaces each outline by the parts that `trim(curve)` leaves of it.
template <class Trim>
void TrimAll(Outlines& outlines, Trim trim) {
  Outlines trimmed;
  trimmed.reserve(outlines.size());
  for (const Outline& outline : outlines) {
    for (const SpaceCurve& part : trim(outline.curve)) {
      trimmed.push_back(outline);
      trimmed.back().curve = part;
    }
  }
  outlines = std::move(trimmed);
}

SpaceCurve CurveOf(const VYREdge& edge, const VYRMathTransformation& toView) {
  const VYRCurve& curve = *edge.GetCurve();
  const VYRCrvLimits limits = curve.GetLimits();
  const auto* arc = dynamic_cast<const VYRCircle*>(&curve);
  if (arc == nullptr) {
    return SpaceCurve::Segment(toView * curve.EvalPoint(limits.start), toView * curve.EvalPoint(limits.end));
  }
  const VYRMathCircle& circle = arc->GetMathCircle();
  // The two directions are scaled by the radius, so the edge's own angles serve unchanged as the
  // range of the arc.
  return SpaceCurve::Arc(toView * circle.GetCenter(),
                         toView * circle.GetPlane().GetFirstDirection() * circle.GetRadius(),
                         toView * circle.GetPlane().GetSecondDirection() * circle.GetRadius(),
                         {limits.start.GetParam(), limits.end.GetParam()});
}

void AppendOutlinesOf(const Scene& scene, std::size_t index, const Slice& slice, Outlines& outlines) {
  const VYRBody& body = *scene.bodies[index].body;
  const VYRMathTransformation toView = slice.toView * scene.bodies[index].placement;
  const auto source = [&](const VYRCell_var& cell, std::optional<int> rank = std::nullopt) {
    return Source{index, cell, rank, slice.unfoldedSegment};
  };
  for (const VYRFace_var& face : body.GetFaces()) {
    for (const Silhouette& silhouette : FindSilhouettes(*face, toView)) {
      outlines.push_back({source(face, silhouette.rank), silhouette.curve});
    }
  }
  for (const VYREdge_var& edge : body.GetEdges()) {
    // An edge without faces is a wire and obeys the scene's setting; a seam, which only closes a
    // face onto itself, is no line of the drawing.
    const bool isWire = edge->GetFaces().IsEmpty();
    if (isWire ? scene.wires == Wires::kNone : edge->IsSeam()) continue;
    outlines.push_back({source(edge), CurveOf(*edge, toView), isWire && scene.wires == Wires::kAlwaysVisible});
  }
  for (const VYRDomain_var& domain : body.GetDomains()) {
    if (!scene.showsPoints || domain->GetDimension() != kPointDimension) continue;
    for (const VYRVertex_var& vertex : VYRQueryAll<VYRVertex>(domain->GetCells())) {
      const VYRMathPoint point = toView * vertex->GetMathPoint();
      // A point is a segment of no length; being always visible, it never asks the occluders, for
      // which it has no direction.
      outlines.push_back({source(vertex), SpaceCurve::Segment(point, point), true});
    }
  }
}

// The curves of a slice as the viewer meets them.
Outlines CollectOutlines(const Scene& scene, const Slice& slice) {
  Outlines outlines;
  for (std::size_t index = 0; index < scene.bodies.size(); ++index) AppendOutlinesOf(scene, index, slice, outlines);
  for (const HalfSpace& bound : slice.bounds) {
    TrimAll(outlines, [&](const SpaceCurve& curve) {
      return KeepWhere(curve, [&](const VYRMathPoint& point) { return bound.Contains(point); });
    });
  }
  for (Outline& outline : outlines) outline.curve = outline.curve.NearestLayer();
  // Points have no length by design and must be spared here.
  std::erase_if(outlines,
                [](const Outline& outline) { return !outline.IsPoint() && outline.curve.RoughLength() < VYREpsilon; });
  return outlines;
}

Borders BordersOf(const Outlines& outlines) {
  std::vector<Borders::Chord> chords;
  for (const Outline& outline : outlines) Borders::AppendChords(outline.curve, chords);
  return Borders(std::move(chords));
}

Borders BordersOf(const Clipping& clipping) {
  std::vector<VYRMathPoint2D> corners = clipping.corners;
  // The condition looks at the clipping, not at the growing copy, which would end the loop after
  // one corner. Index 64 of 256 gives a quarter turn, the point at center.y + radius.
  for (int index = 0; clipping.corners.empty() && index < kProfileChords; ++index) {
    corners.push_back(clipping.center +
                      VYRMathVector2D::FromRadians(VYR2PI * index / kProfileChords) * clipping.radius);
  }
  std::vector<Borders::Chord> chords;
  for (std::size_t index = 0; index < corners.size(); ++index) {
    // The modulus closes the profile: of four corners, the last chord runs from 3 back to 0.
    chords.push_back({corners[index], corners[(index + 1) % corners.size()]});
  }
  return Borders(std::move(chords));
}

// Samples follow the profile's own chords, so a curve that cuts just across a corner is still
// caught.
void Clip(Outlines& outlines, const Clipping& clipping) {
  const Borders profile = BordersOf(clipping);
  TrimAll(outlines, [&](const SpaceCurve& curve) {
    return KeepWhere(curve, profile.SamplesOf(curve),
                     [&](const VYRMathPoint& point) { return clipping.Contains(Flat(point)); });
  });
}

void AppendByVisibility(const Outline& outline, const Borders& borders, const Occluders& occluders, Outlines& sorted) {
  const SpaceCurve& curve = outline.curve;
  const auto isHidden = [&](double at) {
    return !outline.isAlwaysVisible && occluders.Hides(curve.At(at), curve.DirectionAt(at));
  };
  for (const Stretch& stretch : Partition(curve, borders.SamplesOf(curve), isHidden)) {
    sorted.push_back({outline.source, stretch.curve, outline.isAlwaysVisible, stretch.holds});
  }
}

void DropBand(Outlines& outlines, const VYRBreakZone& zone) {
  const VYRMathVector2D across = (zone.second - zone.first).Normalized();
  TrimAll(outlines, [&](const SpaceCurve& curve) {
    // With a band from x = 10 to x = 14, a point at 8 gives -2 and stays before it, one at 15
    // gives 1 and stays after it, and one at 12 fails both tests.
    std::vector<SpaceCurve> parts =
        KeepWhere(curve, [&](const VYRMathPoint& point) { return across.Dot(Flat(point) - zone.first) < 0; });
    const std::vector<SpaceCurve> after =
        KeepWhere(curve, [&](const VYRMathPoint& point) { return across.Dot(Flat(point) - zone.second) > 0; });
    parts.insert(parts.end(), after.begin(), after.end());
    const auto startOf = [](const SpaceCurve& part) { return part.Range().start; };
    // An arc can cross the band more than once, so the two lists may interleave; Project promises
    // pieces in order along the curve.
    std::ranges::sort(parts, {}, startOf);
    return parts;
  });
}

// Needs DropBand to have run: the curve then lies wholly on one side of each band, and its middle,
// unlike its ends, is clear of the borders.
VYRMathVector2D BreakShiftOf(const SpaceCurve& curve, const VYRBrokenLayout& layout) {
  return layout.ShiftToBroken(Flat(curve.At(curve.Range().Middle())));
}

}  // namespace

bool Clipping::Contains(const VYRMathPoint2D& point) const {
  if (corners.empty()) return center.DistanceTo(point) <= radius + kNoise;
  return VYRLocateInPolygon(corners, point, kNoise) != PolygonPosition::kOutside;
}

std::vector<Piece> Project(const Scene& scene) {
  Outlines drawn;
  for (const Slice& slice : SlicesOf(scene)) {
    Outlines outlines = CollectOutlines(scene, slice);
    // Taken before clipping, so that lines outside the profiles still count as borders; the
    // occluders are not given the clippings either.
    const Borders borders = BordersOf(outlines);
    const Occluders occluders(scene.bodies, slice);
    for (const Clipping& clipping : scene.clippings) Clip(outlines, clipping);
    for (const Outline& outline : outlines) AppendByVisibility(outline, borders, occluders, drawn);
  }
  if (scene.brokenLayout) {
    for (const VYRBreakZone& zone : scene.brokenLayout->zones) DropBand(drawn, zone);
  }
  std::stable_partition(drawn.begin(), drawn.end(),
                        [](const Outline& outline) { return outline.source.silhouetteRank.has_value(); });

  std::vector<Piece> pieces;
  pieces.reserve(drawn.size());
  for (const Outline& outline : drawn) {
    const VYRMathVector2D shift =
        scene.brokenLayout ? BreakShiftOf(outline.curve, *scene.brokenLayout) : VYRMathVector2D();
    VYRCurve2D curve = outline.curve.Projection(shift);
    // A shift far larger than the view swallows the length of what it moves: such a crumb is no curve to draw.
    if (scene.brokenLayout && !outline.IsPoint() && curve.Box().GetDiagonal() < VYREpsilon) continue;
    pieces.push_back({outline.source, std::move(curve), outline.isHidden});
  }
  return pieces;
}

}  // namespace hlr
