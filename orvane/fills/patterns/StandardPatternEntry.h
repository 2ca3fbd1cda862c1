#pragma once

#include "host/drawing/interfaces/VYRIDftStandard.h"
#include "orvane/fills/patterns/VYRPatternVisu.h"

// One occurrence of a group of patterns in a standard. A value that the standard lacks reads as its default.
class StandardPatternEntry {
 public:
  StandardPatternEntry(VYRIDftStandard_var standard, int occurrence)
      : standard_(std::move(standard)), occurrence_(occurrence) {}

  // Sets the values of the pattern's kind. E_FAIL, with the pattern unchanged, for no kind or an absurd hatch count.
  HRESULT ReadInto(VYRPatternVisu& pattern) const;

 private:
  HRESULT ReadHatching(VYRHatchingPattern& hatching) const;
  VYRHatch ReadHatch(int number) const;
  void ReadDotting(VYRDottingPattern& dotting) const;
  void ReadMotif(VYRMotifPattern& motif) const;

  int Integer(const VYRUnicodeString& key) const;
  double Real(const VYRUnicodeString& key, double byDefault = 0) const;
  std::uint32_t Color(const VYRUnicodeString& key) const { return static_cast<std::uint32_t>(Integer(key)); }
  // Never 0.
  float Pitch(const VYRUnicodeString& key) const;

  VYRIDftStandard_var standard_;
  int occurrence_;
};
