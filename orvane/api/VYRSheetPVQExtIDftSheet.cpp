#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/system/VYRRegistration.h"
#include "orvane/api/VYREDftSheetAdapter.h"
#include "orvane/support/VYRAssert.h"

namespace {

// The sheet of a 2D layout has no generated views.
class VYRSheetPVQExtIDftSheet : public VYREDftSheetAdapter {
 public:
  HRESULT SetGenViewsPosMode(int /*mode*/) override {
    VYRReportAssertion("SetGenViewsPosMode is PVQ deprecated");
    return E_FAIL;
  }

  HRESULT GetGenViewsPosMode(int& /*mode*/) override {
    VYRReportAssertion("GetGenViewsPosMode is PVQ deprecated");
    return E_FAIL;
  }
};

const VYRRegistration<VYRSheetPVQExtIDftSheet, VYRIDftSheet> registration{VYRClassKind::kCodeExtension, DfSheetPVQ};

}  // namespace
