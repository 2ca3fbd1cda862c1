// A page of the pattern chooser's previews. The chooser and its table are among the classes that the library exports.

#include <iostream>

#include "examples/flange/Flange.h"
#include "host/graphics/render/VYRSvgWriter.h"
#include "orvane/fills/chooser/VYRPatternFrameChooser.h"

namespace {

constexpr int kColumns = 12;
constexpr int kCellPitch = 56;
// The previews and their names are light, as on a dialog.
constexpr VYRColor kDialogGrey{120, 126, 134};

VYRPatternFrameChooser_var OpenChooser(const VYRPatternTable& table, int rows) {
  const PatternCellOptions cells{.isSelectable = true, .showsName = true, .colorMode = PreviewColorMode::kPacked};
  auto chooser = VYRMake<VYRPatternFrameChooser>(&table, nullptr, "Patterns", kDefaultDialogStyle,
                                                 kColumns * kCellPitch, rows * kCellPitch, kColumns, rows, cells);
  chooser->Build();
  return chooser;
}

// Puts what the viewer shows on the page, with its upper edge at a height.
void AddToPage(const VYR2DViewer& viewer, float top, VYR2DBagRep& page) {
  const auto content = std::make_shared<VYR2DBagRep>();
  for (const auto& cell : viewer.GetBags()) content->AddChild(cell);
  content->SetMatrix(VYR3x3Matrix({1, 0}, {0, 1}, {0, top - viewer.GetWindow().GetYMax()}));
  page.AddChild(content);
}

}  // namespace

void WritePatternPreviews(const FlangeDrawing& flange, const std::filesystem::path& path) {
  VYRPatternTable ofStandard;
  ofStandard.InitDynamicPrjFromStdr(flange.sheet);
  const VYRPatternFrameChooser_var standardChooser = OpenChooser(ofStandard, 1);
  const VYR2DViewer_var standardViewer = standardChooser->Find("Viewer2D");

  VYRPatternTable builtIn;
  builtIn.InitDynamicPrjRGB();
  const VYRPatternFrameChooser_var builtInChooser = OpenChooser(builtIn, 8);
  const VYR2DViewer_var builtInViewer = builtInChooser->Find("Viewer2D");

  // Choose one pattern and point at another, as a user would. The origin is the middle of a viewer.
  standardViewer->Click({-4.5F * kCellPitch, 0});
  standardViewer->MovePointer({-2.5F * kCellPitch, 0});

  VYR2DBagRep page;
  AddToPage(*standardViewer, kCellPitch, page);
  AddToPage(*builtInViewer, 0, page);
  Check(VYRSvgWriter::Write(page, path, {.background = kDialogGrey}));
  std::cout << "Wrote " << std::filesystem::absolute(path).string() << '\n';
}
