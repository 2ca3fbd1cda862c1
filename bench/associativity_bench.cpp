/*
 * Measures how texts follow the geometry they are attached to, in three settings: one edited line
 * among many attached pairs, a generated view rebuilt under many texts, and a chain in which each
 * text hangs on the one before. The attachments are made before the timed loop, which then
 * switches the geometry between two states so that no pass repeats the last. Where a line is
 * moved, the final height of a text shows that it really followed. The ratios declared at the end
 * compare a large run with a small one.
 */
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/support/Ratio.h"
#include "tests/support/Annotations.h"
#include "tests/support/GeneratedView.h"
#include "tests/support/Solids.h"
#include "tests/support/VYRDrawingTest.h"

namespace {

bool IsAtHeight(const VYRIDrwAnnotation_var& text, double y) { return std::abs(text->GetPosition().y - y) < 1e-6; }

// Every line carries a text, which is both positioned and oriented on it.
void EditOneAmongAttached(benchmark::State& state) {
  // After the loop, line and text hold the pair made last, and that is the one edited and checked.
  // With no rows both handles would stay empty.
  const VYRTestDrawing scene;
  VYRI2DLine_var line;
  VYRIDrwAnnotation_var text;
  for (int row = 0; row < state.range(0); ++row) {
    const double y = 10.0 * row;
    line = scene.Line({0, y}, {100, y});
    text = AddText(scene.view, {25, y + 2});
    text->AttachPosition(line);
    text->AttachOrientation(line);
  }
  VYRTestDrawing::Shown(scene.view);
  double y = -10;
  for ([[maybe_unused]] auto iteration : state) {
    // Alternates between -20 and -10, so the line moves in every iteration.
    y = -30 - y;
    line->SetLineData({0, y}, {1, 0});
  }
  // The text was placed 2 above its line and must have kept that distance.
  if (!IsAtHeight(text, y + 2)) state.SkipWithError("The text did not follow");
  scene.document->Close();
}
BENCHMARK(EditOneAmongAttached)->Arg(200)->Arg(20000);

// The part stays small, so that the annotations are what is measured.
void UpdateAnnotatedView(benchmark::State& state) {
  const VYRTestDrawing scene;
  const GeneratedView front(scene.view, BlockWithHoles(), kFrontView);
  const VYRIDrawItem_var edge = front.ItemOf("Front|Bottom");
  for (int row = 1; row <= state.range(0); ++row) AddText(scene.view, {20, -5.0 * row})->AttachPosition(edge);
  double length = 100;
  for ([[maybe_unused]] auto iteration : state) {
    // Alternates between 120 and 100, so each rebuild gets a block of another length.
    length = 220 - length;
    front.Rebuild(BlockWithHoles(length));
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  scene.document->Close();
}
BENCHMARK(UpdateAnnotatedView)->Arg(200)->Arg(5000);

// Each text stands on the one before, and the first on a line.
void MoveChain(benchmark::State& state) {
  const VYRTestDrawing scene;
  const VYRI2DLine_var line = scene.Line({0, 0}, {100, 0});
  // Typed as the base handle because it holds the line first and then each text in turn.
  VYRBaseUnknown_var reference = line;
  for (int link = 1; link <= state.range(0); ++link) {
    const VYRIDrwAnnotation_var text = AddText(scene.view, {25, 10.0 * link});
    text->AttachPosition(reference);
    text->AttachOrientation(reference);
    reference = text;
  }
  double y = 0;
  for ([[maybe_unused]] auto iteration : state) {
    y = 1 - y;
    line->SetLineData({0, y}, {1, 0});
  }
  // The links stand 10 apart, so the last of 500 starts at 5000 and must be at 5001 when the line
  // ends at height 1.
  const double height = y + 10.0 * static_cast<double>(state.range(0));
  if (!IsAtHeight(reference, height)) state.SkipWithError("The last text did not follow");
  state.SetItemsProcessed(state.iterations() * state.range(0));
  scene.document->Close();
}
BENCHMARK(MoveChain)->Arg(20)->Arg(500);

// One edit is the unit here, whatever the number of texts, while the other two benchmarks count a
// text or a link as an item.
const VYRBenchRatio editing{"Edit a line among 20,000 attached texts against 200", "EditOneAmongAttached/20000",
                            "EditOneAmongAttached/200", 2.0};
const VYRBenchRatio updating{"Update a view, for each of 5,000 attached texts against 200", "UpdateAnnotatedView/5000",
                             "UpdateAnnotatedView/200", 2.0};
const VYRBenchRatio chaining{"Move a chain of texts, for each of 500 links against 20", "MoveChain/500", "MoveChain/20",
                             2.0};

}  // namespace
