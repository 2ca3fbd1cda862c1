// What a change of the standard costs, against an ordinary edit: every element may read the standard when it is drawn,
// so a change of it draws the whole sheet again, while an undo that touches no standard draws again only what it
// changed.

#include <benchmark/benchmark.h>

#include <vector>

#include "bench/support/Ratio.h"
#include "host/drawing/interfaces/VYRIDrawing.h"
#include "host/features/undo/VYRJournal.h"
#include "host/graphics/visu/VYRI2DGeoVisu.h"
#include "tests/support/VYRDrawingTest.h"

namespace {

enum class Edit { kMoveCircle, kSetStandardValue, kApplyStandard };

// A sheet of circles, drawn whole, or only its first circles when `drawn` says how many.
struct Scene : VYRTestDrawing {
  explicit Scene(int count, int drawn = -1) : drawn(drawn) {
    for (int i = 0; i < count; ++i) circles.emplace_back(Circle({12.0 * (i % 60), 12.0 * (i / 60)}, 5));
    Draw();
  }

  void Draw() const {
    if (drawn < 0) {
      benchmark::DoNotOptimize(VYRI2DGeoVisu_var(sheet)->GetRep());
      return;
    }
    for (int i = 0; i < drawn; ++i) benchmark::DoNotOptimize(VYRI2DGeoVisu_var(circles[i])->GetRep());
  }

  void Make(Edit edit) {
    VYRTransaction transaction(drawing);
    const bool even = ++round % 2 == 0;
    if (edit == Edit::kMoveCircle) circles.front()->SetCircleData({0, static_cast<double>(round)}, 5);
    if (edit == Edit::kSetStandardValue)
      Standard()->SetString("DressUp.Thread.ThreadRepresentation", 1, even ? "Arc circle" : "Full circle");
    if (edit == Edit::kApplyStandard) VYRIDrawingServices_var(drawing)->ApplyStandard(even ? u"ISO" : u"ANSI");
    transaction.Commit();
  }

  int drawn;
  std::vector<VYRI2DCircle_var> circles;
  int round = 0;
};

// The edit and the drawing of the sheet after it.
void MakeAndDraw(benchmark::State& state, Edit edit) {
  Scene scene(static_cast<int>(state.range(0)));
  for ([[maybe_unused]] auto iteration : state) {
    scene.Make(edit);
    scene.Draw();
  }
}

// The undo of the edit and the drawing of the sheet after it.
void UndoAndDraw(benchmark::State& state, Edit edit) {
  Scene scene(static_cast<int>(state.range(0)));
  for ([[maybe_unused]] auto iteration : state) {
    state.PauseTiming();
    scene.Make(edit);
    scene.Draw();
    state.ResumeTiming();
    scene.document->GetJournal().Undo();
    scene.Draw();
  }
}

// A change of the standard in a large drawing of which only ten circles are drawn: it drops what is cached, and the
// circles that were never drawn cost it nothing.
void SetStandardValueAmongUndrawn(benchmark::State& state) {
  Scene scene(static_cast<int>(state.range(0)), 10);
  for ([[maybe_unused]] auto iteration : state) {
    scene.Make(Edit::kSetStandardValue);
    scene.Draw();
  }
}

void Sizes(benchmark::internal::Benchmark* run) { run->Arg(100)->Arg(3000); }

BENCHMARK_CAPTURE(UndoAndDraw, MoveCircle, Edit::kMoveCircle)->Apply(Sizes);
BENCHMARK_CAPTURE(UndoAndDraw, SetStandardValue, Edit::kSetStandardValue)->Apply(Sizes);
BENCHMARK_CAPTURE(MakeAndDraw, MoveCircle, Edit::kMoveCircle)->Apply(Sizes);
BENCHMARK_CAPTURE(MakeAndDraw, SetStandardValue, Edit::kSetStandardValue)->Apply(Sizes);
BENCHMARK_CAPTURE(MakeAndDraw, ApplyStandard, Edit::kApplyStandard)->Apply(Sizes);
BENCHMARK(SetStandardValueAmongUndrawn)->Arg(1000)->Arg(20000);

const VYRBenchRatio plainUndo{"Undo a move among 3,000 circles against undoing a value of the standard",
                              "UndoAndDraw/MoveCircle/3000", "UndoAndDraw/SetStandardValue/3000", 0.5};
// Loading a standard makes hundreds of edits, and draws the sheet again only once.
const VYRBenchRatio loading{"Apply a standard to 3,000 circles against setting one value",
                            "MakeAndDraw/ApplyStandard/3000", "MakeAndDraw/SetStandardValue/3000", 3};
const VYRBenchRatio fewDrawn{"Set a value of the standard, ten of 20,000 circles drawn against ten of 1,000",
                             "SetStandardValueAmongUndrawn/20000", "SetStandardValueAmongUndrawn/1000", 2};

}  // namespace
