/*
 * Sorts the elements of a sketch into construction geometry, curves and loose points, and links
 * the curves into chains by the nearness of their ends. The finder numbers all curve ends, puts
 * them once into a box tree and then grows a chain from each curve not yet taken. The taken flags
 * are shared by all chains, so that a curve lands in exactly one. The constructor then gives a
 * closed chain its own domain and gathers the rest in one open domain.
 */
#include "host/sketch/services/VYRSkmTopologicalAnalysis.h"

#include <deque>

#include "host/math/VYRBoxTree2D.h"
#include "host/math/VYRTolerances.h"

namespace {

// Holds indices into the curve list, from the tail end to the head end. It is a deque because a
// chain grows at both.
struct Chain {
  std::deque<std::size_t> curves;
  bool isClosed = false;
};

// Links curves end to end. Curve i has the ends 2i and 2i + 1; at a branch the oldest curve goes on.
class ChainFinder {
 public:
  explicit ChainFinder(const VYRListValVYRI2DCurve_var& curves) : isTaken_(curves.Items().size(), false) {
    std::vector<VYRMathBox2D> boxes;
    for (const VYRI2DCurve_var& curve : curves) {
      VYRMathPoint2D start;
      VYRMathPoint2D end;
      curve->GetEndPoints(start, end);
      isLoop_.push_back(curve->IsClosed());
      for (const VYRMathPoint2D& point : {start, end}) {
        ends_.push_back(point);
        // A curve that is closed by itself gets default boxes. They keep the numbering of the tree
        // in step with `ends_` without placing the ends of the loop where a neighbour would look.
        boxes.push_back(isLoop_.back() ? VYRMathBox2D() : VYRMathBox2D(point, point));
      }
    }
    index_ = VYRBoxTree2D(boxes);
  }

  std::vector<Chain> FindAll() {
    std::vector<Chain> chains;
    for (std::size_t curve = 0; curve < isTaken_.size(); ++curve) {
      if (!isTaken_[curve]) chains.push_back(Grow(curve));
    }
    return chains;
  }

 private:
  Chain Grow(std::size_t seed) {
    isTaken_[seed] = true;
    Chain chain{{seed}, isLoop_[seed]};
    std::size_t tail = 2 * seed;
    std::size_t head = 2 * seed + 1;
    // Closure is tested after each curve added at the head. The tail needs no such test: a curve
    // that joined the tail and also met the head would already have been taken from the head.
    while (!chain.isClosed && Advance(head)) {
      chain.curves.push_back(head / 2);
      chain.isClosed = Meet(head, tail);
    }
    while (!chain.isClosed && Advance(tail)) chain.curves.push_front(tail / 2);
    return chain;
  }

  // Takes the next curve at an end and moves on to its far end.
  bool Advance(std::size_t& end) {
    for (const std::size_t other : index_.Find(VYRMathBox2D(ends_[end], ends_[end]).Inflated(tolerance_))) {
      // The search box is a square, whose corners lie about 1.41 tolerances away, so the true
      // distance is still checked.
      if (isTaken_[other / 2] || !Meet(end, other)) continue;
      isTaken_[other / 2] = true;
      // Flipping the lowest bit gives the other end of the same curve: a chain that meets end 10
      // of curve 5 goes on from end 11.
      end = other ^ 1U;
      return true;
    }
    return false;
  }

  bool Meet(std::size_t first, std::size_t second) const {
    return ends_[first].DistanceTo(ends_[second]) <= tolerance_;
  }

  double tolerance_ = LengthTolerance();
  std::vector<VYRMathPoint2D> ends_;
  std::vector<bool> isLoop_;
  std::vector<bool> isTaken_;
  VYRBoxTree2D index_;
};

}  // namespace

VYRSkmTopologicalAnalysis::VYRSkmTopologicalAnalysis(const VYRISketch_var& sketch)
    : VYRSkmTopologicalAnalysis(sketch->GetComponents(kIid<VYRI2DWFGeometry>)) {}

VYRSkmTopologicalAnalysis::VYRSkmTopologicalAnalysis(const VYRListValVYRI2DWFGeometry_var& elements) {
  Domain construction{.isConstruction = true};
  VYRListValVYRI2DCurve_var curves;
  VYRListValVYRI2DWFGeometry_var points;
  for (const VYRI2DWFGeometry_var& element : elements) {
    if (VYRI2DProperties_var(element)->IsConstruction()) {
      construction.elements.Append(element);
    } else if (const VYRI2DCurve_var curve(element); curve) {
      curves.Append(curve);
    } else {
      points.Append(element);
    }
  }

  // An index and not a reference, because later closed domains may make the vector move its
  // elements.
  std::optional<std::size_t> openIndex;
  const auto openDomain = [&]() -> Domain& {
    if (!openIndex) {
      openIndex = domains_.size();
      domains_.emplace_back();
    }
    return domains_[*openIndex];
  };
  for (const Chain& chain : ChainFinder(curves).FindAll()) {
    Domain& domain = chain.isClosed ? domains_.emplace_back(Domain{.isClosed = true}) : openDomain();
    for (const std::size_t curve : chain.curves) domain.elements.Append(curves.Items()[curve]);
  }
  if (!points.IsEmpty()) openDomain().elements.AppendAll(points);
  if (!construction.elements.IsEmpty()) domains_.push_back(std::move(construction));
}
