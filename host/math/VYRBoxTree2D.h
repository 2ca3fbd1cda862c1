#pragma once

#include <span>
#include <vector>

#include "host/math/VYRMathBox2D.h"

// A static index over 2D boxes, which it knows by their position in the list that it was built from. Building takes
// n log n; a query takes about log n plus its answer. Empty boxes are never found.
class VYRBoxTree2D {
 public:
  VYRBoxTree2D() = default;
  explicit VYRBoxTree2D(std::span<const VYRMathBox2D> boxes);

  // The box around all boxes.
  VYRMathBox2D GetBox() const { return nodes_.empty() ? VYRMathBox2D() : nodes_.front().box; }

  // The boxes that meet or touch the window, in ascending order.
  std::vector<std::size_t> Find(const VYRMathBox2D& window) const;

  // Calls `visit(index)` on the same boxes without allocating, in an order of the tree's own.
  template <class Visitor>
  void ForEach(const VYRMathBox2D& window, Visitor visit) const {
    AnyOf(window, [&](std::size_t index) {
      visit(index);
      return false;
    });
  }

  // Likewise, but stops at the first box for which `test(index)` holds.
  template <class Test>
  bool AnyOf(const VYRMathBox2D& window, Test test) const {
    return Search([&](const VYRMathBox2D& box) { return box.IsIntersecting(window); }, test);
  }

  // The general query. `reaches(box)` must hold for every box that contains a wanted one; it may grow stricter as the
  // search goes on, which makes a nearest-neighbour search.
  template <class Reaches, class Test>
  bool Search(Reaches reaches, Test test) const {
    for (std::size_t at = 0; at < nodes_.size();) {
      const Node& node = nodes_[at];
      if (!reaches(node.box)) {
        at += node.size;
        continue;
      }
      if (node.size == 1 && test(node.index)) return true;
      ++at;
    }
    return false;
  }

 private:
  // Nodes lie in depth-first order, so that adding `size` skips a subtree.
  struct Node {
    VYRMathBox2D box;
    std::size_t size = 1;
    std::size_t index = 0;  // Of a leaf's box.
  };

  void AppendSubtree(std::span<Node> leaves);

  std::vector<Node> nodes_;
};
