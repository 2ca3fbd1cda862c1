// The real roots of the small polynomials that a line of sight leads to. A double root is left out or given twice, so
// the number of crossings keeps its parity.
#pragma once

#include <array>
#include <cstddef>

namespace hlr {

class Roots {
 public:
  void Add(double root) { values_[count_++] = root; }
  const double* begin() const { return values_.data(); }
  const double* end() const { return values_.data() + count_; }

 private:
  std::array<double, 4> values_{};
  std::size_t count_ = 0;
};

// a s^2 + b s + c, where a may vanish.
Roots SolveQuadratic(double a, double b, double c);
// s^4 + p s^2 + q s + r, for s within `bound` of 0.
Roots SolveQuartic(double p, double q, double r, double bound);

}  // namespace hlr
