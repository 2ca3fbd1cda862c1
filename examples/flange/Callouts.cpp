// The callouts that show where the section is cut, what the detail enlarges and where the pipe is broken.

#include "examples/flange/Flange.h"
#include "host/drawing/interfaces/VYRIViewName.h"
#include "host/drawing/interfaces/elements/VYRIDrwAnnotations.h"
#include "host/drawing/interfaces/elements/VYRIDrwCallout.h"
#include "host/drawing/interfaces/generative/VYRIGenerSpec.h"
#include "host/drawing/standard/VYRDftStandardToolbox.h"
#include "host/features/parameters/VYRICkeParm.h"

namespace {

// The texts of a callout are linked to this parameter, and follow it.
void SetIdent(const VYRIView_var& view, const VYRUnicodeString& letter) {
  Check(VYRICkeParm_var(view->GetViewName()->GetNamePart("Ident"))->Valuate(letter));
}

// The callout takes its look from the standard. The update of its view builds it.
VYRIDrwCallout_var Mark(const FlangeDrawing& flange, const VYRISpecObject_var& viewOperator, const VYRIView_var& in) {
  VYRIDrwCallout_var callout;
  Check(flange.factory->CreateCalloutForView(viewOperator, /*visibilityFlags=*/0, callout));
  in->AddCallout(callout);
  Check(in->Update(nullptr));
  return callout;
}

void MarkSection(const FlangeDrawing& flange) {
  SetIdent(flange.sectionView, "A");
  Mark(flange, flange.sectionView->GetGenerativeSpec()->GetSectionFeature(), flange.topView);
}

void MarkDetail(const FlangeDrawing& flange) {
  // The standard writes the letter on the circle itself; this drawing wants it on a leader.
  const VYRIDftStyle_var style = VYRDftStandardToolbox::FindStyle(flange.sectionView, kDetailCalloutStyle);
  Check(style->SetString("Type", kStyleOccurrence, "Leader text"));

  SetIdent(flange.detailView, "B");
  const VYRIDrwCallout_var callout =
      Mark(flange, flange.detailView->GetGenerativeSpec()->GetDetailFeature(), flange.sectionView);

  // Drawn closer, the label keeps that offset when the circle moves.
  const VYRIDrwText_var label = callout->GetText1();
  Check(label->SetPosition(label->GetPosition() - VYRMathVector2D(22, 8)));
  label->RefreshGeometry();
}

void MarkBreak(const FlangeDrawing& flange) {
  VYRISpecObject_var callout;
  Check(flange.factory->CreateBreakCallout(flange.pipeView->GetGenerativeSpec()->GetBreakViewFeature(),
                                           /*visibilityFlags=*/1, callout));
  flange.pipeView->AddCallout(callout);
}

}  // namespace

void AddCallouts(const FlangeDrawing& flange) {
  MarkSection(flange);
  MarkDetail(flange);
  MarkBreak(flange);
}
