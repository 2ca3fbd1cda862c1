// A feature: a typed object of a document, with attributes, at most one father and the children that it owns.
#pragma once

#include "host/features/VYRAttribute.h"
#include "host/features/VYRIContainer.h"
#include "host/system/VYRHandle.h"

struct VYRISpecObject;
using VYRISpecObject_var = VYRHandle<VYRISpecObject>;
using VYRListValVYRISpecObject_var = VYRList<VYRISpecObject_var>;

// One attribute of one feature.
struct VYRAttrLink {
  VYRISpecObject_var feature;
  VYRAttrKey key;
};

// VYRSpecObjectExt implements it for every feature; a late type changes an operation by deriving from that class.
struct VYRISpecObject : virtual VYRBaseUnknown {
  virtual VYRLateType GetType() const = 0;
  // Without a name of its own, a feature is called after its type and its number in the document.
  virtual VYRUnicodeString GetName() const = 0;
  virtual void SetName(const VYRUnicodeString& name) = 0;
  virtual VYRUnicodeString GetDisplayName() const = 0;
  // Null once the document is closed.
  virtual VYRIContainer_var GetFeatContainer() const = 0;
  // True from the start of a deletion, while the feature's events go out and its links still answer, to its end.
  virtual bool IsBeingDeleted() const = 0;

  virtual VYRISpecObject_var GetFather() const = 0;
  // The features whose father this one is, in the order of its attributes.
  virtual VYRListValVYRISpecObject_var ListChildren() const = 0;
  // Moves the feature out of the attribute that owns it, if any, into an attribute of the new father, which then owns
  // it whatever its kind. The feature knows where it lies, so the old key is only a note for the reader.
  virtual HRESULT ChangeFather(VYRAttrKey oldKey, const VYRISpecObject_var& newFather, VYRAttrKey newKey) = 0;
  // Cuts the feature from its father without deleting it.
  virtual void Detach() = 0;
  // The mode in which Remove deletes a child outright, the one that every caller passes.
  static constexpr int kDeleteChild = 0;
  // Deletes a child, with its events and life-cycle extensions. E_FAIL for a feature that has another father.
  virtual HRESULT Remove(const VYRISpecObject_var& child, int mode) = 0;

  // Both answer the key. An attribute of that name that exists already stays as it is; the empty key means failure.
  virtual VYRAttrKey AddAttribute(VYRAttrKey name, TCKind kind, VYRAttrInOut quality = VYRAttrInOut::kInput) = 0;
  virtual VYRAttrKey AddListAttribute(VYRAttrKey name, TCKind itemKind,
                                      VYRAttrInOut quality = VYRAttrInOut::kInput) = 0;
  virtual HRESULT RemoveAttribute(VYRAttrKey name) = 0;

  // The features that own or link this one, each once, oldest link first.
  virtual VYRListValVYRISpecObject_var ListPointing() const = 0;
  // The same, with an entry for each attribute.
  virtual VYRList<VYRAttrLink> InverseAttrLink() const = 0;

  // The start-up or other feature that this one is an instance of; null for a start-up.
  virtual VYRISpecObject_var GetReference() const = 0;
  // A new, fatherless feature with the values and children of the type's start-up. A null container is this one's.
  virtual VYRISpecObject_var Instanciate(const VYRUnicodeString& name, const VYRIContainer_var& container) = 0;
  // A deep, fatherless copy. It sends no event and builds nothing. A null container is this one's.
  virtual VYRISpecObject_var InstanciateForCopy(const VYRIContainer_var& container) = 0;

  // Recomputes the feature from its inputs.
  virtual HRESULT Build() = 0;
  // Builds a feature that is out of date and marks it up to date.
  virtual HRESULT Update(const VYRBaseUnknown_var& context = nullptr) = 0;
  // False after a write, and while a feature behind an input attribute is newer than the last update.
  virtual bool IsUpToDate(const VYRBaseUnknown_var& context = nullptr) const = 0;
  virtual void SetUpToDate(bool upToDate) = 0;
  // The number of changes that the feature has had.
  virtual int GetUpdateStamp() const = 0;
  // The geometry that the feature stands for, if any.
  virtual VYRListValVYRBaseUnknown_var GetImplementationValue() const = 0;
};

// The end of a feature's life.
struct LifeCycleObject : virtual VYRBaseUnknown {
  // Deletes the feature, or, when its document is closing, only lets it release what it holds.
  virtual void remove(bool documentIsClosing) = 0;
};
using LifeCycleObject_var = VYRHandle<LifeCycleObject>;

// Deletes a feature: through its father's Remove, or through its own remove when it has none. Deleting it again, also
// from a callback of the first deletion, does nothing. E_INVALIDARG for what is no feature.
HRESULT VYRDeleteFeature(const VYRBaseUnknown_var& feature);

// S_OK for a start-up, otherwise E_FAIL.
HRESULT VYRSpecIsAStartUp(const VYRBaseUnknown_var& feature);
