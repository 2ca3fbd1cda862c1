// External link names: octets that stand for a feature of a document, also while that document is not open. A name is
// the document's identifier and the feature's number; it is never a path.
#pragma once

#include <cstdint>
#include <vector>

#include "host/features/VYRDocument.h"
#include "host/features/VYRISpecAttrAccess.h"

using VYRLinkName = std::vector<std::uint8_t>;

// Empty for anything but a live, listed feature.
VYRLinkName VYRGetLinkName(const VYRBaseUnknown_var& feature);

// The name of what an attribute links at a position; empty for an unset link.
VYRLinkName GetSpecObjectName(const VYRISpecAttrAccess_var& feature, VYRAttrKey key, int position);

// The document that a name points into; null for a malformed name.
VYRIDocId_var VYRCreateDocIdFromNameB(const VYRLinkName& name);

// The feature with the name's number in a document, or in the name's own document for null.
VYRBaseUnknown_var VYRBindLinkName(const VYRLinkName& name, const VYRIDocId_var& document = nullptr);

// Makes a name point into another document. E_INVALIDARG for a malformed name or no document.
HRESULT VYRReplaceDocInfo(VYRLinkName& name, const VYRIDocId_var& document);

class VYRDocIdServices {
 public:
  static bool AreEqual(const VYRIDocId_var& first, const VYRIDocId_var& second);
};
