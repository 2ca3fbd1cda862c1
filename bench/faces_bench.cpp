// The cost of analysing a face, and of converting a point, must not grow with what else the view holds.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/support/Ratio.h"
#include "host/drawing/interfaces/generative/VYRIDftGenVersion.h"
#include "host/system/session/VYRSessionReset.h"
#include "orvane/brep/BrokenView.h"
#include "orvane/brep/VYRDrwFaceAnalyzer.h"
#include "tests/support/BreakBands.h"
#include "tests/support/GeneratedView.h"
#include "tests/support/Solids.h"
#include "tests/support/VYRDrawingTest.h"

namespace {

void Finish(benchmark::State& state) {
  state.SetItemsProcessed(state.iterations() * state.range(0));
  VYRResetSession();
}

// Both views are made from the same part, so a hole taken from the top view can also be analysed
// in the front view. There it is seen from the side and yields an axis instead of a circle.
void AnalyseHoles(benchmark::State& state) {
  const VYRTestDrawing drawing;
  const int count = static_cast<int>(state.range(0));
  const GeneratedView top(drawing.view, PlateWithHoles(count), kTopView);
  const GeneratedView front(drawing.AddView(), top.part, kFrontView);
  std::vector<VYRFace_var> holes;
  for (int hole = 1; hole <= count; ++hole) holes.push_back(top.Face("Hole" + std::to_string(hole)));

  for ([[maybe_unused]] auto _ : state) {
    for (const VYRFace_var& hole : holes) {
      VYRDrwFaceAnalyzer endOn(hole, kTopView, top.view, top.product, nullptr);
      VYRDrwFaceAnalyzer fromTheSide(hole, kFrontView, front.view, front.product, nullptr);
      double angle = 0;
      VYRMathLine2D axis;
      // The angle is asked for first, and if that fails the axis is not computed at all.
      if (endOn.GetAngle(angle, true) != S_OK ||
          fromTheSide.GetRelimitedAxis2D(axis, AxisVisibilityTest::kCrossesBox, kCurrentGenVersion) != S_OK) {
        state.SkipWithError("A hole was not recognised");
      }
    }
  }
  Finish(state);
}

void ConvertPoints(benchmark::State& state) {
  const VYRTestDrawing drawing;
  std::vector<BreakBand> bands;
  for (const double band : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}) {
    // Band 3, for example, becomes 30, 35, -12 and -16. Each band starts 10 after the one before
    // and ends 5 later, so a stretch of 5 stays free between neighbours.
    bands.push_back({10 * band, 10 * band + 5, -4 * band, -4 * (band + 1)});
  }
  BreakAlongX(drawing, bands);
  // All points are the same, with x = 57 between the band from 50 to 55 and the one from 60 to 65.
  // The result array is sized beforehand, so its allocation is not timed.
  const std::vector<VYRMathPoint2D> points(static_cast<std::size_t>(state.range(0)), {57, 3});
  std::vector<VYRMathPoint2D> converted(points.size());
  for ([[maybe_unused]] auto _ : state) {
    if (TranslateWithBroken(drawing.view, points, converted) != S_OK) state.SkipWithError("The view is not broken");
  }
  Finish(state);
}

BENCHMARK(AnalyseHoles)->Arg(100)->Arg(2000);
BENCHMARK(ConvertPoints)->Arg(1)->Arg(1000);

// The second ratio is far below 1 because a call has a fixed cost: spread over 1,000 points, it
// should leave each with a tenth of the time of a lone point, or less.
const VYRBenchRatio kRatios[] = {
    {"Analyse a hole, 2,000 against 100", "AnalyseHoles/2000", "AnalyseHoles/100", 2.0},
    {"Convert a point to the broken layout, in an array of 1,000 against alone", "ConvertPoints/1000",
     "ConvertPoints/1", 0.1},
};

}  // namespace
