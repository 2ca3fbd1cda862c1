// Constraints as the mechanical modeler sees them: with a mode, a value and a status. Like every constraint of this
// host they are records, and move no geometry.
#pragma once

#include "host/features/VYRISpecObject.h"
#include "host/features/parameters/VYRICkeParm.h"
#include "host/sketch/interfaces/VYRI2DConstraint.h"

enum class CstType {
  // Defined by a start-up of its own.
  kUser = 0,
  kFixed = 1,
  kDistance,
  kAngle,
  kRadius,
  kTangent,
  kParallel,
  kPerpendicular,
  kCoincident,
  kConcentric,
};

enum class CstStatus { kSound = 1, kBroken = 7 };

inline constexpr const char* VYRCstVal_Mode_Constrained = "Constrained";
inline constexpr const char* VYRCstVal_Mode_Measured = "Measured";

// Where the first and the second curve were picked.
inline const VYRAttrKey VYRCstAttr_Crv1Param = "Crv1Param";
inline const VYRAttrKey VYRCstAttr_Crv2Param = "Crv2Param";

struct VYRKeySetMechMod {
  // Links to the elements, and to the blocks: the features that the elements move with.
  static VYRAttrKey GetKeyConstraintPRTelts() { return "ConstraintPRTelts"; }
  static VYRAttrKey GetKeyConstraintPRTblocs() { return "ConstraintPRTblocs"; }
};

// The first, second and third element. Those that are not needed, or are gone, are null.
using VYRCstElements = std::array<VYRBaseUnknown_var, 3>;

struct VYRICst : virtual VYRBaseUnknown {
  virtual CstType GetCstType() = 0;
  virtual VYRUnicodeString GetCstMode() = 0;
  virtual CstStatus GetCstStatus() = 0;
  // Null unless the constraint is a distance, an angle or a radius, or was given a parameter.
  virtual VYRICkeParm_var GetValue() = 0;

  virtual VYRCstElements GetElements() = 0;
  // Replaces an element, or adds the next one. The index counts from 1.
  virtual HRESULT SetElement(int index, const VYRBaseUnknown_var& element) = 0;

  virtual std::optional<double> GetCstAttrRealValue(VYRAttrKey attribute) = 0;
  virtual HRESULT SetCstAttrRealValue(VYRAttrKey attribute, double value) = 0;
};
using VYRICst_var = VYRHandle<VYRICst>;

struct VYRIDimCst : virtual VYRBaseUnknown {
  // The elements, but for the features that lie in another container.
  virtual VYRCstElements GetElementsIn(const VYRIContainer_var& container) = 0;
};
using VYRIDimCst_var = VYRHandle<VYRIDimCst>;

// For each element, the geometry that a solver would work on.
using VYRSolverElements = std::array<VYRListValVYRBaseUnknown_var, 3>;

// A constraint between 2D geometry and connectors to generated geometry.
struct VYRI2DHybConstraint : virtual VYRBaseUnknown {
  virtual ConstraintType Get2DCstType() = 0;
  virtual HRESULT ComputeSolverElements(VYRSolverElements& solverElements) = 0;
  // Hands the constraint to its sketch's solve manager, if the analysis succeeds.
  virtual HRESULT AddConstraint() = 0;
  // Succeeds when every element gives geometry that suits the type. Appends the indexes of those that do not.
  virtual HRESULT Analyse(VYRRawCollint& unsuitable) = 0;
};
using VYRI2DHybConstraint_var = VYRHandle<VYRI2DHybConstraint>;

// Each operation answers the new constraint, or null.
struct VYRICstFactory : virtual VYRBaseUnknown {
  virtual VYRICst_var CreateConstraint(CstType type, const VYRCstElements& elements, const VYRICkeParm_var& value,
                                       const VYRUnicodeString& mode) = 0;
  // Makes the parameter too, for a type that has a value.
  virtual VYRICst_var CreateStdConstraint(CstType type, const VYRCstElements& elements, double value,
                                          const VYRUnicodeString& mode) = 0;
  // Of the type that a start-up of VYRF2DCstTypeToCstUserTypeSU stands for. None of those has a value.
  virtual VYRICst_var CreateUserConstraint(const VYRISpecObject_var& userType, const VYRCstElements& elements,
                                           const VYRUnicodeString& mode) = 0;
};
using VYRICstFactory_var = VYRHandle<VYRICstFactory>;

// kUser when the mechanical modeler has no standard type for it.
CstType VYRF2DCstTypeToCstType(ConstraintType type);
// The start-up that stands for such a type; null for any other.
VYRISpecObject_var VYRF2DCstTypeToCstUserTypeSU(const VYRIContainer_var& container, ConstraintType type);
