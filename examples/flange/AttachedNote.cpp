// A note that is attached to generated geometry, and a change of the part for it to follow.

#include "examples/flange/Flange.h"
#include "host/annotation/interfaces/VYRIDrwAnnotationFactory.h"
#include "host/drawing/interfaces/VYRIDrwAnnotations.h"

namespace {

constexpr VYRMathPoint2D kNoteTip{18, 32};
constexpr VYRMathPoint2D kNotePlace{32, 40};
constexpr double kLongerHub = 40;

}  // namespace

void NoteSealingFace(const FlangeDrawing& flange) {
  const VYRIDrwAnnotationFactory_var annotations = flange.frontView;
  const VYRIDrwAnnotation_var note =
      annotations->CreateText(TextAnchorPoint::kLowerLeft, &kNoteTip, kNotePlace.x, kNotePlace.y, "Sealing face");

  // The item lasts only until the next update. What the note and its leader keep is a connector to the 3D edge.
  const VYRIDrawItem_var edge = FindItem(flange, flange.frontView, "Chamfer|Top");
  Check(VYRIDrwEltWithLeader_var(note)->GetLeader(1)->TieToFree(edge));
  Check(note->AttachPosition(edge));
}

void LengthenHub(const FlangeDrawing& flange) {
  Check(flange.part->GetTools()[1]->SetBody(BuildFlangeBody(kLongerHub)));
  Check(flange.frontView->Update(nullptr));
}
