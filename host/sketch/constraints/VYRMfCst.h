// The extensions of constraint features, and the bases of those that change them.
#pragma once

#include "host/features/VYRSpecObjectExt.h"
#include "host/features/paste/VYRICutAndPastable.h"
#include "host/sketch/constraints/VYRICst.h"
#include "host/sketch/interfaces/VYRISketch.h"

inline constexpr const char* kSketchConstraintType = "ConstraintDYS";

// Every constraint. Its elements have a store of their own, so they outlast a cleared ConstraintPRTelts.
class VYRMfCst : public VYRSpecObjectExt,
                 public VYRICst,
                 public VYRIDimCst,
                 public VYRI2DConstraint,
                 public VYRISketchElement {
 public:
  // For the factories. The constraint owns the parameter unless that has a father.
  void Define(ConstraintType type, const VYRICkeParm_var& value, const VYRUnicodeString& mode);
  void StoreElements(const VYRCstElements& elements, const VYRCstElements& blocs);

  CstType GetCstType() override { return VYRF2DCstTypeToCstType(GetConstraintType()); }
  VYRUnicodeString GetCstMode() override;
  CstStatus GetCstStatus() override;
  VYRICkeParm_var GetValue() override;
  VYRCstElements GetElements() override;
  HRESULT SetElement(int index, const VYRBaseUnknown_var& element) override;
  std::optional<double> GetCstAttrRealValue(VYRAttrKey attribute) override;
  HRESULT SetCstAttrRealValue(VYRAttrKey attribute, double value) override;

  VYRCstElements GetElementsIn(const VYRIContainer_var& container) override;
  ConstraintType GetConstraintType() override;
  VYRListValVYRBaseUnknown_var GetConstrainedElements() override;
  VYRISketch_var GetSketch() override { return GetFather(); }

  // Also leaves the solve manager.
  void remove(bool documentIsClosing) override;
};

// A "ConstraintHYB".
class VYRSketchExtI2DHybConstraint : public VYRMfCst, public VYRI2DHybConstraint {
 public:
  ConstraintType Get2DCstType() override { return GetConstraintType(); }
  // Each element stands for itself.
  HRESULT ComputeSolverElements(VYRSolverElements& solverElements) override;
  HRESULT AddConstraint() override;
  HRESULT Analyse(VYRRawCollint& unsuitable) override;
};

// A pasted constraint goes into the target sketch, unless it would tie geometry of another.
class VYRMfCstCCP : public ObjectCCP_SPEC, public VYRIPasteAggregation {
 public:
  HRESULT AggregateInto(const VYRBaseUnknown_var& target) override;
};

// Lists a constraint in the solve manager of the sketch that is its father, once.
HRESULT VYRAddToSolveManager(const VYRISpecObject_var& constraint);
