/*
 * Times the move of a cropped picture together with its undo and the drawing after each, at 40 and
 * at 4000 pixels a side. Each pass ends where it began, so the passes do not add up. The ratio
 * lets the large picture take at most twice the time of the small one, though it has 10,000 times
 * the pixels.
 */
#include <benchmark/benchmark.h>

#include "bench/support/Ratio.h"
#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "host/features/undo/VYRJournal.h"
#include "orvane/pictures/VYRDrwPictureFactory.h"
#include "tests/support/VYRDrawingTest.h"

namespace {
// The picture is cropped, and is drawn after the move and again after the undo.
void MovePictureAndUndo(benchmark::State& state) {
  const auto side = static_cast<int>(state.range(0));
  const VYRTestDrawing scene;
  const VYRIDrwPicture_var picture =
      VYRDrwPictureFactory(scene.view).CreatePictureFromPixelImage(VYRMake<VYRPixelImage>(side, side), 0, 0, true);
  picture->SetCrops(1, 1, 1, 1);
  // Drawn once before the timing, so that no pass pays for the first drawing.
  VYRTestDrawing::Shown(scene.view);
  for ([[maybe_unused]] auto iteration : state) {
    VYRTransaction move(picture);
    VYRIMove2D_var(picture)->Transform(VYRMathTransformation2D::Translation({5, 5}));
    move.Commit();
    benchmark::DoNotOptimize(VYRTestDrawing::Shown(scene.view));
    scene.document->GetJournal().Undo();
    benchmark::DoNotOptimize(VYRTestDrawing::Shown(scene.view));
  }
  scene.document->Close();
}
BENCHMARK(MovePictureAndUndo)->Arg(40)->Arg(4000);

const VYRBenchRatio moving{"Move a picture and undo it, 4000 x 4000 pixels against 40 x 40", "MovePictureAndUndo/4000",
                           "MovePictureAndUndo/40", 2.0};
}  // namespace
