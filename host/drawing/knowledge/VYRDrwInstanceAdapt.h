#pragma once

#include "host/drawing/knowledge/VYRIInstance.h"

// The base of the extensions that show a drafting object to the knowledge layer. A derived class names the type, and
// may add computed values.
class VYRDrwInstanceAdapt : public VYRIInstance, public VYRIInstanceAttributes, public VYRIParmPublisher {
 public:
  virtual VYRUnicodeString GetKnowledgeTypeName() = 0;
  virtual VYRUnicodeString GetKnowledgePackageName() = 0;

  VYRKnowledgeType Type() override { return {GetKnowledgePackageName(), GetKnowledgeTypeName()}; }
  bool IsSupporting(const VYRUnicodeString& typeName) override;
  // A volatile copy of a single number or string attribute, or the parameter that an attribute holds.
  VYRIValue_var GetValue(const VYRUnicodeString& name) override;
  VYRListValVYRUnicodeString ListValueNames() override;
  VYRList<VYRICkeParm_var> ListParameters() override;
};
