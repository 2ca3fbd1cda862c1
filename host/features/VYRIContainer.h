// The containers of a document, and the way from any of its objects to it.
#pragma once

#include "host/system/VYRHandle.h"

class VYRDocument;
using VYRDocument_var = VYRHandle<VYRDocument>;

// Answered by documents, containers and features.
struct VYRILinkableObject : virtual VYRBaseUnknown {
  // Null once the document is closed.
  virtual VYRDocument_var GetDocument() const = 0;
};
using VYRILinkableObject_var = VYRHandle<VYRILinkableObject>;

// Owns features, fatherless ones too.
struct VYRIContainer : virtual VYRBaseUnknown {
  // The live features that answer an interface, in order of creation and without start-ups. Only the late types that
  // can answer are looked at.
  virtual VYRListValVYRBaseUnknown_var ListMembers(const IID& iid) const = 0;
  // The same for one exact late type.
  virtual VYRListValVYRBaseUnknown_var ListMembersOfType(VYRLateType type) const = 0;

  template <class Interface>
  VYRList<VYRHandle<Interface>> ListMembers() const {
    return VYRQueryAll<Interface>(ListMembers(kIid<Interface>));
  }
};
using VYRIContainer_var = VYRHandle<VYRIContainer>;

// Attaches catalogs to a container, so that FindStartUp sees their types.
struct VYRICatalogManager : virtual VYRBaseUnknown {
  // E_FAIL when no late type belongs to a catalog of that name.
  virtual HRESULT LoadCatalog(std::string_view catalog) = 0;
};
using VYRICatalogManager_var = VYRHandle<VYRICatalogManager>;

// S_FALSE for an open container, S_OK while its document closes and afterwards, E_INVALIDARG for no container.
HRESULT VYRIsContainerBeingClosed(const VYRIContainer_var& container);

// The document of an object that answers VYRILinkableObject, otherwise null.
VYRDocument_var VYRGetDocumentOf(const VYRBaseUnknown_var& object);
