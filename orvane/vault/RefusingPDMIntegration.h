/*
 * Each override returns E_NOTIMPL without touching its output parameters, so a derived class
 * overrides just the queries it can answer and inherits a refusal for the rest. A caller has to
 * look at the result before it reads a count or a link, as a refused call leaves these as they
 * were.
 */
#pragma once

#include "host/solid/vault/VYRIPDMIntegration.h"
#include "orvane/support/VYRExport.h"

// Answers E_NOTIMPL to every question of the vault, for classes that serve only a few.
class VYR_EXPORT RefusingPDMIntegration : public VYRIPDMDocumentIntegration1 {
 public:
  HRESULT AcceptPersistencyIntoPDM(const VYRUnicodeString&) override { return E_NOTIMPL; }
  HRESULT InitDataBeforeSaveOperation() override { return E_NOTIMPL; }
  HRESULT GetARPathCount(int&) override { return E_NOTIMPL; }
  HRESULT GetARPath(int, VYRUnicodeString&, VYRIPDMARPath_var&) override { return E_NOTIMPL; }
  HRESULT GetPointedDocumentCount(int&) override { return E_NOTIMPL; }
  HRESULT GetPointedDocument(int, VYRUnicodeString&, VYRDocument_var&) override { return E_NOTIMPL; }
  HRESULT GetPointedDocId(int, VYRUnicodeString&, VYRIDocId_var&) override { return E_NOTIMPL; }
  HRESULT GetPointedDocTimeStamp(int, VYRTime&) override { return E_NOTIMPL; }
  HRESULT GetPointedNorvelObjectCount(int&) override { return E_NOTIMPL; }
  HRESULT GetPointedNorvelObject(int, VYRUnicodeString&, VYRIPDMPointedObject_var&) override { return E_NOTIMPL; }
};
