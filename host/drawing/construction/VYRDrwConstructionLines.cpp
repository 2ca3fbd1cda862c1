/*
 * Gathers guide lines per view and turns each of them into a drawable segment. A view carries an
 * extension that owns its gathered lines; each lending view adds one entry there, with an angle
 * and one line object per point. To draw them, a context first reads the common angle from such an
 * entry with Update, then SetUp computes the ends of each line from context and point, and
 * BuildRep makes the graphic from those ends. Changes of the gathered set or of visibility are
 * sent out as modifications, and the menu case is worked out from the same entries.
 */
#include "host/drawing/construction/VYRDrwConstructionLines.h"

#include <cmath>

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/interfaces/VYRISheet.h"
#include "host/drawing/interfaces/VYRIView.h"
#include "host/graphics/VYR2DSimpleReps.h"
#include "host/graphics/visu/VYRDfsVisuEventsToolbox.h"
#include "host/system/VYRRegistration.h"

namespace {

struct LinesOfView final : virtual VYRBaseUnknown {
  // Created with the extension and never exchanged: the lines of a view change their contents, not
  // their identity, so a handle to them stays good for later changes.
  const VYRDrwActivViewCstrLineEarlyExt_var lines = VYRMake<VYRDrwActivViewCstrLineEarlyExt>();
};

const VYRRegistration<LinesOfView> registration{VYRClassKind::kDataExtension, {DfView, DfViewPVQ}};

}  // namespace

HRESULT VYRDrwConstructLineContext::Update() {
  const VYRDrwAuxViewCstrLineEarlyExt_var lines(auxiliaryView_);
  // Everything is tested before the first member is written, so a failed Update keeps the values
  // of the last good one.
  if (!lines || lines->GetNumberOfCstrLines() == 0 || !std::isfinite(lines->GetAngle())) return E_FAIL;

  // Lines count from 1, so the last index equals the number. With a single line, start and end are
  // the same point.
  const int last = lines->GetNumberOfCstrLines();
  angle_ = lines->GetAngle();
  start_ = {lines->GetCstrLineX(1), lines->GetCstrLineY(1)};
  end_ = {lines->GetCstrLineX(last), lines->GetCstrLineY(last)};
  return S_OK;
}

void VYRDrwConstructLine::SetUp(const VYRDrwConstructLineContext& context, const VYRMathPoint2D& point) {
  // The context must have been updated, or its angle is still 0. At 0 degrees through (10, 20) the
  // ends become (-990, 20) and (1010, 20).
  const VYRMathVector2D reach = VYRMathVector2D::FromDegrees(context.GetAngle()) * kReach;
  const std::pair ends(point - reach, point + reach);
  // Equal ends cause no redraw. Before the first call there are no ends, which equals nothing, so
  // the first call gets through.
  if (ends_ == ends) return;
  // Stored before the display is told, because BuildRep reads the ends from here.
  ends_ = ends;
  if (const VYRIModelDisplay_var display(this); display) display->ModifyRep(VYRModify(this));
}

std::shared_ptr<VYR2DRep> VYRDrwConstructLine::BuildRep() const {
  if (!ends_) return nullptr;
  return std::make_shared<VYR2DLineRep>(VYRMathPoint2Df(ends_->first), VYRMathPoint2Df(ends_->second));
}

VYRDrwAuxViewCstrLineEarlyExt::VYRDrwAuxViewCstrLineEarlyExt(const VYRIView_var& view, double angle,
                                                             const std::vector<VYRMathPoint2D>& points)
    : view_(view), angle_(angle) {
  for (const VYRMathPoint2D& point : points) lines_.Append({VYRMake<VYRDrwConstructLine>(), point});
}

VYRIView_var VYRDrwAuxViewCstrLineEarlyExt::GetView() const { return view_.Lock(); }

void VYRDrwAuxViewCstrLineEarlyExt::SetShown(bool shown) {
  // The new state is in place before the event goes out, and setting the same state again sends
  // nothing.
  if (std::exchange(shown_, shown) != shown) VYRDfsVisuEventsToolbox::DispatchModify(this);
}

HRESULT VYRDrwAuxViewCstrLineEarlyExt::Subscribe() {
  // A repeated call keeps the callback there is, so the view is never listened to twice through
  // this object.
  if (callback_ == kNoCallback) {
    callback_ = AddCallback(this, GetView(), VYRNotification::EventNameOf<VYRDelete>(),
                            [this](const VYREvent&) { SetShown(false); });
  }
  return callback_ != kNoCallback ? S_OK : E_FAIL;
}

HRESULT VYRDrwAuxViewCstrLineEarlyExt::Unsubscribe() {
  // The member is reset along with the removal, so IsSubscribed answers 0 and Subscribe can attach
  // again.
  RemoveCallback(GetView(), std::exchange(callback_, kNoCallback));
  return S_OK;
}

void VYRDrwActivViewCstrLineEarlyExt::AddAuxView(const VYRIView_var& view, double angle,
                                                 const std::vector<VYRMathPoint2D>& points) {
  if (!view) return;
  // Keeps one entry per view at most. A view that lends again moves to the end of the order, and
  // the replacement goes out as a single modification.
  auxiliaryViews_.RemoveValue(GetAuxView(view));
  const auto lines = VYRMake<VYRDrwAuxViewCstrLineEarlyExt>(view, angle, points);
  lines->Subscribe();
  auxiliaryViews_.Append(lines);
  VYRDfsVisuEventsToolbox::DispatchModify(this);
}

void VYRDrwActivViewCstrLineEarlyExt::RemoveAuxView(const VYRIView_var& view) {
  if (auxiliaryViews_.RemoveValue(GetAuxView(view)) != 0) VYRDfsVisuEventsToolbox::DispatchModify(this);
}

VYRDrwAuxViewCstrLineEarlyExt_var VYRDrwActivViewCstrLineEarlyExt::GetAuxView(const VYRIView_var& view) const {
  for (const VYRDrwAuxViewCstrLineEarlyExt_var& lines : auxiliaryViews_) {
    // The test of the view matters: an entry whose view has gone locks to null and would otherwise
    // match a null argument.
    if (view && lines->GetView() == view) return lines;
  }
  return nullptr;
}

VYRListValVYRISpecObject_var VYRDrwActivViewCstrLineEarlyExt::GetViews() const {
  VYRListValVYRISpecObject_var views;
  for (const VYRDrwAuxViewCstrLineEarlyExt_var& lines : auxiliaryViews_) {
    // The entry of a deleted view can still be in the list, so it is passed over here.
    if (const VYRIView_var view = lines->GetView(); view && !view->IsNull()) views.Append(view);
  }
  return views;
}

void VYRDrwActivViewCstrLineEarlyExt::SetShown(bool shown) {
  if (std::exchange(shown_, shown) != shown) VYRDfsVisuEventsToolbox::DispatchModify(this);
}

VYRDrwActivViewCstrLineEarlyExt_var VYRDrwConstructionLineServices::GetConstructionLines(
    const VYRBaseUnknown_var& view) {
  const VYRHandle<LinesOfView> holder(view);
  return holder ? holder->lines : nullptr;
}

CstrLineMenuCase VYRDrwConstructionLineServices::GetMenuCase(const VYRBaseUnknown_var& object) {
  // Only objects that carry the extension count as views here, so the cast on the next line is
  // made for those alone.
  if (!object.Answers<LinesOfView>()) return CstrLineMenuCase::kNone;
  const VYRISheet_var sheet = VYRIView_var(object)->GetSheet();
  const VYRIView_var active = sheet ? sheet->GetCurrentView() : nullptr;
  if (!active) return CstrLineMenuCase::kError;

  // A 2D component gathers no lines.
  const VYRDrwActivViewCstrLineEarlyExt_var lines = GetConstructionLines(active);
  if (!lines) return CstrLineMenuCase::kNone;
  // Suppose A is active and B lends lines to it: A gets kRemoveAll, B gets kRemove and a further
  // view C gets kAdd. Without any live lender A gets kNone.
  if (active == object) return lines->GetViews().IsEmpty() ? CstrLineMenuCase::kNone : CstrLineMenuCase::kRemoveAll;
  return lines->GetAuxView(object) ? CstrLineMenuCase::kRemove : CstrLineMenuCase::kAdd;
}
