// Knowledge relations. The host keeps their state and evaluates nothing.
#pragma once

#include "host/system/VYRHandle.h"

struct VYRICkeRelation : virtual VYRBaseUnknown {
  virtual bool IsActive() = 0;
  virtual void SetActive(bool active) = 0;
};
using VYRICkeRelation_var = VYRHandle<VYRICkeRelation>;

struct VYRICkeRelationExp : virtual VYRBaseUnknown {
  virtual int GetExpressionMode() = 0;
  virtual void SetExpressionMode(int mode) = 0;
};
using VYRICkeRelationExp_var = VYRHandle<VYRICkeRelationExp>;

// Answered by a feature whose parameters must be set up before their first use. Those of the host's relations need not.
struct VYRIParmRestore : virtual VYRBaseUnknown {
  virtual void Restore() = 0;
};
using VYRIParmRestore_var = VYRHandle<VYRIParmRestore>;
