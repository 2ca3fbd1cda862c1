// A step of the soak must cost as much in a large drawing as in a small one: what an edit does is paid for by what it
// touches. The drawing is made large by points in a view of their own, which no edit picks, so that both sizes take
// the same edits. What the soak adds for its own checks and that reads the whole store, the walk after each step and
// the snapshots around a bad call or a read, is left out.

#include <benchmark/benchmark.h>

#include "bench/support/Ratio.h"
#include "host/system/session/VYRSessionReset.h"
#include "tests/system/Soak.h"

namespace {

constexpr std::uint32_t kSeed = 17;
// Enough for each group of edits to take its share of the steps.
constexpr int kSteps = 1500;

void SoakStep(benchmark::State& state) {
  {
    Soak soak(kSeed);
    soak.AddFeaturesAside(static_cast<int>(state.range(0)));
    state.counters["features"] = soak.CountFeatures();
    for ([[maybe_unused]] auto step : state) soak.RunUnchecked(1);
    soak.TakeLog();
  }
  VYRResetSession();
}
BENCHMARK(SoakStep)->Arg(1000)->Arg(20000)->Iterations(kSteps)->Unit(benchmark::kMillisecond);

const VYRBenchRatio kRatios[] = {
    {"A step of the soak, 20,000 features against 1,000", "SoakStep/20000", "SoakStep/1000", 2.0},
};

}  // namespace
