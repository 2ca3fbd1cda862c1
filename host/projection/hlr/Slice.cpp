#include "host/projection/hlr/Slice.h"

#include <cmath>

#include "host/projection/hlr/SpaceCurve.h"

namespace hlr {
namespace {

// A segment that is turned less than this towards the viewer is a step of the cutting line.
constexpr double kSmallestFacing = 1e-6;

struct Segment {
  Slice slice;
  HalfSpace afterStart;
  HalfSpace beforeEnd;
};

VYRMathTransformation IntoViewSpace(const VYRMathPlane& plane) {
  return VYRMathTransformation(VYRMathAxis(plane)).Inverse().value_or(VYRMathTransformation());
}

std::optional<Segment> CutAlong(const Section& section, std::size_t index, const VYRMathTransformation& plainView) {
  Slice slice;
  slice.toView = plainView;
  if (index < section.unfoldings.size()) {
    slice.toView = plainView * section.unfoldings[index];
    slice.unfoldedSegment = index;
  }
  const VYRMathVector sweep =
      slice.toView * section.direction.Cross(section.points[1] - section.points[0]).Normalized();
  const VYRMathPoint start = slice.toView * section.points[index];
  const VYRMathPoint end = slice.toView * section.points[index + 1];
  if (start.DistanceTo(end) < kNoise) return std::nullopt;

  VYRMathVector facing = sweep.Cross((end - start).Normalized());
  if (std::abs(facing.z) < kSmallestFacing) return std::nullopt;
  if (facing.z < 0) facing = -facing;
  // What lies on the cut is kept, and what lies between two slices goes to the later one.
  slice.cut = HalfSpace{facing, facing.Dot(start.AsVector()) + kNoise};
  slice.bounds.push_back(*slice.cut);
  VYRMathVector onward = sweep.Cross(VYRMathK).Normalized();
  if (onward.Dot(end - start) < 0) onward = -onward;
  return Segment{
      slice, {-onward, kNoise - onward.Dot(start.AsVector())}, {onward, onward.Dot(end.AsVector()) - kNoise}};
}

}  // namespace

std::vector<Slice> SlicesOf(const Scene& scene) {
  const VYRMathTransformation toView = IntoViewSpace(scene.viewPlane);
  std::vector<Segment> segments;
  for (std::size_t index = 0; scene.section && index + 1 < scene.section->points.size(); ++index) {
    if (std::optional<Segment> segment = CutAlong(*scene.section, index, toView)) segments.push_back(*segment);
  }
  if (segments.empty()) return {Slice{toView, {}, std::nullopt, std::nullopt}};

  // The two ends of the cutting line reach across everything.
  std::vector<Slice> slices;
  for (Segment& segment : segments) {
    if (&segment != &segments.front()) segment.slice.bounds.push_back(segment.afterStart);
    if (&segment != &segments.back()) segment.slice.bounds.push_back(segment.beforeEnd);
    slices.push_back(segment.slice);
  }
  return slices;
}

}  // namespace hlr
