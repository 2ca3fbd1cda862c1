// An operator has one callout, in its own document. A pasted callout takes that place or is deleted.
#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/editing/VYRDrwElement.h"
#include "host/drawing/interfaces/VYRIDrawing.h"
#include "host/drawing/interfaces/VYRISheet.h"
#include "host/drawing/interfaces/elements/VYRIDrwAnnotations.h"
#include "host/drawing/interfaces/elements/VYRIDrwCallout.h"
#include "host/features/paste/VYRICutAndPastable.h"
#include "host/graphics/visu/VYRDfsVisuEventsToolbox.h"
#include "host/system/VYRRegistration.h"
#include "orvane/callouts/CalloutContext.h"
#include "orvane/views/operators/OperatorLinks.h"

namespace {

// The target may be the sheet itself or a view on it; for anything else the answer is null.
VYRISheet_var GetSheetOf(const VYRBaseUnknown_var& target) {
  if (VYRISheet_var sheet = target) return sheet;
  const VYRIView_var view(target);
  return view ? view->GetSheet() : nullptr;
}

bool ShareContainer(const VYRISpecObject_var& first, const VYRISpecObject_var& second) {
  return first->GetFeatContainer() == second->GetFeatContainer();
}

bool LiesInDrawing(const VYRIView_var& view, const VYRIDrawing_var& drawing) {
  const VYRISheet_var sheet = view->GetSheet();
  return sheet && sheet->GetDrawing() == drawing;
}

// Among the features that point at the operator, so that a paste costs what the operator is linked to. The view itself
// is left out, so a paste into the view of the original gives two callouts.
bool HasCalloutInOtherView(const VYRISpecObject_var& viewOperator, const VYRIDrawing_var& drawing,
                           const VYRIView_var& ownView) {
  // Without a drawing there is nothing to search, which counts as no rival callout.
  if (!drawing) return false;
  for (const VYRIDrwCallout_var& callout : VYRQueryAll<VYRIDrwCallout>(viewOperator->ListPointing())) {
    const VYRIView_var view = VYRISpecObject_var(callout)->GetFather();
    // Pointing at the operator is not enough: a callout is a rival only if this operator is also
    // its FeatureDef, and if its view lies in the drawing of the paste.
    if (!view || view == ownView || callout->GetFeatureDef() != viewOperator || !LiesInDrawing(view, drawing)) continue;
    // The view must list the callout as well. One that still names a view as its father but is
    // missing from that view's callouts does not block the paste.
    if (view->GetCallouts().Contains(VYRISpecObject_var(callout))) return true;
  }
  return false;
}

void SetCalloutViewOf(const VYRISpecObject_var& viewOperator, const VYRIView_var& view) {
  // An operator that already has this view as its callout view is not written to.
  if (GetCalloutViewOf(viewOperator) == view) return;
  if (const VYRISection_var section = viewOperator) section->SetCalloutView(view);
  if (const VYRIProjection_var projection = viewOperator) projection->SetCalloutView(view);
  if (const VYRIDetail_var detail = viewOperator) detail->SetCalloutView(view);
}

class VYRDrwCalloutCCP final : public VYRDrwElement {
 public:
  // The target serves only to find the drawing. The view is the callout's own father, so the
  // callout must already hang in its new place when this runs. A target that leads to no sheet
  // leaves the callout as it is.
  void AdjustForPaste(const VYRBaseUnknown_var& target) override {
    const VYRISheet_var sheet = GetSheetOf(target);
    if (!sheet) return;
    const VYRIDrwCallout_var callout(this);
    const VYRIView_var view = VYRISpecObject_var(this)->GetFather();
    // This test also acts: when it lets the callout stay, the operator may already have been given
    // a new callout view.
    if (!TakePlaceIn(view, sheet->GetDrawing())) {
      VYRDeleteFeature(callout);
      // Nothing may follow the deletion, neither the visual connections nor the texts.
      return;
    }
    VYRDoVisuConnections(callout);
    // Only a break callout gets here without a view. It is connected, but there is no view to hand
    // to its texts.
    if (!view) return;
    for (const VYRIDrwElement_var text : {callout->GetText1(), callout->GetText2()}) {
      if (text.Answers<VYRIDrwSimpleText>()) text->AdjustForPaste(view);
    }
  }

  // Accepts the call and ignores both lists: a callout takes no pointed elements from here.
  HRESULT SetPointedElements(const VYRListValVYRBaseUnknown_var& /*positional*/,
                             const VYRListValVYRBaseUnknown_var& /*directional*/) override {
    return S_OK;
  }

 private:
  // Answers whether the callout may stay.
  bool TakePlaceIn(const VYRIView_var& view, const VYRIDrawing_var& drawing) {
    const VYRISpecObject_var viewOperator = VYRIDrwCallout_var(this)->GetFeatureDef();
    const bool isBreakCallout = Answers<VYRIDrwBreakViewCallout>();
    // Without a view, or with an operator that is no section, projection or detail, there is no
    // place to take. A break callout then stays and any other goes.
    if (!view || !HasCalloutView(viewOperator)) return isBreakCallout;
    // This holds for break callouts too: an operator in another container must not be given a view
    // from this one.
    if (!ShareContainer(this, viewOperator)) return false;
    if (!isBreakCallout && HasCalloutInOtherView(viewOperator, drawing, view)) return false;
    // Reached only after every refusal, so a callout about to be deleted never changes the
    // operator. For example, when the callout in view A is gone and a copy lands in view B, no
    // rival is found and the operator's callout view becomes B.
    SetCalloutViewOf(viewOperator, view);
    return true;
  }
};

// A callout that travels with its view to another document lets go of an operator that stayed behind.
class VYRDrwCalloutForCCP final : public ObjectCCP_SPEC {
 public:
  bool Update(VYRBaseUnknown_Associations& associations, const VYRFormat* format,
              const VYRListValVYRBaseUnknown_var* pasted) override {
    // The base class does its work first, and its result is returned whatever happens to the
    // operator link afterwards.
    const bool succeeded = ObjectCCP_SPEC::Update(associations, format, pasted);
    if (format != nullptr && !format->IsNative() && pasted != nullptr) {
      DropForeignOperator();
      VYRDoVisuConnections(this);
    }
    return succeeded;
  }

 private:
  void DropForeignOperator() {
    // Break callouts keep their operator, and so does a callout whose father is not a view.
    if (Answers<VYRIDrwBreakViewCallout>() || !VYRISpecObject_var(this)->GetFather().Answers<VYRIView>()) return;
    const VYRIDrwCallout_var callout(this);
    const VYRISpecObject_var viewOperator = callout->GetFeatureDef();
    if (HasCalloutView(viewOperator) && !ShareContainer(callout, viewOperator)) callout->SetFeatureDef(nullptr);
  }
};

const VYRRegistration<VYRDrwCalloutCCP, VYRIDrwElement> element{VYRClassKind::kDataExtension, DfDrwCallout};
const VYRRegistration<VYRDrwCalloutForCCP, VYRICutAndPastable> pastable{VYRClassKind::kDataExtension, DfDrwCallout};

}  // namespace
