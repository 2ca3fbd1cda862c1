// Dimensions, on drawn and on generated geometry. Each measures its elements again whenever they change.

#include "examples/flange/Flange.h"
#include "host/annotation/interfaces/VYRIDrwAnnotationFactory.h"
#include "host/features/VYRISpecObject.h"
#include "host/system/VYRIUnknownList.h"

namespace {

using Elements = std::vector<VYRBaseUnknown_var>;
using enum DimensionType;

// The dimension line passes through the point, which is in the coordinates of the view.
void Measure(const VYRIDrwAnnotationFactory_var& view, DimensionType type, const Elements& elements,
             const VYRMathPoint2D& through, const char* prefix = "", const VYRDimDefinition& options = {}) {
  VYRIDrwDimDimension_var dimension;
  // The definition takes one element or several: a single line gives its own length, a circle its
  // diameter or radius, and two elements the distance between them.
  Check(view->CreateDimensionFromDefinition(VYRMake<VYRIUnknownListImpl>(elements), /*picks=*/{}, type, &options,
                                            dimension, &through, /*cumulated=*/false));
  Check(dimension->SetPrefix(prefix));
  // The prefix is set before the build, so that the first build already includes it.
  Check(VYRISpecObject_var(dimension)->Build());
}

// Seen from the side, a round edge is a line as long as its diameter.
void MeasureAcross(const VYRIPrtPart_var& part, const VYRIView_var& view, const VYRTopologyId& edge,
                   const VYRMathPoint2D& through) {
  // One element is enough, because the length of the line is the diameter. The edge "Base|Rim" has
  // radius 45 and so reads Ø 90.
  Measure(view, kDistance, {FindItem(part, view, edge)}, through, "Ø");
}

void DimensionFrontView(const FlangeDrawing& flange) {
  const auto item = [&](const char* cell) { return FindItem(flange.part, flange.frontView, cell); };
  // The line stands at x = -53, 8 outside the rim, and gives the disc's thickness of 10. The next
  // one stands 8 further out, at -61, and gives the full height, 32 by default, so the shorter
  // dimension stays inside the longer.
  Measure(flange.frontView, kDistance, {item("Base|Rim"), item("Rim|Shoulder")}, {-kRimRadius - 8, 0});
  Measure(flange.frontView, kDistance, {item("Base|Rim"), item("Chamfer|Top")}, {-kRimRadius - 16, 0});
  MeasureAcross(flange.part, flange.frontView, "Base|Rim", {0, -12});
}

void DimensionSection(const FlangeDrawing& flange) {
  const auto item = [&](const char* cell) { return FindItem(flange.part, flange.sectionView, cell); };
  // The bore's Ø 32 lies nearer than the hub's Ø 44, which is 8 further up, so the extension lines
  // of the wider one do not cross the narrower.
  MeasureAcross(flange.part, flange.sectionView, "Top|Bore", {0, 39});
  MeasureAcross(flange.part, flange.sectionView, "Hub|Chamfer", {0, 47});
  // Bolt1 is drilled at 0 degrees and Bolt4 at 180, so their centers lie 2 x 33 = 66 apart, which
  // is the diameter of the bolt circle. That is why a distance carries the Ø.
  Measure(flange.sectionView, kDistance, {item("Bolt4|Base"), item("Bolt1|Base")}, {0, -12}, "Ø",
          {.representation = DimRepresentation::kHorizontal});
}

}  // namespace

// The front, top, section and detail views must be up to date before this runs, since FindItem
// looks among the items that they have generated.
void DimensionFlange(const FlangeDrawing& flange) {
  DimensionFrontView(flange);
  DimensionSection(flange);
  // One hole stands for all six. The count is plain text and has to be changed together with
  // kBoltCount. The point lies about 61 from the center, well outside the rim.
  Measure(flange.topView, kDiameter, {FindItem(flange.part, flange.topView, "Shoulder|Bolt2")}, {42, 44}, "6 x ");
  Measure(flange.detailView, kRadius, {FindItem(flange.part, flange.detailView, "Fillet")}, {23.5, 11.5});
}

// The cells are looked up in flange.pipe here, not in flange.part, because the pipe is a part of
// its own.
void DimensionPipe(const FlangeDrawing& flange) {
  MeasureAcross(flange.pipe, flange.pipeView, "Bore|Start", {-8, 0});
  MeasureAcross(flange.pipe, flange.pipeView, "StartBevel|Wall", {-16, 0});
  // Drawn across the break, it gives the length of the whole pipe.
  const auto item = [&](const char* cell) { return FindItem(flange.pipe, flange.pipeView, cell); };
  Measure(flange.pipeView, kDistance, {item("Start|StartBevel"), item("EndBevel|End")}, {0, -28});
}

void DimensionGasket(const FlangeDrawing& flange) {
  const std::vector<VYRI2DCircle_var>& holes = flange.gasketHoles;
  // At 30 degrees the point lies midway between the holes at 0 and 60, and at radius 30 it is
  // clear of the bore.
  Measure(flange.gasketView, kDiameter, {flange.gasketBore}, Polar(kBoreRadius + 14, 30));
  Measure(flange.gasketView, kDiameter, {flange.gasketRim}, Polar(kRimRadius + 12, 150));
  Measure(flange.gasketView, kDiameter, {holes[1]}, {42, 44}, "6 x ");
  // With six holes these are the ones at 180 and 0 degrees, 66 apart. Half the count gives the
  // opposite hole only while the count is even.
  Measure(flange.gasketView, kDistance, {holes[kBoltCount / 2], holes[0]}, {0, -kRimRadius - 11}, "Ø");
}
