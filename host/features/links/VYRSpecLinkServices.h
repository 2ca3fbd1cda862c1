// Questions about the links and the instances of features.
#pragma once

#include "host/features/VYRDocument.h"
#include "host/features/VYRISpecAttrAccess.h"

class VYRSpecLinkServices {
 public:
  // Whether the link resolves to a live feature of the holder's own document.
  static bool IsLinkResolved(const VYRISpecAttrAccess_var& holder, VYRAttrKey key, int position = 0);
  // Whether the link points into another open document.
  static bool IsLinkExternal(const VYRISpecAttrAccess_var& holder, VYRAttrKey key, int position = 0);
};

class VYRSpecObjServices {
 public:
  // The live features that Instanciate made from one that is no start-up, and their copies.
  static VYRListValVYRISpecObject_var ListInstances(const VYRISpecObject_var& reference);
  // Their number, at no cost.
  static int CountInstances(const VYRISpecObject_var& reference);
  // An instance that starts as a deep copy of its reference, where Instanciate starts from the start-up.
  static VYRISpecObject_var InstanciateWithValues(const VYRISpecObject_var& reference);
  // Makes an instance, or a copy of one, stand on its own, as if it came from its start-up.
  static HRESULT ForgetReference(const VYRISpecObject_var& instance);
};

// A feature whose links into other documents can be pointed at a replacement.
struct VYRIExternalLinkValuate : virtual VYRBaseUnknown {
  virtual HRESULT GetValuationText(VYRUnicodeString& text) = 0;
  virtual HRESULT GetValuationTextForDocument(const VYRIDocId_var& document, VYRUnicodeString& text) = 0;
  virtual HRESULT ValuateExternalLinks(const VYRIDocId_var& document) = 0;
};
using VYRIExternalLinkValuate_var = VYRHandle<VYRIExternalLinkValuate>;
