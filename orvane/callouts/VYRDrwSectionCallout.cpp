// The callout of a section: its cutting line, in the view where it is cut.
#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/interfaces/generative/VYRIDrwOperators.h"
#include "host/system/VYRRegistration.h"
#include "orvane/callouts/VYRDrwLineCallout.h"

namespace {

constexpr LineCalloutRules kSectionRules{.styleType = kSectionCalloutStyle,
                                         .shortestCorner = 1e-10,
                                         .storesCornerLinetype = true,
                                         .textsNeedViewName = false,
                                         .newTextAllowsForScale = true,
                                         .newTextRereadsAttachment = false};

class VYRDrwSectionCallout final : public VYRDrwLineCallout, public VYRIDrwSectionCallout {
 public:
  VYRDrwSectionCallout() : VYRDrwLineCallout(kSectionRules) {}

  HRESULT Update(const VYRBaseUnknown_var& /*context*/) override {
    try {
      VYRDrwLineCallout::Update(nullptr);
    } catch (const VYRError&) {
      // A cutting line that cannot be read must not stop the update of the view that only shows it.
    }
    return S_OK;
  }

 protected:
  Profile ReadProfile() override {
    Profile profile;
    bool isUnfolded = false;
    if (const VYRISection_var section = GetFeatureDef()) {
      section->GetProfilePoints(profile.points, isUnfolded, profile.viewingDirection);
    }
    return profile;
  }
};

const VYRRegistration<VYRDrwSectionCallout, VYRIDrwProfileCallout, VYRIDrwArrowCallout, VYRIDrwLineCallout,
                      VYRIDrwSectionCallout>
    registration{VYRClassKind::kDataExtension, DfDrwSectionCallout};

}  // namespace
