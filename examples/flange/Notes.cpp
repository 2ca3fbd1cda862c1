// Texts: the captions of the views, notes that are attached to generated geometry, and a change for them to follow.

#include "examples/flange/Flange.h"
#include "host/annotation/interfaces/VYRIDrwAnnotationFactory.h"
#include "host/drawing/interfaces/elements/VYRIDrwAnnotations.h"

namespace {

constexpr double kLongerHub = 40;

void AddCaption(const VYRIDrwAnnotationFactory_var& view, const VYRMathPoint2D& center, const char* caption) {
  view->CreateText(TextAnchorPoint::kCenter, /*leaderTip=*/nullptr, center.x, center.y, caption);
}

// The item lasts only until the next update. What the note and its leader keep is a connector to the 3D edge.
void AddNote(const FlangeDrawing& flange, const VYRIView_var& view, const VYRTopologyId& edge,
             const VYRMathPoint2D& tip, const VYRMathPoint2D& center, const char* text) {
  const VYRIDrwAnnotation_var note =
      VYRIDrwAnnotationFactory_var(view)->CreateText(TextAnchorPoint::kCenter, &tip, center.x, center.y, text);
  const VYRIDrawItem_var item = FindItem(flange.part, view, edge);
  Check(VYRIDrwEltWithLeader_var(note)->GetLeader(1)->TieToFree(item));
  Check(note->AttachPosition(item));
}

}  // namespace

void AddCaptions(const FlangeDrawing& flange) {
  AddCaption(flange.sectionView, {0, 61}, "Section A-A");
  AddCaption(flange.detailView, {30, 23}, "Detail B (2:1)");
  AddCaption(flange.gasketView, {0, 61}, "Gasket, 2 thick, with bolt heads");
  AddCaption(flange.isometricView, {0, 46}, "Isometric view");
  AddCaption(flange.pipeView, {67.5, 28}, "Pipe, 600 long");
}

void AddNotes(const FlangeDrawing& flange) {
  AddNote(flange, flange.frontView, "Chamfer|Top", {8, 32}, {41, 44}, "Weld the pipe here");
  AddNote(flange, flange.frontView, "Hub|Chamfer", {22, 30.5}, {46, 24}, "1.5 x 45°");
  AddNote(flange, flange.topView, "Shoulder|Tapped", {1.8, -37.8}, {42, -50}, "M6, 7 deep, on Ø72");
}

void LengthenHub(const FlangeDrawing& flange) {
  Check(flange.part->GetTools()[1]->SetBody(BuildFlangeBody(kLongerHub)));
  Check(flange.frontView->Update(nullptr));
}
