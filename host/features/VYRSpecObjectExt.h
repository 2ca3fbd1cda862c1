// The behaviour that every feature has, and the base of the data extensions that change it. A derived class that is
// registered on a late type takes its place there, so the host reaches its Build, Update, Remove and remove.
#pragma once

#include "host/features/VYRISpecAttrAccess.h"
#include "host/features/VYRISpecObject.h"

class VYRFeature;

class VYRSpecObjectExt : public VYRISpecObject, public LifeCycleObject {
 public:
  VYRSpecObjectExt();

  VYRLateType GetType() const override;
  VYRUnicodeString GetName() const override;
  void SetName(const VYRUnicodeString& name) override;
  VYRUnicodeString GetDisplayName() const override;
  VYRIContainer_var GetFeatContainer() const override;
  bool IsBeingDeleted() const override;

  VYRISpecObject_var GetFather() const override;
  VYRListValVYRISpecObject_var ListChildren() const override;
  HRESULT ChangeFather(VYRAttrKey oldKey, const VYRISpecObject_var& newFather, VYRAttrKey newKey) override;
  void Detach() override;
  HRESULT Remove(const VYRISpecObject_var& child, int mode) override;

  VYRAttrKey AddAttribute(VYRAttrKey name, TCKind kind, VYRAttrInOut quality = VYRAttrInOut::kInput) override;
  VYRAttrKey AddListAttribute(VYRAttrKey name, TCKind itemKind, VYRAttrInOut quality = VYRAttrInOut::kInput) override;
  HRESULT RemoveAttribute(VYRAttrKey name) override;

  VYRListValVYRISpecObject_var ListPointing() const override;
  VYRList<VYRAttrLink> InverseAttrLink() const override;

  VYRISpecObject_var GetReference() const override;
  VYRISpecObject_var Instanciate(const VYRUnicodeString& name, const VYRIContainer_var& container) override;
  VYRISpecObject_var InstanciateForCopy(const VYRIContainer_var& container) override;

  // Does nothing.
  HRESULT Build() override;
  HRESULT Update(const VYRBaseUnknown_var& context = nullptr) override;
  bool IsUpToDate(const VYRBaseUnknown_var& context = nullptr) const override;
  void SetUpToDate(bool upToDate) override;
  int GetUpdateStamp() const override;
  VYRListValVYRBaseUnknown_var GetImplementationValue() const override;

  // Deletes the children, the newest first, and then the feature. Called directly, it first sends the feature's events
  // and cuts it from its father.
  void remove(bool documentIsClosing) override;

 protected:
  // The feature's attributes, which it always has.
  VYRISpecAttrAccess& Attributes() const;

 private:
  VYRFeature& feature_;
  bool updating_ = false;
};
