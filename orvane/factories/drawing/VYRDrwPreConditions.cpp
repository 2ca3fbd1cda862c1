/*
 * Each test asks the object which interfaces it answers, or its father, and creates or changes
 * nothing.
 */
#include "orvane/factories/drawing/VYRDrwPreConditions.h"

#include "host/drawing/interfaces/VYRISheet.h"
#include "host/drawing/interfaces/elements/VYRI2DDetail.h"

bool VYRDrwDetailPreCond(const VYRBaseUnknown_var& object) { return object.Answers<VYRI2DDetail>(); }

bool VYRDrwDittoPreCond(const VYRBaseUnknown_var& object) { return object.Answers<VYRI2DDitto>(); }

bool VYRDrwViewCstrPreCond(const VYRBaseUnknown_var& object) {
  // A non-feature gives a null handle here, so the test stops before GetFather.
  const VYRISpecObject_var feature(object);
  return feature && feature->GetFather().Answers<VYRISheet>();
}
