// The scan that hatch lines and dots share: where evenly spaced parallel lines lie inside a region. See
// docs/hatching.md.
#pragma once

#include <cstdint>
#include <optional>

#include "host/sketch/hatch/VYRContours.h"

// The lines normal . x = offset + k |pitch|, called the levels k.
class LevelFamily {
 public:
  // The normal is a unit vector.
  LevelFamily(const VYRMathVector2D& normal, double pitch, double offset);

  bool IsValid() const;
  double GetPitch() const { return pitch_; }

  // A point's coordinates across and along the lines.
  double HeightOf(const VYRMathPoint2D& point) const { return normal_.x * point.x + normal_.y * point.y; }
  double AbscissaOf(const VYRMathPoint2D& point) const { return normal_.y * point.x - normal_.x * point.y; }
  VYRMathPoint2D PointAt(std::int64_t level, double abscissa) const;

  double HeightOfLevel(std::int64_t level) const { return offset_ + static_cast<double>(level) * pitch_; }
  // The lowest level that is not below the height; nothing where doubles no longer tell levels apart.
  std::optional<std::int64_t> FirstLevelFrom(double height) const;

 private:
  VYRMathVector2D normal_;
  double pitch_;
  double offset_;
};

// A stretch of one level, between two abscissas.
struct LevelSpan {
  std::int64_t level;
  double from;
  double to;
};

// The stretches inside the contours by the even-odd rule, by rising level and then rising abscissa. Nothing for a
// family or a point that is not valid, for 1,000,000 levels or more, and for 10,000,000 stretches or more.
std::optional<std::vector<LevelSpan>> FindLevelSpans(const VYRContours& contours, const LevelFamily& family);
