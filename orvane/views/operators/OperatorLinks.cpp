#include "orvane/views/operators/OperatorLinks.h"

#include "host/drawing/interfaces/elements/VYRIDrwCallout.h"

VYRISketch_var GetProfileOf(const VYRBaseUnknown_var& viewOperator) {
  if (const VYRIDetail_var detail = viewOperator) return detail->GetSketch();
  if (const VYRISection_var section = viewOperator) return section->GetSketch();
  if (const VYRIProjection_var projection = viewOperator) return projection->GetSketch();
  if (const VYRIDrwBreakView_var breakView = viewOperator) return breakView->GetSketchSupport();
  VYRISketch_var profile;
  if (const VYRIDftGenBreakOut_var breakOut = viewOperator) breakOut->GetSketch(profile);
  return profile;
}

VYRIView_var GetCalloutViewOf(const VYRBaseUnknown_var& viewOperator) {
  if (const VYRIDetail_var detail = viewOperator) return detail->GetCalloutView();
  if (const VYRISection_var section = viewOperator) return section->GetCalloutView();
  if (const VYRIProjection_var projection = viewOperator) return projection->GetCalloutView();
  return nullptr;
}

VYRListValVYRISpecObject_var ListCalloutsOf(const VYRBaseUnknown_var& viewOperator, const VYRIView_var& view) {
  VYRListValVYRISpecObject_var callouts;
  if (!view) return callouts;
  for (const VYRIDrwCallout_var& callout : VYRQueryAll<VYRIDrwCallout>(view->GetCallouts())) {
    if (callout->GetFeatureDef() == viewOperator) callouts.Append(callout);
  }
  return callouts;
}
