// The preview of each kind of pattern.

#include "host/graphics/VYR2DImageReps.h"
#include "host/graphics/VYR2DSimpleReps.h"
#include "host/system/session/VYREnvironment.h"
#include "orvane/fills/chooser/VYRPatternCell.h"
#include "orvane/fills/patterns/VYRDrwMotifPattern.h"
#include "orvane/support/VYRDftGenEScaleServices.h"

namespace {

constexpr std::uint32_t kOpaque = 0xFF;
// Lightness runs from 0 for black to 1 for white. Only nearly white colours pass this limit.
constexpr float kLightnessLimit = 0.9F;

// Each set of rows stops once the preview has more dots than this.
constexpr int kFirstRowsDotLimit = 1000;
constexpr int kSecondRowsDotLimit = 2000;
constexpr float kDotInset = 1;
constexpr double kDotSpacingAllowance = 0.1;

// In a wider preview an image keeps its proportions.
constexpr float kWidestSquareImage = 100;

// The colour that decides the background. For a hatching it is the first hatch's, whatever the
// others have. An empty hatching and the remaining kinds give 0, which unpacks to a dark colour
// and so keeps the light background.
std::uint32_t FirstColorOf(const VYRPatternVisu& pattern) {
  if (const auto* dotting = VYRPatternAs<VYRDottingPattern>(&pattern)) return dotting->color;
  const auto* hatching = VYRPatternAs<VYRHatchingPattern>(&pattern);
  return hatching != nullptr && !hatching->hatches.empty() ? hatching->hatches.front().color : 0;
}

// Light lines and dots get a dark background.
unsigned BackgroundFor(const VYRPatternVisu& pattern) {
  // Read once, at the first preview, so a later change of the variable has no effect on the
  // running process.
  static const bool isAlwaysLight = VYRIsEnvSet("DRW_PATTERN_NO_AUTO_BACK_COLOR");
  const VYRColor color = VYRColor::Unpack(FirstColorOf(pattern));
  const auto [darkest, lightest] = std::minmax({color.red, color.green, color.blue});
  // The lightness is the mean of the smallest and the largest component. Pure yellow (255, 255, 0)
  // gives 0.5 and keeps the light background, while a grey of 230 gives about 0.902 and gets the
  // dark one.
  const auto lightness = static_cast<float>((darkest + lightest) * 0.5 / 255);
  return !isAlwaysLight && lightness > kLightnessLimit ? kDarkColorIndex : kLightColorIndex;
}

// In index mode the value selects a pen. In packed mode it is unpacked with its low byte intact,
// so a coloring can stay translucent.
VYRGraphicAttributeSet BrushOf(std::uint32_t color, PreviewColorMode mode) {
  if (mode == PreviewColorMode::kIndex) return IndexedPen(color);
  VYRGraphicAttributeSet brush;
  brush.SetTrueColor(VYRColor::Unpack(color));
  return brush;
}

// Lines and dots are never translucent.
VYRGraphicAttributeSet PenOf(std::uint32_t color, PreviewColorMode mode) {
  // The low byte of a packed colour holds its opacity, so setting all its bits makes the pen
  // opaque. An index must stay as it is, since the same operation would turn it into another
  // index.
  return BrushOf(mode == PreviewColorMode::kPacked ? color | kOpaque : color, mode);
}

void DrawHatching(const VYRHatchingPattern& hatching, const PreviewRectangle& rectangle, VYR2DBagRep& bag,
                  PreviewColorMode mode) {
  for (const VYRHatch& hatch : hatching.hatches) {
    VYRGraphicAttributeSet pen = PenOf(hatch.color, mode);
    pen.SetLineType(hatch.lineType);
    pen.SetThickness(hatch.thickness);
    // The line limit counts anew for each hatch, so a dense one takes no lines from those after
    // it.
    VYRPatternCell::DrawHatch(rectangle.low, rectangle.high, &bag, pen, hatch.offset, hatch.angle, hatch.pitch);
  }
}

// A fine dotting is magnified, or its dots would merge.
float DotSpacingOf(float pitch) {
  // A pitch of 0.5 becomes 20, one of 5 also becomes 20, and one of 12 stays 12, each before the
  // small allowance is added.
  const double size = std::abs(pitch);
  double magnification = 1;
  if (size < 10) magnification = size < 1 ? 40 : 4;
  return static_cast<float>(size * magnification + VYRGenTolerance(DftGenToleranceType::kLength, kDotSpacingAllowance));
}

// Every second row, from the first dot upwards.
void AddDotRows(const VYRMathPoint2Df& first, const VYRMathPoint2Df& end, float spacing, int limit,
                std::vector<VYRMathPoint2Df>& dots) {
  // Rows without dots would never reach the limit.
  if (!(first.x < end.x)) return;
  for (VYRMathPoint2Df dot = first; dot.y < end.y; dot = {first.x, dot.y + 2 * spacing}) {
    for (; dot.x < end.x; dot.x += spacing) {
      dots.push_back(dot);
      // The test follows the insertion, so a set that is cut off leaves one dot more than its
      // limit. It also ends the loop when the spacing is too small to move the dot.
      if (std::ssize(dots) > limit) return;
    }
  }
}

void DrawDotting(const VYRDottingPattern& dotting, const PreviewRectangle& rectangle, VYR2DBagRep& bag,
                 PreviewColorMode mode) {
  const float spacing = DotSpacingOf(dotting.pitch);
  // An infinite or undefined spacing gives no usable rows, so the preview keeps its background
  // alone.
  if (!std::isfinite(spacing)) return;
  const VYRMathPoint2Df first = rectangle.low + VYRMathVector2Df(kDotInset, kDotInset);
  // With zigzag and a spacing of 20, the second set starts 10 to the right of the first and 20
  // above it. Both sets then climb by 40, so their rows alternate.
  const VYRMathVector2Df toSecondRow(dotting.zigZag ? spacing / 2 : 0, spacing);
  std::vector<VYRMathPoint2Df> dots;
  AddDotRows(first, rectangle.high, spacing, kFirstRowsDotLimit, dots);
  // The limit applies to the shared list, not to this set alone. If the first set stopped at 1001
  // dots, 1000 are left for this one, so a dense dotting still shows both kinds of row.
  AddDotRows(first + toSecondRow, rectangle.high, spacing, kSecondRowsDotLimit, dots);

  const VYRGraphicAttributeSet pen = PenOf(dotting.color, mode);
  for (const VYRMathPoint2Df& dot : dots) {
    const auto rep = std::make_shared<VYR2DPointRep>(dot, VYRSymbolType::kDot);
    rep->SetGraphicAttributeSet(pen);
    bag.AddChild(rep);
  }
}

// Sets the size of one image pixel, so that the whole image fits the rectangle. Counting at least
// one column and one row avoids a division by zero for an empty image.
void FitPixels(VYRPixelImage& image, const PreviewRectangle& rectangle) {
  const auto columns = static_cast<float>(std::max(image.GetWidth(), 1));
  const auto rows = static_cast<float>(std::max(image.GetHeight(), 1));
  if (rectangle.Width() <= kWidestSquareImage || rectangle.Height() == 0) {
    // The image is stretched to a square. One of 200 by 100 pixels in an 80 by 40 rectangle gets
    // pixels of 0.2 by 0.4 and covers 40 by 40.
    const float side = std::min(rectangle.Width(), rectangle.Height());
    image.SetPixelSize(side / columns, side / rows);
  } else {
    // The tighter direction sets the scale for both. An image of 400 by 100 pixels in a 200 by 100
    // rectangle gets pixels of 0.5 and covers 200 by 50.
    const float size = std::min(rectangle.Width() / columns, rectangle.Height() / rows);
    image.SetPixelSize(size, size);
  }
}

void DrawMotif(const VYRMotifPattern& motif, const PreviewRectangle& rectangle, VYR2DBagRep& bag) {
  // The size is set below on this image, so a pattern that holds its own image lends a clone and
  // keeps the original unchanged.
  const VYRHandle<VYRImage> image =
      motif.image ? VYRHandle<VYRImage>(motif.image->Clone()) : ReadMotifFile(motif.fileName);
  if (const VYRPixelImage_var pixels(image); pixels) {
    FitPixels(*pixels, rectangle);
    bag.AddChild(std::make_shared<VYR2DImagePixelRep>(rectangle.low, *pixels));
  } else if (const VYRVectorImage_var shapes(image); shapes) {
    const float side = std::min(rectangle.Width(), rectangle.Height());
    shapes->SetSize(side, side);
    bag.AddChild(std::make_shared<VYR2DImageVectorRep>(*shapes, rectangle.low));
  }
}

}  // namespace

void VYRPatternCell::AddDraw(const VYRPatternVisu* pattern, const VYRMathPoint2Df& lowerLeft,
                             const VYRMathPoint2Df& upperRight, VYR2DBagRep* bag, PreviewColorMode colorMode) {
  if (pattern == nullptr || bag == nullptr) return;
  const PreviewRectangle rectangle{lowerLeft, upperRight};
  // The background goes in before the pattern. A pattern that matches none of the kinds below
  // shows just this.
  AddPrimitive(*bag, rectangle.Filled(), IndexedPen(BackgroundFor(*pattern)));

  if (const auto* hatching = VYRPatternAs<VYRHatchingPattern>(pattern)) {
    DrawHatching(*hatching, rectangle, *bag, colorMode);
  } else if (const auto* dotting = VYRPatternAs<VYRDottingPattern>(pattern)) {
    DrawDotting(*dotting, rectangle, *bag, colorMode);
  } else if (const auto* coloring = VYRPatternAs<VYRColoringPattern>(pattern)) {
    AddPrimitive(*bag, rectangle.Filled(), BrushOf(coloring->color, colorMode));
  } else if (const auto* motif = VYRPatternAs<VYRMotifPattern>(pattern)) {
    DrawMotif(*motif, rectangle, *bag);
  }
}
