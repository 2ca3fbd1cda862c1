// Makes the drawing of a flange and writes its sheet to flange.svg. Linking the library registers its classes with the
// host, and its features are reached by asking objects for interfaces. Linking the workbench's layer lets the
// generation of views make their dress-up. A page of fill patterns goes to patterns.svg, and the front view after a
// change of the part to flange-changed.svg.

#include <filesystem>
#include <iostream>

#include "examples/flange/Flange.h"
#include "host/graphics/VYR2DRep.h"
#include "host/graphics/render/VYRSvgWriter.h"
#include "host/graphics/visu/VYRI2DGeoVisu.h"
#include "host/system/session/VYRSessionReset.h"

namespace {

constexpr VYRMathBox2D kAroundFrontView(22, 162, 198, 280);

void WriteSheet(const FlangeDrawing& flange, const VYRMathBox2D& area, const std::filesystem::path& path) {
  const VYRI2DGeoVisu_var sheet(flange.sheet);
  const VYR2DBoundingBox window{VYRMathPoint2Df(area.GetLow()), VYRMathPoint2Df(area.GetHigh())};
  Check(VYRSvgWriter::Write(*sheet->GetRep(), path, {.window = window}));
  std::cout << "Wrote " << std::filesystem::absolute(path).string() << '\n';
}

void Run() {
  FlangeDrawing flange = CreateDrawing();
  DrawGasket(flange);
  PlaceBoltHeads(flange);
  GenerateViews(flange);
  AddSectionView(flange);
  AddDetailView(flange);
  AddBrokenView(flange);

  HatchSection(flange);
  TintGasket(flange);
  DrawFittedBolt(flange);
  AddCallouts(flange);
  AddAxisLines(flange);
  DimensionFlange(flange);
  DimensionPipe(flange);
  DimensionGasket(flange);
  AddCaptions(flange);
  AddNotes(flange);

  DrawFrame(flange);
  FillTitleBlock(flange);
  AddLogo(flange);

  WriteSheet(flange, flange.paper, "flange.svg");
  WritePatternPreviews(flange, "patterns.svg");

  LengthenHub(flange);
  WriteSheet(flange, kAroundFrontView, "flange-changed.svg");
}

}  // namespace

void Check(HRESULT status, const char* file, int line) {
  if (FAILED(status)) throw VYRError("A call failed", std::string(file) + ":" + std::to_string(line));
}

int main() {
  try {
    Run();
    VYRResetSession();
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
  return 0;
}
