// Hatch lines and dots inside contours. Both are anchored at the origin, so that neighbouring fills line up.
//
// The unit vector given is the NORMAL n of the lines or rows; they run along d = (n.y, -n.x). The sign of the pitch
// does not count. There is no result for a pitch that is 0 or not finite, nor for 1,000,000 levels or more.
#pragma once

#include "host/sketch/hatch/LevelSpans.h"

struct VYRHatchLine {
  VYRMathPoint2D from;
  VYRMathPoint2D to;
};

// The parts of the lines n . x = offset + k |pitch| that lie inside, by rising k and then along d.
std::optional<std::vector<VYRHatchLine>> VYRGenerateHatchLines(const VYRContours& contours,
                                                               const VYRMathVector2D& normal, double pitch,
                                                               double offset);

// The dots n . x = j |pitch|, d . x = i |pitch| that lie inside, in the order of hatch lines. With zig-zag those of odd
// j lie half a pitch further. Only their runs are stored, so the count is known before any dot is made.
class VYRDotGrid {
 public:
  static std::optional<VYRDotGrid> Generate(const VYRContours& contours, const VYRMathVector2D& normal, double pitch,
                                            bool zigZag);

  // It saturates at the largest int.
  int GetCount() const { return count_; }
  // From 0 to below the count.
  VYRMathPoint2D GetDot(int index) const;

 private:
  // Neighbouring dots of one row.
  struct Run {
    int firstIndex;
    std::int64_t level;
    // In pitches.
    double firstAbscissa;
  };

  explicit VYRDotGrid(const LevelFamily& rows) : rows_(rows) {}
  void AddRun(const LevelSpan& span, double shift);

  LevelFamily rows_;
  std::vector<Run> runs_;
  int count_ = 0;
};
