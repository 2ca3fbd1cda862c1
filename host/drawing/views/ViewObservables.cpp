// The observers of a view's plane and of the isolation of its projected geometry.

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "host/drawing/interfaces/VYRIView.h"
#include "host/drawing/interfaces/generative/VYRIDrwResult.h"
#include "host/drawing/interfaces/generative/VYRViewObservers.h"
#include "host/drawing/views/ObservableOf.h"
#include "host/sketch/features/SketchCatalog.h"
#include "host/sketch/features/VYRSketchExt.h"
#include "host/system/VYRRegistration.h"

namespace {

// The axis of the sketch is the view's projection plane.
class ViewPlane final : public VYRSketchExt, public ObservableOf<VYRIViewPlaneObservable, VYRIViewPlaneObserver> {
 private:
  // The HLR view is marked out of date before the observers hear of the new plane, so an observer
  // that looks at it finds it already stale. Without an HLR view, only the observers are told.
  void OnAxisChanged() override {
    const VYRIDrwResult_var view(this);
    if (const VYRISpecObject_var hlrView = view->GetHlrView()) hlrView->SetUpToDate(false);
    observers_.ForEach([](VYRIViewPlaneObserver& observer) { observer.OnViewPlaneChanged(); });
  }
};

class ViewIsolations final : public ObservableOf<VYRIViewElemIsolateObservable, VYRIViewElemIsolateObserver> {
 public:
  // Passes the view along with the element, so that an observer attached to several views can tell
  // which one the element belongs to.
  void NotifyElementIsolated(const VYRBaseUnknown_var& element) override {
    const VYRBaseUnknown_var view(this);
    observers_.ForEach([&](VYRIViewElemIsolateObserver& observer) { observer.OnElementIsolated(view, element); });
  }
};

// Isolated geometry keeps its shape and forgets what it was projected from.
class ImportedGeometryIsolation final : public VYRIIsolate {
 public:
  // The source is unset before the announcement, and a failure there returns at once. Observers
  // therefore hear only of elements whose source is already gone.
  HRESULT Isolate() override {
    VYR_RETURN_IF_FAILED(VYRISpecAttrAccess_var(this)->Unset(VYRSketchCatalog::kSource));
    const VYRIViewElemIsolateObservable_var view = VYRIDftElementInView_var(this)->GetElementView();
    // An element whose view gives no observable is still isolated successfully; there is just
    // nobody to tell.
    if (view) view->NotifyElementIsolated(this);
    return S_OK;
  }
};

const VYRRegistration<ImportedGeometryIsolation, VYRIIsolate> imports{VYRClassKind::kCodeExtension,
                                                                      VYRSketchCatalog::kImportedCurve};
// Both classes registered for the views carry their own observers, so they are data extensions.
// The isolation of a curve keeps nothing between calls and is code only.
const VYRRegistration<ViewPlane, VYRISketch, VYRIViewPlaneObservable> planes{VYRClassKind::kDataExtension,
                                                                             {DfView, DfViewPVQ}};
const VYRRegistration<ViewIsolations, VYRIViewElemIsolateObservable> isolations{VYRClassKind::kDataExtension,
                                                                                {DfView, DfViewPVQ}};

}  // namespace
