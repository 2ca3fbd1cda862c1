#pragma once

#include "host/drawing/interfaces/VYRIDrwElement.h"

// Stores an element as a copy that keeps its look and loses what ties it to its place.
class VYRDrwDefault : public VYRIDrwDefault {
 public:
  void StoreAsDefault(std::string_view context) override;
  VYRISpecObject_var InstantiateFromDefault(const VYRUnicodeString& subtype,
                                            const VYRBaseUnknown_var& container) override;

 protected:
  // Drops the links of a dimension to what it was generated from, except those that lead out of the document.
  static void ClearGenerativeDimensionData(const VYRISpecObject_var& dimension);
};
