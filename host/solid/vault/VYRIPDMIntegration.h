// What the vault asks of an object that is about to be saved into it, and what it offers in return.
#pragma once

#include "host/solid/vault/VYRVault.h"

// The path from the root of an assembly to one instance. Its late type is "PDMARPath".
struct VYRIPDMARPath : virtual VYRBaseUnknown {
  // Raises VYRDrwError unless the object is a live product of a vault document.
  virtual void ComputePath(const VYRBaseUnknown_var& object) = 0;
  // Empty until a path is computed.
  virtual const VYROctetSequence& GetSequence() const = 0;
};
using VYRIPDMARPath_var = VYRHandle<VYRIPDMARPath>;

VYRIPDMARPath_var VYRCreateARPath();

// An object that exists in the vault only. The host has none.
struct VYRIPDMPointedObject : virtual VYRBaseUnknown {};
using VYRIPDMPointedObject_var = VYRHandle<VYRIPDMPointedObject>;

// Indexes count from 0.
struct VYRIPDMDocumentIntegration1 : virtual VYRBaseUnknown {
  virtual HRESULT AcceptPersistencyIntoPDM(const VYRUnicodeString& vaultKind) = 0;
  virtual HRESULT InitDataBeforeSaveOperation() = 0;

  virtual HRESULT GetARPathCount(int& count) = 0;
  virtual HRESULT GetARPath(int index, VYRUnicodeString& linkType, VYRIPDMARPath_var& path) = 0;

  virtual HRESULT GetPointedDocumentCount(int& count) = 0;
  virtual HRESULT GetPointedDocument(int index, VYRUnicodeString& linkType, VYRDocument_var& document) = 0;
  virtual HRESULT GetPointedDocId(int index, VYRUnicodeString& linkType, VYRIDocId_var& document) = 0;
  virtual HRESULT GetPointedDocTimeStamp(int index, VYRTime& timeStamp) = 0;

  virtual HRESULT GetPointedNorvelObjectCount(int& count) = 0;
  virtual HRESULT GetPointedNorvelObject(int index, VYRUnicodeString& linkType, VYRIPDMPointedObject_var& object) = 0;
};
using VYRIPDMDocumentIntegration1_var = VYRHandle<VYRIPDMDocumentIntegration1>;

// Answered by every document.
struct VYRIPDMContextFactory : virtual VYRBaseUnknown {
  // Makes the products the context in which the document is saved.
  virtual HRESULT CreateContext(const VYRListValVYRBaseUnknown_var& products) = 0;
  // The products that were given last; none before the first call.
  virtual std::optional<VYRListValVYRBaseUnknown_var> GetContext() const = 0;
};
using VYRIPDMContextFactory_var = VYRHandle<VYRIPDMContextFactory>;
