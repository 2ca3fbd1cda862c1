#pragma once

#include "host/features/links/VYRLinkName.h"

// Points a link at the feature with the same number in another document. E_FAIL, and the link left alone, when the
// link is unset or that document has no such feature.
inline HRESULT RebindLink(const VYRISpecAttrAccess_var& holder, VYRAttrKey key, const VYRIDocId_var& document) {
  const VYRBaseUnknown_var target = document ? VYRBindLinkName(GetSpecObjectName(holder, key, 0), document) : nullptr;
  return target ? holder->SetSpecObject(key, target) : E_FAIL;
}
