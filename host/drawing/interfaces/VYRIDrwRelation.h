#pragma once

#include <vector>

#include "host/drawing/interfaces/VYRDraftingHandles.h"
#include "host/features/parameters/VYRICkeRelation.h"

enum class RelationRole { kInput = 1, kOutput = 2 };

struct VYRRelationElement {
  VYRISpecObject_var element;
  RelationRole role;
};

// The relation that positions a view with respect to others. It records its elements; nothing is evaluated.
struct VYRIDrwRelation : virtual VYRBaseUnknown {
  // A null element keeps its place.
  virtual void AddElement(const VYRISpecObject_var& element, RelationRole role) = 0;
  virtual std::vector<VYRRelationElement> GetElements() = 0;
};
using VYRIDrwRelation_var = VYRHandle<VYRIDrwRelation>;

// The relation that leads from the position of a view back to the gap and angle of its view relation.
struct VYRIDrwControlRelation : virtual VYRIDrwRelation {
  virtual void SetControlledRelation(const VYRIDrwRelation_var& relation) = 0;
  virtual VYRIDrwRelation_var GetControlledRelation() = 0;
  // Activates the control relation, once its elements are in place.
  virtual void Complete() = 0;
};
using VYRIDrwControlRelation_var = VYRHandle<VYRIDrwControlRelation>;
