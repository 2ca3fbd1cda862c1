// The cost of an edit in a view that is being shown must not grow with what the view holds.

#include <benchmark/benchmark.h>

#include "bench/support/Ratio.h"
#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "host/drawing/interfaces/elements/VYRIDrwDressUp.h"
#include "host/drawing/toolboxes/VYRDftModelToolbox.h"
#include "host/graphics/visu/VYRDfsVisuEventsToolbox.h"
#include "host/graphics/visu/VYRI2DGeoVisu.h"
#include "host/sketch/constraints/VYRICst.h"
#include "host/system/session/VYRSessionReset.h"
#include "tests/support/VYRDrawingTest.h"

namespace {

using Elements = std::vector<VYRISpecObject_var>;
using AddElement = VYRISpecObject_var (*)(const VYRTestDrawing&, double);

VYRISpecObject_var AddLine(const VYRTestDrawing& drawing, double y) { return drawing.Line({0, y}, {10, y}); }

// Such a constraint links the view too, among the links that lead to its make-up.
VYRISpecObject_var AddFixedLine(const VYRTestDrawing& drawing, double y) {
  // The constraint is made in the view's own factory, so each line added this way brings a
  // constraint with it.
  VYRISpecObject_var line = AddLine(drawing, y);
  VYRICstFactory_var(drawing.view)->CreateStdConstraint(CstType::kFixed, {line}, 0, VYRCstVal_Mode_Constrained);
  return line;
}

// The height goes unused. The parameter is there so that the function fits AddElement.
VYRISpecObject_var AddText(const VYRTestDrawing& drawing, double /*y*/) {
  VYRISpecObject_var text = drawing.Instantiate(DfDrwText);
  const VYRIDrwDressUp_var dressUp = drawing.view->GetDressUp();
  dressUp->AddText(text);
  // The text is already in the dress-up and is connected to it before its creation is announced.
  VYRDfsVisuEventsToolbox::Connect(dressUp, text);
  VYRDfsVisuEventsToolbox::DispatchCreate(text, dressUp);
  return text;
}

// Asking the sheet for its representation first means that the elements are added to a drawing
// already on show. AddAndRemove calls this inside its timed loop, whereas FindSurroundings calls
// it before the clock starts.
Elements Fill(const VYRTestDrawing& drawing, AddElement add, std::int64_t count) {
  VYRI2DGeoVisu_var(drawing.sheet)->GetRep();
  Elements elements;
  for (std::int64_t i = 0; i < count; ++i) elements.push_back(add(drawing, static_cast<double>(i)));
  return elements;
}

// Counts one item per element and iteration, so runs of different size compare by the cost of one
// element. Call it after the loop, when the iterations are known.
void Finish(benchmark::State& state) {
  state.SetItemsProcessed(state.iterations() * state.range(0));
  VYRResetSession();
}

void AddAndRemove(benchmark::State& state, AddElement add) {
  const VYRTestDrawing drawing;
  for ([[maybe_unused]] auto _ : state) {
    // All elements are added before the first is deleted, so the view really fills up to the full
    // count. The range-based loop keeps the returned list alive until it ends.
    for (const VYRISpecObject_var& element : Fill(drawing, add, state.range(0)))
      VYRDftModelToolbox::DeleteSpec(element);
  }
  Finish(state);
}

void Lines(benchmark::State& state) { AddAndRemove(state, &AddLine); }
void DressUp(benchmark::State& state) { AddAndRemove(state, &AddText); }

// The lines stay in place throughout; the loop just looks things up. One item covers all the
// look-ups for one line.
void FindSurroundings(benchmark::State& state) {
  const VYRTestDrawing drawing;
  const Elements lines = Fill(drawing, &AddFixedLine, state.range(0));
  for ([[maybe_unused]] auto _ : state) {
    for (const VYRISpecObject_var& line : lines) {
      VYRIDftViewMakeUp_var makeUp;
      VYRIDrawing_var root;
      VYRDftModelToolbox::FindMakeup(VYRIDrwEltInView_var(line)->GetElementView(), makeUp);
      VYRDftModelToolbox::FindDrawing(line, root);
      benchmark::DoNotOptimize(VYRIDftElementWithStandard_var(line)->GetStandard());
    }
  }
  Finish(state);
}

BENCHMARK(Lines)->Arg(1000)->Arg(20000);
BENCHMARK(DressUp)->Arg(1000)->Arg(20000);
BENCHMARK(FindSurroundings)->Arg(1000)->Arg(20000);

// An edit whose cost does not depend on the content gives a ratio near 1. With 20 times the
// elements, a cost that grew in step with them would give about 20.
const VYRBenchRatio kRatios[] = {
    {"Add and remove a line, 20,000 against 1,000", "Lines/20000", "Lines/1000", 2.0},
    {"Add and remove a dress-up element, 20,000 against 1,000", "DressUp/20000", "DressUp/1000", 2.0},
    {"Find view, make-up, drawing and standard, 20,000 against 1,000", "FindSurroundings/20000",
     "FindSurroundings/1000", 2.0},
};

}  // namespace
