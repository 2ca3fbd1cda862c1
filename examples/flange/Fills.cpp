// Area fills: the hatching of the cut material, and the tint of the gasket.

#include "examples/flange/Flange.h"
#include "host/projection/interfaces/VYRIHlrView.h"
#include "host/sketch/interfaces/VYRISketch.h"
#include "orvane/fills/feature/VYRDrwAreaFillCompute_T4.h"
#include "orvane/fills/patterns/VYRPatternVisu.h"

namespace {

// Points in the material of the section: under the hub, and between a bolt hole and the rim.
constexpr VYRMathPoint2D kInHub{24, 5};
constexpr VYRMathPoint2D kInRim{39.5, 5};

constexpr std::uint32_t kFibreColor = 0xE6F0E1FF;

// Fills the area around a point as a click would, with the pattern of the standard's area fill style.
VYRIDrwAreaFill_var FillAround(const VYRIView_var& view, const VYRMathPoint2D& point, bool asPoints) {
  VYRListValVYRBaseUnknown_var curves = VYRQueryAll<VYRBaseUnknown>(view->GetSketch()->GetComponents<VYRI2DCurve>());
  if (const VYRIHlrView_var generated = VYRGetHlrView(view)) {
    curves.AppendAll(VYRQueryAll<VYRBaseUnknown>(generated->GetItems()));
  }
  VYRDrwAreaFillCompute_T4 compute;
  VYRIDrwAreaFill_var fill;
  Check(compute.IsThereAClosedAreaFromElements(AFTolType::kCoarse, curves, &point));
  Check(compute.CreateOrRerouteAreaFill(fill, asPoints));
  return fill;
}

}  // namespace

void HatchSection(const FlangeDrawing& flange) {
  for (const VYRMathPoint2D& point : {kInHub, kInRim}) {
    FillAround(flange.sectionView, point, /*asPoints=*/true);
    FillAround(flange.sectionView, {-point.x, point.y}, /*asPoints=*/true);
    // The drawn border of the detail closes what the clipping has opened.
    FillAround(flange.detailView, point, /*asPoints=*/true);
  }
}

// This fill rests on the gasket's circles, and follows when one of them changes.
void TintGasket(const FlangeDrawing& flange) {
  const VYRIDrwAreaFillModel_var fill = FillAround(flange.gasketView, {0, kBoltCircleRadius}, /*asPoints=*/false);
  const VYRColoringPattern fibre(0, kFibreColor);
  Check(fill->SetPatternFromValue(&fibre));
}
