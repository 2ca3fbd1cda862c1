/*
 * Reads and writes rows of pixels a 64-bit word at a time, masking the partial words at both ends.
 * Each row starts on a word of its own, so row operations leave the neighbours alone.
 */
#include "host/sketch/raster/PixelMask.h"

#include <algorithm>
#include <bit>

PixelMask::PixelMask(int columns, int rows)
    : wordsPerRow_((columns + kWordBits - 1) / kWordBits), words_(static_cast<size_t>(wordsPerRow_) * rows) {}

void PixelMask::SetSpan(bool value, int first, int last, int row) {
  const auto write = [value](Word& word, Word bits) { word = value ? word | bits : word & ~bits; };
  Word bits = BitsFrom(first);
  for (int word = WordIndex(first, row); word < WordIndex(last, row); ++word) {
    write(words_[word], bits);
    bits = ~Word{0};
  }
  // If both columns share a word, the loop is skipped and the two masks combine here: 3 to 5
  // writes bits 3, 4 and 5.
  write(words_[WordIndex(last, row)], bits & BitsUpTo(last));
}

int PixelMask::FindNext(bool value, int first, int last, int row) const {
  Word candidates = BitsFrom(first);
  for (int base = first - first % kWordBits; base <= last; base += kWordBits) {
    const Word word = words_[WordIndex(base, row)];
    const Word found = (value ? word : ~word) & candidates;
    // The word may match beyond `last`: with `last` 9, a match at 20 gives 10.
    if (found != 0) return std::min(base + std::countr_zero(found), last + 1);
    candidates = ~Word{0};
  }
  return last + 1;
}

int PixelMask::FindPreviousSet(int column, int row) const {
  Word candidates = BitsUpTo(column);
  for (int base = column - column % kWordBits; base >= 0; base -= kWordBits) {
    const Word found = words_[WordIndex(base, row)] & candidates;
    if (found != 0) return base + kWordBits - 1 - std::countl_zero(found);
    candidates = ~Word{0};
  }
  return -1;
}
