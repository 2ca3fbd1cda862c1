// Replays a scene from standard input, so that any geometry can be timed or reported as a fault. It finds the area
// around the seed, fills it and hatches it at 45 degrees with a pitch of 1. The records are those of ReadAreaScene:
//
//   printf 'circle 0 0 10\nseed 0 0\n' | area_scene

#include <chrono>
#include <cstdio>
#include <iostream>

#include "bench/support/HatchedScene.h"
#include "host/system/session/VYRSessionReset.h"

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration duration) { return std::chrono::duration<double, std::milli>(duration).count(); }

bool Replay(std::istream& records) {
  HatchedScene scene(ReadAreaScene(records));
  const Clock::time_point start = Clock::now();
  if (!scene.Search()) return false;
  const Clock::time_point found = Clock::now();
  if (!scene.Hatch()) return false;
  const Clock::time_point hatched = Clock::now();
  std::printf("search_ms %.3f hatch_ms %.3f hatch_lines %d area %.6f\n", Milliseconds(found - start),
              Milliseconds(hatched - found), scene.CountHatchLines(), scene.GetArea());
  return true;
}

}  // namespace

int main() {
  const bool hasArea = Replay(std::cin);
  if (!hasArea) std::puts("no area");
  VYRResetSession();
  return hasArea ? 0 : 1;
}
