// The creation of the operators of generated views.

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/interfaces/generative/VYRIDrwOperators.h"
#include "host/features/VYRCatalog.h"
#include "host/features/VYRISpecAttrAccess.h"
#include "host/features/events/VYRSpecEvents.h"
#include "host/sketch/interfaces/VYRISketch.h"
#include "orvane/factories/drawing/VYRDrwFactoryImpl.h"
#include "orvane/views/operators/OperatorProfile.h"

namespace {

constexpr int kCurrentSectionVersion = 2;

// Records the callout view on the operator and subscribes the operator to its events. A null
// callout view is stored as it is and nothing is listened to, so an operator can be made without
// one.
void TieToCalloutView(const VYRISpecObject_var& viewOperator, const VYRISpecObject_var& calloutView) {
  VYRISpecAttrAccess_var(viewOperator)->SetSpecObject("CalloutViewDef", calloutView);
  const VYRISpecEvents_var events(viewOperator);
  if (events && calloutView) events->ListenTo(calloutView);
}

}  // namespace

HRESULT VYRDrwFactoryImpl::CreateProjectionOperator(const VYRISpecObject_var& calloutView, VYROutHandle out) {
  const VYRISpecObject_var projection = Instantiate(DfProjection);
  if (!projection) return E_FAIL;
  TieToCalloutView(projection, calloutView);
  SetCurrentGenVersion(projection);
  return out.Assign(projection);
}

HRESULT VYRDrwFactoryImpl::CreateSectionOperator(const VYRISpecObject_var& calloutView, VYROutHandle out) {
  const VYRISpecObject_var section = Instantiate(DfSection);
  if (!section) return E_FAIL;
  // The version is written before the section is handed back, so the caller receives it already
  // marked as version 2.
  VYRISpecAttrAccess_var(section)->SetInteger("Version", kCurrentSectionVersion);
  TieToCalloutView(section, calloutView);
  SetCurrentGenVersion(section);
  return out.Assign(section);
}

HRESULT VYRDrwFactoryImpl::CreateDetailOperator(const VYRISpecObject_var& profile,
                                                const VYRISpecObject_var& calloutView, VYROutHandle out) {
  return CreateDetailOfType(DfDetail, profile, calloutView, out);
}

HRESULT VYRDrwFactoryImpl::CreateQuickDetailOperator(const VYRISpecObject_var& profile,
                                                     const VYRISpecObject_var& calloutView, VYROutHandle out) {
  return CreateDetailOfType(DfQuickDetail, profile, calloutView, out);
}

HRESULT VYRDrwFactoryImpl::CreateDetailOfType(VYRLateType type, const VYRISpecObject_var& profile,
                                              const VYRISpecObject_var& calloutView, VYROutHandle out) const {
  // The stored default is tried first. If the quick detail has a start-up but no default, the copy
  // is null and the next line makes a plain instance; if it has no start-up either, both attempts
  // give null and the method returns E_FAIL.
  VYRISpecObject_var detail = CopyStoredDefault(FindStartUp(Container(), type), Container());
  if (!detail) detail = Instantiate(type);
  if (!detail) return E_FAIL;

  // The profile is passed on without a check here, unlike in InstantiateWithProfile, which refuses
  // a null one.
  VYRIDetail_var(detail)->DefineDetail(profile);
  TieToCalloutView(detail, calloutView);
  SetCurrentGenVersion(detail);
  return out.Assign(detail);
}

VYRISpecObject_var VYRDrwFactoryImpl::InstantiateWithProfile(VYRLateType type,
                                                             const VYRISpecObject_var& profile) const {
  // The profile is tested before anything is instantiated, so a call without one leaves no new
  // operator in the container.
  const VYRISpecObject_var viewOperator = profile ? Instantiate(type) : nullptr;
  if (!viewOperator) return nullptr;
  TakeOverProfile(viewOperator, "SketchSupport", profile);
  // The version is set here for both callers, which only have to hand the operator back.
  SetCurrentGenVersion(viewOperator);
  return viewOperator;
}

HRESULT VYRDrwFactoryImpl::CreateBreakView(const VYRISpecObject_var& profile, VYROutHandle out) {
  const VYRISpecObject_var breakView = InstantiateWithProfile(DfDrwBreakView, profile);
  // Null stands for a missing profile as well as for a missing start-up, and both become E_FAIL. A
  // break view is also put on its layer after the assignment, while CreateBreakOut only assigns
  // its result.
  return breakView ? HandBackOnLayerZero(breakView, out) : E_FAIL;
}

HRESULT VYRDrwFactoryImpl::CreateBreakOut(const VYRISpecObject_var& profile, VYROutHandle out) {
  const VYRISpecObject_var breakOut = InstantiateWithProfile(DfDrwBreakOut, profile);
  return breakOut ? out.Assign(breakOut) : E_FAIL;
}

HRESULT VYRDrwFactoryImpl::CreateBrokenLines(const VYRListValVYRISpecObject_var& /*firstCurve*/,
                                             const VYRListValVYRISpecObject_var& /*secondCurve*/, VYROutHandle out) {
  // Only the start-up is needed here, and a missing one gives E_FAIL.
  return InstantiateOnLayerZero(DfBrokenLines, out);
}
