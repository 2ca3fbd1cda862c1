// Finds the operators of a view. The kind of an operator is told only by the interfaces that it answers.

#include "host/drawing/catalog/VYRKeySetDraftCatalog.h"
#include "host/drawing/interfaces/generative/VYRIDftGenVersion.h"
#include "host/drawing/interfaces/generative/VYRIDrwOperators.h"
#include "host/features/VYRISpecAttrAccess.h"
#include "orvane/support/VYRDrwTraces.h"
#include "orvane/views/generative/VYRGenerSpec.h"

// Filters the operators registered on a view by the interface they answer, and serves the feature
// getters and counters from that one list. The stored order is kept and null entries are dropped,
// so a caller can use each match without a check.
VYRListValVYRISpecObject_var VYRGenerSpec::ListOperators(const IID& iid) const {
  VYRListValVYRISpecObject_var matches;
  for (const VYRISpecObject_var& candidate :
       VYRISpecAttrAccess_var(this)->GetSpecObjects(VYRKeySetDraftCatalog::GetKeyViewOperator())) {
    if (candidate && candidate->Answers(iid)) matches.Append(candidate);
  }
  return matches;
}

// Gives the first match or null. These lists count from 1, so index 1 is the first element. With
// three breakouts only the first is found here; GetBreakOutFeatureList gives them all.
VYRISpecObject_var VYRGenerSpec::FindOperator(const IID& iid) const {
  const VYRListValVYRISpecObject_var matches = ListOperators(iid);
  return matches.IsEmpty() ? nullptr : matches[1];
}

VYRISpecObject_var VYRGenerSpec::GetSectionFeature() { return FindOperator(kIid<VYRISection>); }

VYRISpecObject_var VYRGenerSpec::GetProjectionFeature() { return FindOperator(kIid<VYRIProjection>); }

VYRISpecObject_var VYRGenerSpec::GetDetailFeature() { return FindOperator(kIid<VYRIDetail>); }

VYRISpecObject_var VYRGenerSpec::GetBreakViewFeature() { return FindOperator(kIid<VYRIDrwBreakView>); }

VYRISpecObject_var VYRGenerSpec::GetBreakOutFeature() { return FindOperator(kIid<VYRIDftGenBreakOut>); }

VYRListValVYRISpecObject_var VYRGenerSpec::GetBreakOutFeatureList() { return ListOperators(kIid<VYRIDftGenBreakOut>); }

VYRListValVYRISpecObject_var VYRGenerSpec::GetOperatorList() { return ListOperators(kIid<VYRIDftGenOperator>); }

VYRISection_var VYRGenerSpec::ExpectSection() {
  VYRISection_var section = GetSectionFeature();
  if (!section) {
    GetDrwErrorTrace().Write("DRWERROR : VYRGenerSpec::GetSection -----> Erreur recuperation operateur section");
  }
  return section;
}

// Tells presence, not a count, so several sections still give 1. A view without a section also
// leaves an error in the trace, unlike the projection number.
int VYRGenerSpec::GetSectionNumber() { return ExpectSection() ? 1 : 0; }

int VYRGenerSpec::GetProjectionNumber() { return GetProjectionFeature() ? 1 : 0; }

int VYRGenerSpec::GetClippingNumber() {
  int count = 0;
  for (const VYRIDetail_var detail : ListOperators(kIid<VYRIDetail>)) {
    // True details answer the same interface as clippings, and only S_OK tells a clipping.
    if (detail->IsClipping() == S_OK) ++count;
  }
  return count;
}
