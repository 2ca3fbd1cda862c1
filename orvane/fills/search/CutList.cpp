/*
 * Turns the cuts of one curve, listed as they were found, into a sorted list whose neighbours
 * bound its stretches. The functions edit the same list in place, and their order matters. Closing
 * a curve relies on each overlap start being followed directly by its end, so it precedes sorting.
 * Dropping redundant cuts keeps a running sum of the flags, so it follows sorting. Aligning at the
 * seam comes last, as it may move an end cut out of the parameter range.
 */
#include "orvane/fills/search/CutList.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

#include "orvane/support/VYRAssert.h"

namespace {

double WrappedCut(const BoundaryCurve& curve, double parameter, double tolerance) {
  // A length that the curve cannot give counts as 0, which passes the tolerance test below, so
  // such a cut is wrapped.
  const double toStart = curve.Length(parameter, curve.start).value_or(0);
  const double toEnd = curve.Length(parameter, curve.end).value_or(0);
  const bool liesBetweenEnds = toStart < 0 && toEnd > 0;
  double wrapped = parameter;
  if (parameter < curve.start) {
    while (wrapped < curve.start) wrapped += curve.period;
    // Whole periods can overshoot a range shorter than the period: on 0 to 4 with period 10, -3
    // becomes 7. Unless one of these tests holds, the cut keeps its old parameter.
    const bool belongs =
        std::abs(toEnd) < tolerance || liesBetweenEnds || curve.AreCloser(wrapped, curve.end, tolerance);
    return belongs ? wrapped : parameter;
  }
  while (wrapped > curve.end) wrapped -= curve.period;
  const bool belongs =
      std::abs(toStart) < tolerance || liesBetweenEnds || curve.AreCloser(wrapped, curve.start, tolerance);
  return belongs ? wrapped : parameter;
}

void AddRangeEnds(const BoundaryCurve& curve, CutList& cuts) { cuts.insert(cuts.end(), {{curve.start}, {curve.end}}); }

// What an overlap leaves of a closed curve runs from the overlap's end round to its start.
void AddEndsOfRemainder(const BoundaryCurve& curve, double overlapStart, double overlapEnd, CutList& cuts) {
  double from = overlapEnd;
  double to = overlapEnd > overlapStart ? overlapStart + curve.period : overlapStart;
  // Also from the seam itself: a remainder one period further on would miss every other cut of the curve.
  if (from >= curve.period && to > curve.period) {
    // With range 0 to 10, period 10 and an overlap from 8 to 13, the remainder 13 to 18 becomes 3
    // to 8.
    from -= curve.period;
    to -= curve.period;
  }
  const auto passes = [&](double seam) { return from < seam && seam < to; };
  // An overlap from 2 to 5 on that range leaves 5 to 12, which passes 10. Cuts at 0 and 10 then
  // split the remainder into 0 to 2 and 5 to 10.
  if (passes(curve.start) || passes(curve.end)) return AddRangeEnds(curve, cuts);
  cuts.insert(cuts.end(), {{from}, {to}});
}

// The piece after an overlap that passes the seam begins a period earlier, whichever overlap was found first.
void AddEndsBeyondSeam(const BoundaryCurve& curve, CutList& cuts) {
  const auto beyond = [&](const Cut& cut) { return cut.flag == Cut::kOverlapEnd && cut.parameter > curve.end; };
  const auto farthest =
      std::ranges::max_element(cuts, {}, [&](const Cut& cut) { return beyond(cut) ? cut.parameter : 0; });
  // Without an overlap end beyond the range, max_element still yields some cut, hence the second
  // test.
  if (beyond(*farthest)) cuts.push_back({farthest->parameter - curve.period});
}

void RemoveCutsCoveredAPeriodOff(CutList& cuts, double period) {
  std::vector<std::pair<double, double>> overlaps;
  for (size_t i = 0; i < cuts.size(); ++i) {
    // Pairs are read from neighbours in the list, so this must run before sorting.
    if (cuts[i].flag == Cut::kPlain || !VYRCheck(cuts[i].flag == Cut::kOverlapStart && i + 1 < cuts.size())) continue;
    overlaps.emplace_back(cuts[i].parameter, cuts[i + 1].parameter);
    ++i;
  }
  std::erase_if(cuts, [&](const Cut& cut) {
    if (cut.flag != Cut::kPlain) return false;
    double shifted = cut.parameter;
    for (const auto& [start, end] : overlaps) {
      if (shifted < start) {
        shifted += period;
      } else if (shifted > end) {
        shifted -= period;
      }
      // With period 10 and an overlap from 8 to 13, a plain cut at 2 is tried as 12 and removed.
      // One at 3 becomes 13, the very end, and stays.
      if (start < shifted && shifted < end) return true;
    }
    return false;
  });
}

// The numbers of the cuts, by parameter and then by number.
std::vector<int> SortByParameter(const CutList& cuts) {
  std::vector<int> sorted(cuts.size());
  std::iota(sorted.begin(), sorted.end(), 0);
  std::ranges::sort(sorted, {}, [&](int cut) { return std::pair(cuts[cut].parameter, cut); });
  return sorted;
}

// Each cut that is not absorbed itself takes in the flags of the cuts after it in the list that lie within the
// tolerance of it, and marks them absorbed. Lengths grow with the parameter, so what a cut absorbs is a run of its
// neighbours on either side.
std::vector<bool> AbsorbCloseCuts(const BoundaryCurve& curve, CutList& cuts, const std::vector<int>& sorted,
                                  double tolerance) {
  const int count = static_cast<int>(cuts.size());
  std::vector<int> rankOf(count);
  for (int rank = 0; rank < count; ++rank) rankOf[sorted[rank]] = rank;

  std::vector<bool> isAbsorbed(count);
  for (int keeper = 0; keeper < count; ++keeper) {
    // Closeness does not chain. Where lengths equal parameters and the tolerance is 1, cuts found
    // at 0, 0.8 and 1.6 leave 0 and 1.6.
    if (isAbsorbed[keeper]) continue;
    for (const int step : {-1, 1}) {
      for (int rank = rankOf[keeper] + step; rank >= 0 && rank < count; rank += step) {
        const int other = sorted[rank];
        if (!curve.AreCloser(cuts[keeper].parameter, cuts[other].parameter, tolerance)) break;
        if (other < keeper || isAbsorbed[other]) continue;
        // An overlap end and the start of the next one cancel out here, which joins the two
        // overlaps.
        cuts[keeper].flag += cuts[other].flag;
        isAbsorbed[other] = true;
      }
    }
  }
  return isAbsorbed;
}

}  // namespace

// The period must be positive, or the wrapping loops would not end.
void WrapPeriodicCuts(const BoundaryCurve& curve, CutList& cuts, double tolerance) {
  for (Cut& cut : cuts) {
    const bool isOutside = cut.parameter < curve.start || cut.parameter > curve.end;
    if (isOutside) cut.parameter = WrappedCut(curve, cut.parameter, tolerance);
  }
}

void AddClosingCuts(const BoundaryCurve& curve, CutList& cuts) {
  // Comparing neighbours passes over a start that is last in the list, so overlap[1] exists below.
  const auto overlap = std::ranges::adjacent_find(
      cuts, [](const Cut& cut, const Cut& /*following*/) { return cut.flag == Cut::kOverlapStart; });
  if (overlap == cuts.end()) {
    AddRangeEnds(curve, cuts);
  } else if (const double start = overlap[0].parameter, end = overlap[1].parameter;
             start == end || std::abs(end - start) == curve.period) {
    // The overlap covers the whole curve, so its other cuts no longer matter and no stretch is
    // left to it.
    cuts = {{start, Cut::kOverlapStart}, {end, Cut::kOverlapEnd}};
  } else {
    AddEndsOfRemainder(curve, start, end, cuts);
    AddEndsBeyondSeam(curve, cuts);
  }
  for (Cut& cut : cuts) {
    if (cut.parameter < curve.start) cut.parameter += curve.end - curve.start;
  }
}

void SortAndMergeCuts(const BoundaryCurve& curve, CutList& cuts, double closingPeriod, double tolerance) {
  if (closingPeriod != 0) RemoveCutsCoveredAPeriodOff(cuts, closingPeriod);
  const std::vector<int> sorted = SortByParameter(cuts);
  const std::vector<bool> isAbsorbed = AbsorbCloseCuts(curve, cuts, sorted, tolerance);

  CutList merged;
  merged.reserve(cuts.size());
  for (const int cut : sorted) {
    if (!isAbsorbed[cut]) merged.push_back(cuts[cut]);
  }
  cuts = std::move(merged);
}

void AlignCutsAtSeam(const BoundaryCurve& curve, CutList& cuts, double tolerance) {
  const bool isOnePiece = cuts.size() <= 2;
  if (isOnePiece || cuts.front().flag != Cut::kPlain || cuts.back().flag != Cut::kPlain) return;
  double& first = cuts.front().parameter;
  double& last = cuts.back().parameter;
  if (first == curve.start && last != curve.end && curve.AreCloser(last, curve.end, tolerance)) {
    // With period 10, a cut found at 9.99 may have absorbed the one at 10, while 0 remains. Moving
    // 0 to -0.01 makes both ends the same point again.
    first = last - curve.period;
  } else if (last == curve.end && first != curve.start && curve.AreCloser(first, curve.start, tolerance)) {
    last = first + curve.period;
  }
}

void RemoveRedundantCuts(CutList& cuts) {
  CutList needed;
  needed.reserve(cuts.size());
  int depth = 0;
  for (const Cut& cut : cuts) {
    // Keeps only cuts outside overlaps and the outermost ends of nested ones: starts at 1 and 2
    // with ends at 5 and 7 leave 1 and 7.
    if (depth == 0 || depth + cut.flag == 0) needed.push_back(cut);
    depth += cut.flag;
  }
  cuts = std::move(needed);
}
