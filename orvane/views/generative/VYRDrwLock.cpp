/*
 * Keeps the lock of a view as a Boolean attribute on the view feature, written by SetLock and read
 * back by IsLocked, so the extension itself holds no state.
 */
#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "host/features/VYRISpecAttrAccess.h"
#include "host/system/VYRRegistration.h"

namespace {

constexpr const char* kLockAttribute = "Lock";

// A view that never had the attribute is not locked.
class VYRDrwLock : public VYRIDrwLock {
 public:
  // The reason is neither stored nor checked.
  HRESULT SetLock(bool locked, const VYRUnicodeString& /*reason*/) override {
    const VYRISpecObject_var view(this);
    if (!view) return E_FAIL;
    // The attribute is added before the write because a view that was never locked does not have
    // it.
    view->AddAttribute(kLockAttribute, TCKind::kBoolean);
    return SUCCEEDED(VYRISpecAttrAccess_var(view)->SetBoolean(kLockAttribute, locked)) ? S_OK : E_FAIL;
  }

  HRESULT IsLocked(bool& locked, const VYRUnicodeString& /*reason*/) override {
    const VYRISpecAttrAccess_var view(this);
    if (!view) return E_FAIL;
    locked = view->GetBoolean(kLockAttribute);
    return S_OK;
  }
};

const VYRRegistration<VYRDrwLock, VYRIDrwLock> registration{VYRClassKind::kCodeExtension, {DfView, DfViewPVQ}};

}  // namespace
