/*
 * Draws the curves of a scene, searches for the closed area around its seed, and hatches that
 * area. Search leaves its result in compute, where Hatch takes it up, so Search has to succeed
 * first. CountHatchLines and GetArea then read the fill that Hatch made.
 */
#include "bench/support/HatchedScene.h"

#include "host/graphics/visu/VYRI2DGeoVisu.h"
#include "orvane/fills/display/VYRDrwFillReps.h"
#include "orvane/fills/feature/AreaFillLook.h"
#include "orvane/fills/feature/AreaFillPolygons.h"

HatchedScene::HatchedScene(const AreaScene& scene) : curves(DrawCurves(drawing.view, scene.curves)), seed(scene.seed) {}

bool HatchedScene::Search() {
  return SUCCEEDED(compute.IsThereAClosedAreaFromElements(AFTolType::kCoarse, curves, seed ? &*seed : nullptr));
}

bool HatchedScene::Hatch() {
  // Emptied first, so that a second call does not pass in the fill of the first.
  fill = nullptr;
  if (FAILED(compute.CreateOrRerouteAreaFill(fill, /*asPoints=*/false))) return false;
  VYRHatchingPattern hatching = MakeDefaultHatching();
  hatching.hatches.front().angle = kAngle;
  hatching.hatches.front().pitch = kPitch;
  // Asking for the representation here makes building it part of this stage.
  return SUCCEEDED(VYRIDrwAreaFillModel_var(fill)->SetPatternFromValue(&hatching)) && VYRI2DGeoVisu_var(fill)->GetRep();
}

int HatchedScene::CountHatchLines() const {
  const auto bag = std::dynamic_pointer_cast<VYR2DBagRep>(VYRI2DGeoVisu_var(fill)->GetRep());
  const auto hatch = std::dynamic_pointer_cast<VYRDrwHatchingRep>(bag->GetListItemOrNull(0));
  return hatch ? hatch->GetSegmentCount() : 0;
}

double HatchedScene::GetArea() const {
  AreaFillPolygons polygons;
  ReadPolygons(fill, polygons);
  return RegionArea(polygons.AsContours());
}
