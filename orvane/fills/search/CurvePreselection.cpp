#include "orvane/fills/search/CurvePreselection.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include "host/math/VYRTolerances.h"
#include "orvane/fills/search/VYRCurveFilter.h"

namespace {

constexpr size_t kMostCurvesWithoutPreselection = 50;
constexpr double kSeedReachInPixels = 2;

// Moves the curves that fail a test out of the list. Both parts keep their order.
template <class Test>
BoundaryCurves SetAsideUnless(BoundaryCurves& curves, Test stays) {
  BoundaryCurves kept;
  BoundaryCurves setAside;
  for (size_t i = 0; i < curves.size(); ++i) (stays(i) ? kept : setAside).push_back(curves[i]);
  curves = std::move(kept);
  return setAside;
}

// One such curve would coarsen the pixels for all the others.
bool IsFar(const BoundaryCurve& curve, double extent) {
  const VYRMathBox2D space(-extent, extent, -extent, extent);
  return !space.IsContaining(curve.startPoint) || !space.IsContaining(curve.endPoint);
}

bool AreBoxesDisjoint(const VYRMathBox2D& one, const VYRMathBox2D& other, double tolerance) {
  return !(one.GetXMax() > other.GetXMin() - tolerance && other.GetXMax() > one.GetXMin() - tolerance &&
           one.GetYMax() > other.GetYMin() - tolerance && other.GetYMax() > one.GetYMin() - tolerance);
}

class Preselection {
 public:
  Preselection(BoundaryCurves& curves, const VYRMathPoint2D& seed, bool refines, const SearchContext& context)
      : curves_(curves), seed_(seed), context_(context), refines_(refines), isRefinementDue_(refines) {}

  // Answers whether a refinement took any curve in.
  bool Run() {
    while (!curves_.empty() && Flood()) {
    }
    return hasReadmitted_;
  }

 private:
  // Answers whether the list has grown, and so needs another flood.
  bool Flood() {
    VYRCurveFilter filter(curves_, context_.tolerance);
    std::vector<std::int16_t> flags(curves_.size());
    auto result = VYRCurveFilter::Result::kNoBorder;
    try {
      result = filter.FilterCurves(seed_, flags);
    } catch (const VYRError&) {
      // A curve that cannot be drawn leaves nothing to go by.
    }

    switch (result) {
      case VYRCurveFilter::Result::kFiltered: {
        const BoundaryCurves unseen = SetAsideUnless(curves_, [&](size_t i) { return flags[i] == 1; });
        return std::exchange(isRefinementDue_, false) && Readmit(unseen);
      }
      case VYRCurveFilter::Result::kSeedOnCurve:
        if (std::exchange(hasGrown_, true)) return false;
        GrowFromSeed(kSeedReachInPixels * filter.GetPixelSize());
        isRefinementDue_ = refines_;
        return true;
      case VYRCurveFilter::Result::kNoBorder: curves_.clear();
    }
    return false;
  }

  // The next flood has a smaller window, and so finer pixels that may get through to these curves.
  bool Readmit(const BoundaryCurves& unseen) {
    VYRMathBox2D keptBox;
    for (const BoundaryCurve* curve : curves_) {
      if (curve->CheckBox()) keptBox.AddInside(curve->box);
    }
    const size_t keptCount = curves_.size();
    std::ranges::copy_if(unseen, std::back_inserter(curves_), [&](const BoundaryCurve* curve) {
      return keptBox.IsContaining(curve->box.GetLow()) || keptBox.IsContaining(curve->box.GetHigh());
    });
    hasReadmitted_ = hasReadmitted_ || curves_.size() > keptCount;
    return curves_.size() > keptCount;
  }

  // Keeps the curves next to the seed, all that are connected to them, and all that reach into the box of those.
  void GrowFromSeed(double reach) {
    const VYRMathBox2D aroundSeed = VYRMathBox2D(seed_, seed_).Inflated(reach);
    BoundaryCurves others = SetAsideUnless(
        curves_, [&](size_t i) { return curves_[i]->box.IsEmpty() || !IsCurveOutsideBox(*curves_[i], aroundSeed); });
    const VYRBoxTree2D index = IndexByBox(others);

    VYRMathBox2D grownBox;
    for (size_t done = 0; done < curves_.size(); ++done) {  // NOLINT(modernize-loop-convert): the list grows.
      const BoundaryCurve& curve = *curves_[done];
      grownBox.AddInside(curve.box);
      for (const size_t other : index.Find(curve.box.Inflated(2 * context_.tolerance))) {
        if (others[other] && IntersectTwoCurves(curve, *others[other]) == S_OK) {
          curves_.push_back(std::exchange(others[other], nullptr));
        }
      }
    }
    std::ranges::copy_if(others, std::back_inserter(curves_),
                         [&](const BoundaryCurve* curve) { return curve && !IsCurveOutsideBox(*curve, grownBox); });
  }

  bool IsCurveOutsideBox(const BoundaryCurve& curve, const VYRMathBox2D& box) const {
    return AreBoxesDisjoint(curve.box, box, context_.tolerance);
  }

  HRESULT IntersectTwoCurves(const BoundaryCurve& first, const BoundaryCurve& second) const {
    if (AreBoxesDisjoint(first.box, second.box, context_.tolerance)) return S_FALSE;
    VYRRawColldouble onFirst;
    VYRRawColldouble onSecond;
    VYRList<CurveContact> contacts;
    return context_.Intersect(first, second, onFirst, onSecond, contacts);
  }

  BoundaryCurves& curves_;
  VYRMathPoint2D seed_;
  const SearchContext& context_;
  bool refines_;
  bool isRefinementDue_;
  bool hasGrown_ = false;
  bool hasReadmitted_ = false;
};

}  // namespace

void PreselectCurves(BoundaryCurves& curves, const std::optional<VYRMathPoint2D>& seed, bool& refine,
                     const SearchContext& context) {
  const bool refines = std::exchange(refine, false);
  if (!seed || curves.size() <= kMostCurvesWithoutPreselection) return;

  const double extent = GetDftTolerance(DrwToleranceType::kExtent);
  const BoundaryCurves farCurves = SetAsideUnless(curves, [&](size_t i) { return !IsFar(*curves[i], extent); });
  refine = Preselection(curves, *seed, refines, context).Run();
  curves.insert(curves.end(), farCurves.rbegin(), farCurves.rend());
}
