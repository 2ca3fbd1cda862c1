#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/interfaces/generative/VYRViewObservers.h"
#include "host/system/VYRRegistration.h"
#include "orvane/axislines/model/LineContext.h"
#include "orvane/support/VYRAssert.h"

namespace {

// A line is isolated together with the projected geometry that it rests on.
class VYREDrwAxlCtrlViewElemIsolateObserver final : public VYRIViewElemIsolateObserver {
 public:
  void OnElementIsolated(const VYRBaseUnknown_var& notifier, const VYRBaseUnknown_var& element) override {
    VYR_REQUIRE_POINTER(notifier && element);
    if (!ListAllReferencesOf(this).Contains(element)) return;

    // Isolation deletes a hidden line, which then has no view.
    const VYRIIsolate_var line(this);
    const VYRIView_var view = GetViewOf(line);
    line->Isolate();
    VYR_REQUIRE_HANDLE(view);
    if (const VYRIViewElemIsolateObservable_var observable = view) observable->RemoveObserver(line);
  }
};

const VYRRegistration<VYREDrwAxlCtrlViewElemIsolateObserver, VYRIViewElemIsolateObserver> registration{
    VYRClassKind::kCodeExtension, {DfDrwAxisLine, DfDrwCenterLine}};

}  // namespace
