#pragma once

#include "host/sketch/features/VYRSketchExt.h"

// A 2D component (a detail) or one of its instances (a ditto) as a feature: its names, its update and its removal.
class VYRDrwDetailForView final : public VYRSketchExtISpecObject {
 public:
  // The instance is numbered after a named source, and subscribed to its detail.
  VYRISpecObject_var Instanciate(const VYRUnicodeString& name, const VYRIContainer_var& container) override;
  VYRUnicodeString GetDisplayName() const override { return GetDittoDisplayName(); }

  bool IsUpToDate(const VYRBaseUnknown_var& context) const override { return IsDittoUpToDate(context); }
  // S_FALSE when a part of the update failed.
  HRESULT Update(const VYRBaseUnknown_var& context) override { return UpdateDitto(context) ? S_OK : S_FALSE; }

  HRESULT Remove(const VYRISpecObject_var& child, int mode) override { return RemoveDetailElement(child, mode); }
  void remove(bool documentIsClosing) override { RemoveDetailOrDitto(documentIsClosing); }

 private:
  VYRUnicodeString GetDittoDisplayName() const;

  // A ditto cannot be placed inside its own component. Where a damaged drawing has one, both end the cycle.
  bool IsDittoUpToDate(const VYRBaseUnknown_var& context) const;
  bool UpdateDitto(const VYRBaseUnknown_var& context);
  bool IsDetailUpToDate(const VYRBaseUnknown_var& context) const;
  bool UpdateDetail(const VYRBaseUnknown_var& context);

  HRESULT RemoveDetailElement(const VYRISpecObject_var& element, int mode);
  void RemoveDetailOrDitto(bool documentIsClosing);
  void RemoveDetail();
  void RemoveDitto();

  mutable bool isBeingTested_ = false;
  bool isUpdating_ = false;
  bool isRemovingDittos_ = false;
};
