// The most heap that a job holds at any moment. This program counts every allocation, so it times nothing.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <new>
#include <string>

#include "bench/support/HatchedScene.h"
#include "bench/support/MemoryLimit.h"
#include "host/graphics/visu/VYRI2DGeoVisu.h"
#include "host/system/session/VYRSysLog.h"
#include "orvane/factories/lines/LineFactories.h"

namespace {

std::size_t heldBytes = 0;
std::size_t peakBytes = 0;

// With the allocator's own word in front of the block.
std::size_t Footprint(void* block) { return block != nullptr ? malloc_usable_size(block) + sizeof(std::size_t) : 0; }

template <class Job>
void ReportPeak(benchmark::State& state, Job job) {
  for ([[maybe_unused]] auto iteration : state) {
    const std::size_t before = peakBytes = heldBytes;
    if (!job()) return state.SkipWithError("The job failed");
    state.counters[VYRBenchMemoryLimit::kCounter] = static_cast<double>(peakBytes - before) / 1e6;
  }
}

void CenterLines(benchmark::State& state) {
  ReportPeak(state, [&state] {
    const VYRTestDrawing drawing;
    for (int i = 0; i < state.range(0); ++i) {
      const VYRI2DCircle_var circle = drawing.Circle({10.0 * i, 0}, 3);
      if (!VYRDrwCenterLineFactory(drawing.view).CreateCenterLineFromReferences(circle, nullptr)) return false;
    }
    return VYRI2DGeoVisu_var(drawing.view)->GetRep() != nullptr;
  });
}
BENCHMARK(CenterLines)->Arg(1000)->Arg(50000)->Iterations(1);
const VYRBenchMemoryLimit centerLines{"Megabytes for 50,000 shown circles with their center lines", "CenterLines/50000",
                                      400};

using SceneMaker = AreaScene (*)(int size);

void Search(benchmark::State& state, SceneMaker make) {
  HatchedScene scene(make(static_cast<int>(state.range(0))));
  // Among thousands of random strokes some cross within the tolerance of each other, which is reported.
  const VYRLogCapture log;
  ReportPeak(state, [&scene] { return scene.Search(); });
}

void LimitSearch(const std::string& name, SceneMaker make, int smaller, int larger) {
  benchmark::RegisterBenchmark(("Search" + name).c_str(), Search, make)->Arg(smaller)->Arg(larger)->Iterations(1);
  const std::string scene = name + "/" + std::to_string(larger);
  const VYRBenchMemoryLimit declared{"Megabytes beyond the drawing for a seeded search, " + scene, "Search" + scene,
                                     100};
}

const bool registered = [] {
  LimitSearch("Grid", GridScene, 100, 300);
  LimitSearch("Plate", PlateScene, 32, 70);
  LimitSearch("Clutter", ClutterScene, 10'000, 30'000);
  return true;
}();

}  // namespace

// The array and non-throwing forms end in these. They are not inlined, lest the compiler pair a `new` with a `free`.
[[gnu::noinline]] void* operator new(std::size_t size) {
  void* const block = std::malloc(size);
  if (block == nullptr) throw std::bad_alloc();
  heldBytes += Footprint(block);
  peakBytes = std::max(peakBytes, heldBytes);
  return block;
}

[[gnu::noinline]] void operator delete(void* block) noexcept {
  heldBytes -= Footprint(block);
  std::free(block);
}

void operator delete(void* block, std::size_t /*size*/) noexcept { operator delete(block); }
