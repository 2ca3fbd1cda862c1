#pragma once

#include <string>
#include <vector>

// A speed target: the time of one benchmark over that of another in the same run, and the most that it should be.
//
//   const VYRBenchRatio scaling{"Delete a feature, 100,000 against 1,000", "Delete/100000", "Delete/1000", 2.0};
//
// When both benchmarks call SetItemsProcessed, the times for one item are compared.
struct VYRBenchRatio {
  VYRBenchRatio(std::string title, std::string measured, std::string reference, double atMost);

  // In the order of their declarations.
  static std::vector<VYRBenchRatio>& All();

  std::string title;
  std::string measured;
  std::string reference;
  double atMost;
};
