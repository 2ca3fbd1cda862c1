#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/interfaces/VYRIDrawing.h"
#include "host/drawing/interfaces/VYRISheet.h"
#include "host/system/VYRRegistration.h"
#include "host/ui/VYRICmdAvailabilityMng.h"
#include "orvane/support/VYRAssert.h"

namespace {

// The last sheet of a drawing cannot be deleted. It can be cut.
class VYRSheetCmdAvailabilityMng : public VYRICmdAvailabilityMng {
 public:
  bool IsCommandAvailable(const VYRBaseUnknown_var& object, std::string_view command) override {
    return IsSheetCommandAvailable(object, command);
  }

 private:
  static bool IsSheetCommandAvailable(const VYRBaseUnknown_var& object, std::string_view command) {
    VYR_REQUIRE_HANDLE(object, true);
    if (!object->IsAKindOf(DfSheet) || command != "Delete") return true;
    const VYRISheet_var sheet(object);
    VYR_REQUIRE_HANDLE(sheet, false);
    const VYRIDrawing_var drawing = sheet->GetDrawing();
    VYR_REQUIRE_HANDLE(drawing, false);
    return drawing->GetSheets().Size() > 1;
  }
};

const VYRRegistration<VYRSheetCmdAvailabilityMng, VYRICmdAvailabilityMng> registration{VYRClassKind::kCodeExtension,
                                                                                       DfDrawing};

}  // namespace
