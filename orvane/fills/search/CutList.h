// The places where one boundary curve is cut, and their cleaning once all are known.
#pragma once

#include <vector>

#include "orvane/fills/search/BoundaryCurve.h"

struct Cut {
  // Flags add up when cuts merge, so these are numbers.
  static constexpr int kOverlapStart = -1;  // Of a stretch that another curve keeps.
  static constexpr int kPlain = 0;
  static constexpr int kOverlapEnd = 1;

  double parameter;
  int flag = kPlain;

  bool operator==(const Cut&) const = default;
};
using CutList = std::vector<Cut>;

// Moves cuts that lie a period off back into the range, where they belong to an end or to the inside of the curve.
void WrapPeriodicCuts(const BoundaryCurve& curve, CutList& cuts, double tolerance);

// Adds the cuts at which the pieces of a closed curve begin and end.
void AddClosingCuts(const BoundaryCurve& curve, CutList& cuts);

// Of cuts closer than the tolerance along the curve, the one made first stays and takes over the others' flags.
// `closingPeriod` is 0 for an open curve.
void SortAndMergeCuts(const BoundaryCurve& curve, CutList& cuts, double closingPeriod, double tolerance);

// Where a cut next to the seam of a closed curve has absorbed one end of the range, moves the other end there too: a
// curve that meets the first place could be out of reach of the second, and leave the closed one open. The list is
// sorted.
void AlignCutsAtSeam(const BoundaryCurve& curve, CutList& cuts, double tolerance);

// Drops the cuts inside an overlap, and so all but the outermost ends of nested ones. The list is sorted.
void RemoveRedundantCuts(CutList& cuts);
