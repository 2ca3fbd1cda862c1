/*
 * Redirects the document links of axis lines and center lines to a given document. Both extensions
 * pass their references to ValuateLinkEntry, which lets a connector valuate itself and rebinds
 * other links by name. A center line first tries its first reference as a connector, because the
 * product behind that connector leads to the document of the support. If this does not work, it
 * goes through its references one by one like an axis line.
 */
#include "orvane/axislines/model/VYRDrwDressUpExternalLinkValuateAdapt.h"

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/catalog/VYRKeySetDraftCatalog.h"
#include "host/features/VYRDocument.h"
#include "host/features/links/VYRLinkName.h"
#include "host/projection/connectors/VYRCntrUtilities.h"
#include "host/solid/interfaces/VYRIProduct.h"
#include "host/solid/vault/VYRVault.h"
#include "host/system/VYRRegistration.h"
#include "orvane/axislines/model/LineContext.h"
#include "orvane/support/VYRAssert.h"

namespace {

using Adapter = VYRDrwDressUpExternalLinkValuateAdapt;
using Keys = VYRKeySetDraftCatalog;

void ValuateEntries(const VYRISpecAttrAccess_var& line, VYRAttrKey key, const VYRIDocId_var& document) {
  // Positions count from 1, and an empty list passes without effect.
  for (int position = 1; position <= line->GetListSize(key); ++position) {
    Adapter::ValuateLinkEntry(line, key, position, document);
  }
}

class VYREDrwAxisLineExternalLinkValuate final : public Adapter {
 public:
  HRESULT ValuateExternalLinks(const VYRIDocId_var& document) override {
    ValuateEntries(this, Keys::GetKeyDrwAxisLineEltList(), document);
    return S_OK;
  }
};

class VYREDrwCenterLineExternalLinkValuate final : public Adapter {
 public:
  HRESULT ValuateExternalLinks(const VYRIDocId_var& document) override {
    if (!ValuateThroughConnector(document)) ValuateEntries(this, Keys::GetKeyDrwCenterLineEltList(), document);
    // The direction reference is no part of the element list, so it is handled whichever way the
    // list went. It is a separate attribute, addressed with position 0.
    return ValuateLinkEntry(this, Keys::GetKeyDrwCenterLineDirectionRefElt(), 0, document);
  }

 private:
  bool ValuateThroughConnector(const VYRIDocId_var& document) {
    const VYRISpecAttrAccess_var line(this);
    const VYRAttrKey key = Keys::GetKeyDrwCenterLineEltList();
    // The size is tested before position 1 is read. An empty list gives an empty handle, and the
    // caller falls back to the single entries.
    const VYRIExternalLinkValuate_var first = line->GetListSize(key) > 0 ? line->GetSpecObject(key, 1) : nullptr;
    if (!IsConnector(first) || FAILED(first->ValuateExternalLinks(document))) return false;
    // The connector must be valuated before this, since its product is what decides the document
    // in which the support is looked up.
    ValuateSupportLink(line, VYRCntrUtilities::GetProduct(first));
    return true;
  }
};

const VYRRegistration<VYREDrwAxisLineExternalLinkValuate, VYRIExternalLinkValuate> axisLines{
    VYRClassKind::kCodeExtension, DfDrwAxisLine};
const VYRRegistration<VYREDrwCenterLineExternalLinkValuate, VYRIExternalLinkValuate> centerLines{
    VYRClassKind::kCodeExtension, DfDrwCenterLine};

}  // namespace

HRESULT Adapter::ValuateLinkByName(const VYRISpecAttrAccess_var& line, VYRAttrKey key, int position,
                                   const VYRIDocId_var& document) {
  VYR_REQUIRE_POINTER(line && document, E_UNEXPECTED);
  // The number of a drawn circle means nothing in the other document.
  if (VYRSpecLinkServices::IsLinkResolved(line, key, position)) return S_OK;

  const VYRLinkName name = GetSpecObjectName(line, key, position);
  const VYRIDocId_var current = VYRCreateDocIdFromNameB(name);
  // A name that yields no document, or one already in the target document, needs no new binding.
  if (!current || VYRDocIdServices::AreEqual(current, document)) return S_OK;
  if (VYRISpecObject_var bound; SUCCEEDED(VYRDfsNorvelToolbox::BindSequenceLink(name, document, bound))) {
    line->SetSpecObject(key, bound, position);
  }
  return S_OK;
}

HRESULT Adapter::ValuateLinkFromProduct(const VYRBaseUnknown_var& product, const VYRISpecAttrAccess_var& line,
                                        VYRAttrKey key, int position) {
  VYR_REQUIRE_POINTER(product && line, E_UNEXPECTED);
  const VYRIDocId_var document = VYRCntrUtilities::GetRefDocIdFromPrdInstance(product);
  // A product without a reference document leaves the link unchanged, which is not treated as an
  // error.
  return document ? ValuateLinkEntry(line, key, position, document) : S_OK;
}

HRESULT Adapter::ValuateLinkEntry(const VYRISpecAttrAccess_var& line, VYRAttrKey key, int position,
                                  const VYRIDocId_var& document) {
  const VYRISpecObject_var entry = line->GetSpecObject(key, position);
  const VYRIExternalLinkValuate_var connector = IsConnector(entry) ? entry : nullptr;
  // The result of the rebinding is not passed on, so one entry that fails does not keep the loop
  // in ValuateEntries from reaching the next.
  if (!connector) {
    ValuateLinkByName(line, key, position, document);
  } else if (!entry->GetFather()) {
    connector->ValuateExternalLinks(document);
  }
  return S_OK;
}

void ValuateSupportLink(const VYRISpecAttrAccess_var& centerLine, const VYRBaseUnknown_var& product) {
  const VYRAttrKey key = Keys::GetKeyDrwCenterLineEltList();
  // A center line with a single reference has no support, and without a product there is no
  // document to look in. Both cases do nothing.
  if (product && centerLine->GetListSize(key) >= kSupportPosition) {
    Adapter::ValuateLinkFromProduct(product, centerLine, key, kSupportPosition);
  }
}
