#include "host/annotation/callouts/VYRDrwLeaderRep.h"

#include <array>

VYRDrwLeaderRep::VYRDrwLeaderRep(const VYRMathPoint2D& tip, const VYRMathPoint2D& tail, const ArrowHead& head,
                                 LeaderRevision revision)
    : revision_(revision) {
  // A leader of no length points nowhere.
  if (tip == tail) return;
  const bool hasHead = head.symbol >= HeadSymbol::kSimple && head.symbol <= HeadSymbol::kFilled;
  const VYRMathPoint2D shaftEnd = hasHead ? AddArrowHead(*this, tip, tip - tail, head) : tip;
  AddPolyline(*this, std::array{shaftEnd, tail});
}
