/*
 * Collects a blank solid, either a box or a turned profile, together with a list of holes, and
 * makes a body from them on request. The blank's cells are worked out at once, while holes are
 * only stored and get drilled when the body is built. Sizes are checked as they come in, but
 * whether a hole fits its faces shows only at the end.
 */
#include "host/solid/builders/VYRBodyBuilder.h"

#include "host/solid/builders/BuildError.h"
#include "host/solid/builders/Drilling.h"
#include "host/solid/builders/ProfileSweep.h"

namespace {

constexpr unsigned kAxes = 3;
constexpr std::array<VYRMathVector, kAxes> kDirections{VYRMathI, VYRMathJ, VYRMathK};
constexpr std::array<std::array<const char*, 2>, kAxes> kBlockFaces{
    {{"Left", "Right"}, {"Front", "Back"}, {"Bottom", "Top"}}};

// A corner is its index in VYRMathBox::GetCorners: one bit for each axis, set on the high side.
constexpr unsigned Bit(unsigned axis) { return 1U << axis; }
// Corner 5 has the bits of x and z set, so its faces are "Right", "Front" and "Top".
VYRTopologyId NameFace(unsigned corner, unsigned axis) { return kBlockFaces[axis][(corner >> axis) & 1U]; }
VYRTopologyId NameVertex(unsigned corner) {
  return NameFace(corner, 0) + "|" + NameFace(corner, 1) + "|" + NameFace(corner, 2);
}

// The corner is 0 for the low face and Bit(axis) for the high one. Taking the next two axes in
// cyclic order makes the normal point up the axis on both faces, so the material lies on its side
// only at the low face, hence the last flag.
VYRBodyDefinition::Face MakeBlockFace(const VYRMathBox& box, unsigned corner, unsigned axis) {
  const VYRMathPlane plane(box.GetCorners()[corner], kDirections[(axis + 1) % kAxes], kDirections[(axis + 2) % kAxes]);
  const auto corners = VYRMathBox2D(VYRMathO2D, plane.Project(box.GetHigh())).GetCorners();
  std::vector<VYRCurve2D> outline;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    outline.push_back(VYRCurve2D::Line(corners[i], corners[(i + 1) % corners.size()]));
  }
  return {NameFace(corner, axis), VYRMake<VYRPlane>(plane), VYRPlanarRegion(std::move(outline)), corner == 0};
}

// The corner must be on the low side of the axis. The two other axes are taken in ascending order,
// which fixes the name: corner 4 along x gives "Front|Top".
VYRBodyDefinition::Edge MakeBlockEdge(const VYRMathBox& box, unsigned corner, unsigned axis) {
  const unsigned end = corner | Bit(axis);
  const VYRTopologyId first = NameFace(corner, axis == 0 ? 1 : 0);
  const VYRTopologyId second = NameFace(corner, axis == 2 ? 1 : 2);
  return {first + "|" + second,
          VYRMake<VYRLine>(box.GetCorners()[corner], box.GetCorners()[end]),
          {first, second},
          NameVertex(corner),
          NameVertex(end)};
}

}  // namespace

VYRBodyBuilder VYRBodyBuilder::Block(const VYRMathPoint& low, const VYRMathPoint& high) {
  const VYRMathVector size = high - low;
  // The smallest extent decides, so corners given in the wrong order are refused as well.
  RequireOfBuild(size.IsFinite() && std::min({size.x, size.y, size.z}) > VYREpsilon, kInvalidSize, "the block",
                 "has a size that is not finite and positive");
  const VYRMathBox box(low, high);
  VYRBodyBuilder builder;
  for (unsigned axis = 0; axis < kAxes; ++axis) {
    for (const unsigned corner : {0U, Bit(axis)}) builder.blank_.faces.push_back(MakeBlockFace(box, corner, axis));
  }
  for (unsigned corner = 0; corner < Bit(kAxes); ++corner) {
    builder.blank_.vertices.push_back({NameVertex(corner), box.GetCorners()[corner]});
    for (unsigned axis = 0; axis < kAxes; ++axis) {
      // Starting only from the low end of each axis yields each of the 12 edges once.
      if ((corner & Bit(axis)) == 0) builder.blank_.edges.push_back(MakeBlockEdge(box, corner, axis));
    }
  }
  return builder;
}

VYRBodyBuilder VYRBodyBuilder::Revolve(const VYRRevolveProfile& profile, const VYRRevolveOptions& options) {
  RequireOfBuild(options.sweepDegrees > VYREpsilon && options.sweepDegrees <= 360, kInvalidSize, "the sweep",
                 "is not above 0 and up to 360 degrees");
  RequireOfBuild(options.axis.GetOrigin().IsFinite(), kInvalidSize, "the axis", "has no finite origin");
  // Must come before the sweep, which takes the chain to be closed when it wraps from the last
  // side to the first.
  profile.CheckBoundsRegion();
  VYRBodyBuilder builder;
  ProfileSweep(builder.blank_, options.axis, VYRToRadians(options.sweepDegrees), options.isSplit).AddSolid(profile);
  return builder;
}

VYRBodyBuilder& VYRBodyBuilder::Drill(VYRHoleDefinition hole) {
  const auto isSize = [](double value) { return value > VYREpsilon && std::isfinite(value); };
  RequireOfBuild(hole.center.IsFinite() && isSize(hole.radius) && isSize(hole.depth.value_or(1)), kInvalidSize,
                 hole.name, "has a size that is not finite and positive");
  holes_.push_back(std::move(hole));
  return *this;
}

VYRBody_var VYRBodyBuilder::Build(const VYRTopologyId& id) const {
  // Works on a copy, so the builder keeps its blank undrilled and can build again. All holes go in
  // with one call, because DrillHoles expects a body without any.
  VYRBodyDefinition definition = blank_;
  definition.id = id;
  if (!holes_.empty()) DrillHoles(definition, holes_);
  return VYRMake<VYRBody>(std::move(definition));
}
