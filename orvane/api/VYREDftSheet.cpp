/*
 * Adds to the sheet adapter the two requests that need the generative sheet interface, and
 * registers the result on DfSheet. An object without that interface gets E_UNEXPECTED; otherwise
 * the result of the internal call is passed on.
 */
#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/system/VYRRegistration.h"
#include "orvane/api/VYREDftSheetAdapter.h"
#include "orvane/support/VYRAssert.h"

namespace {

class VYREDftSheet : public VYREDftSheetAdapter {
 public:
  HRESULT SetGenViewsPosMode(int mode) override {
    const VYRIGenerativeSheet_var sheet(this);
    VYR_REQUIRE_HANDLE(sheet, E_UNEXPECTED);
    return sheet->SetGenViewsPosMode(mode);
  }

  HRESULT GetGenViewsPosMode(int& mode) override {
    const VYRIGenerativeSheet_var sheet(this);
    VYR_REQUIRE_HANDLE(sheet, E_UNEXPECTED);
    return sheet->GetGenViewsPosMode(mode);
  }
};

const VYRRegistration<VYREDftSheet, VYRIDftSheet> registration{VYRClassKind::kCodeExtension, DfSheet};

}  // namespace
