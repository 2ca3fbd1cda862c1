// Drawing, moving and deleting a line must cost the same in a full sketch as in a nearly empty one.

#include <benchmark/benchmark.h>

#include "bench/support/Ratio.h"
#include "host/features/VYRDocument.h"
#include "host/sketch/features/VYRSketchExt.h"
#include "host/sketch/interfaces/VYRI2DWFFactory.h"

namespace {

void EditLines(benchmark::State& state) {
  for ([[maybe_unused]] auto iteration : state) {
    // Each pass starts with a new document, so no lines are left from the pass before. Creating
    // and closing it is timed too, and is shared out over the lines.
    const VYRDocument_var document = VYRDocument::Create("Sketches");
    const VYRI2DWFFactory_var draw(VYRCreateSketch(document->AddContainer("SketchContainer")));
    std::vector<VYRI2DLine_var> lines;
    for (int row = 0; row < state.range(0); ++row) lines.push_back(draw->CreateLine({0, 1.0 * row}, {10, 1.0 * row}));
    // All the lines end up meeting in one point: row 3 went from (0, 3) to (10, 3), and now goes
    // to (20, 0).
    for (const VYRI2DLine_var& line : lines) line->GetEndPoint()->SetPointData({20, 0});
    for (const VYRI2DLine_var& line : lines) VYRDeleteFeature(line);
    document->Close();
  }
  // Drawing, moving and deleting one line count together as one item.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(EditLines)->Arg(1000)->Arg(20000);

const VYRBenchRatio scaling{"Draw, move and delete a line, 20,000 against 1,000", "EditLines/20000", "EditLines/1000",
                            2.0};

}  // namespace
