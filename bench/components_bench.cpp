// A ditto must not pay for the other dittos of its component, nor a nested component for the paths that lead to it.

#include <benchmark/benchmark.h>

#include "bench/support/Ratio.h"
#include "host/drawing/interfaces/elements/VYRI2DDetail.h"
#include "host/features/VYRFeatureInterfaces.h"
#include "host/graphics/visu/VYRI2DGeoVisu.h"
#include "host/system/session/VYRSessionReset.h"
#include "tests/support/VYRDrawingTest.h"

namespace {

VYRI2DDetail_var AddComponent(const VYRTestDrawing& drawing) {
  VYRI2DDetail_var component;
  drawing.factory->Create2DComponent(component, 0);
  VYRIAlias_var(component)->SetAlias("Bolt");
  drawing.Rectangle({0, 0}, {10, 4}, component);
  return component;
}

VYRISpecObject_var Place(const VYRI2DDetail_var& component, const VYRBaseUnknown_var& target, double x) {
  VYRI2DDitto_var ditto;
  component->PlaceDitto(target, VYRMathTransformation2D::Translation({x, 0}), ditto);
  return ditto;
}

void Finish(benchmark::State& state) {
  state.SetItemsProcessed(state.iterations() * state.range(0));
  VYRResetSession();
}

// In a view that is being shown.
void PlaceAndDelete(benchmark::State& state, bool timesPlacing) {
  const VYRTestDrawing drawing;
  const VYRI2DDetail_var component = AddComponent(drawing);
  VYRI2DGeoVisu_var(drawing.sheet)->GetRep();

  // The list keeps its buffer: freeing one of 64 kB or more makes the allocator tidy up, in the large case alone.
  std::vector<VYRISpecObject_var> dittos;
  for ([[maybe_unused]] auto _ : state) {
    if (!timesPlacing) state.PauseTiming();
    for (int i = 0; i < state.range(0); ++i) dittos.push_back(Place(component, drawing.view, i));
    timesPlacing ? state.PauseTiming() : state.ResumeTiming();
    for (const VYRISpecObject_var& ditto : dittos) VYRDeleteFeature(ditto);
    dittos.clear();
    if (timesPlacing) state.ResumeTiming();
  }
  Finish(state);
}

void PlaceDittos(benchmark::State& state) { PlaceAndDelete(state, true); }
void DeleteDittos(benchmark::State& state) { PlaceAndDelete(state, false); }

// Two dittos at each level.
void TestNesting(benchmark::State& state) {
  const VYRTestDrawing drawing;
  VYRISpecObject_var top = AddComponent(drawing);
  for (int level = 1; level < state.range(0); ++level) {
    const VYRI2DDetail_var outer = AddComponent(drawing);
    Place(top, outer, 0);
    Place(top, outer, 20);
    top = outer;
  }
  top->Update();

  for ([[maybe_unused]] auto _ : state) benchmark::DoNotOptimize(top->IsUpToDate());
  Finish(state);
}

BENCHMARK(PlaceDittos)->Arg(500)->Arg(10000);
BENCHMARK(DeleteDittos)->Arg(500)->Arg(10000);
BENCHMARK(TestNesting)->Arg(5)->Arg(20);

const VYRBenchRatio kRatios[] = {
    {"Place a ditto, 10,000 against 500", "PlaceDittos/10000", "PlaceDittos/500", 2.0},
    {"Delete a ditto, 10,000 against 500", "DeleteDittos/10000", "DeleteDittos/500", 2.0},
    {"Up-to-date test for each level of nesting, 20 against 5", "TestNesting/20", "TestNesting/5", 2.0},
};

}  // namespace
