#pragma once

// Links that the drafting host keeps on a feature for itself. They are journalled and copied, but they are not listed
// and put nothing out of date.

#include "host/features/VYRISpecAttrAccess.h"

inline HRESULT SetHostLink(const VYRISpecObject_var& feature, VYRAttrKey key, const VYRBaseUnknown_var& target,
                           TCKind kind = TCKind::kFeatureLink) {
  feature->AddAttribute(key, kind, VYRAttrInOut::kInternal);
  return VYRISpecAttrAccess_var(feature)->SetSpecObject(key, target);
}

inline VYRISpecObject_var GetHostLink(const VYRISpecAttrAccess_var& feature, VYRAttrKey key) {
  return feature->GetSpecObject(key);
}
