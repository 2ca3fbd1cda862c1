/*
 * Copies each ratio, as it is constructed, into one list shared by the whole program.
 */
#include "bench/support/Ratio.h"

#include <utility>

VYRBenchRatio::VYRBenchRatio(std::string title, std::string measured, std::string reference, double atMost)
    : title(std::move(title)), measured(std::move(measured)), reference(std::move(reference)), atMost(atMost) {
  All().push_back(*this);
}

std::vector<VYRBenchRatio>& VYRBenchRatio::All() {
  // Made on the first call, so ratios declared at namespace scope can register in whatever order
  // their files are initialized.
  static std::vector<VYRBenchRatio> ratios;
  return ratios;
}
