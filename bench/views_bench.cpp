// The cost of a generated view must not grow with the drawing around it, nor that of an option with its style file.

#include <benchmark/benchmark.h>

#include "bench/support/Ratio.h"
#include "host/drawing/interfaces/generative/VYRIGenerSpec.h"
#include "host/drawing/standard/VYRDftGVSToolbox.h"
#include "host/system/session/VYRSessionReset.h"
#include "tests/support/GeneratedView.h"
#include "tests/support/VYRDrawingTest.h"

namespace {

// Moves the cutting line of one section among many, and regenerates that view.
void UpdateSection(benchmark::State& state) {
  {
    const VYRTestDrawing drawing;
    const GeneratedView top(drawing.view, BlockWithHoles(), kTopView);
    VYRIView_var view;
    VYRI2DLine_var cuttingLine;
    // Counting from 1 leaves room for the top view: a size of 10 adds 9 sections. Each also gets a
    // second view, which holds its cutting line. After the loop, view and cuttingLine belong to
    // the last section, the one that is timed, so the size must be at least 2.
    for (std::int64_t count = 1; count < state.range(0); ++count) {
      view = GeneratedView(drawing.AddView(), top.part, kFrontView).view;
      const VYRIView_var profile = drawing.AddView();
      cuttingLine = drawing.Line({-5, 30}, {105, 30}, profile);
      view->GetGenerativeSpec()->AddSection(profile, false, 0, VYRMathJ, top.view, 0, nullptr, nullptr);
    }
    VYRTestDrawing::Shown(drawing.sheet);

    double offset = 1;
    for ([[maybe_unused]] auto iteration : state) {
      // The line goes to y = 29, then 31, then 29 again, so that each update has a real change to
      // work on.
      offset = -offset;
      cuttingLine->SetLineData({0, 30 + offset}, VYRMathI2D);
      view->Update(nullptr);
    }
  }
  // The scope above has closed, so the drawing is gone before the session is reset.
  VYRResetSession();
}
BENCHMARK(UpdateSection)->Arg(10)->Arg(500);

void ReadStyledOption(benchmark::State& state) {
  {
    std::string style = "<Style><Generate><HiddenLines>Yes</HiddenLines></Generate>";
    // The hidden lines option counts as the first parameter, so a size of 10 adds 9 groups that
    // the benchmark never reads.
    for (std::int64_t index = 1; index < state.range(0); ++index) {
      style += "<Group name='Option" + std::to_string(index) + "'>No</Group>";
    }
    const VYRTempFolder standards;
    standards.Write("generativeparameters/DefaultGenerativeStyle.xml", style + "</Style>");
    // The style is written and selected before the drawing and its view exist, and the folder
    // outlives both.
    VYRStdServices::SetStandardPath({standards.Path().string()});
    VYRDftGVSToolbox::SetUseGVSSetting(true);

    const VYRTestDrawing drawing;
    const VYRIGenerSpec_var view = GeneratedView(drawing.view, BlockWithHoles(), kTopView).view;
    view->InitViewAttributes();
    for ([[maybe_unused]] auto iteration : state) {
      // The style says Yes, which must come back as 1. The check in each pass shows that the value
      // was really read from the file and is not some other default.
      if (view->GetHiddenLinesMode() != 1) state.SkipWithError("The option does not come from the style");
    }
  }
  VYRResetSession();
}
BENCHMARK(ReadStyledOption)->Arg(10)->Arg(10000);

// Neither benchmark here reports items, so both ratios compare the time of a whole pass: 50 times
// the views may at most double it.
const VYRBenchRatio update{"Update a section, among 500 views against 10", "UpdateSection/500", "UpdateSection/10",
                           2.0};
const VYRBenchRatio option{"Read an option, from a style of 10,000 parameters against 10", "ReadStyledOption/10000",
                           "ReadStyledOption/10", 2.0};

}  // namespace
