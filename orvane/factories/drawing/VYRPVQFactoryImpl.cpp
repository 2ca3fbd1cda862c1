/*
 * Serves the drafting factory interface for layout containers: view make-ups are instantiated from
 * the layout's own type, other creators come from the adapter, and operations that end in Refuse
 * are reported before they fail.
 */
#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/document/VYRDrawingDocument.h"
#include "host/system/VYRRegistration.h"
#include "orvane/factories/drawing/VYRDrwFactoryImplAdapter.h"
#include "orvane/support/VYRAssert.h"

namespace {

// The factory of a 2D layout: the shared creators, and make-ups of its own kind.
class VYRPVQFactoryImpl : public VYRDrwFactoryImplAdapter {
 public:
  bool IsContainerReady() const override { return false; }
  HRESULT CreateViewMakeUp(VYROutHandle out) override { return InstantiateViewMakeUp(DfViewMakeUpPVQ, out); }

 private:
  // Private here, yet still reached from the base class, because the call is virtual.
  HRESULT Refuse() const override {
    VYRReportAssertion("Method is PVQ deprecated");
    return E_NOTIMPL;
  }
};

const VYRRegistration<VYRPVQFactoryImpl, VYRIDrwFactory> registration{VYRClassKind::kCodeExtension,
                                                                      kLayoutContainerType};

}  // namespace
