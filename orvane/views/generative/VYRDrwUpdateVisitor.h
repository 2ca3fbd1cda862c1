#pragma once

// Two visitors for a walk over features: one tells whether all are up to date, the other updates them.

#include "host/features/VYRISpecObject.h"
#include "host/features/VYRIVisitor.h"
#include "orvane/support/VYRExport.h"

class VYR_EXPORT VYRDrwUpdateStatusVisitor : public VYRIVisitor {
 public:
  explicit VYRDrwUpdateStatusVisitor(VYRBaseUnknown_var context) : context_(std::move(context)) {}

  HRESULT Visit(const VYRBaseUnknown_var& object) override;
  // True until a feature is out of date; those after it are not asked.
  bool GetStatus() const { return isUpToDate_; }

 private:
  VYRBaseUnknown_var context_;
  bool isUpToDate_ = true;
};

// Updates the objects that answer an interface, and skips the others.
class VYR_EXPORT VYRDrwUpdateVisitor : public VYRIVisitor {
 public:
  explicit VYRDrwUpdateVisitor(VYRBaseUnknown_var context = nullptr, const IID& iid = kIid<VYRISpecObject>)
      : context_(std::move(context)), iid_(iid) {}

  // E_FAIL for an object that is not skipped and is no feature. A failed update is not reported.
  HRESULT Visit(const VYRBaseUnknown_var& object) override;

 private:
  VYRBaseUnknown_var context_;
  IID iid_;
};
