// The placement of a view on its sheet, as the make-up stores it and as the view passes it on.

#include <cmath>

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/catalog/VYRKeySetDraftCatalog.h"
#include "host/drawing/document/HostLinks.h"
#include "host/drawing/interfaces/VYRIDftViewMakeUp.h"
#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "host/drawing/interfaces/VYRIView.h"
#include "host/drawing/interfaces/generative/VYRViewObservers.h"
#include "host/drawing/toolboxes/VYRDftModelToolbox.h"
#include "host/drawing/views/ObservableOf.h"
#include "host/graphics/visu/VYRDfsVisuEventsToolbox.h"
#include "host/graphics/visu/VYRDftVisuToolbox.h"
#include "host/system/VYRRegistration.h"
#include "host/system/VYRScope.h"

namespace {

using Change = VYRModifyPositionMatrix::Kind;

// X, Y, Scale and Angle live only as attributes of the make-up. Each getter reads them afresh and
// no field holds a copy, so nothing has to be brought in step when an attribute changes.
const VYRAttrKey kX{"X"};
const VYRAttrKey kY{"Y"};
const VYRAttrKey kScale{"Scale"};
const VYRAttrKey kAngle{"Angle"};
const VYRAttrKey kReferenceView{"_ReferenceView"};
const VYRAttrKey kDrivingRelation{"_DrivingRelation"};
// Unlike the keys above, this one is read on the view that the make-up places, not on the make-up
// itself.
const VYRAttrKey kPictures{"PictureList"};

// Works down the whole tree below the feature. A feature without a display is passed over, but its
// children are still visited. The feature must not be null.
void DropRepsFrom(const VYRISpecObject_var& feature) {
  if (const VYRIModelDisplay_var display(feature); display) display->DropRep();
  for (const VYRISpecObject_var& child : feature->ListChildren()) DropRepsFrom(child);
}

// Holds the reference view as it was when GetPositionLink made the link. A later SetPositionLink
// does not alter a link that was handed out before.
class PositionLink final : public VYRIDftPositionLink {
 public:
  explicit PositionLink(VYRIView_var reference) : reference_(std::move(reference)) {}
  VYRIView_var GetReferenceView() override { return reference_; }

 private:
  VYRIView_var reference_;
};

// The setters share one order: refuse bad input, return S_OK without a word when nothing changes,
// write the attribute, then announce. The write comes first because observers and dependents that
// ask for the placement read it back from the attributes.
class ViewMakeUp final : public VYRIDftViewMakeUp,
                         public ObservableOf<VYRIDftVMUObservable, VYRIDftVMUObserver>,
                         public VYRIDrwUndoRedo {
 public:
  HRESULT GetView(VYRIView_var& view) override {
    view = Attributes()->GetSpecObject(VYRKeySetDraftCatalog::GetKeyViewMakeUpView());
    return view ? S_OK : E_FAIL;
  }

  HRESULT GetPosition(double& x, double& y) override {
    x = Attributes()->GetDouble(kX);
    y = Attributes()->GetDouble(kY);
    return S_OK;
  }

  HRESULT SetPosition(double x, double y) override {
    // NaN has to be stopped here: it equals nothing, not even itself, so the test for an unchanged
    // position below would let it through to the attributes.
    if (!std::isfinite(x) || !std::isfinite(y)) return E_INVALIDARG;
    // The comparison is exact and covers both values. From (10, 20), a call with (10, 20) writes
    // and announces nothing, while (10, 21) writes both and announces a single move.
    if (x == Attributes()->GetDouble(kX) && y == Attributes()->GetDouble(kY)) return S_OK;
    VYR_RETURN_IF_FAILED(Attributes()->SetDouble(kX, x));
    VYR_RETURN_IF_FAILED(Attributes()->SetDouble(kY, y));

    const VYRIDftViewMakeUp_var self(this);
    AnnouncePlacement(Change::kMove, [&](VYRIDftVMUObserver& observer) { observer.OnViewMakeUpMove(self); });
    return S_OK;
  }

  HRESULT GetScale(double& scale) override {
    scale = Attributes()->GetDouble(kScale);
    return S_OK;
  }

  HRESULT SetScale(double scale) override {
    // The negated comparison also refuses NaN, for which scale > 0 is false. Infinity passes that
    // half and is caught by isfinite; 0 and negative scales are refused.
    if (!(scale > 0) || !std::isfinite(scale)) return E_INVALIDARG;
    // Read before the write, since the observers are given both values: going from 1 to 2 they
    // receive 1 and 2, and can rescale by the ratio.
    const double oldScale = Attributes()->GetDouble(kScale);
    if (scale == oldScale) return S_OK;
    VYR_RETURN_IF_FAILED(Attributes()->SetDouble(kScale, scale));

    const VYRIDftViewMakeUp_var self(this);
    // The dependents get the same kind for a scale as for an angle and cannot tell them apart by
    // it. The observers can, as each change has its own callback.
    AnnouncePlacement(Change::kScaleOrAngle,
                      [&](VYRIDftVMUObserver& observer) { observer.OnViewMakeUpChange(self, oldScale, scale); });
    return S_OK;
  }

  HRESULT GetAngle(double& angle) override {
    angle = Attributes()->GetDouble(kAngle);
    return S_OK;
  }

  // The angle is kept as given and not reduced to one turn, so the same direction reached by a
  // further full turn counts as a change and is announced.
  HRESULT SetAngle(double angle) override {
    if (!std::isfinite(angle)) return E_INVALIDARG;
    if (angle == Attributes()->GetDouble(kAngle)) return S_OK;
    VYR_RETURN_IF_FAILED(Attributes()->SetDouble(kAngle, angle));

    const VYRIDftViewMakeUp_var self(this);
    AnnouncePlacement(Change::kScaleOrAngle, [&](VYRIDftVMUObserver& observer) { observer.OnViewMakeUpRotate(self); });
    return S_OK;
  }

  // The relation is reported only together with a reference view. Without one, both results are
  // null and the answer is E_FAIL, even if a relation is stored.
  HRESULT GetPositionLink(VYRIDftPositionLink_var& link, VYRBaseUnknown_var& relation) override {
    const VYRIView_var reference = GetHostLink(this, kReferenceView);
    link = reference ? VYRMake<PositionLink>(reference) : nullptr;
    relation = reference ? GetHostLink(this, kDrivingRelation) : nullptr;
    return link ? S_OK : E_FAIL;
  }

  // If the reference cannot be stored, the relation is left as it was. The stored position does
  // not change here, so nothing is announced.
  HRESULT SetPositionLink(const VYRIView_var& referenceView, const VYRISpecObject_var& relation) override {
    VYR_RETURN_IF_FAILED(SetHostLink(this, kReferenceView, referenceView));
    return SetHostLink(this, kDrivingRelation, relation);
  }

  // A replay is silent, and does not touch the elements whose display depends on the placement.
  HRESULT OnUndoRedo() override {
    // Goes deeper than AnnouncePlacement, which sends one event to each dependent: here every
    // feature below a dependent loses its representation too.
    for (const VYRISpecObject_var& dependent : VYRQueryAll<VYRISpecObject>(ListDependents())) DropRepsFrom(dependent);
    return S_OK;
  }

 private:
  VYRISpecAttrAccess_var Attributes() const { return this; }

  // Dress-up, the texts of callouts and pictures have sizes and angles on paper, so their display depends on the
  // placement of their view.
  VYRListValVYRBaseUnknown_var ListDependents() {
    // The make-up itself comes first and is listed even when it has no view, in which case it is
    // the only entry.
    VYRListValVYRBaseUnknown_var concerned{this};
    if (VYRIView_var view; SUCCEEDED(GetView(view))) {
      // A component view leaves out its dress-up, but still contributes its callouts, pictures and
      // OLE sites.
      if (!view->IsComponentView()) concerned.Append(view->GetDressUp());
      for (const VYRISpecObject_var& callout : view->GetCallouts()) concerned.Append(callout);
      const VYRISpecAttrAccess_var content(view);
      concerned.AppendAll(content->GetObjects(kPictures));
      concerned.AppendAll(content->GetObjects(VYRKeySetDraftCatalog::GetKeyViewOLESiteList()));
    }
    return concerned;
  }

  // The observers rebuild what follows the placement, the dependents redraw what shows it. What an observer changes is
  // drawn again at once, since others read it as they hear of it: the leaders of a ditto measure its box when its
  // component changes. The dependents then redraw their parts in one batch.
  template <class Notify>
  void AnnouncePlacement(Change kind, Notify notifyObserver) {
    // The observers run before the dependents are listed, so elements that an observer adds or
    // removes are taken into account below. Listing them earlier would miss that.
    observers_.ForEach(notifyObserver);
    VYRDftVisuToolbox::BeginTransaction();
    // Ends the transaction on every way out of the function, including an exception from a
    // Dispatch, so that BeginTransaction is not left without its counterpart.
    const VYRScopeExit endTransaction([] { VYRDftVisuToolbox::EndTransaction(); });
    for (const VYRIModelEvents_var& object : VYRQueryAll<VYRIModelEvents>(ListDependents())) {
      object->Dispatch(VYRModifyPositionMatrix(object, kind));
    }
  }
};

// Lets a view answer for its placement without storing it. SetScale(2) on a view finds the make-up
// and calls SetScale(2) there, so the make-up's own checks and announcements apply.
class ViewPositioning final : public VYRIDftViewPositioning {
 public:
  HRESULT GetPosition(double& x, double& y) override { return Forward(&VYRIDftViewPositioning::GetPosition, x, y); }
  HRESULT SetPosition(double x, double y) override { return Forward(&VYRIDftViewPositioning::SetPosition, x, y); }
  HRESULT GetScale(double& scale) override { return Forward(&VYRIDftViewPositioning::GetScale, scale); }
  HRESULT SetScale(double scale) override { return Forward(&VYRIDftViewPositioning::SetScale, scale); }
  HRESULT GetAngle(double& angle) override { return Forward(&VYRIDftViewPositioning::GetAngle, angle); }
  HRESULT SetAngle(double angle) override { return Forward(&VYRIDftViewPositioning::SetAngle, angle); }

 private:
  // The values travel by reference, so a getter of the make-up writes straight into the caller's
  // variables. When no make-up is found, the failure is returned and those variables stay
  // untouched. The operation is a pointer to a virtual member, so the make-up's override is the
  // one that runs.
  template <class Operation, class... Values>
  HRESULT Forward(Operation operation, Values&... values) {
    VYRIDftViewPositioning_var makeUp;
    VYR_RETURN_IF_FAILED(VYRDftModelToolbox::FindMakeup(this, makeUp));
    return ((*makeUp).*operation)(values...);
  }
};

// ViewMakeUp keeps its list of observers in the extension and is registered as one with data.
// ViewPositioning has no fields and is registered as code.
const VYRRegistration<ViewMakeUp, VYRIDftViewMakeUp, VYRIDftViewPositioning, VYRIDftVMUObservable, VYRIDrwUndoRedo>
    makeUps{VYRClassKind::kDataExtension, {DfViewMakeUp, DfViewMakeUpPVQ}};
const VYRRegistration<ViewPositioning, VYRIDftViewPositioning> views{VYRClassKind::kCodeExtension,
                                                                     {DfView, DfViewPVQ, DfDrwDetail}};

}  // namespace
