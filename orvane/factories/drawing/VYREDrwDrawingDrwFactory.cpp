#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/system/VYRRegistration.h"
#include "orvane/factories/drawing/VYRDrwRefusingFactory.h"
#include "orvane/support/VYRAssert.h"

namespace {

// A drawing answers the factory interface but creates nothing: its container does.
class VYREDrwDrawingDrwFactory : public VYRDrwRefusingFactory {
  HRESULT Refuse() const override {
    VYRReportAssertion("Not Implemented");
    return E_NOTIMPL;
  }
};

const VYRRegistration<VYREDrwDrawingDrwFactory, VYRIDrwFactory> registration{VYRClassKind::kDataExtension, DfDrawing};

}  // namespace
