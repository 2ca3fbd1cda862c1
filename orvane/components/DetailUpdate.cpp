// A detail is up to date with its texts and the dittos in it, and a ditto with its detail and its own instances.

#include <unordered_set>

#include "host/drawing/interfaces/elements/VYRI2DDetail.h"
#include "host/drawing/interfaces/elements/VYRIDrwDressUp.h"
#include "host/features/VYRFeatureInterfaces.h"
#include "host/features/VYRIStandard.h"
#include "host/system/VYRScope.h"
#include "orvane/components/VYRDrwDetailForView.h"
#include "orvane/support/VYRAssert.h"
#include "orvane/views/generative/VYRDrwUpdateVisitor.h"

namespace {

// The details that the running test has found up to date, and those on which the running update has failed. Without
// them a detail would be visited once for each path to it through the nesting.
using Details = std::unordered_set<const VYRBaseUnknown*>;
// Both are null while nothing runs. The outermost call points them at a set on its own stack, and
// nested calls share that set.
Details* testedDetails = nullptr;
Details* failedDetails = nullptr;

VYRListValVYRISpecObject_var CollectUpdateDependents(const VYRI2DDetail_var& detail) {
  VYR_REQUIRE_PLAIN(detail, "Not a VYRI2DDetail", {});
  VYRListValVYRISpecObject_var dependents = VYRIDrwDressUp_var(detail)->GetTexts();
  dependents.AppendAll(VYRIDescendants_var(detail)->GetChildren(kIid<VYRI2DDitto>));
  return dependents;
}

VYRISpecObject_var DetailOf(const VYRI2DDitto_var& ditto) {
  VYR_REQUIRE_PLAIN(ditto, "no VYRI2DDitto on ditto", nullptr);
  VYRISpecObject_var detail = ditto->GetDetail();
  VYR_REQUIRE_PLAIN(detail, "No detail for ditto", nullptr);
  return detail;
}

bool AreInstancesUpToDate(const VYRIDftDittoServices_var& ditto, const VYRBaseUnknown_var& context) {
  const auto visitor = VYRMake<VYRDrwUpdateStatusVisitor>(context);
  // A missing ditto or a failed visit counts as up to date here, whereas UpdateInstances below
  // counts both as a failure.
  return !ditto || FAILED(ditto->VisitModifiableInstances(*visitor)) || visitor->GetStatus();
}

bool UpdateInstances(const VYRIDftDittoServices_var& ditto, const VYRBaseUnknown_var& context) {
  const auto visitor = VYRMake<VYRDrwUpdateVisitor>(context, kIid<VYRISpecObject>);
  return ditto && SUCCEEDED(ditto->VisitModifiableInstances(*visitor));
}

}  // namespace

bool VYRDrwDetailForView::IsDittoUpToDate(const VYRBaseUnknown_var& context) const {
  // A detail or ditto met again during its own test answers true, which ends the cycle and leaves
  // the verdict to the outer call.
  if (isBeingTested_ || VYRIStandard_var(this)->GetState() == VYRIStandard::kStartUpOrDeleted) return true;
  const VYRScopedValue testing(isBeingTested_, true);
  if (Answers<VYRI2DDetail>()) return IsDetailUpToDate(context);

  const VYRISpecObject_var detail = DetailOf(this);
  // A missing detail does not make the ditto out of date. When the detail is out of date, the
  // instances are not visited.
  return (!detail || detail->IsUpToDate(context)) && AreInstancesUpToDate(this, context);
}

bool VYRDrwDetailForView::IsDetailUpToDate(const VYRBaseUnknown_var& context) const {
  Details ownTest;
  // The set is declared before the scoped pointer, so the pointer is restored before the set is
  // destroyed.
  const VYRScopedValue running(testedDetails, testedDetails != nullptr ? testedDetails : &ownTest);
  if (testedDetails->contains(GetImpl())) return true;

  for (const VYRISpecObject_var& dependent : CollectUpdateDependents(this)) {
    if (!dependent->IsUpToDate(context)) return false;
  }
  if (!VYRSketchExtISpecObject::IsUpToDate(context)) return false;
  // Only success is remembered, because a false result ends the loop of the detail around it as
  // well. If a detail holds three dittos of another, the contents of that other are walked for the
  // first ditto and found here for the next two.
  testedDetails->insert(GetImpl());
  return true;
}

bool VYRDrwDetailForView::UpdateDitto(const VYRBaseUnknown_var& context) {
  if (isUpdating_ || IsDittoUpToDate(context)) return true;
  const VYRScopedValue updating(isUpdating_, true);
  if (Answers<VYRI2DDetail>()) return UpdateDetail(context);

  const VYRISpecObject_var detail = DetailOf(this);
  // Compared with S_OK because Update answers S_FALSE for a partial failure, which SUCCEEDED would
  // accept.
  const bool isDetailUpdated = detail && detail->Update(context) == S_OK;
  // UpdateInstances stands first so that the instances are updated even when the detail has
  // failed.
  return UpdateInstances(this, context) && isDetailUpdated;
}

bool VYRDrwDetailForView::UpdateDetail(const VYRBaseUnknown_var& context) {
  Details ownUpdate;
  const VYRScopedValue running(failedDetails, failedDetails != nullptr ? failedDetails : &ownUpdate);
  // A detail that failed once is not tried again in the same run: its second ditto gets false at
  // once. Successes need no such set, since UpdateDitto first tests whether there is anything to
  // do.
  if (failedDetails->contains(GetImpl())) return false;

  if (const VYRISketchExternalReferences_var references(this); references) references->Refresh();

  bool succeeded = true;
  for (const VYRISpecObject_var& dependent : CollectUpdateDependents(this)) {
    // One failure does not stop the loop. The remaining dependents and the detail itself are still
    // updated, and the failure is reported at the end.
    if (dependent->Update(context) != S_OK) succeeded = false;
  }
  if (VYRSketchExtISpecObject::Update(context) != S_OK) succeeded = false;
  if (!succeeded) failedDetails->insert(GetImpl());
  return succeeded;
}
