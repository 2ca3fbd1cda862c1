// The callout of an auxiliary view: the line from which it looks, in the view where that is drawn.
#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/interfaces/generative/VYRIDrwOperators.h"
#include "host/system/VYRRegistration.h"
#include "orvane/callouts/VYRDrwLineCallout.h"

namespace {

constexpr LineCalloutRules kProjectionRules{.styleType = kProjectionCalloutStyle,
                                            .shortestCorner = 1e-6,
                                            .storesCornerLinetype = false,
                                            .textsNeedViewName = true,
                                            .newTextAllowsForScale = false,
                                            .newTextRereadsAttachment = true};

class VYRDrwProjectionCallout final : public VYRDrwLineCallout, public VYRIDrwProjectionCallout {
 public:
  VYRDrwProjectionCallout() : VYRDrwLineCallout(kProjectionRules) {}

 protected:
  Profile ReadProfile() override {
    Profile profile;
    std::array<VYRMathPoint, 2> ends;
    if (const VYRIProjection_var projection = GetFeatureDef()) {
      projection->GetProfileLine(ends, profile.viewingDirection);
    }
    // Without a usable line the operator leaves both ends where they were.
    if (ends[0] != ends[1]) profile.points.assign(ends.begin(), ends.end());
    return profile;
  }
};

const VYRRegistration<VYRDrwProjectionCallout, VYRIDrwProfileCallout, VYRIDrwArrowCallout, VYRIDrwLineCallout,
                      VYRIDrwProjectionCallout>
    registration{VYRClassKind::kDataExtension, DfDrwProjectionCallout};

}  // namespace
