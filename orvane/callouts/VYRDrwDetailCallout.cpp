// The callout of a detail: the label on its profile, in the view where that is drawn.
#include <algorithm>
#include <utility>

#include "host/annotation/VYRDrwTextFactory.h"
#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/interfaces/generative/VYRIDrwOperators.h"
#include "host/drawing/standard/VYRDftStandardToolbox.h"
#include "host/graphics/visu/VYRDfsVisuEventsToolbox.h"
#include "host/math/VYRMathLine2D.h"
#include "host/sketch/interfaces/VYRI2DGeometry.h"
#include "host/sketch/interfaces/VYRISketch.h"
#include "host/system/VYRRegistration.h"
#include "host/system/session/VYREnvironment.h"
#include "orvane/callouts/CalloutContext.h"
#include "orvane/callouts/CalloutTexts.h"
#include "orvane/callouts/VYRDrwCallout.h"
#include "orvane/support/VYRDftGenEScaleServices.h"

namespace {

using Curves = VYRListValVYRI2DCurve_var;

constexpr int kSamplesPerCurve = 8;
// A leader rises from the profile at this angle, in degrees, and then runs level for as long again.
constexpr double kLeaderAngle = 45;
constexpr double kLeaderLegLength = 20;
constexpr VYRMathVector2D kLabelFromLeader{5, 3.5};

bool LeaderLengthIgnoresViewScale() {
  static const bool isSet = VYRIsEnvSet("DRW_GEN_DETAIL_ARROW_LENGTH");
  return isSet;
}

bool LeadersHaveFreeOrientation() {
  static const bool isSet = VYRIsEnvSet("DRW_CALLOUT_LEADER_FREE_ORIENT");
  return isSet;
}

std::vector<VYRMathPoint2D> SampleProfile(const Curves& curves) {
  std::vector<VYRMathPoint2D> samples;
  for (const VYRI2DCurve_var& curve : curves) {
    double start = 0;
    double end = 0;
    curve->GetParameterRange(start, end);
    const double step = (end - start) / kSamplesPerCurve;
    for (int index = 0; index < kSamplesPerCurve; ++index) {
      curve->EvaluatePoint(start + index * step, samples.emplace_back());
    }
  }
  return samples;
}

VYRMathPoint2D GetMean(std::span<const VYRMathPoint2D> points) {
  VYRMathVector2D mean;
  double count = 0;
  for (const VYRMathPoint2D& point : points) {
    mean = (mean * count + point.AsVector()) / (count + 1);
    ++count;
  }
  return VYRMathO2D + mean;
}

// The upper right of a profile of at least one curve. Single precision makes near ties equal, and the first one wins.
VYRMathPoint2D FindProfileAnchor(const Curves& curves) {
  const std::vector<VYRMathPoint2D> samples = SampleProfile(curves);
  const VYRMathPoint2D center = GetMean(samples);
  return *std::ranges::min_element(samples, {}, [&center](const VYRMathPoint2D& sample) {
    return static_cast<float>(std::abs((sample - center).AngleTo({1, 1})));
  });
}

double GetDistanceToChord(const VYRI2DCurve_var& curve, const VYRMathPoint2D& point) {
  VYRMathPoint2D start;
  VYRMathPoint2D end;
  curve->GetEndPoints(start, end);
  return VYRMathLine2D(start, end).DistanceTo(point);
}

// A label from a stored default has a placeholder, and a copied one still links the ident of its original.
void LinkToIdent(VYRIDrwSubString& label, const VYRISpecObject_var& ident) {
  VYRListValVYRISpecObject_var linked;
  if (FAILED(label.GetLinkedParameters(linked))) return;
  if (linked.IsEmpty()) {
    if (label.GetString() != kIdentPlaceholder || FAILED(label.SelectRange(0, 1))) return;
  } else {
    VYRRawCollint runs;
    if (linked[1] == ident || FAILED(label.GetLinkPositions(linked[1], runs))) return;
    if (FAILED(label.SelectRange(runs[1], runs[1]))) return;
  }
  label.ReplaceSelectionByLink(ident);
}

void AimFirstLeader(const VYRIDrwEltWithLeader_var& label, const VYRMathPoint2D& tip) {
  const VYRIDrwLeader_var leader = label ? label->GetLeader(1) : nullptr;
  if (!leader) return;
  leader->SetPoint(1, tip);
  VYRISpecObject_var(leader)->Build();
}

class VYRDrwDetailCallout final : public VYRDrwArrowCallout, public VYRIDrwDetailCallout {
 public:
  VYRISpecObject_var GetNearestProfileCurve(const VYRMathPoint2D& point) override;
  void RequestFirstPlacement() override { placesLabelAnew_ = true; }
  void CreateDetailCalloutLeader(const VYRMathPoint2D* point) override;

  // Creates a missing label, and has an existing one follow the profile at the offset that the user gave it.
  HRESULT Build() override;

 private:
  struct Layout {
    VYRMathPoint2D anchor;
    VYRMathPoint2D leaderEnd;
    // Where the label stands until the user moves it.
    VYRMathPoint2D labelPoint;
  };

  VYRISketch_var GetProfileSketch();
  Curves ListProfileCurves();
  bool HasLeaderLayout() { return GetVisibilityMode() == DetailLayout::kLeaderText; }
  double GetLegLength();
  Layout ComputeLayout(const Curves& curves);
  void PlaceArrows(const Layout& layout);
  void CreateOrRelinkLabel(const Layout& layout);
  void CreateLabel(const Layout& layout, const VYRISpecObject_var& ident);
  void MoveLabel(const VYRIDrwText_var& label, const Layout& layout, const VYRMathVector2D& shift);

  bool placesLabelAnew_ = false;
};

const VYRRegistration<VYRDrwDetailCallout, VYRIDrwProfileCallout, VYRIDrwArrowCallout, VYRIDrwDetailCallout>
    registration{VYRClassKind::kDataExtension, DfDrwDetailCallout};

VYRISketch_var VYRDrwDetailCallout::GetProfileSketch() {
  const VYRIDetail_var detail = GetFeatureDef();
  return detail ? detail->GetSketch() : nullptr;
}

Curves VYRDrwDetailCallout::ListProfileCurves() {
  const VYRISketch_var profile = GetProfileSketch();
  return profile ? profile->GetComponents<VYRI2DCurve>() : Curves();
}

VYRISpecObject_var VYRDrwDetailCallout::GetNearestProfileCurve(const VYRMathPoint2D& point) {
  const Curves curves = ListProfileCurves();
  if (curves.IsEmpty()) return nullptr;
  return *std::ranges::min_element(curves, {},
                                   [&point](const VYRI2DCurve_var& curve) { return GetDistanceToChord(curve, point); });
}

void VYRDrwDetailCallout::CreateDetailCalloutLeader(const VYRMathPoint2D* point) {
  const VYRISpecObject_var label = GetText1();
  if (!label.Answers<VYRIDrwText>() || !GetProfileSketch()) return;
  const Curves curves = ListProfileCurves();
  if (point == nullptr && (curves.IsEmpty() || !GetStartArrow() || !GetEndArrow())) return;
  const VYRMathPoint2D tip = point != nullptr ? *point : FindProfileAnchor(curves);

  const VYRIDrwLeader_var leader =
      VYRDrwSimpleTextFactory(GetFeatContainer()).CreateLeader(1, tip.x, tip.y, HeadSymbol::kSimple);
  if (!leader) return;
  if (const VYRIDrwEltWithLeader_var leaders = label) leaders->AddLeader(leader);

  const VYRISpecObject_var curve = GetNearestProfileCurve(tip);
  const bool meetsAtRightAngle = curves.Size() == 1 && !LeadersHaveFreeOrientation();
  if (FAILED(meetsAtRightAngle ? leader->TieTo(curve) : leader->TieToFree(curve))) return;
  leader->SetPoint(1, tip);
  leader->RefreshGeometry();
}

HRESULT VYRDrwDetailCallout::Build() {
  const Curves curves = ListProfileCurves();
  const VYRIDrwMarkupArrow_var startArrow = GetStartArrow();
  // With nothing to lay out, the callout still shows its label as it stands, which may be a new one.
  if (curves.IsEmpty() || !startArrow || !GetEndArrow()) {
    RefreshTexts();
    VYRDfsVisuEventsToolbox::DispatchModify(this);
    return S_OK;
  }
  // Null in the build that creates the label. The style then builds the callout once more, from within.
  const VYRIDrwText_var label = GetText1();

  const Layout layout = ComputeLayout(curves);
  if (GetText1().Answers<VYRIDrwSimpleText>()) PlaceArrows(layout);
  // The start arrow is not drawn: its head remembers the label point of the last build. A zero there means none.
  const VYRMathPoint2D lastPoint = GetHeadOf(*startArrow);
  const VYRMathVector2D shift =
      lastPoint.x == 0 || lastPoint.y == 0 ? VYRMathVector2D() : layout.labelPoint - lastPoint;

  CreateOrRelinkLabel(layout);
  if (label) {
    SetHeadOf(*startArrow, layout.labelPoint);
    MoveLabel(label, layout, shift);
  }
  VYRDfsVisuEventsToolbox::DispatchModify(this);
  return S_OK;
}

double VYRDrwDetailCallout::GetLegLength() {
  if (!HasLeaderLayout()) return GetStartArrow()->GetLength();
  const double scale = LeaderLengthIgnoresViewScale() ? 1 : GetNonZeroMakeUpScale(GetFather());
  return VYRGenTolerance(DftGenToleranceType::kScaledDefault, kLeaderLegLength / scale);
}

VYRDrwDetailCallout::Layout VYRDrwDetailCallout::ComputeLayout(const Curves& curves) {
  // Stored label points were computed from a length in single precision.
  const double leg = static_cast<float>(GetLegLength());
  const VYRMathPoint2D anchor = FindProfileAnchor(curves);
  const VYRMathPoint2D leaderEnd = anchor + VYRMathVector2D::FromDegrees(kLeaderAngle) * leg + VYRMathI2D * leg;
  return {anchor, leaderEnd, HasLeaderLayout() ? leaderEnd + kLabelFromLeader : anchor};
}

// A simple text has no leader, so the arrows run from the knee down to the profile and level to the label.
void VYRDrwDetailCallout::PlaceArrows(const Layout& layout) {
  SetHeadOf(*GetStartArrow(), layout.anchor);
  GetStartArrow()->SetAngle(kLeaderAngle + 180);
  SetHeadOf(*GetEndArrow(), layout.leaderEnd);
  GetEndArrow()->SetAngle(0);
}

void VYRDrwDetailCallout::CreateOrRelinkLabel(const Layout& layout) {
  const VYRIViewName_var name = FindShapedViewName(GetFeatureDef());
  if (!GetFather() || !name) return;
  const VYRISpecObject_var label = GetText1();
  if (label.Answers<VYRIDrwText>()) {
    if (const VYRIDrwSubString_var string = label) LinkToIdent(*string, FindIdent(name));
  } else if (!label.Answers<VYRIDrwSimpleText>()) {
    CreateLabel(layout, FindIdent(name));
  }
}

void VYRDrwDetailCallout::CreateLabel(const Layout& layout, const VYRISpecObject_var& ident) {
  const VYRIDrwText_var label = VYRDrwTextFactory::CreateIsolatedText(GetFather());
  if (!label) return;
  label->SetPosition(layout.labelPoint);
  label->LinkParameter(1, ident);
  label->SetAnchorPoint(TextAnchorPoint::kBaseStart);
  SetText1(label);
  VYRDrwTextFactory::SendEvent(label, TextEvent::kCreated);

  if (const VYRIDrwEltWithLeader_var leaders(label); leaders && leaders->GetLeaderCount() > 0) {
    if (GetVisibilityMode() > DetailLayout::kLeaderText) RemoveAllLeaders(*leaders);
  } else if (HasLeaderLayout()) {
    CreateDetailCalloutLeader(&layout.anchor);
  }
  VYRDftStandardToolbox::ApplyStyle(this, kDetailCalloutStyle);
  VYRDrwTextFactory::SendEvent(label, TextEvent::kModified);
}

void VYRDrwDetailCallout::MoveLabel(const VYRIDrwText_var& label, const Layout& layout, const VYRMathVector2D& shift) {
  const bool anew = std::exchange(placesLabelAnew_, false);
  if (anew) AimFirstLeader(label, layout.anchor);
  label->SetPosition(anew ? layout.labelPoint : label->GetPosition() + shift);
  label->RefreshGeometry();
}

}  // namespace
