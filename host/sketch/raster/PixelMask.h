#pragma once

#include <cstdint>
#include <vector>

// One bit for each pixel of a grid, with the operations on rows that a flood by spans needs. Columns and rows must
// lie in the grid.
class PixelMask {
 public:
  PixelMask(int columns, int rows);

  bool Test(int column, int row) const { return (words_[WordIndex(column, row)] & Bit(column)) != 0; }
  void Set(int column, int row) { words_[WordIndex(column, row)] |= Bit(column); }

  // Writes the columns from `first` to `last`, both included.
  void SetSpan(bool value, int first, int last, int row);

  // The first column from `first` to `last` whose bit is `value`, or `last + 1`.
  int FindNext(bool value, int first, int last, int row) const;

  // The nearest set column at or before `column`, or -1.
  int FindPreviousSet(int column, int row) const;

 private:
  using Word = std::uint64_t;
  static constexpr int kWordBits = 64;

  static Word Bit(int column) { return Word{1} << (column % kWordBits); }
  static Word BitsFrom(int column) { return ~Word{0} << (column % kWordBits); }
  static Word BitsUpTo(int column) { return ~Word{0} >> (kWordBits - 1 - column % kWordBits); }
  int WordIndex(int column, int row) const { return row * wordsPerRow_ + column / kWordBits; }

  int wordsPerRow_;
  std::vector<Word> words_;
};
