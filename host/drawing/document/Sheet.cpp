// What a sheet answers.

#include <cmath>

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/catalog/VYRKeySetDraftCatalog.h"
#include "host/drawing/document/HostLinks.h"
#include "host/drawing/document/VYRDrawingDocument.h"
#include "host/drawing/interfaces/VYRIDftViewMakeUp.h"
#include "host/drawing/interfaces/VYRIDrawing.h"
#include "host/drawing/interfaces/VYRIDrwFactory.h"
#include "host/drawing/interfaces/VYRISheet.h"
#include "host/drawing/interfaces/VYRIView.h"
#include "host/drawing/toolboxes/VYRDftModelToolbox.h"
#include "host/features/VYRFeatureInterfaces.h"
#include "host/features/VYRSpecObjectExt.h"
#include "host/graphics/visu/VYRDfsVisuEventsToolbox.h"
#include "host/system/VYRRegistration.h"

namespace {

using Keys = VYRKeySetDraftCatalog;

const VYRAttrKey kViews{"ViewList"};
const VYRAttrKey kMakeUps{"ViewMU"};
const VYRAttrKey kCurrentView{"_CurrentView"};
constexpr std::string_view kPositionMode = "GenViewsPosMode";

// Positions in the list of views, counted from 1. The role of a view follows from its place alone,
// so the order of the list must not be disturbed.
constexpr int kMainViewPosition = 1;
constexpr int kBackgroundViewPosition = 2;

// The number of the enumerator is part of the stored name, 2 giving "Option2". Renumbering the
// options would cut them off from values already stored.
std::string PropertyOf(VYRISheet::Option option) { return "Option" + std::to_string(static_cast<int>(option)); }

// The view's own make-up, or else a new one.
HRESULT ObtainMakeUp(const VYRIView_var& view, VYRISpecObject_var& makeUp) {
  // A make-up with a father is already in use, so it is refused rather than shared.
  if (SUCCEEDED(VYRDftModelToolbox::FindMakeup(view, makeUp))) return makeUp->GetFather() ? E_FAIL : S_OK;

  const VYRIDrwFactory_var factory(VYRGetDraftingContainer(view));
  if (!factory) return E_FAIL;
  VYR_RETURN_IF_FAILED(factory->CreateViewMakeUp(makeUp));
  // The link from the make-up to its view is set here for a new one.
  return VYRISpecAttrAccess_var(makeUp)->SetSpecObject(Keys::GetKeyViewMakeUpView(), view);
}

class Sheet final : public VYRISheet {
 public:
  VYRIDrawing_var GetDrawing() override { return VYRISpecObject_var(this)->GetFather(); }

  bool IsCurrent() override {
    const VYRIDrawing_var drawing = GetDrawing();
    // Goes by the drawing's answer, so the first sheet is current even when none was chosen.
    return drawing && drawing->GetCurrentSheet().GetImpl() == GetImpl();
  }

  HRESULT MakeCurrent() override {
    const VYRIDrawing_var drawing = GetDrawing();
    return drawing ? drawing->SetCurrentSheet(this) : E_FAIL;
  }

  VYRListValVYRISpecObject_var GetViews() override { return Attributes()->GetSpecObjects(kViews); }

  HRESULT AddView(const VYRIView_var& view) override {
    const VYRISpecObject_var feature(view);
    if (!feature || feature->IsNull()) return E_INVALIDARG;
    if (Owns(feature)) return S_FALSE;
    // Unlike a sheet in a drawing, a view need only share the document, not the container.
    if (feature->GetFather() || VYRGetDocumentOf(view) != VYRGetDocumentOf(this)) return E_INVALIDARG;

    VYRISpecObject_var makeUp;
    // Obtained before the lists are touched, so a failure here leaves the sheet without a view
    // that has no make-up.
    VYR_RETURN_IF_FAILED(ObtainMakeUp(view, makeUp));
    VYR_RETURN_IF_FAILED(Attributes()->SetSpecObject(kViews, view));
    VYR_RETURN_IF_FAILED(Attributes()->SetSpecObject(kMakeUps, makeUp));

    // The events are connected from the view to its make-up and from there to the sheet before the
    // creation is announced. What is announced is the make-up, not the view.
    VYRDfsVisuEventsToolbox::Connect(makeUp, view);
    VYRDfsVisuEventsToolbox::Connect(this, makeUp);
    VYRDfsVisuEventsToolbox::DispatchCreate(makeUp, this);
    return S_OK;
  }

  VYRIView_var GetMainView() override { return ViewAt(kMainViewPosition); }
  VYRIView_var GetBackgroundView() override { return ViewAt(kBackgroundViewPosition); }

  // A view that has become the profile of an operator is current no longer.
  VYRIView_var GetCurrentView() override {
    const VYRISpecObject_var view = GetHostLink(this, kCurrentView);
    // There is no fallback to the main view: callers have to expect null.
    return Owns(view) ? view : nullptr;
  }

  HRESULT SetCurrentView(const VYRBaseUnknown_var& viewOrMakeUp) override {
    VYRIView_var view(viewOrMakeUp);
    // For a make-up the first conversion gives no view, so the view is fetched from it here.
    if (const VYRIDftViewMakeUp_var makeUp(viewOrMakeUp); makeUp) makeUp->GetView(view);
    // The argument is tested, not the view found. Null withdraws the choice, whereas an object
    // that is neither a view nor a make-up is an error and not taken for null.
    if (viewOrMakeUp && !Owns(view)) return E_INVALIDARG;
    return SetHostLink(this, kCurrentView, view);
  }

  double GetScale() override { return Attributes()->GetDouble(Keys::GetKeySheetScale()); }

  void SetScale(double scale) override {
    // Zero, negative, infinite and NaN scales are dropped without notice, and the former scale
    // stays.
    if (scale > 0 && std::isfinite(scale)) Attributes()->SetDouble(Keys::GetKeySheetScale(), scale);
  }

  ProjectionMethod GetProjectionMethod() override {
    return static_cast<ProjectionMethod>(Attributes()->GetInteger(Keys::GetKeySheetProjectionMethod()));
  }

  void SetProjectionMethod(ProjectionMethod method) override {
    // Stored as the bare number, so the values of the enumeration must stay as they are for stored
    // sheets to read back correctly.
    Attributes()->SetInteger(Keys::GetKeySheetProjectionMethod(), static_cast<int>(method));
  }

  HRESULT SetOption(Option option, int value) override {
    return VYRIProperty_var(this)->SetIntegerProperty(PropertyOf(option), value);
  }
  int GetOption(Option option) override {
    return VYRIProperty_var(this)->GetIntegerProperty(PropertyOf(option)).value_or(0);
  }

 private:
  VYRISpecAttrAccess_var Attributes() const { return this; }
  bool Owns(const VYRISpecObject_var& view) const { return view && view->GetFather().GetImpl() == GetImpl(); }

  VYRIView_var ViewAt(int position) const {
    // With one view in the list, position 2 lies beyond its size and the background view is null.
    return position <= Attributes()->GetListSize(kViews) ? Attributes()->GetSpecObject(kViews, position) : nullptr;
  }
};

// A view takes its make-up along, but not the reverse: an operator removes the make-up of the profile that it takes.
class SheetSpecObject final : public VYRSpecObjectExt {
 public:
  HRESULT Remove(const VYRISpecObject_var& child, int mode) override {
    VYRISpecObject_var makeUp;
    // Looked up before the removal, while the view is still in place. The result code is not
    // needed, as a child without a make-up leaves the handle null.
    VYRDftModelToolbox::FindMakeup(child, makeUp);
    VYR_RETURN_IF_FAILED(VYRSpecObjectExt::Remove(child, mode));
    // Calls the base class, so no make-up is searched for the make-up itself. It is reached only
    // if the view was removed.
    return makeUp ? VYRSpecObjectExt::Remove(makeUp, mode) : S_OK;
  }

  // The make-ups are the newer children and would go first, but the callouts need them in order to unsubscribe.
  void remove(bool documentIsClosing) override {
    if (!documentIsClosing && IsBeingDeleted()) {
      // A copy, because each removal changes the list that is being walked. The views go last to
      // first, each through Remove above, which takes the make-up along.
      const std::vector<VYRISpecObject_var> views = Attributes().GetSpecObjects(kViews).Items();
      std::for_each(views.rbegin(), views.rend(),
                    [this](const VYRISpecObject_var& view) { Remove(view, kDeleteChild); });
    }
    // The base class deals with whatever is left; when the document closes, it does all the work.
    VYRSpecObjectExt::remove(documentIsClosing);
  }
};

class GenerativeSheet final : public VYRIGenerativeSheet {
 public:
  HRESULT SetGenViewsPosMode(int mode) override {
    return VYRIProperty_var(this)->SetIntegerProperty(kPositionMode, mode);
  }

  HRESULT GetGenViewsPosMode(int& mode) override {
    // A mode that was never set reads as 0 and still counts as success.
    mode = VYRIProperty_var(this)->GetIntegerProperty(kPositionMode).value_or(0);
    return S_OK;
  }
};

const VYRRegistration<Sheet, VYRISheet> sheets{VYRClassKind::kCodeExtension, {DfSheet, DfSheetPVQ}};
const VYRRegistration<SheetSpecObject, VYRISpecObject, LifeCycleObject> specObjects{VYRClassKind::kDataExtension,
                                                                                    {DfSheet, DfSheetPVQ}};
// Left out for DfSheetPVQ, so the sheet of a layout does not get this interface from here.
const VYRRegistration<GenerativeSheet, VYRIGenerativeSheet> generativeSheets{VYRClassKind::kCodeExtension, DfSheet};

}  // namespace
