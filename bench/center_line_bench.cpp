/*
 * Measures the life of center lines on circles, both drawn ones and holes of a generated plate. A
 * scene holds the circles and the lines made on them, and one method carries out a single step on
 * all of them. The steps depend on each other: lines must be created before they can be rebuilt,
 * drawn or deleted, so each iteration runs the whole sequence and stops the clock for all but one
 * step. A further benchmark moves one circle among many and checks that its center line came
 * along. The ratios at the end compare large scenes with small ones.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/support/Ratio.h"
#include "host/features/VYRISpecAttrAccess.h"
#include "host/graphics/visu/VYRI2DGeoVisu.h"
#include "orvane/factories/lines/LineFactories.h"
#include "tests/support/GeneratedView.h"
#include "tests/support/VYRDrawingTest.h"

namespace {

enum class Circles { kDrawn, kGenerated };
enum class Step { kCreate, kRebuild, kDraw, kDelete };

// A view full of circles, and their center lines.
struct Scene : VYRTestDrawing {
  // Drawn circles have a radius of 3 and stand 10 apart, so neighbours leave a gap of 4. Generated
  // ones are looked up by name, and those names count from 1.
  Scene(Circles kind, int count) {
    if (kind == Circles::kDrawn) {
      for (int i = 0; i < count; ++i) circles.emplace_back(Circle({10.0 * i, 0}, 3));
      return;
    }
    const GeneratedView top(view, PlateWithHoles(count), kTopView);
    for (int i = 1; i <= count; ++i) circles.emplace_back(top.ItemOf("Hole" + std::to_string(i)));
  }

  // Creation appends to the list, and the loop below then finds nothing to do for that step. The
  // other steps work on whatever lines an earlier creation left.
  void Run(Step step) {
    if (step == Step::kCreate) {
      for (const VYRBaseUnknown_var& circle : circles) {
        lines.emplace_back(VYRDrwCenterLineFactory(view).CreateCenterLineFromReferences(circle, nullptr));
      }
    }
    for (const VYRISpecObject_var& line : lines) {
      if (step == Step::kRebuild) line->Build();
      if (step == Step::kDraw) VYRI2DGeoVisu_var(line)->GetRep();
      if (step == Step::kDelete) VYRDeleteFeature(line);
    }
    // The features are gone by now, so their handles must go too, or the next pass would rebuild
    // and delete them again.
    if (step == Step::kDelete) lines.clear();
  }

  std::vector<VYRBaseUnknown_var> circles;
  std::vector<VYRISpecObject_var> lines;
};

// Takes the lines through their whole life, and times one step of it.
void CenterLines(benchmark::State& state, Circles kind, Step timed) {
  Scene scene(kind, static_cast<int>(state.range(0)));
  for ([[maybe_unused]] auto iteration : state) {
    for (const Step step : {Step::kCreate, Step::kRebuild, Step::kDraw, Step::kDelete}) {
      if (step != timed) state.PauseTiming();
      scene.Run(step);
      if (step != timed) state.ResumeTiming();
    }
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// A fixed number of iterations keeps the library from repeating the run until it has gathered
// enough time, which matters as the untimed steps take time as well.
void DrawnSizes(benchmark::internal::Benchmark* run) { run->Arg(1000)->Arg(20000)->Iterations(3); }
void GeneratedSizes(benchmark::internal::Benchmark* run) { run->Arg(100)->Arg(2000)->Iterations(3); }

BENCHMARK_CAPTURE(CenterLines, CreateDrawn, Circles::kDrawn, Step::kCreate)->Apply(DrawnSizes);
BENCHMARK_CAPTURE(CenterLines, RebuildDrawn, Circles::kDrawn, Step::kRebuild)->Apply(DrawnSizes);
BENCHMARK_CAPTURE(CenterLines, DrawDrawn, Circles::kDrawn, Step::kDraw)->Apply(DrawnSizes);
BENCHMARK_CAPTURE(CenterLines, DeleteDrawn, Circles::kDrawn, Step::kDelete)->Apply(DrawnSizes);
BENCHMARK_CAPTURE(CenterLines, CreateGenerated, Circles::kGenerated, Step::kCreate)->Apply(GeneratedSizes);
BENCHMARK_CAPTURE(CenterLines, RebuildGenerated, Circles::kGenerated, Step::kRebuild)->Apply(GeneratedSizes);
BENCHMARK_CAPTURE(CenterLines, DrawGenerated, Circles::kGenerated, Step::kDraw)->Apply(GeneratedSizes);
BENCHMARK_CAPTURE(CenterLines, DeleteGenerated, Circles::kGenerated, Step::kDelete)->Apply(GeneratedSizes);

// The center lines exist and the view has been drawn before the clock starts, so what is timed is
// an edit in a view already shown.
void MoveOneCircle(benchmark::State& state) {
  Scene scene(Circles::kDrawn, static_cast<int>(state.range(0)));
  scene.Run(Step::kCreate);
  VYRI2DGeoVisu_var(scene.view)->GetRep();
  const std::size_t middle = scene.circles.size() / 2;
  const VYRI2DCircle_var circle = scene.circles[middle];
  double y = 0;
  // Counting y up makes every edit a real move. The circle also goes to x = 0 and stays there.
  for ([[maybe_unused]] auto iteration : state) circle->SetCircleData({0, ++y}, 3);
  // The exact comparison holds because y is a small whole number, which a double stores without
  // rounding.
  if (VYRISpecAttrAccess_var(scene.lines[middle])->GetDouble("CoordVectList", 2) != y) {
    state.SkipWithError("The center line did not follow");
  }
}
BENCHMARK(MoveOneCircle)->Arg(1000)->Arg(20000)->Iterations(5000);

// For "Create" the names become "CenterLines/CreateDrawn/20000" and
// "CenterLines/CreateDrawn/1000". They must match the capture names registered above, so rename
// both together.
VYRBenchRatio OnDrawn(const std::string& step) {
  const std::string name = "CenterLines/" + step + "Drawn/";
  return {step + " a center line on a drawn circle, 20,000 against 1,000", name + "20000", name + "1000", 2.0};
}

VYRBenchRatio OnGenerated(const std::string& step) {
  const std::string name = "CenterLines/" + step + "Generated/";
  return {step + " a center line on a generated hole, 2,000 against 100", name + "2000", name + "100", 2.0};
}

const VYRBenchRatio kRatios[] = {
    OnDrawn("Create"),
    OnDrawn("Rebuild"),
    OnDrawn("Draw"),
    OnDrawn("Delete"),
    OnGenerated("Create"),
    OnGenerated("Rebuild"),
    OnGenerated("Draw"),
    OnGenerated("Delete"),
    {"Move one circle, 20,000 against 1,000", "MoveOneCircle/20000", "MoveOneCircle/1000", 2.0},
};

}  // namespace
