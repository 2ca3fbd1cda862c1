// A line that the generation of its view has deleted stays in the model, but is neither drawn nor found.

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "host/drawing/interfaces/VYRISearch.h"
#include "host/graphics/visu/VYRDfsVisuEventsToolbox.h"
#include "host/system/VYRRegistration.h"
#include "orvane/axislines/model/VYRIDrwAxisCenterModel.h"

namespace {

class VYREDrwAxlCtrlGenDrwDelete final : public VYRIGenDrwDelete {
 public:
  // Drawn again either way, since the build that follows need not announce a line that comes back: one that the
  // generation owns and that has lost its references computes nothing, and is drawn from what it stores.
  HRESULT SetGenDeleted(bool deleted) override {
    const HRESULT status = VYRIDrwAxisCenterModel_var(this)->SetNoShowFlag(deleted ? 1 : 0);
    VYRDfsVisuEventsToolbox::DispatchModify(this);
    return status;
  }

  HRESULT GetGenDeleted(bool& deleted) override { return VYRIDrwAxisCenterModel_var(this)->GetNoShowFlag(deleted); }
};

class VYRDrwAxlCtrlExtISearchable final : public VYRISearch {
 public:
  HRESULT GetHiddenState() override {
    bool isHidden = false;
    VYR_RETURN_IF_FAILED(VYRIDrwAxisCenterModel_var(this)->GetNoShowFlag(isHidden));
    return isHidden ? S_OK : S_FALSE;
  }
};

const VYRRegistration<VYREDrwAxlCtrlGenDrwDelete, VYRIGenDrwDelete> deletion{VYRClassKind::kCodeExtension,
                                                                             {DfDrwAxisLine, DfDrwCenterLine}};
const VYRRegistration<VYRDrwAxlCtrlExtISearchable, VYRISearch> search{VYRClassKind::kCodeExtension,
                                                                      {DfDrwAxisLine, DfDrwCenterLine}};

}  // namespace
