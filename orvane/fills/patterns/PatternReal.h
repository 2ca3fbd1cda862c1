#pragma once

#include <algorithm>
#include <limits>

// A pattern value holds its lengths and angles in single precision, and the standard and the stored features hold
// them in double. A finite real beyond the range of a float takes the largest that it holds, so that it stays finite.
inline float PatternReal(double value) {
  constexpr double kLargest = std::numeric_limits<float>::max();
  return static_cast<float>(std::clamp(value, -kLargest, kLargest));
}
