// How formulas, rules and checks see an object: as an instance of a knowledge type, with named values.
#pragma once

#include "host/features/parameters/VYRICkeParm.h"

struct VYRKnowledgeType {
  VYRUnicodeString package;
  // Empty for an object that the knowledge layer is to pass over.
  VYRUnicodeString name;

  bool operator==(const VYRKnowledgeType&) const = default;
};

struct VYRIInstance : virtual VYRBaseUnknown {
  virtual VYRKnowledgeType Type() = 0;
  virtual bool IsSupporting(const VYRUnicodeString& typeName) = 0;
  // Null when the instance has no such value.
  virtual VYRIValue_var GetValue(const VYRUnicodeString& name) = 0;
};
using VYRIInstance_var = VYRHandle<VYRIInstance>;

struct VYRIInstanceAttributes : virtual VYRBaseUnknown {
  // The stored attributes that have a value now. Computed ones are not listed.
  virtual VYRListValVYRUnicodeString ListValueNames() = 0;
};
using VYRIInstanceAttributes_var = VYRHandle<VYRIInstanceAttributes>;

struct VYRIParmPublisher : virtual VYRBaseUnknown {
  // The parameters that the object owns.
  virtual VYRList<VYRICkeParm_var> ListParameters() = 0;
};
using VYRIParmPublisher_var = VYRHandle<VYRIParmPublisher>;
