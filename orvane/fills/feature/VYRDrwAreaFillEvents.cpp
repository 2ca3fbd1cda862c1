// How an area fill follows its boundary: the subscriptions, the deferred rebuild and the rebuild itself.

#include <unordered_set>

#include "host/drawing/interfaces/VYRIView.h"
#include "host/drawing/toolboxes/VYRDftModelToolbox.h"
#include "host/features/VYRFeatureInterfaces.h"
#include "host/graphics/visu/VYRDfsVisuEventsToolbox.h"
#include "host/sketch/interfaces/VYRI2DConstraint.h"
#include "host/sketch/interfaces/VYRISketch.h"
#include "host/system/session/VYRApplication.h"
#include "host/ui/VYRFrmEditor.h"
#include "orvane/fills/feature/AreaFillFromCells.h"
#include "orvane/fills/feature/AreaFillStorage.h"
#include "orvane/fills/feature/CellSides.h"
#include "orvane/fills/feature/VYRDrwAreaFill.h"
#include "orvane/fills/feature/VYRIDrwBreakElem.h"
#include "orvane/support/VYRAssert.h"

namespace {

constexpr const char* kRebuildCommand = "DummyCmdForAreaFill";
constexpr const char* kRelimitCommand = "VYRComDYSRelimit";
// A replay sends no events, so that a rebuild is due is journalled with the edit that caused it.
constexpr const char* kRebuildDueProperty = "RebuildDue";

bool IsImported(const VYRBaseUnknown_var& element) {
  return element.Answers<VYRI2DImportedGeometry>() || element.Answers<VYRI2DImportedGeometrySet>();
}

bool ChangesGeometry(const VYRModify& change) {
  const bool isCosmetic = change.IsAKindOf<VYRModifyVisProperties>() ||
                          change.IsAKindOf<VYRModifyReloadVisProperties>() ||
                          change.IsAKindOf<VYRModifyShowAttribut>() || change.IsAKindOf<VYRModifyBoundingElement>() ||
                          change.IsAKindOf<VYRModifyAttribut>();
  const IID& aspect = change.GetInterfaceIID();
  return !isCosmetic && aspect != kIid<VYRI2DCstDiagnostic> && aspect != kIid<VYRI2DProperties>;
}

// A boundary is open between the steps of this command, and a rebuild would delete the fill.
bool IsUserRelimiting() {
  const VYRFrmEditor_var editor = VYRFrmEditor::GetCurrentEditor();
  const VYRCommand_var command = editor ? editor->GetCommandSelector().GetActivatedCommand() : nullptr;
  return command && command->GetName() == kRelimitCommand;
}

bool IsAlive(const VYRISpecObject_var& feature) { return feature && !feature->IsNull() && !feature->IsBeingDeleted(); }

VYRListValVYRBaseUnknown_var AliveAmong(const VYRListValVYRBaseUnknown_var& curves) {
  VYRListValVYRBaseUnknown_var alive;
  for (const VYRBaseUnknown_var& curve : curves) {
    if (IsAlive(curve)) alive.Append(curve);
  }
  return alive;
}

VYRListValVYRBaseUnknown_var CurvesOfBreakElems(const VYRISpecAttrAccess& fill) {
  VYRListValVYRBaseUnknown_var curves;
  for (const VYRISpecObject_var& feature : fill.GetSpecObjects(AreaFillKeys::BreakElems())) {
    const VYRIDrwBreakElem_var element(feature);
    const VYRI2DCurve_var curve = element ? element->GetCurve() : nullptr;
    if (VYRCheckHandle(curve)) curves.Append(curve);
  }
  return curves;
}

// The curves, then those that share an end with one of them: a rounded corner or a split side closes the area again.
VYRListValVYRBaseUnknown_var WithNeighbours(VYRListValVYRBaseUnknown_var curves, VYRI2DTopologicalOperators& sketch) {
  std::unordered_set<VYRBaseUnknown_var> listed(curves.begin(), curves.end());
  for (const VYRI2DCurve_var& curve : VYRQueryAll<VYRI2DCurve>(curves)) {
    if (curve->IsClosed()) continue;
    for (const VYRI2DPoint_var& end : {curve->GetStartPoint(), curve->GetEndPoint()}) {
      VYRListValVYRI2DCurve_var neighbours;
      if (!end || sketch.GetCurvesAtPoint(end, neighbours) != S_OK) continue;
      for (const VYRI2DCurve_var& neighbour : neighbours) {
        if (IsAlive(neighbour) && listed.insert(neighbour).second) curves.Append(neighbour);
      }
    }
  }
  return curves;
}

}  // namespace

// Anyone may ask a fill to listen again, as a line that takes it for its direction does: a rebuild that is due stays
// due, and is asked for if nothing waits for it.
HRESULT VYRDrwAreaFill::SubscribeToBoundary() {
  DropSubscriptions();
  const VYRIDrwAreaFillModel_var model(this);
  VYR_REQUIRE_HANDLE(model, E_UNEXPECTED);
  if (!IsOfType(AFType::kCurves)) {
    CancelDeferredRebuild();
    return S_OK;
  }

  VYRListValVYRBaseUnknown_var curves;
  model->GetOrderedGeometry(curves);
  if (curves.IsEmpty()) curves = CurvesOfBreakElems(Attributes());
  for (const VYRBaseUnknown_var& curve : curves) {
    if (VYRCheckHandle(VYRI2DCurve_var(curve))) SubscribeToElement(curve);
  }
  if (IsRebuildDue()) DeferRebuild();
  return S_OK;
}

HRESULT VYRDrwAreaFill::SubscribeToElement(const VYRBaseUnknown_var& element) {
  VYR_REQUIRE_HANDLE(element, E_UNEXPECTED);
  if (subscriptionOf_.contains(element)) return S_OK;
  const VYRIModelEvents_var events(element);
  VYR_REQUIRE_POINTER(events, E_UNEXPECTED);

  const VYRCallback callback = AddCallback(this, events->GetDispatcher(), VYRNotificationDispatcher::GetConnexion(),
                                           [this](const VYREvent& event) { OnBoundaryEvent(event.notification); });
  VYRCheck(callback != kNoCallback, "AddCallbck FAILED on ", kAssertPlain);
  subscriptionOf_.emplace(element, subscriptions_.insert(subscriptions_.end(), {element, callback}));
  if (IsImported(element)) {
    ++importedElementCount_;
    UpdateIsolationWatch();
  }
  return S_OK;
}

void VYRDrwAreaFill::UnsubscribeFromElement(Subscriptions::iterator subscription) {
  const VYRBaseUnknown_var element = subscription->element;
  RemoveCallback(element, subscription->callback);
  subscriptionOf_.erase(element);
  subscriptions_.erase(subscription);
  if (IsImported(element)) {
    --importedElementCount_;
    UpdateIsolationWatch();
  }
}

HRESULT VYRDrwAreaFill::UnsubscribeAll() {
  CancelDeferredRebuild();
  return DropSubscriptions();
}

HRESULT VYRDrwAreaFill::DropSubscriptions() {
  if (subscriptions_.empty()) return E_FAIL;
  while (!subscriptions_.empty()) UnsubscribeFromElement(subscriptions_.begin());
  return S_FALSE;
}

void VYRDrwAreaFill::UpdateIsolationWatch() {
  const VYRIViewElemIsolateObservable_var view =
      importedElementCount_ > 0 ? VYRIDrwEltInView_var(this)->GetElementView() : nullptr;
  const VYRIViewElemIsolateObservable_var watched = watchedView_.Lock();
  if (view == watched) return;
  if (watched) watched->RemoveObserver(this);
  if (view) view->AddObserver(this);
  watchedView_ = view;
}

VYRListValVYRBaseUnknown_var VYRDrwAreaFill::ListSubscribedElements() const {
  VYRListValVYRBaseUnknown_var elements;
  for (const Subscription& subscription : subscriptions_) elements.Append(subscription.element);
  return elements;
}

void VYRDrwAreaFill::OnBoundaryEvent(const VYRNotification& notification) {
  if (IsNull()) return;
  if (const auto* change = notification.As<VYRModify>()) {
    if (ChangesGeometry(*change)) DeferRebuild();
  } else if (const auto* deletion = notification.As<VYRDelete>()) {
    OnBoundaryDeleted(deletion->GetObject());
  }
}

void VYRDrwAreaFill::OnBoundaryDeleted(const VYRISpecObject_var& element) {
  VYR_REQUIRE_HANDLE(element);
  VYR_REQUIRE(subscriptionOf_.contains(element), "");
  // First: should the deletion fail, its abort gives the element back to a fill that still follows it. A rebuild at
  // once passes over the element, which is being deleted.
  DeferRebuild();
  const auto found = subscriptionOf_.find(element);
  if (found != subscriptionOf_.end()) UnsubscribeFromElement(found->second);
}

bool VYRDrwAreaFill::IsRebuildDue() const {
  return VYRIProperty_var(this)->GetIntegerProperty(kRebuildDueProperty).has_value();
}

void VYRDrwAreaFill::SetRebuildDue(bool isDue) {
  if (isDue == IsRebuildDue()) return;
  const VYRIProperty_var properties(this);
  isDue ? properties->SetIntegerProperty(kRebuildDueProperty, 1) : properties->RemoveProperty(kRebuildDueProperty);
}

// Waiting for the application to be idle turns a burst of edits into one rebuild, on a boundary that is closed again.
void VYRDrwAreaFill::DeferRebuild() {
  VYRApplication* const application = VYRApplication::MainApplication();
  if (application == nullptr) {
    RebuildAreaFill();
  } else if (!pendingRebuild_) {
    SetRebuildDue(true);
    pendingRebuild_ = VYRMake<VYRCommand>(nullptr, kRebuildCommand);
    application->Subscribe(VYRSubscriptionKind::kIdle, pendingRebuild_, [this] { OnIdleRebuild(); });
  }
}

void VYRDrwAreaFill::CancelDeferredRebuild() {
  const VYRCommand_var command = std::exchange(pendingRebuild_, nullptr);
  if (!command) return;
  if (VYRApplication* const application = VYRApplication::MainApplication()) {
    application->RemoveSubscribe(VYRSubscriptionKind::kIdle, command);
  }
  command->RequestDelayedDestruction();
}

void VYRDrwAreaFill::OnIdleRebuild() {
  if (!IsUserRelimiting()) RebuildAreaFill();
}

void VYRDrwAreaFill::RebuildAreaFill() {
  // First, so that a fill that an undo took away does not stay on the application's list.
  CancelDeferredRebuild();
  if (!IsAlive(this)) return;
  // The handle also keeps the fill until the end, should it delete itself.
  const VYRIDrwAreaFillModel_var model(this);
  VYR_REQUIRE_HANDLE(model);

  VYRListValVYRBaseUnknown_var ordered;
  model->GetOrderedGeometry(ordered);
  VYRListValVYRBaseUnknown_var curves = AliveAmong(ordered);
  if (curves.IsEmpty()) curves = AliveAmong(ListSubscribedElements());

  const std::vector<CurveSide> sides = ReadCellSides(this);
  DeleteBreakElems();
  if (!curves.IsEmpty()) FindCellAgain(*model, std::move(curves), sides);
  if (GetNbOfInnerContours() < 0) {
    VYRDftModelToolbox::DeleteSpec(this);
  } else {
    VYRDfsVisuEventsToolbox::DispatchModify(this);
  }
}

void VYRDrwAreaFill::FindCellAgain(VYRIDrwAreaFillModel& model, VYRListValVYRBaseUnknown_var curves,
                                   std::span<const CurveSide> sides) {
  VYRDrwAreaFillComputePrivate computation(GetStoredToleranceType());
  const int version = model.GetVersion();
  const auto moveOntoCurves = [&] {
    if (FAILED(computation.FindClosedArea(curves, std::nullopt, FreezesPieceOrder(version), version))) return false;
    int cell = ChooseCell(computation, GetPosition(), sides);
    ModifyFromCells(computation, this, cell);
    return true;
  };
  if (moveOntoCurves()) return;

  const VYRI2DTopologicalOperators_var sketch = VYRISpecObject_var(curves[1])->GetFather();
  if (!sketch) return;
  curves = WithNeighbours(std::move(curves), *sketch);
  if (moveOntoCurves() && AdoptsNeighbourCurves(version)) {
    model.SetOrderedGeometry(curves);
    SubscribeToBoundary();
  }
}

HRESULT VYRDrwAreaFill::OnUndoRedo() {
  UnsubscribeAll();
  // A fill without father, such as a stored default, follows nothing.
  if (!GetFather()) return S_OK;
  return SubscribeToBoundary();
}

HRESULT VYRDrwAreaFill::ChangeComponentState(int from, int to) {
  if (from == kStateOpen && to == kStateClosed) UnsubscribeAll();
  return VYRSpecObjectExt::ChangeComponentState(from, to);
}

void VYRDrwAreaFill::remove(bool documentIsClosing) {
  UnsubscribeAll();
  const std::vector<VYRISpecObject_var> borrowers =
      documentIsClosing ? std::vector<VYRISpecObject_var>() : ListBorrowersOfOwnPattern();
  VYRSpecObjectExt::remove(documentIsClosing);
  RedrawBorrowers(borrowers);
}
