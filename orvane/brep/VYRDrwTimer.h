#pragma once

#include <chrono>
#include <optional>

#include "orvane/support/VYRExport.h"

// A stopwatch that adds up processor time and elapsed time over its runs, in milliseconds. A reading includes the
// current run.
class VYR_EXPORT VYRDrwTimer {
 public:
  void Reset() { *this = {}; }
  // Each does nothing when the timer is in that state already.
  void Start();
  void Stop();

  int GetCPU() const;
  int GetElapsed() const;

 private:
  using Milliseconds = std::chrono::duration<double, std::milli>;

  struct Times {
    Milliseconds cpu{};
    Milliseconds elapsed{};
  };

  static Times Now();
  Times Read() const;

  Times total_;
  std::optional<Times> start_;
};
