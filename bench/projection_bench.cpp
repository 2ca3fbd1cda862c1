/*
 * Times the generation of a top and a front view of one plate with holes, with and without
 * dress-up, and the search for the items of one face. GenerateViews reports its holes as items, so
 * its ratios compare the time per hole; ItemsOfFace reports none, so its ratio compares whole
 * calls.
 */
#include <benchmark/benchmark.h>

#include "bench/support/Ratio.h"
#include "host/drawing/interfaces/elements/VYRIDrwDressUp.h"
#include "host/drawing/interfaces/generative/VYRIGenerSpec.h"
#include "tests/support/GeneratedView.h"
#include "tests/support/VYRDrawingTest.h"

namespace {

// With center lines on the holes in the top view, and axes on them in the front view: one of each for every hole.
void AskForDressUp(const GeneratedView& view) {
  for (const char* kind : {"VYRIDrwCenterLine", "VYRIDrwAxisLine"})
    view.view->GetGenerativeSpec()->SetDressUpGeneration(kind, true);
  // The update comes after both kinds are switched on, since the caller counts the lines right
  // after this.
  view.Update();
}

void GenerateViews(benchmark::State& state, bool withDressUp) {
  const VYRTestDrawing drawing;
  const GeneratedView top(drawing.view, PlateWithHoles(static_cast<int>(state.range(0))), kTopView);
  // Made from the part of the top view, so that both views show the same plate.
  const GeneratedView front(drawing.AddView(), top.part, kFrontView);
  if (withDressUp) {
    AskForDressUp(top);
    AskForDressUp(front);
    const int lines =
        top.view->GetDressUp()->GetCenterAxisLines().Size() + front.view->GetDressUp()->GetCenterAxisLines().Size();
    // With 100 holes, 100 center lines and 100 axes make 200. Any other count reports an error,
    // and the timed loop is then not entered.
    if (lines != 2 * state.range(0)) state.SkipWithError("The views lack dress-up");
  }
  for ([[maybe_unused]] auto iteration : state) {
    VYRISpecObject_var(top.hlr)->Build();
    VYRISpecObject_var(front.hlr)->Build();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK_CAPTURE(GenerateViews, Bare, false)->Arg(100)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(GenerateViews, DressedUp, true)->Arg(100)->Arg(2000)->Unit(benchmark::kMillisecond);
// Per hole, a bound of 3 lets 20 times the holes take up to 60 times the time in all.
const VYRBenchRatio generation{"Generate the top and front views, per hole, 2,000 against 100",
                               "GenerateViews/Bare/2000", "GenerateViews/Bare/100", 3.0};
const VYRBenchRatio dressedUp{"Generate them with center lines and axes, per hole, 2,000 against 100",
                              "GenerateViews/DressedUp/2000", "GenerateViews/DressedUp/100", 2.0};
// Both sides have 2,000 holes, so the ratio per hole is also that of the whole times.
const VYRBenchRatio dressUp{"Generate them with center lines and axes, against without, 2,000 holes",
                            "GenerateViews/DressedUp/2000", "GenerateViews/Bare/2000", 2.0};

void ItemsOfFace(benchmark::State& state) {
  const VYRTestDrawing drawing;
  const GeneratedView front(drawing.view, PlateWithHoles(static_cast<int>(state.range(0))), kFrontView);
  // The same name is looked up at both sizes, so only the number of holes around it differs.
  const VYRFace_var face = front.Face("Hole50");
  for ([[maybe_unused]] auto iteration : state)
    benchmark::DoNotOptimize(front.hlr->GetItemsOfFace(face, front.product));
}
BENCHMARK(ItemsOfFace)->Arg(100)->Arg(2000);
const VYRBenchRatio lookUp{"Find the items of a face, 2,000 holes against 100", "ItemsOfFace/2000", "ItemsOfFace/100",
                           2.0};

}  // namespace
