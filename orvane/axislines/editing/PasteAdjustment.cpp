// Anchors a pasted line in the view, or on the element, that it was dropped on. One that finds no place deletes itself.

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/editing/VYRDrwPaste.h"
#include "host/drawing/interfaces/VYRIDrawing.h"
#include "host/drawing/interfaces/VYRISheet.h"
#include "host/drawing/interfaces/elements/VYRIDrwDressUp.h"
#include "host/drawing/toolboxes/VYRDftModelToolbox.h"
#include "host/graphics/visu/VYRDfsVisuEventsToolbox.h"
#include "host/sketch/interfaces/IDMGeometry2D.h"
#include "host/system/VYRRegistration.h"
#include "orvane/axislines/model/LineContext.h"
#include "orvane/axislines/model/StoredLine.h"
#include "orvane/axislines/services/VYRDrwAxisLineServices.h"
#include "orvane/support/VYRAssert.h"

namespace {

// A connector has come along with its line; any other reference must lie in the line's new view.
bool IsOutOfReach(const VYRISpecObject_var& reference, const VYRIView_var& view) {
  return !IsConnector(reference) && GetViewOf(reference) != view;
}

class VYRDrwAxlCtrlDrwElementAdapt : public VYRIDrwElement {
 public:
  void AdjustForPaste(const VYRBaseUnknown_var& target) final {
    const VYRISpecObject_var line(this);
    UnsetOwner(*VYRISpecAttrAccess_var(line));
    if (!Anchor(target) || !line->GetFather()) {
      VYRDftModelToolbox::DeleteSpec(line);
      return;
    }
    VYRDfsVisuEventsToolbox::Announce(line, line->GetFather());
  }

  HRESULT GetPointedElements(VYRListValVYRBaseUnknown_var& positional,
                             VYRListValVYRBaseUnknown_var& directional) final {
    positional = VYRQueryAll<VYRBaseUnknown>(VYRQueryAll<VYRIDrwConnector>(ListAllReferencesOf(this)));
    directional = {};
    return S_OK;
  }

  HRESULT SetPointedElements(const VYRListValVYRBaseUnknown_var& /*positional*/,
                             const VYRListValVYRBaseUnknown_var& /*directional*/) final {
    VYRReportAssertion("SetPointedElements is not authorized");
    return E_NOTIMPL;
  }

 protected:
  // Null when the target offers none.
  VYRISpecObject_var MakeReference(VYRDrwAxisLineType type, const VYRBaseUnknown_var& target) {
    VYRISpecObject_var reference;
    if (const VYRIView_var view = GetViewOf(target)) {
      VYRDrwAxisLineServices::GetRealReference(type, target, VYRISpecObject_var(this)->GetFeatContainer(), view,
                                               reference, ReferenceRank::kFirst);
    }
    return reference;
  }

  // It enters the view before it subscribes, since it is the view that tells of isolated references.
  void SettleIn(const VYRIView_var& view) {
    const VYRISpecObject_var line(this);
    if (const VYRIDrwDressUp_var dressUp = line->GetFather() ? nullptr : view->GetDressUp()) {
      dressUp->AddCenterAxisLine(line);
    }
    VYRIDrwSubscriber_var(line)->Subscribe();
    line->Build();
  }

 private:
  // Answers whether the line can stay.
  virtual bool Anchor(const VYRBaseUnknown_var& target) = 0;
};

class VYREDrwAxlDrwElement final : public VYRDrwAxlCtrlDrwElementAdapt {
  bool Anchor(const VYRBaseUnknown_var& target) override {
    if (target.Answers<VYRIDrawItem>()) return AnchorOnItem(target);
    const VYRIDrawing_var drawing(target);
    const VYRIView_var view = VYRGetPasteView(drawing ? VYRBaseUnknown_var(drawing->GetCurrentSheet()) : target);
    if (!view) return false;

    const VYRListValVYRISpecObject_var references = ListReferencesOf(this);
    const bool losesFirst = references.IsEmpty() || IsOutOfReach(references[1], view);
    // The second may be a product, which lies in no view.
    const bool losesSecond = references.Size() >= 2 && GetViewOf(references[2]) && IsOutOfReach(references[2], view);
    if (losesFirst || losesSecond) VYRIDrwAxisLine_var(this)->RemoveReferences();
    SettleIn(view);
    return true;
  }

  bool AnchorOnItem(const VYRBaseUnknown_var& item) {
    const VYRIDrwAxisLine_var line(this);
    line->RemoveReferences();
    const VYRISpecObject_var reference = MakeReference(VYRDrwAxisLineType::kAxisLine, item);
    if (!reference) return false;
    line->AddReference(reference);
    SettleIn(GetViewOf(item));
    return SUCCEEDED(line->IsGeometryComputed());
  }
};

class VYREDrwCtrlDrwElement final : public VYRDrwAxlCtrlDrwElementAdapt {
  bool Anchor(const VYRBaseUnknown_var& target) override {
    const VYRIDrwCenterLine_var line(this);
    const bool isOnElement = CanRestOn(target);
    const VYRIView_var view = isOnElement ? GetViewOf(target) : VYRGetPasteView(target);
    if (!view || (isOnElement && !RestOn(target))) return false;

    const VYRListValVYRISpecObject_var references = ListReferencesOf(line);
    if (!isOnElement && !references.IsEmpty() && IsOutOfReach(references[1], view)) line->RemoveReferences();
    const VYRISpecObject_var direction = line->GetDirectionReference();
    if (direction && IsOutOfReach(direction, view)) line->SetDirectionReference(nullptr);
    SettleIn(view);
    return SUCCEEDED(line->IsGeometryComputed());
  }

  bool CanRestOn(const VYRBaseUnknown_var& target) const {
    return target.Answers<IDMCircle2D>() || target.Answers<IDMPoint2D>() ||
           (target.Answers<IDMEllipse2D>() && !Answers<VYRIDrwThread>());
  }

  bool RestOn(const VYRBaseUnknown_var& target) {
    KeepThreadSide();
    if (target.Answers<IDMCircle2D>()) DropMinorRadius();
    const VYRIDrwCenterLine_var line(this);
    line->RemoveReferences();
    const VYRISpecObject_var reference = MakeReference(VYRDrwAxisLineType::kCenterLine, target);
    line->AddReference(reference);
    return reference != nullptr;
  }

  // No build on a circle rewrites it, so the second axis would keep the length that it had on an ellipse.
  void DropMinorRadius() {
    const VYRISpecAttrAccess_var attributes(this);
    std::optional<CenterGeometry> geometry = ReadCenterGeometry(*attributes);
    if (!geometry || !geometry->IsElliptical()) return;
    geometry->secondaryExtent = 0;
    StoreCenterGeometry(*attributes, *geometry);
  }

  // The new thread radius is to lie on the same side of its circle as the one that the part had prescribed.
  void KeepThreadSide() {
    const VYRIDrwThread_var thread(this);
    if (!thread) return;
    const CenterGeometry geometry = ReadCenterGeometry(*VYRISpecAttrAccess_var(this)).value_or(CenterGeometry());
    int quadrant = 0;
    thread->ComputeThreadArc(nullptr, &quadrant, nullptr, nullptr);
    thread->SetThreadTypeAndQuadrant(quadrant, geometry.GetThreadSide());
  }
};

const VYRRegistration<VYREDrwAxlDrwElement, VYRIDrwElement> axisLines{VYRClassKind::kCodeExtension, DfDrwAxisLine};
const VYRRegistration<VYREDrwCtrlDrwElement, VYRIDrwElement> centerLines{VYRClassKind::kCodeExtension, DfDrwCenterLine};

}  // namespace
