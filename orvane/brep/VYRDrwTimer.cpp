/*
 * Adds finished runs into total_ and works out the current run on demand from its start, so a
 * reading does not stop the timer.
 */
#include "orvane/brep/VYRDrwTimer.h"

#include <ctime>

VYRDrwTimer::Times VYRDrwTimer::Now() {
  using ClockTicks = std::chrono::duration<std::clock_t, std::ratio<1, CLOCKS_PER_SEC>>;
  return {ClockTicks(std::clock()), std::chrono::steady_clock::now().time_since_epoch()};
}

VYRDrwTimer::Times VYRDrwTimer::Read() const {
  if (!start_) return total_;
  const Times now = Now();
  return {total_.cpu + (now.cpu - start_->cpu), total_.elapsed + (now.elapsed - start_->elapsed)};
}

void VYRDrwTimer::Start() {
  if (!start_) start_ = Now();
}

void VYRDrwTimer::Stop() {
  // Read needs start_ to count the current run, so the reset has to come after it.
  total_ = Read();
  start_.reset();
}

int VYRDrwTimer::GetCPU() const { return static_cast<int>(Read().cpu.count()); }

int VYRDrwTimer::GetElapsed() const { return static_cast<int>(Read().elapsed.count()); }
