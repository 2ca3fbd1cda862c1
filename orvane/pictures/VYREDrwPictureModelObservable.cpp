/*
 * Keeps the listeners of a picture and tells them of changes to its position or angle. The list
 * holds weak references, so entries can die unnoticed; AddListener sweeps them out, and Notify
 * passes over them. Listeners are compared by the address of their implementation.
 */
#include <algorithm>
#include <vector>

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/system/VYRRegistration.h"
#include "orvane/pictures/VYRIDrwPictureModel.h"
#include "orvane/support/VYRAssert.h"

namespace {
using Listener = VYRIDduPictureModelListener;

class VYREDrwPictureModelObservable : public VYRIDduPictureModelObservable {
 public:
  HRESULT AddListener(const VYRBaseUnknown_var& listener) override {
    VYR_REQUIRE_POINTER(listener.Answers<Listener>(), E_UNEXPECTED);
    // Without this sweep, dead entries would pile up, since nothing else removes them.
    Forget(nullptr);
    if (std::ranges::find(listeners_, listener.get(), &VYRWeakReference::GetImpl) == listeners_.end()) {
      listeners_.emplace_back(listener);
    }
    return S_OK;
  }

  HRESULT RemoveListener(const VYRBaseUnknown_var& listener) override {
    VYR_REQUIRE_POINTER(listener.Answers<Listener>(), E_UNEXPECTED);
    // Removing a listener that was never added also succeeds.
    Forget(listener.get());
    return S_OK;
  }

  HRESULT NotifyPositionModified() override { return Notify(&Listener::OnPositionModified); }
  HRESULT NotifyAngleModified() override { return Notify(&Listener::OnAngleModified); }

 private:
  // Null stands for the listeners that have died.
  void Forget(const VYRBaseUnknown* listener) {
    std::erase_if(listeners_, [&](const VYRWeakReference& each) { return each.GetImpl() == listener; });
  }

  HRESULT Notify(HRESULT (Listener::*event)()) const {
    // A copy, since a listener may add or remove listeners.
    const std::vector<VYRWeak<Listener>> lastFirst(listeners_.rbegin(), listeners_.rend());
    for (const VYRWeak<Listener>& entry : lastFirst) {
      if (entry.GetImpl() == nullptr) continue;
      // The listener's status is dropped, so one failure does not keep the others from being told.
      // A listener removed during the round is still told if it is alive.
      if (const auto listener = entry.Lock(); VYRCheckPointer(listener)) ((*listener).*event)();
    }
    return S_OK;
  }

  std::vector<VYRWeak<Listener>> listeners_;
};

const VYRRegistration<VYREDrwPictureModelObservable, VYRIDduPictureModelObservable> registration{
    VYRClassKind::kDataExtension, DfPicture};
}  // namespace
