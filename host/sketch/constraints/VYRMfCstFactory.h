// The two constraint factories of a sketch, and the bases of those of views.
#pragma once

#include "host/features/events/VYRModelEvents.h"
#include "host/sketch/constraints/VYRICst.h"

struct ConstraintRule;

// Goes out on the sketch, with the constraint as its object.
class VYRCreateConstraint : public VYRModelEntityNotification {
 public:
  using VYRModelEntityNotification::VYRModelEntityNotification;
};

class VYRMfCstFactory : public VYRICstFactory {
 public:
  VYRICst_var CreateConstraint(CstType type, const VYRCstElements& elements, const VYRICkeParm_var& value,
                               const VYRUnicodeString& mode) override;
  VYRICst_var CreateStdConstraint(CstType type, const VYRCstElements& elements, double value,
                                  const VYRUnicodeString& mode) override;
  VYRICst_var CreateUserConstraint(const VYRISpecObject_var& userType, const VYRCstElements& elements,
                                   const VYRUnicodeString& mode) override;

 protected:
  // The steps of every creation, once the elements are found to suit the type. As they are here, they make a plain
  // constraint in the sketch.
  virtual VYRIContainer_var GetConstraintContainer();
  // Leaves `constraint` null to refuse.
  virtual void InstanciateConstraintFeature(VYRICst_var& constraint, const VYRCstElements& elements,
                                            const VYRUnicodeString& mode);
  virtual void InstanciateCstElems(const VYRICst_var& constraint, const VYRCstElements& elements,
                                   const VYRCstElements& blocs);

 private:
  // Makes a parameter of `real` when none is given and the type has a value.
  VYRICst_var Create(const ConstraintRule* rule, const VYRCstElements& elements, VYRICkeParm_var value,
                     std::optional<double> real, const VYRUnicodeString& mode);
};

// Makes plain constraints, between the sketch's own geometry only.
class VYRSketchExtI2DConstraintFactory : public VYRI2DConstraintFactory {
 public:
  // Between the elements of the first list, followed by those of the second.
  VYRISpecObject_var CreateConstraintFromLists(const VYRListValVYRBaseUnknown_var& first,
                                               const VYRListValVYRBaseUnknown_var& second,
                                               ConstraintType type) override;
  VYRISpecObject_var CreateConstraintEx(const VYRPickedElements& elements, ConstraintType type) override;
  VYRISpecObject_var CreateConstraint(const VYRPickedElements& elements, ConstraintType type) override;
};

// Stores the parameters at which the first and the second element were picked, where those are curves.
void VYRStorePickedParameters(const VYRICst_var& constraint, const VYRPickedElements& elements);
