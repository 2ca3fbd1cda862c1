// What a view answers, beyond being a sketch.

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/catalog/VYRKeySetDraftCatalog.h"
#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "host/drawing/interfaces/VYRISheet.h"
#include "host/drawing/interfaces/VYRIView.h"
#include "host/drawing/interfaces/VYRIViewName.h"
#include "host/drawing/interfaces/elements/VYRIDrwCallout.h"
#include "host/drawing/interfaces/elements/VYRIDrwDressUp.h"
#include "host/drawing/interfaces/generative/VYRIDftGenVersion.h"
#include "host/drawing/interfaces/generative/VYRIDrwResult.h"
#include "host/drawing/interfaces/generative/VYRIGenerSpec.h"
#include "host/drawing/views/VYRViewAdapter.h"
#include "host/drawing/views/VYRViewQueries.h"
#include "host/drawing/views/ViewName.h"
#include "host/features/VYRDocument.h"
#include "host/features/VYRFeatureInterfaces.h"
#include "host/features/store/VYRFeature.h"
#include "host/graphics/visu/VYRDfsVisuEventsToolbox.h"
#include "host/sketch/features/VYRSketchExt.h"
#include "host/system/VYRRegistration.h"
#include "host/system/VYRScope.h"

namespace {

using Keys = VYRKeySetDraftCatalog;
using Features = VYRListValVYRISpecObject_var;

const VYRAttrKey kDressUp{"DrwDressUp"};
const VYRAttrKey kViewName{"ViewName"};
const VYRAttrKey kAlias{"Name"};
const VYRAttrKey kViewType{"ViewType"};
const VYRAttrKey kCallouts{"DrwCalloutList"};

class View final : public VYRViewAdapter, public VYRIDrwResult, public VYRIAlias, public VYRIDft3DViewContext {
 public:
  VYRUnicodeString GetName() override { return GetAlias(); }
  VYRISheet_var GetSheet() override { return Feature()->GetFather(); }
  VYRIGenerSpec_var GetGenerativeSpec() override { return this; }
  VYRISketch_var GetSketch() override { return this; }
  VYRISpecObject_var GetHlrView() override { return Attributes()->GetSpecObject(Keys::GetKeyViewHlrViewattr()); }
  double GetRatio() override { return 1; }
  HRESULT Update(const VYRBaseUnknown_var& context) override { return Feature()->Update(context); }

  VYRIDrwDressUp_var GetDressUp() override { return Attributes()->GetSpecObject(kDressUp); }

  void SetDressUp(const VYRIDrwDressUp_var& dressUp) override {
    const VYRIDrwDressUp_var old = GetDressUp();
    if (old == dressUp) return;
    if (old) Feature()->Remove(old, VYRISpecObject::kDeleteChild);
    if (dressUp) Adopt(kDressUp, dressUp);
  }

  VYRILinkableObject_var GetLinkedObject() override {
    const VYRISpecAttrAccess_var hlrView = GetHlrView();
    const VYRISpecAttrAccess_var links = hlrView ? hlrView->GetSpecObject(Keys::GetKeyHlrViewFeatViewLinks()) : nullptr;
    return links ? links->GetObject(Keys::GetKeyDrwGenViewLinksRefElt()) : nullptr;
  }

  VYRIContainer_var Get3DContainer() override {
    const VYRDocument_var document = VYRGetDocumentOf(GetLinkedObject());
    if (!document) return nullptr;
    const VYRIContainer_var part = document->GetContainer("VYRPrtCont");
    return part ? part : document->GetRootContainer();
  }

  ViewType GetViewType() override {
    if (Feature()->GetFather().Answers<VYRIDftGenOperator>()) return ViewType::kProfile;
    return static_cast<ViewType>(Attributes()->GetInteger(kViewType));
  }

  void SetViewType(ViewType type) override { Attributes()->SetInteger(kViewType, static_cast<int>(type)); }
  bool IsComponentView() override { return false; }

  bool IsCurrent() override {
    const VYRISheet_var sheet = GetSheet();
    return sheet && sheet->GetCurrentView().GetImpl() == GetImpl();
  }

  VYRIViewName_var GetViewName() override { return Attributes()->GetSpecObject(kViewName); }
  void SetViewName(const VYRIViewName_var& name) override { Attributes()->SetSpecObject(kViewName, name); }
  VYRISpecObject_var GetViewNameParameter() override { return RefreshNameParameter(GetViewName()); }

  // Until the user names it, a view goes by its composed name.
  VYRUnicodeString GetAlias() const override {
    if (Attributes()->IsValuated(kAlias)) return Attributes()->GetString(kAlias);
    return ComposeViewName(Attributes()->GetSpecObject(kViewName));
  }

  void SetAlias(const VYRUnicodeString& alias) override { Attributes()->SetString(kAlias, alias); }

  Features GetCallouts() override { return Attributes()->GetSpecObjects(kCallouts); }

  void AddCallout(const VYRISpecObject_var& callout) override {
    if (!callout || callout->GetFather() || FAILED(Adopt(kCallouts, callout))) return;
    if (const VYRIDrwSubscriber_var subscriber(callout); subscriber) subscriber->Subscribe();
  }

  Features GetOleSites() override { return Attributes()->GetSpecObjects(Keys::GetKeyViewOLESiteList()); }

 private:
  VYRISpecObject_var Feature() const { return this; }
  VYRISpecAttrAccess_var Attributes() const { return this; }

  HRESULT Adopt(VYRAttrKey key, const VYRBaseUnknown_var& child) {
    VYR_RETURN_IF_FAILED(Attributes()->SetSpecObject(key, child));
    VYRDfsVisuEventsToolbox::Connect(this, child);
    VYRDfsVisuEventsToolbox::DispatchCreate(child, this);
    return S_OK;
  }
};

class ViewSpecObject final : public VYRSketchExtISpecObject {
 public:
  // A callout finds what it is subscribed to through its father, so it must let go while it has one.
  HRESULT Remove(const VYRISpecObject_var& child, int mode) override {
    const VYRIDrwSubscriber_var subscriber(child);
    if (subscriber && Attributes().HoldsSpecObject(kCallouts, child)) subscriber->Unsubscribe();
    return VYRSketchExtISpecObject::Remove(child, mode);
  }

  // The generated geometry comes first, and then the callouts that are drawn over it.
  HRESULT Update(const VYRBaseUnknown_var& context) override {
    if (updatingContent_) return S_OK;
    const VYRScopedValue updating(updatingContent_, true);

    const VYRISpecObject_var hlrView = Attributes().GetSpecObject(Keys::GetKeyViewHlrViewattr());
    if (hlrView) VYR_RETURN_IF_FAILED(hlrView->Update(context));
    for (const VYRISpecObject_var& callout : Attributes().GetSpecObjects(kCallouts)) UpdateCallout(callout, context);
    RedrawBreakCalloutsElsewhere();
    return VYRSketchExtISpecObject::Update(context);
  }

 private:
  // A callout draws the profile of its operator, as the generation of its view laid it out, and its arrows the scale of
  // the view; none of them tells it of a change, so each update of the view draws it again, arrows first.
  static void UpdateCallout(const VYRISpecObject_var& callout, const VYRBaseUnknown_var& context) {
    callout->Update(context);
    if (const VYRIDrwArrowCallout_var arrowed = callout) {
      for (const VYRIDrwMarkupArrow_var& arrow : {arrowed->GetStartArrow(), arrowed->GetEndArrow()}) Redraw(arrow);
    }
    Redraw(callout);
  }

  // A copy of this view's break callout may lie in another view, which no update of this one reaches and whose own
  // update may never come; it draws the break lines of this view, so each update of this view draws it again too.
  void RedrawBreakCalloutsElsewhere() {
    const VYRIView_var self(this);
    const VYRIGenerSpec_var spec = self ? self->GetGenerativeSpec() : nullptr;
    const VYRISpecObject_var breakView = spec ? spec->GetBreakViewFeature() : nullptr;
    if (!breakView) return;
    for (const VYRISpecObject_var& pointing : breakView->ListPointing()) {
      const VYRIDrwBreakViewCallout_var callout(pointing);
      if (!callout || callout->GetFeatureDef() != breakView) continue;
      const VYRIView_var father = pointing->GetFather();
      if (!father || father == self || !father->GetCallouts().Contains(pointing)) continue;
      Redraw(pointing);
    }
  }

  static void Redraw(const VYRBaseUnknown_var& element) {
    if (const VYRIModelDisplay_var display = element) display->ModifyRep(VYRModify(element));
  }

  bool updatingContent_ = false;
};

class ElementInView final : public VYRIDftElementInView {
 public:
  VYRIView_var GetElementView() override { return VYRFindElementView(this); }
};

const VYRRegistration<View, VYRIView, VYRIDrwResult, VYRIAlias, VYRIDft3DViewContext> views{
    VYRClassKind::kCodeExtension, {DfView, DfViewPVQ}};
const VYRRegistration<ViewSpecObject, VYRISpecObject, LifeCycleObject> specObjects{VYRClassKind::kDataExtension,
                                                                                   {DfView, DfViewPVQ}};
const VYRRegistration<ElementInView, VYRIDftElementInView> elements{VYRClassKind::kCodeExtension, "VYRFeature"};

}  // namespace

// The element itself is asked through the handle that it came with, which leaves the rest of a feature that is no view
// untouched.
VYRIView_var VYRFindElementView(const VYRBaseUnknown* feature) {
  const auto viewOf = [](const VYRBaseUnknown* candidate) -> VYRIView_var {
    VYRIView_var view(candidate);
    return view && view->GetViewType() != ViewType::kProfile ? view : nullptr;
  };
  const VYRFeature* const element = VYRFeature::Of(feature);
  if (element == nullptr) return nullptr;
  if (VYRIView_var view = viewOf(feature)) return view;
  for (const VYRFeature* above = element->GetFather(); above != nullptr; above = above->GetFather()) {
    if (VYRIView_var view = viewOf(above)) return view;
  }
  return nullptr;
}
