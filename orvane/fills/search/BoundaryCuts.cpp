#include "orvane/fills/search/BoundaryCuts.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "orvane/support/VYRAssert.h"

namespace {

// One of two curves that meet: its parameter at each contact, and the cuts that it has so far.
struct Side {
  const BoundaryCurve* curve = nullptr;
  CutList* cuts = nullptr;
  VYRRawColldouble parameters;
};

// Turns the contacts of two curves into cuts. One object serves all pairs, so that its lists are allocated once.
class PairCutter {
 public:
  explicit PairCutter(const SearchContext& context) : context_(context) {}

  void CutEachOther(const BoundaryCurve& first, CutList& firstCuts, const BoundaryCurve& second, CutList& secondCuts) {
    first_.curve = &first;
    first_.cuts = &firstCuts;
    second_.curve = &second;
    second_.cuts = &secondCuts;
    context_.Intersect(first, second, first_.parameters, second_.parameters, contacts_);
    const int count = first_.parameters.Size();
    if (count == 0) return;
    VYR_REQUIRE(second_.parameters.Size() == count && contacts_.Size() == count, "Pb in intersection result");

    if (second.period > 0 && OrdersPeriodicOverlaps(context_.version)) {
      for (int k = 1; k <= count; ++k) {
        if (contacts_[k] == CurveContact::kOverlapStart) OrderOverlapOnSecond(k);
      }
    }
    if (IsCoarse() && !AreOverlapsTangent()) std::ranges::fill(contacts_, CurveContact::kPoint);
    for (int k = 1; k <= count; ++k) {
      if (contacts_[k] == CurveContact::kPoint) {
        CutAtPoint(k);
      } else {
        CutAtOverlapEnd(k);
      }
    }
  }

 private:
  bool IsCoarse() const { return context_.toleranceType != AFTolType::kFine; }

  // Two parameters of a periodic curve bound two arcs. This orders them as the arc that the overlap really covers.
  void OrderOverlapOnSecond(int k) {
    VYR_REQUIRE(k < contacts_.Size() && contacts_[k + 1] == CurveContact::kOverlapEnd, "");
    const double period = second_.curve->period;
    VYRRawColldouble& parameters = second_.parameters;
    double start = parameters[k];
    double end = parameters[k + 1];
    while (start < 0) {
      start += period;
      end += period;
    }
    if (start == end) {
      parameters[k + 1] = end + period;
      return;
    }

    const double middle = MiddleOfOverlapOnSecond(k);
    VYR_REQUIRE(middle != start && middle != end, "");
    if (start > end) parameters[k + 1] = end = RaisedTo(start, end, period);

    const std::optional<std::pair<double, double>> swapped = OtherArc(start, end, middle, period);
    if (!swapped) return;
    // A start below the range would later be raised without its end, and the cuts between the two be lost.
    const double shift = swapped->first < second_.curve->start ? period : 0;
    parameters[k] = swapped->first + shift;
    parameters[k + 1] = swapped->second + shift;
  }

  // Where the middle of the overlap lies off the arc from start to end, the start and the end of the other arc. None
  // where that arc is the one covered.
  static std::optional<std::pair<double, double>> OtherArc(double start, double end, double middle, double period) {
    if (middle < start) {
      if (RaisedTo(end, middle, period) - period >= start) return std::nullopt;
      while (end > start) end -= period;
    } else if (middle > end) {
      while (middle > start) middle -= period;
      if (middle + period <= end) return std::nullopt;
      start = RaisedTo(end, start, period);
    } else {
      return std::nullopt;
    }
    return std::pair(end, start);
  }

  static double RaisedTo(double floor, double parameter, double period) {
    while (period > 0 && parameter < floor) parameter += period;
    return parameter;
  }

  double MiddleOfOverlapOnSecond(int k) const {
    const double start = first_.parameters[k];
    const double end = RaisedTo(start, first_.parameters[k + 1], first_.curve->period);
    double middle = 0;
    second_.curve->handle->ProjectPoint(first_.curve->PointAt((start + end) / 2), middle);
    return middle;
  }

  bool HasPolyline() const { return first_.curve->isPolyline || second_.curve->isPolyline; }

  bool AreOverlapsTangent() const {
    // The overlap of a polyline ends at a vertex as a rule, where the derivative is that of the next side.
    if (HasPolyline()) return true;
    for (int k = 1; k <= contacts_.Size(); ++k) {
      if (contacts_[k] == CurveContact::kPoint) continue;
      const VYRMathVector2D alongFirst = first_.curve->DerivativeAt(first_.parameters[k]);
      const VYRMathVector2D alongSecond = second_.curve->DerivativeAt(second_.parameters[k]);
      if (std::abs(alongFirst.Cross(alongSecond)) > context_.tolerance * context_.tolerance) return false;
    }
    return true;
  }

  // The coarse tolerance moves a cut next to an end of the curve onto that end.
  double Snap(const Side& side, int k) const {
    const BoundaryCurve& curve = *side.curve;
    const double parameter = side.parameters[k];
    if (!IsCoarse()) return parameter;
    // A length along a spline is dear, and never less than the distance.
    const VYRMathPoint2D point = curve.PointAt(parameter);
    if (std::min(point.DistanceTo(curve.startPoint), point.DistanceTo(curve.endPoint)) > context_.tolerance) {
      return parameter;
    }
    const double toStart = std::abs(curve.Length(parameter, curve.start).value_or(VYRMathInfinite));
    const double toEnd = std::abs(curve.Length(parameter, curve.end).value_or(VYRMathInfinite));
    if (toStart < toEnd && toStart < context_.tolerance) return curve.start;
    return toEnd < context_.tolerance ? curve.end : parameter;
  }

  void CutAtPoint(int k) {
    double onFirst = Snap(first_, k);
    double onSecond = Snap(second_, k);
    // Two ends that each overshoot a corner by less than the tolerance may be farther than that from one another.
    const bool hasSnapped = onFirst != first_.parameters[k] || onSecond != second_.parameters[k];
    if (hasSnapped &&
        first_.curve->PointAt(onFirst).DistanceTo(second_.curve->PointAt(onSecond)) >= context_.tolerance) {
      onFirst = first_.parameters[k];
      onSecond = second_.parameters[k];
    }
    first_.cuts->push_back({onFirst});
    second_.cuts->push_back({onSecond});
  }

  void CutAtOverlapEnd(int k) {
    const bool firstLoses = !first_.curve->isDrawItem && second_.curve->isDrawItem;
    Side& loser = firstLoses ? first_ : second_;
    const Side& keeper = firstLoses ? second_ : first_;
    loser.cuts->push_back({Snap(loser, k), TakeOverlapFlag(loser, k)});
    // Stored cell indexes rest on the first curve staying whole where the second one merely ends on it.
    const bool staysWhole = IsCoarse() && !firstLoses && !IsAtEndOfRange(keeper, k) && !BranchesOff(loser, k);
    if (!staysWhole) keeper.cuts->push_back({Snap(keeper, k)});
  }

  // Only a vertex lets a curve go on from an overlap along which the other one goes on too.
  bool BranchesOff(const Side& side, int k) const {
    return HasPolyline() && (side.curve->period > 0 || !IsAtEndOfRange(side, k));
  }

  bool IsAtEndOfRange(const Side& side, int k) const {
    return std::abs(side.parameters[k] - side.curve->start) < context_.tolerance ||
           std::abs(side.parameters[k] - side.curve->end) < context_.tolerance;
  }

  // The lower parameter of an overlap opens it. On a periodic curve, its end is first raised above its start.
  int TakeOverlapFlag(Side& side, int k) const {
    VYRRawColldouble& parameters = side.parameters;
    if (contacts_[k] == CurveContact::kOverlapEnd) {
      return k > 1 && parameters[k] >= parameters[k - 1] ? Cut::kOverlapEnd : Cut::kOverlapStart;
    }
    if (k == parameters.Size()) return Cut::kOverlapEnd;
    parameters[k + 1] = RaisedTo(parameters[k], parameters[k + 1], side.curve->period);
    return parameters[k + 1] >= parameters[k] ? Cut::kOverlapStart : Cut::kOverlapEnd;
  }

  const SearchContext& context_;
  Side first_;
  Side second_;
  VYRList<CurveContact> contacts_;
};

void FinishCuts(const BoundaryCurve& curve, CutList& cuts, const SearchContext& context) {
  if (context.toleranceType == AFTolType::kFine && curve.period > 0) WrapPeriodicCuts(curve, cuts, context.tolerance);
  bool isClosed = false;
  if (FAILED(context.operators->IsClosed(curve.handle, isClosed))) isClosed = false;
  if (isClosed) AddClosingCuts(curve, cuts);
  SortAndMergeCuts(curve, cuts, isClosed ? curve.period : 0, context.tolerance);
  RemoveRedundantCuts(cuts);
  if (isClosed && curve.period > 0) AlignCutsAtSeam(curve, cuts, context.tolerance);
}

}  // namespace

std::vector<CutList> ComputeBoundaryCuts(const BoundaryCurves& curves, const SearchContext& context) {
  std::vector<CutList> cuts(curves.size());
  const VYRBoxTree2D index = IndexByBox(curves);
  PairCutter cutter(context);
  std::vector<size_t> laterCurves;
  for (size_t i = 0; i < curves.size(); ++i) {
    if (!curves[i]->CheckBox()) continue;
    laterCurves.clear();
    index.ForEach(curves[i]->box.Inflated(context.tolerance), [&](size_t j) {
      if (j > i) laterCurves.push_back(j);
    });
    // Which of two near cuts survives depends on the order in which they are made.
    std::ranges::sort(laterCurves);
    for (const size_t j : laterCurves) cutter.CutEachOther(*curves[i], cuts[i], *curves[j], cuts[j]);
    FinishCuts(*curves[i], cuts[i], context);
  }
  return cuts;
}
