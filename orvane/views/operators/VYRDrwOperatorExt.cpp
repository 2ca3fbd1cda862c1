// An operator follows the axis system of its view: the origin of its profile moves along, and the curves stay where
// they are in space.

#include <algorithm>

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "host/drawing/interfaces/generative/VYRIGenerSpec.h"
#include "host/drawing/toolboxes/VYRDftModelToolbox.h"
#include "host/features/events/VYRModelEvents.h"
#include "host/projection/interfaces/VYRIDftGenViewLinks.h"
#include "host/sketch/interfaces/VYRI2DConstraint.h"
#include "host/system/VYRRegistration.h"
#include "host/system/events/VYRCallbacks.h"
#include "orvane/views/operators/OperatorLinks.h"
#include "orvane/views/profiles/ProfileGeometry.h"

namespace {

// Gives the first constraint of the type in list order, or null if there is none.
VYRI2DConstraint_var FindOfType(const VYRListValVYRI2DConstraint_var& constraints, ConstraintType type) {
  const auto found = std::ranges::find(constraints, type, &VYRI2DConstraint::GetConstraintType);
  return found == constraints.end() ? nullptr : *found;
}

// A fixed curve loses that constraint, for good. One that lies on something else is left out, and follows that.
void FreeCuttingLine(const VYRI2DConstraintAnalysis_var& profile, VYRListValVYRI2DWFGeometry_var& curves) {
  if (!profile) return;
  // Runs backwards because a removal shifts the later curves down: going forwards, taking out
  // curve 2 of 4 would put curve 3 in its place and skip it.
  for (int position = curves.Size(); position >= 1; --position) {
    VYRListValVYRI2DConstraint_var own;
    VYRListValVYRI2DConstraint_var toOthers;
    // A curve whose constraints cannot be read stays in the list and is moved with the others.
    if (FAILED(profile->GetConstraints({curves[position]}, own, toOthers))) continue;
    if (const VYRI2DConstraint_var fixed = FindOfType(own, ConstraintType::kFixed)) {
      VYRDftModelToolbox::DeleteSpec(fixed);
    } else if (FindOfType(toOthers, ConstraintType::kPointOnCurve)) {
      curves.RemovePosition(position);
    }
  }
}

// Moves the origin and shifts the curves by the opposite amount in sketch coordinates. If the
// origin goes from x = 0 to x = 10 along the horizontal axis, the shift is (-10, 0): a point drawn
// at 4 is now at -6, which is still x = 4 in space.
void MoveOrigin(const VYRISketch_var& profile, const VYRMathPoint& origin, bool isCuttingLine) {
  // Read before SetAxisData overwrites it, since the shift below needs the old origin.
  const SketchAxis axis = SketchAxis::Of(profile);
  const VYRSketchEdition edition(profile);
  profile->SetAxisData(origin, axis.horizontal, axis.vertical);

  VYRListValVYRI2DWFGeometry_var curves = profile->GetComponents(kIid<VYRI2DCurve>);
  if (isCuttingLine) FreeCuttingLine(profile, curves);
  const VYRMathVector back = axis.origin - origin;
  TransformCurves(profile, curves,
                  VYRMathTransformation2D::Translation({back.Dot(axis.horizontal), back.Dot(axis.vertical)}));
}

class VYRDrwOperatorExt : public VYRIDrwSubscriber {
 public:
  // The callback captures this object, so it has to be withdrawn before the object goes.
  ~VYRDrwOperatorExt() override { UnsubscribeFromViewAxis(); }

  HRESULT Subscribe() override {
    // A VYRError becomes a status here and does not leave the method.
    try {
      return SubscribeToViewAxis();
    } catch (const VYRError&) {
      return E_FAIL;
    }
  }

  HRESULT Unsubscribe() override {
    UnsubscribeFromViewAxis();
    return S_OK;
  }

  int IsSubscribed() override { return !IsNull() && callback_ != kNoCallback; }

 private:
  HRESULT SubscribeToViewAxis();
  void UnsubscribeFromViewAxis();
  void ReplaceOperatorProfileOnAxisMove(const VYRNotification& notification);

  VYRWeak<VYRIModelEvents> axisSystem_;
  VYRCallback callback_ = kNoCallback;
};

const VYRRegistration<VYRDrwOperatorExt, VYRIDrwSubscriber> registration{
    VYRClassKind::kDataExtension, {DfSection, DfProjection, DfDetail, DfQuickDetail, DfDrwBreakView, DfDrwBreakOut}};

HRESULT VYRDrwOperatorExt::SubscribeToViewAxis() {
  // Any earlier subscription is dropped first, so a repeated call leaves one callback, not two. An
  // operator without a view then ends up unsubscribed, with S_FALSE.
  UnsubscribeFromViewAxis();
  const VYRIGenerSpec_var view = VYRISpecObject_var(this)->GetFather();
  if (!view) return S_FALSE;
  VYRISpecObject_var axisSystem;
  VYR_RETURN_IF_FAILED(view->GetDrwAxisSysteme(axisSystem));
  axisSystem_ = axisSystem;
  callback_ = AddCallback(this, axisSystem, VYRNotificationDispatcher::GetConnexion(),
                          [this](const VYREvent& event) { ReplaceOperatorProfileOnAxisMove(event.notification); });
  return S_OK;
}

void VYRDrwOperatorExt::UnsubscribeFromViewAxis() {
  // The callback is withdrawn while the axis system and the callback are still known; only then
  // are both cleared, which also makes IsSubscribed answer no.
  RemoveCallback(axisSystem_.GetImpl(), callback_);
  axisSystem_ = nullptr;
  callback_ = kNoCallback;
}

void VYRDrwOperatorExt::ReplaceOperatorProfileOnAxisMove(const VYRNotification& notification) {
  const auto* modification = notification.As<VYRModify>();
  const VYRIDftAxisSysteme_var axisSystem = modification ? modification->GetObject() : nullptr;
  const VYRISketch_var profile = GetProfileOf(this);
  VYRMathPoint origin;
  // Notifications other than a modification of an axis system end here, as do operators without a
  // profile.
  if (!axisSystem || !profile || FAILED(axisSystem->GetOrigin(origin))) return;
  // An axis system can change without its origin moving; the profile and its constraints are then
  // left alone.
  if (AreSameOrigin(origin, SketchAxis::Of(profile).origin)) return;

  // Only an operator that answers as a section has its curves freed of fixed constraints.
  MoveOrigin(profile, origin, Answers<VYRISection>());
  // Comes after the move, so that the callouts are built from the profile in its new state.
  for (const VYRISpecObject_var& callout : ListCalloutsOf(this, GetCalloutViewOf(this))) callout->Build();
}

}  // namespace
