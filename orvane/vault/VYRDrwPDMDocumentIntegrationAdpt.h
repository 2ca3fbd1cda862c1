#pragma once

#include "host/system/VYRIUnknownList.h"
#include "orvane/support/VYRExport.h"
#include "orvane/vault/RefusingPDMIntegration.h"

// The base of a drawing document's extension for saving into the vault. The application derives from it, registers
// that class on the document, and overrides the getters that it serves.
class VYR_EXPORT VYRDrwPDMDocumentIntegrationAdpt : public RefusingPDMIntegration {
 public:
  // Refuses a drawing whose views of exploded assemblies do not all show the same products, and notes these products.
  HRESULT AcceptPersistencyIntoPDM(const VYRUnicodeString& vaultKind) override;
  // Gives the vault the instances of those products as the context of the save, and clears the two lists. It runs the
  // acceptance only if that has never run, whatever it answered then.
  HRESULT InitDataBeforeSaveOperation() override;

 protected:
  HRESULT ClearLists();
  // Positions count from 0. E_INVALIDARG outside the list; E_FAIL without a list.
  HRESULT GetARPathAtPos(int position, VYRUnicodeString& linkType, VYRIPDMARPath_var& path) const;
  HRESULT GetPointedDocIdAtPos(int position, VYRUnicodeString& linkType, VYRIDocId_var& document) const;

  // For a derived class to fill before each save.
  VYRIUnknownList_var arPaths_;
  VYRIUnknownList_var pointedDocuments_;

 private:
  HRESULT ListContextProducts(VYRListValVYRBaseUnknown_var& context) const;

  VYRListValVYRBaseUnknown_var products_;
  bool hasRunAcceptance_ = false;
  bool needsContext_ = true;
};
