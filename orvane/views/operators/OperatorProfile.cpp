#include "orvane/views/operators/OperatorProfile.h"

#include "host/drawing/toolboxes/VYRDftModelToolbox.h"
#include "host/features/VYRISpecAttrAccess.h"
#include "host/features/events/VYRModelEvents.h"

void TakeOverProfile(const VYRISpecObject_var& viewOperator, VYRAttrKey attribute, const VYRISpecObject_var& profile) {
  const VYRISpecObject_var father = profile->GetFather();
  VYRISpecObject_var makeUp;
  if (!father || father == viewOperator || FAILED(VYRDftModelToolbox::FindMakeup(profile, makeUp))) {
    const VYRISpecAttrAccess_var attributes(viewOperator);
    if (attributes->GetSpecObject(attribute) != profile) attributes->SetSpecObject(attribute, profile);
    return;
  }

  if (const VYRIModelEvents_var events = makeUp) {
    events->Dispatch(VYRDelete(profile));
    events->DeconnectFrom(profile);
  }
  profile->ChangeFather("ViewList", viewOperator, attribute);
  VYRDftModelToolbox::DeleteSpec(makeUp);
}
