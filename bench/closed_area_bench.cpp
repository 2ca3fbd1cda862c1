// The search for a closed area against GEOS (unary union, polygonize, pick the polygon). VYR_BENCH_SCENE may name a
// file of scene records, which is then timed too.

#include <benchmark/benchmark.h>

#include <fstream>
#include <functional>
#include <string>

#include "bench/support/Ratio.h"
#include "host/system/session/VYREnvironment.h"
#include "host/system/session/VYRSysLog.h"
#include "orvane/fills/search/VYRDrwAreaFillComputePrivate.h"
#include "tests/support/AreaScene.h"
#include "tests/support/Geos.h"
#include "tests/support/VYRDrawingTest.h"

namespace {

// Used for the GEOS side alone. The search gets the curves as they are drawn.
constexpr double kChordError = 0.02;

using SceneMaker = std::function<AreaScene(int size)>;

// Drawing the curves is not timed. A new search object is made in each iteration, so no result
// carries over from one to the next.
void Search(benchmark::State& state, const SceneMaker& make) {
  const AreaScene scene = make(static_cast<int>(state.range(0)));
  const VYRTestDrawing drawing;
  const VYRListValVYRBaseUnknown_var curves = DrawCurves(drawing.view, scene.curves);
  // Among thousands of random strokes some cross within the tolerance of each other, which is reported.
  VYRLogCapture log;
  for ([[maybe_unused]] auto iteration : state) {
    VYRDrwAreaFillComputePrivate search(AFTolType::kCoarse);
    if (FAILED(search.FindClosedArea(curves, scene.seed, false, GetAreaFillVersion()))) {
      return state.SkipWithError("No closed area");
    }
    state.counters["cells"] = search.GetDisconnectCellCount();
    // The exchange counts the reports and empties the log in one go, so the counter holds those of
    // the last iteration and not a running total.
    state.counters["reports"] = static_cast<double>(std::exchange(log.Entries(), {}).size());
  }
}

void Geos(benchmark::State& state, const SceneMaker& make) {
  const AreaScene scene = make(static_cast<int>(state.range(0)));
  const oracle::Geometry linework = oracle::Linework(scene.curves, kChordError);
  for ([[maybe_unused]] auto iteration : state) {
    const oracle::Geometry polygons = oracle::Polygonize(*linework);
    // Without a seed there is no polygon to pick, and the polygonizing alone is timed.
    // DoNotOptimize keeps the unused result from being dropped.
    if (scene.seed) benchmark::DoNotOptimize(oracle::PolygonAt(*polygons, *scene.seed));
    state.counters["cells"] = GEOSGetNumGeometries_r(oracle::Context(), polygons.get());
  }
}

// The function is captured by copy, since the argument may be a temporary that is gone once
// Compare has been called.
SceneMaker WithoutSeed(const SceneMaker& make) {
  return [make](int size) { return AreaScene{make(size).curves, std::nullopt}; };
}

struct Target {
  int size;
  double ratio;
};

// Both benchmarks are registered first and then receive their sizes one at a time, so each target
// adds a pair of runs and the ratio between them, such as "SearchGrid/100" against "GeosGrid/100".
void Compare(const std::string& name, const SceneMaker& make, std::initializer_list<Target> targets) {
  auto* search = benchmark::RegisterBenchmark(("Search" + name).c_str(), Search, make)->Unit(benchmark::kMillisecond);
  auto* geos = benchmark::RegisterBenchmark(("Geos" + name).c_str(), Geos, make)->Unit(benchmark::kMillisecond);
  for (const auto& [size, ratio] : targets) {
    search->Arg(size);
    geos->Arg(size);
    const std::string scene = name + "/" + std::to_string(size);
    const VYRBenchRatio declared{"Closed area against GEOS, " + scene, "Search" + scene, "Geos" + scene, ratio};
  }
}

const bool registered = [] {
  Compare("Grid", GridScene, {{100, 1}, {300, 0.1}});
  Compare("Plate", PlateScene, {{32, 1}, {70, 1}});
  Compare("Clutter", ClutterScene, {{10'000, 1}, {30'000, 0.1}});
  Compare("UnseededGrid", WithoutSeed(GridScene), {{100, 1}});
  Compare("UnseededClutter", WithoutSeed(ClutterScene), {{10'000, 1}});
  if (const std::optional<std::string> path = VYRGetEnv("VYR_BENCH_SCENE")) {
    std::ifstream records(*path);
    // The records are read once, while the lambda is being made, and the scene is kept inside it.
    // The size is ignored: the 1 merely completes the name "File/1".
    Compare("File", [scene = ReadAreaScene(records)](int) { return scene; }, {{1, 1}});
  }
  return true;
}();

}  // namespace
