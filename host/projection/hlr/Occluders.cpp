#include "host/projection/hlr/Occluders.h"

#include <algorithm>

#include "host/projection/hlr/SpaceCurve.h"
#include "host/solid/geometry/VYRSurface.h"
#include "host/solid/topology/VYRBody.h"

namespace hlr {
namespace {

// The lines of sight pass this share of the largest coordinate beside a curve, and at least kNoise.
constexpr double kRelativeSidestep = 1e-11;
// They step a little along the curve too, so that they never run down a seam that crosses it.
constexpr double kSkew = 0.37;
// A face must be this many sidesteps in front of a point to hide it, which lets the faces that meet in the curve be
// steep.
constexpr double kSteepestSlope = 1000.0;

bool IsVolume(const VYRBody& body) {
  return !body.GetDomains().IsEmpty() && body.GetDomains()[1]->GetDimension() == kVolumeDimension;
}

// A point lies inside a volume when the line from it to the viewer crosses that volume's faces an odd number of times.
bool OccursOddly(const std::vector<std::size_t>& solids) {
  return std::ranges::any_of(solids, [&](std::size_t solid) { return std::ranges::count(solids, solid) % 2 == 1; });
}

}  // namespace

Occluders::Occluders(std::span<const PlacedBody> bodies, const Slice& slice) : cut_(slice.cut) {
  std::vector<VYRMathBox2D> boxes;
  double reach = 0.0;
  for (const PlacedBody& placed : bodies) {
    const VYRMathTransformation toView = slice.toView * placed.placement;
    solids_.push_back({toView.Inverse().value_or(VYRMathTransformation()), IsVolume(*placed.body)});
    for (const VYRFace_var& face : placed.body->GetFaces()) {
      const VYRMathBox box = toView * face->GetBoundingBox();
      faces_.push_back({face.get(), solids_.size() - 1, box.GetHigh().z});
      boxes.emplace_back(Flat(box.GetLow()), Flat(box.GetHigh()));
      reach = std::max({reach, box.GetLow().AsVector().Norm(), box.GetHigh().AsVector().Norm()});
    }
  }
  index_ = VYRBoxTree2D(boxes);
  sidestep_ = std::max(kNoise, kRelativeSidestep * reach);
}

bool Occluders::Hides(const VYRMathPoint& point, const VYRMathVector2D& direction) const {
  const VYRMathVector2D aside = (direction.Perpendicular() + direction * kSkew) * sidestep_;
  const VYRMathVector step(aside.x, aside.y, 0.0);
  return Blocks(point + step) && Blocks(point - step);
}

bool Occluders::Blocks(const VYRMathPoint& point) const {
  const double clearance = kSteepestSlope * sidestep_;
  const double reach = cut_ ? cut_->DepthAt(Flat(point)) - point.z : VYRMathInfinite;
  if (reach <= clearance) return false;

  std::vector<std::size_t> crossedBeyondCut;
  const bool meetsFace = index_.AnyOf(VYRMathBox2D(Flat(point), Flat(point)), [&](std::size_t index) {
    const Face& candidate = faces_[index];
    if (candidate.nearestDepth <= point.z + clearance) return false;
    const Solid& solid = solids_[candidate.solid];
    const VYRMathLine sight(solid.toBody * point, solid.toBody * VYRMathK);
    for (const double distance : candidate.face->GetSurface()->Intersect(sight)) {
      if (distance <= clearance) continue;
      if (candidate.face->Locate(sight.EvalPoint(distance), 0.0) == PolygonPosition::kOutside) continue;
      if (distance <= reach) return true;
      if (solid.isVolume) crossedBeyondCut.push_back(candidate.solid);
    }
    return false;
  });
  return meetsFace || OccursOddly(crossedBeyondCut);
}

}  // namespace hlr
