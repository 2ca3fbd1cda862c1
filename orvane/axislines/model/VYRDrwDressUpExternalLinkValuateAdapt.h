#pragma once

#include "host/features/VYRISpecAttrAccess.h"
#include "host/features/links/VYRSpecLinkServices.h"

// Points the links of a line into other documents at a replacement. A link that does not bind there stays as it is.
class VYRDrwDressUpExternalLinkValuateAdapt : public VYRIExternalLinkValuate {
 public:
  HRESULT GetValuationText(VYRUnicodeString& /*text*/) override { return S_OK; }
  HRESULT GetValuationTextForDocument(const VYRIDocId_var& /*document*/, VYRUnicodeString& text) override {
    return GetValuationText(text);
  }

  static HRESULT ValuateLinkByName(const VYRISpecAttrAccess_var& line, VYRAttrKey key, int position,
                                   const VYRIDocId_var& document);
  // In the document that holds the shape of the product.
  static HRESULT ValuateLinkFromProduct(const VYRBaseUnknown_var& product, const VYRISpecAttrAccess_var& line,
                                        VYRAttrKey key, int position);
  // A connector valuates itself; any other link goes by its name.
  static HRESULT ValuateLinkEntry(const VYRISpecAttrAccess_var& line, VYRAttrKey key, int position,
                                  const VYRIDocId_var& document);
};

// The second reference of a center line or a thread, its support, lives in the part that the first one points at.
void ValuateSupportLink(const VYRISpecAttrAccess_var& centerLine, const VYRBaseUnknown_var& product);
