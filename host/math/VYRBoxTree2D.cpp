/*
 * Builds a flat binary tree by splitting the leaves at the median, and answers window queries from
 * it. The constructor leaves out empty boxes and passes the rest to AppendSubtree, which writes
 * each parent before its two halves. The search depends on that order to skip a subtree by its
 * size.
 */
#include "host/math/VYRBoxTree2D.h"

#include <utility>

namespace {

// A box without bounds has no centre, and a NaN would break the ordering.
VYRMathPoint2D SortingPoint(const VYRMathBox2D& box) {
  const VYRMathPoint2D center = box.GetCenter();
  return center.IsFinite() ? center : VYRMathO2D;
}

}  // namespace

VYRBoxTree2D::VYRBoxTree2D(std::span<const VYRMathBox2D> boxes) {
  std::vector<Node> leaves;
  leaves.reserve(boxes.size());
  for (std::size_t index = 0; index < boxes.size(); ++index) {
    if (!boxes[index].IsEmpty()) leaves.push_back({.box = boxes[index], .index = index});
  }
  if (leaves.empty()) return;
  // A tree of n leaves has 2n - 1 nodes, so 5 boxes take 9. With no leaves the subtraction would
  // wrap, hence the return above.
  nodes_.reserve(2 * leaves.size() - 1);
  AppendSubtree(leaves);
}

void VYRBoxTree2D::AppendSubtree(std::span<Node> leaves) {
  if (leaves.size() == 1) {
    nodes_.push_back(leaves.front());
    return;
  }
  VYRMathBox2D box;
  VYRMathBox2D centers;
  for (const Node& leaf : leaves) {
    box.AddInside(leaf.box);
    centers.AddInside(SortingPoint(leaf.box));
  }
  nodes_.push_back({.box = box, .size = 2 * leaves.size() - 1});

  const auto coordinate = centers.GetWidth() >= centers.GetHeight() ? &VYRMathPoint2D::x : &VYRMathPoint2D::y;
  const std::size_t half = leaves.size() / 2;
  // The index breaks ties between equal centres, so identical boxes still split into two halves.
  std::ranges::nth_element(leaves, leaves.begin() + static_cast<std::ptrdiff_t>(half), {},
                           [&](const Node& leaf) { return std::pair(SortingPoint(leaf.box).*coordinate, leaf.index); });
  AppendSubtree(leaves.first(half));
  AppendSubtree(leaves.subspan(half));
}

std::vector<std::size_t> VYRBoxTree2D::Find(const VYRMathBox2D& window) const {
  std::vector<std::size_t> found;
  ForEach(window, [&](std::size_t index) { found.push_back(index); });
  std::ranges::sort(found);
  return found;
}
