// From a seed to hatch lines, against GEOS (unary union, polygonize, pick the polygon, intersect it with the lines),
// and the rebuild of a fill after an edit.

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "bench/support/HatchedScene.h"
#include "bench/support/Ratio.h"
#include "host/system/session/VYRApplication.h"
#include "host/system/session/VYRSysLog.h"
#include "tests/support/Geos.h"

namespace {

// Handed to oracle::Linework for the scene's curves and for the hatch lines alike, so both reach
// GEOS with the same tolerance.
constexpr double kChordError = 0.02;

using SceneMaker = AreaScene (*)(int size);

// Times the search and the hatching as one. The scene is built once before the loop, and the
// finished fill is removed while the clock stands still, so the next iteration starts again
// without a fill.
void Fill(benchmark::State& state, SceneMaker make) {
  HatchedScene scene(make(static_cast<int>(state.range(0))));
  // Among thousands of random strokes some cross within the tolerance of each other, which is reported.
  VYRLogCapture log;
  for ([[maybe_unused]] auto iteration : state) {
    if (!scene.Search() || !scene.Hatch()) return state.SkipWithError("No fill");
    state.PauseTiming();
    state.counters["lines"] = scene.CountHatchLines();
    // The exchange empties scene.fill before the deletion starts, so the scene never holds on to a
    // fill that is already gone.
    VYRDeleteFeature(std::exchange(scene.fill, nullptr));
    log.Entries().clear();
    state.ResumeTiming();
  }
}

// The hatch lines that cover the box of a polygon.
oracle::Geometry HatchLinesOver(const GEOSGeometry& polygon) {
  // Half the diagonal of the box is enough reach at whatever angle the lines run. For a box from
  // (0, 0) to (30, 40) the diagonal is 50, so the lines extend 25 to either side of the center.
  VYRMathPoint2D low;
  VYRMathPoint2D high;
  GEOSGeom_getExtent_r(oracle::Context(), &polygon, &low.x, &low.y, &high.x, &high.y);
  const VYRMathVector2D along = VYRMathVector2D::FromDegrees(HatchedScene::kAngle);
  const VYRMathVector2D across = along.Perpendicular();
  const VYRMathVector2D center = (low.AsVector() + high.AsVector()) / 2;
  const double reach = low.DistanceTo(high) / 2;

  std::vector<VYRCurve2D> lines;
  // Levels are whole multiples of the pitch counted from the origin, not from the box. With a
  // pitch of 1, a center at 10 across the lines and a reach of 3.5, the range is 6.5 to 13.5, so
  // the levels run from 7 to 13.
  const auto first = static_cast<int>(std::ceil((across.Dot(center) - reach) / HatchedScene::kPitch));
  for (int level = first; level * HatchedScene::kPitch <= across.Dot(center) + reach; ++level) {
    // The two directions are perpendicular, so this sum is the point on the line of this level
    // that lies nearest to the center of the box.
    const VYRMathPoint2D middle = VYRMathO2D + across * (level * HatchedScene::kPitch) + along * along.Dot(center);
    lines.push_back(VYRCurve2D::Line(middle - along * reach, middle + along * reach));
  }
  return oracle::Linework(lines, kChordError);
}

// The conversion to linework stays outside the timing. Polygonizing, picking the polygon, making
// the hatch lines and intersecting them are all timed.
void Geos(benchmark::State& state, SceneMaker make) {
  const AreaScene scene = make(static_cast<int>(state.range(0)));
  const oracle::Geometry linework = oracle::Linework(scene.curves, kChordError);
  for ([[maybe_unused]] auto iteration : state) {
    const oracle::Geometry polygons = oracle::Polygonize(*linework);
    const GEOSGeometry* polygon = oracle::PolygonAt(*polygons, *scene.seed);
    if (polygon == nullptr) return state.SkipWithError("No polygon");
    // The temporary hatch lines live until the end of this full expression, so the pointer from
    // get() stays valid throughout the call.
    const oracle::Geometry lines(GEOSIntersection_r(oracle::Context(), polygon, HatchLinesOver(*polygon).get()));
    state.counters["lines"] = GEOSGetNumGeometries_r(oracle::Context(), lines.get());
  }
}

void Compare(const std::string& name, SceneMaker make, int smaller, int larger) {
  for (const auto& [side, run] : {std::pair("Fill", &Fill), std::pair("Geos", &Geos)}) {
    benchmark::RegisterBenchmark((side + name).c_str(), run, make)
        ->Unit(benchmark::kMillisecond)
        ->Arg(smaller)
        ->Arg(larger);
  }
  // The names must equal those the benchmark library forms from the registered name and the
  // argument: "Fill" with "Grid/100" gives "FillGrid/100".
  for (const auto& [size, ratio] : {std::pair(smaller, 0.2), std::pair(larger, 0.1)}) {
    const std::string scene = name + "/" + std::to_string(size);
    const VYRBenchRatio declared{"Seed to hatch lines against GEOS, " + scene, "Fill" + scene, "Geos" + scene, ratio};
  }
}

// Initializing this constant runs the lambda before main, which is how the benchmarks get
// registered without a macro.
const bool registered = [] {
  Compare("Grid", GridScene, 100, 300);
  Compare("Plate", PlateScene, 32, 70);
  Compare("Clutter", ClutterScene, 10'000, 30'000);
  return true;
}();

// The fill is on display, so each rebuild ends in new hatch lines.
void RebuildPlate(benchmark::State& state) {
  const auto holesASide = static_cast<int>(state.range(0));
  // Declared ahead of the scene, so it is destroyed after it.
  VYRApplication application;
  VYRApplication::SetMainApplication(&application);
  HatchedScene scene(PlateScene(holesASide));
  if (!scene.Search() || !scene.Hatch()) return state.SkipWithError("No fill");

  // The list counts from 1, so the index Size() gives the last curve, which serves as the hole to
  // move.
  const VYRI2DCircle_var hole = scene.curves[scene.curves.Size()];
  VYRMathPoint2D center;
  double radius = 0;
  hole->GetCircleData(center, radius);
  double shift = 0.5;
  for ([[maybe_unused]] auto iteration : state) {
    // The hole swings between 0.5 left and 0.5 right of its first center. It never drifts, yet
    // each pass gives it a new position.
    shift = -shift;
    hole->SetCircleData({center.x + shift, center.y}, radius);
    application.RunIdle();
  }
  if (scene.fill->GetNbOfInnerContours() != holesASide * holesASide) return state.SkipWithError("Holes were lost");
  state.SetItemsProcessed(state.iterations() * holesASide * holesASide);
}
BENCHMARK(RebuildPlate)->Unit(benchmark::kMillisecond)->Arg(20)->Arg(70);
// There are 12.25 times as many holes in the larger plate, so the time is compared per hole: a
// rebuild of linear cost would give a ratio near 1.
const VYRBenchRatio rebuild{"Rebuild of a fill for each hole, 4,900 against 400", "RebuildPlate/70", "RebuildPlate/20",
                            2.0};

}  // namespace
