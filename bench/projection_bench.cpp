#include <benchmark/benchmark.h>

#include "bench/support/Ratio.h"
#include "tests/support/GeneratedView.h"
#include "tests/support/VYRDrawingTest.h"

namespace {

void GenerateViews(benchmark::State& state) {
  const VYRTestDrawing drawing;
  const GeneratedView top(drawing.view, PlateWithHoles(static_cast<int>(state.range(0))), kTopView);
  const GeneratedView front(drawing.AddView(), top.part, kFrontView);
  for ([[maybe_unused]] auto iteration : state) {
    VYRISpecObject_var(top.hlr)->Build();
    VYRISpecObject_var(front.hlr)->Build();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(GenerateViews)->Arg(100)->Arg(2000)->Unit(benchmark::kMillisecond);
const VYRBenchRatio generation{"Generate the top and front views, per hole, 2,000 against 100", "GenerateViews/2000",
                               "GenerateViews/100", 3.0};

void ItemsOfFace(benchmark::State& state) {
  const VYRTestDrawing drawing;
  const GeneratedView front(drawing.view, PlateWithHoles(static_cast<int>(state.range(0))), kFrontView);
  const VYRFace_var face = front.Face("Hole50");
  for ([[maybe_unused]] auto iteration : state)
    benchmark::DoNotOptimize(front.hlr->GetItemsOfFace(face, front.product));
}
BENCHMARK(ItemsOfFace)->Arg(100)->Arg(2000);
const VYRBenchRatio lookUp{"Find the items of a face, 2,000 holes against 100", "ItemsOfFace/2000", "ItemsOfFace/100",
                           2.0};

}  // namespace
