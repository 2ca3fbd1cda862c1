#pragma once

#include <string>
#include <utility>
#include <vector>

// A memory target: the most that a benchmark should report in its counter kCounter.
struct VYRBenchMemoryLimit {
  static constexpr const char* kCounter = "MB";

  VYRBenchMemoryLimit(std::string title, std::string measured, double megabytes)
      : title(std::move(title)), measured(std::move(measured)), megabytes(megabytes) {
    All().push_back(*this);
  }

  // In the order of their declarations.
  static std::vector<VYRBenchMemoryLimit>& All() {
    static std::vector<VYRBenchMemoryLimit> limits;
    return limits;
  }

  std::string title;
  std::string measured;
  double megabytes;
};
