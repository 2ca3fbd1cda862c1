// Geometry that is drawn rather than generated: the frame of the sheet, and the gasket that goes with the flange.

#include "examples/flange/Flange.h"
#include "host/drawing/interfaces/VYRISheet.h"
#include "host/graphics/visu/VYRIVisProperties.h"
#include "host/sketch/interfaces/VYRI2DWFFactory.h"

namespace {

constexpr int kThickLine = 3;

// The left edge keeps this wider margin, and the other three keep kMargin.
constexpr double kFilingMargin = 20;
constexpr double kMargin = 10;
constexpr double kTitleBlockWidth = 180;
constexpr double kTitleBlockHeight = 36;
constexpr double kLogoWidth = 45;

constexpr VYRMathPoint2D kGasketPosition{350, 225};

void MakeThick(const VYRILineicGraphicProperties_var& curve) { Check(curve->SetThickness(kThickLine)); }

// The corners run counterclockwise from the lower left. The closed chain returns its sides one by
// one, the closing one included, and each is made thick.
void DrawRectangle(const VYRI2DWFFactory_var& pen, const VYRMathBox2D& box) {
  const VYRMathPoint2D corners[] = {{box.GetXMin(), box.GetYMin()},
                                    {box.GetXMax(), box.GetYMin()},
                                    {box.GetXMax(), box.GetYMax()},
                                    {box.GetXMin(), box.GetYMax()}};
  for (const VYRI2DCurve_var& side : pen->CreateChain(corners, /*closed=*/true)) MakeThick(side);
}

VYRI2DCircle_var DrawOutline(const VYRI2DWFFactory_var& pen, const VYRMathPoint2D& center, double radius) {
  VYRI2DCircle_var circle = pen->CreateCircle(center, radius);
  MakeThick(circle);
  return circle;
}

}  // namespace

void DrawFrame(FlangeDrawing& flange) {
  // Every sheet is born with a background view for this purpose, and a view is a sketch.
  const VYRI2DWFFactory_var pen = VYRISheet_var(flange.sheet)->GetBackgroundView();
  // The frame and the title block share this right edge and the lower margin, so their borders
  // coincide in the lower right corner. On paper 420 wide, right is 410 and the block starts at
  // 230.
  const double right = flange.paper.GetXMax() - kMargin;
  DrawRectangle(pen, VYRMathBox2D(kFilingMargin, right, kMargin, flange.paper.GetYMax() - kMargin));

  const double left = right - kTitleBlockWidth;
  const double top = kMargin + kTitleBlockHeight;
  const double middle = kMargin + kTitleBlockHeight / 2;
  // The block is kept because the logo is placed from its lower left corner, so the frame has to
  // be drawn before AddLogo.
  flange.titleBlock = VYRMathBox2D(left, right, kMargin, top);
  DrawRectangle(pen, flange.titleBlock);
  // The inner lines stay thin. The second starts at the first, which leaves the logo a cell of the
  // full height of 36 and splits the rest into two rows of 18.
  pen->CreateLine({left + kLogoWidth, kMargin}, {left + kLogoWidth, top});
  pen->CreateLine({left + kLogoWidth, middle}, {right, middle});
}

void DrawGasket(FlangeDrawing& flange) {
  flange.gasketView = AddView(flange, u"Gasket", kGasketPosition);
  const VYRI2DWFFactory_var pen(flange.gasketView);
  // The circles are stored because the dimensions and center lines refer to them as elements.
  flange.gasketRim = DrawOutline(pen, VYRMathO2D, kRimRadius);
  flange.gasketBore = DrawOutline(pen, VYRMathO2D, kBoreRadius);
  for (int bolt = 0; bolt < kBoltCount; ++bolt) {
    // Hole i lies at 60 * i degrees, so index 3 is the hole on the left, at (-33, 0).
    const VYRMathVector2D outwards = VYRMathVector2D::FromDegrees(360.0 * bolt / kBoltCount);
    flange.gasketHoles.push_back(DrawOutline(pen, VYRMathO2D + outwards * kBoltCircleRadius, kBoltHoleRadius));
  }
}
