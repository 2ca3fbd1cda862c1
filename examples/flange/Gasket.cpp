// Geometry that is drawn rather than generated: the gasket that goes with the flange.

#include "examples/flange/Flange.h"
#include "host/sketch/interfaces/VYRI2DWFFactory.h"

namespace {

constexpr VYRMathPoint2D kGasketPosition{350, 217};

VYRI2DCircle_var DrawOutline(const VYRI2DWFFactory_var& pen, const VYRMathPoint2D& center, double radius) {
  VYRI2DCircle_var circle = pen->CreateCircle(center, radius);
  MakeThick(circle);
  return circle;
}

}  // namespace

void DrawGasket(FlangeDrawing& flange) {
  // The view comes first, since the pen draws into it. Its origin is the gasket's center, so all
  // circles are placed around (0, 0).
  flange.gasketView = AddView(flange, u"Gasket", kGasketPosition);
  const VYRI2DWFFactory_var pen(flange.gasketView);
  flange.gasketRim = DrawOutline(pen, VYRMathO2D, kRimRadius);
  flange.gasketBore = DrawOutline(pen, VYRMathO2D, kBoreRadius);
  for (int bolt = 0; bolt < kBoltCount; ++bolt) {
    // The order matters to others: DrawFittedBolt and DimensionGasket pick holes by index, counted
    // from 0 at 0 degrees, whereas the part's names start at Bolt1.
    flange.gasketHoles.push_back(
        DrawOutline(pen, Polar(kBoltCircleRadius, 360.0 * bolt / kBoltCount), kBoltHoleRadius));
  }
}
