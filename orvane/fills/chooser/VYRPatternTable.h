#pragma once

#include "host/drawing/interfaces/VYRIDftStandard.h"
#include "orvane/fills/patterns/VYRPatternVisu.h"

// The patterns that a chooser offers. The table owns them, and each one's number is its position. Once the table is
// filled, position 0 holds the entry for no pattern.
class VYR_EXPORT VYRPatternTable {
 public:
  // The built-in hatchings, dottings and colorings.
  void InitDynamicPrjRGB();
  // The patterns of the element's standard; null means the active drawing.
  void InitDynamicPrjFromStdr(const VYRIDftElementWithStandard_var& element);

  int GetCount() const { return static_cast<int>(patterns_.size()); }
  // Null outside the table.
  const VYRPatternVisu* GetPattern(int position) const;

  // Replaces the list by position 0 and the positions of the patterns of that kind, in rising order.
  void Query(PatternType type, VYRRawCollint& positions) const;

 private:
  std::vector<std::unique_ptr<VYRPatternVisu>> patterns_;
};
