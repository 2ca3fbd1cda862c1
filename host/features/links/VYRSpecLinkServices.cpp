/*
 * Classifies links by comparing the target's document with the holder's, and answers questions
 * about instances from the feature store. A target without a document is neither resolved nor
 * external. The instance functions answer empty, 0 or E_INVALIDARG for what is no feature, except
 * InstanciateWithValues, which needs a valid reference.
 */
#include "host/features/links/VYRSpecLinkServices.h"

#include "host/features/store/VYRFeature.h"

namespace {

VYRDocument_var DocumentOfTarget(const VYRISpecAttrAccess_var& holder, VYRAttrKey key, int position) {
  // A position past the end gives null without a read. The default position 0 passes this test for
  // any size.
  return position <= holder->GetListSize(key) ? VYRGetDocumentOf(holder->GetObject(key, position)) : nullptr;
}

}  // namespace

bool VYRSpecLinkServices::IsLinkResolved(const VYRISpecAttrAccess_var& holder, VYRAttrKey key, int position) {
  const VYRDocument_var document = DocumentOfTarget(holder, key, position);
  // The null test matters: without it, a missing target and a holder outside any document would
  // compare as equal.
  return document && document == VYRGetDocumentOf(holder);
}

bool VYRSpecLinkServices::IsLinkExternal(const VYRISpecAttrAccess_var& holder, VYRAttrKey key, int position) {
  const VYRDocument_var document = DocumentOfTarget(holder, key, position);
  return document && document != VYRGetDocumentOf(holder);
}

VYRListValVYRISpecObject_var VYRSpecObjServices::ListInstances(const VYRISpecObject_var& reference) {
  const VYRFeature* const feature = VYRFeature::Of(reference);
  return feature != nullptr ? VYRQueryAll<VYRISpecObject>(feature->ListInstances()) : VYRListValVYRISpecObject_var();
}

int VYRSpecObjServices::CountInstances(const VYRISpecObject_var& reference) {
  const VYRFeature* const feature = VYRFeature::Of(reference);
  return feature != nullptr ? feature->CountInstances() : 0;
}

VYRISpecObject_var VYRSpecObjServices::InstanciateWithValues(const VYRISpecObject_var& reference) {
  VYRISpecObject_var instance = reference->InstanciateForCopy(nullptr);
  // The copy brings the values, and this call then ties it to the reference as an instance. A
  // failed copy skips it and is returned as null.
  if (instance) VYRFeature::Of(instance)->SetReference(*VYRFeature::Of(reference));
  return instance;
}

HRESULT VYRSpecObjServices::ForgetReference(const VYRISpecObject_var& instance) {
  VYRFeature* const feature = VYRFeature::Of(instance);
  return feature != nullptr ? feature->ForgetReference() : E_INVALIDARG;
}
