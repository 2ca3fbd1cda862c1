// The display of a callout's arrow.
#include "host/annotation/callouts/VYRDrwLeaderRep.h"
#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/views/VYRViewQueries.h"
#include "host/graphics/visu/VYRExtIVisu.h"
#include "host/graphics/visu/VYRIVisProperties.h"
#include "host/system/VYRRegistration.h"
#include "orvane/callouts/CalloutContext.h"
#include "orvane/callouts/VYRDrwCallout.h"
#include "orvane/views/operators/OperatorLinks.h"

namespace {

constexpr int kRevisedLeadersSinceVersion = 5020002;

// An arrow that keeps its size on paper shrinks towards the end that touches the profile.
struct Shrinking {
  double scale = 1;
  bool towardsHead = false;
};

// Applies to a callout that is sized on paper and whose operator is a section or a projection. Any
// other arrow gets scale 1 and is drawn as stored.
Shrinking GetShrinking(const VYRIDrwCallout_var& callout) {
  if (!callout || !CalloutMode{callout->GetVisibilityMode()}.IsSizedOnPaper()) return {};
  const VYRISpecObject_var viewOperator = callout->GetFeatureDef();
  const bool isSection = viewOperator.Answers<VYRISection>();
  if (!isSection && !viewOperator.Answers<VYRIProjection>()) return {};

  // If operator and callout are of different kinds, the scale still applies, but the attachment is
  // not asked for and the arrow shrinks towards its tail.
  const bool kindsAgree =
      isSection ? callout.Answers<VYRIDrwSectionCallout>() : callout.Answers<VYRIDrwProjectionCallout>();
  return {GetNonZeroMakeUpScale(GetCalloutViewOf(viewOperator)),
          kindsAgree && VYRIDrwLineCallout_var(callout)->GetArrowsAttachement()};
}

LeaderRevision GetRevision(const VYRIDrwCallout_var& callout) {
  const int version = GetGenerationVersion(callout ? callout->GetFeatureDef() : nullptr);
  return version >= kRevisedLeadersSinceVersion ? LeaderRevision::kCurrent : LeaderRevision::kFirst;
}

// The look of the callout, in a solid line of the arrow's own thickness.
VYRVisPropertiesValues GetLook(const VYRIVisProperties_var& callout, VYRIDrwMarkupArrow& arrow) {
  VYRVisPropertiesValues look;
  if (!callout) return look;
  callout->GetPropertiesAtt(look, VisPropertyType::kAll, VisGeometryType::kLine);
  // This and the width must follow the call above, which fills in the callout's own line
  // properties and would overwrite them.
  look.SetLineType(LineType::kSolid);
  look.SetWidth(arrow.GetArrowThickness());
  return look;
}

class VYRDrwMarkupArrowVisu final : public VYRExtIVisu {
 public:
  // The scaling goes into the drawn shape only. The stored head and length stay as they are, so a
  // new display starts from the full arrow.
  std::shared_ptr<VYR2DRep> BuildRep() override {
    const VYRIDrwMarkupArrow_var arrow(this);
    if (!arrow) return nullptr;
    const VYRIDrwCallout_var callout = VYRISpecObject_var(this)->GetFather();

    const auto [scale, towardsHead] = GetShrinking(callout);
    const VYRMathVector2D shaft = VYRMathVector2D::FromDegrees(arrow->GetAngle()) * arrow->GetLength();
    const VYRMathPoint2D storedHead = GetHeadOf(*arrow);
    // One end stays and the other moves. A stored head at (10, 0) with angle 0, length 10 and
    // scale 2 is drawn from (5, 0) to (10, 0) towards the head, and from (0, 0) to (5, 0)
    // otherwise. A scale below 1 lengthens the arrow instead.
    const VYRMathPoint2D tail = storedHead - (towardsHead ? shaft / scale : shaft);
    const VYRMathPoint2D head = towardsHead ? storedHead : tail + shaft / scale;

    // The head length is divided like the shaft, which keeps their proportion. The angle does not
    // depend on size.
    const ArrowHead symbol{static_cast<HeadSymbol>(arrow->GetArrowStyle()), arrow->GetArrowLength() / scale,
                           arrow->GetArrowAngle()};
    auto rep = std::make_shared<VYRDrwLeaderRep>(head, tail, symbol, GetRevision(callout));
    ApplyVisProperties(GetLook(callout, *arrow), *rep);
    return rep;
  }
};

const VYRRegistration<VYRDrwMarkupArrowVisu, VYRI2DGeoVisu> registration{VYRClassKind::kDataExtension, DfMarkupArrow};

}  // namespace
