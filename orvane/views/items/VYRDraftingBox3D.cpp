/*
 * Merges boxes in space, projects them onto a plane and traces their corners; an empty box adds
 * nothing to a merge and projects to an empty one.
 */
#include "orvane/views/items/VYRDraftingBox3D.h"

#include <algorithm>

#include "host/math/VYRMathBox.h"
#include "orvane/support/VYRDrwTraces.h"

namespace {

void DumpCorner(const char* label, const VYRMathPoint& corner) {
  constexpr char kIndent[] = "             ";
  GetDrwFeatTrace().Write(label, static_cast<float>(corner.x));
  GetDrwFeatTrace().Write(kIndent, static_cast<float>(corner.y));
  GetDrwFeatTrace().Write(kIndent, static_cast<float>(corner.z));
}

}  // namespace

VYRDraftingBox3D& VYRDraftingBox3D::operator+=(const VYRDraftingBox3D& other) {
  // Both empty cases come first, because the corners of an empty box mean nothing and would
  // otherwise enter the minimum and maximum.
  if (other.isEmpty_) return *this;
  if (isEmpty_) return *this = other;
  for (const auto coordinate : {&VYRMathPoint::x, &VYRMathPoint::y, &VYRMathPoint::z}) {
    minimum_.*coordinate = std::min(minimum_.*coordinate, other.minimum_.*coordinate);
    maximum_.*coordinate = std::max(maximum_.*coordinate, other.maximum_.*coordinate);
  }
  return *this;
}

VYRDraftingBox2D VYRDraftingBox3D::Project(const VYRMathPlane& plane) const {
  VYRDraftingBox2D projected;
  if (isEmpty_) return projected;
  // Two opposite corners are not enough: seen along the diagonal from (0,0,0) to (1,1,1), both
  // fall on the same point, while the other corners spread around it.
  for (const VYRMathPoint& corner : VYRMathBox(minimum_, maximum_).GetCorners())
    projected.AddInside(plane.Project(corner));
  return projected;
}

void VYRDraftingBox3D::Dump() const {
  GetDrwFeatTrace().Write("Bloc d encombrement 3D");
  GetDrwFeatTrace().Write("----------------------");
  DumpCorner("     PtMin = ", minimum_);
  DumpCorner("     PtMax = ", maximum_);
}
