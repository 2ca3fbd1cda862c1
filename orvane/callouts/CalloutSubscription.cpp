// How a callout follows the make-up of its view.
#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "host/drawing/interfaces/elements/VYRIDrwCallout.h"
#include "host/drawing/interfaces/generative/VYRViewObservers.h"
#include "host/drawing/toolboxes/VYRDftModelToolbox.h"
#include "host/features/VYRISpecObject.h"
#include "host/system/VYRRegistration.h"

namespace {

// Every callout is subscribed, but only that of a section reacts, and only to the scale.
class VYRDrwCallOutVMUObserver final : public VYRIDftVMUObserver {
 public:
  void OnViewMakeUpChange(const VYRIDftViewMakeUp_var&, double, double) override {
    if (!Answers<VYRIDrwSectionCallout>()) return;
    const VYRISpecObject_var callout(this);
    // The order matters: the callout is marked as out of date first, so that the update finds
    // something to build.
    callout->SetUpToDate(false);
    callout->Update();
  }
  void OnViewMakeUpMove(const VYRIDftViewMakeUp_var&) override {}
  void OnViewMakeUpRotate(const VYRIDftViewMakeUp_var&) override {}
};

class VYRDrwCalloutSubscriber final : public VYRIDrwSubscriber {
 public:
  HRESULT Subscribe() override { return SetSubscribed(true); }
  HRESULT Unsubscribe() override { return SetSubscribed(false); }
  int IsSubscribed() override { return subscribed_ ? 1 : 0; }

 private:
  // The make-up is looked up anew on each call, from the view that holds the callout at that
  // moment. Unsubscribing therefore addresses the make-up of the present view, and it fails when
  // the callout has no view or the view has no make-up.
  HRESULT SetSubscribed(bool subscribed) {
    const VYRISpecObject_var view = VYRISpecObject_var(this)->GetFather();
    VYRIDftVMUObservable_var makeUp;
    if (!view || FAILED(VYRDftModelToolbox::FindMakeup(view, makeUp))) return E_FAIL;
    if (FAILED(subscribed ? makeUp->AddObserver(this) : makeUp->RemoveObserver(this))) return E_FAIL;
    // Set only once the make-up has accepted the change. After a failed Unsubscribe, IsSubscribed
    // still answers 1, and after a failed first Subscribe it still answers 0.
    subscribed_ = subscribed;
    return S_OK;
  }

  // Kept in this object and not in an attribute of the callout, so it starts as false with each
  // new object.
  bool subscribed_ = false;
};

const VYRRegistration<VYRDrwCallOutVMUObserver, VYRIDftVMUObserver> observer{VYRClassKind::kDataExtension,
                                                                             DfDrwCallout};
const VYRRegistration<VYRDrwCalloutSubscriber, VYRIDrwSubscriber> subscriber{VYRClassKind::kDataExtension,
                                                                             DfDrwCallout};

}  // namespace
