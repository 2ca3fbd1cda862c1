/*
 * Handles one object of a walk at a time, either asking its feature for its status or updating it.
 */
#include "orvane/views/generative/VYRDrwUpdateVisitor.h"

#include "orvane/support/VYRAssert.h"

HRESULT VYRDrwUpdateStatusVisitor::Visit(const VYRBaseUnknown_var& object) {
  VYR_REQUIRE_PLAIN(object, "NULL instance in Visit", S_OK);
  const VYRISpecObject_var feature(object);
  if (isUpToDate_ && feature) isUpToDate_ = feature->IsUpToDate(context_);
  return S_OK;
}

HRESULT VYRDrwUpdateVisitor::Visit(const VYRBaseUnknown_var& object) {
  if (!object) return E_INVALIDARG;
  // The default interface bypasses this filter, so an object that is no feature ends in E_FAIL
  // below.
  if (iid_ != kIid<VYRISpecObject> && !object->Answers(iid_)) return S_OK;
  const VYRISpecObject_var feature(object);
  if (!feature) return E_FAIL;
  feature->Update(context_);
  return S_OK;
}
