// The constraints of a sketch. A constraint is a record of a type and elements: the host never solves one, so none
// moves any geometry.
#pragma once

#include <array>

#include "host/sketch/interfaces/VYRI2DGeometry.h"

struct VYRISpecObject;

enum class ConstraintType {
  kDistance = 1,
  kAngle = 2,
  kRadius = 3,
  kTangent = 4,
  kParallel = 5,
  kPerpendicular = 6,
  kPointOnCurve = 7,
  kConcentric = 8,
  kSymmetric = 9,
  kMidpoint = 10,
  kFixed = 11,
};

struct VYRI2DConstraint : virtual VYRBaseUnknown {
  virtual ConstraintType GetConstraintType() = 0;
  virtual VYRListValVYRBaseUnknown_var GetConstrainedElements() = 0;
};
using VYRI2DConstraint_var = VYRHandle<VYRI2DConstraint>;
using VYRListValVYRI2DConstraint_var = VYRList<VYRI2DConstraint_var>;

// Names the VYRModify that says that only the status of a constraint may have changed.
struct VYRI2DCstDiagnostic : virtual VYRBaseUnknown {};

struct VYRI2DConstraintAnalysis : virtual VYRBaseUnknown {
  // The constraints on the elements, in the order of their creation: those wholly among them, and those that also
  // reach something else. The end points of a curve count with it.
  virtual HRESULT GetConstraints(const VYRListValVYRI2DWFGeometry_var& elements, VYRListValVYRI2DConstraint_var& inside,
                                 VYRListValVYRI2DConstraint_var& outside) = 0;
};
using VYRI2DConstraintAnalysis_var = VYRHandle<VYRI2DConstraintAnalysis>;

// An element to constrain, and where in the sketch it was picked, if anywhere.
struct VYRPickedElement {
  VYRBaseUnknown_var element{};
  std::optional<VYRMathPoint2D> point{};
};
// The elements that a constraint does not need stay null: CreateConstraint({{{first}, {second}}}, type).
using VYRPickedElements = std::array<VYRPickedElement, 3>;

// Each operation answers the new constraint, or null when the elements do not suit the type.
struct VYRI2DConstraintFactory : virtual VYRBaseUnknown {
  virtual VYRHandle<VYRISpecObject> CreateConstraintFromLists(const VYRListValVYRBaseUnknown_var& first,
                                                              const VYRListValVYRBaseUnknown_var& second,
                                                              ConstraintType type) = 0;
  virtual VYRHandle<VYRISpecObject> CreateConstraintEx(const VYRPickedElements& elements, ConstraintType type) = 0;
  virtual VYRHandle<VYRISpecObject> CreateConstraint(const VYRPickedElements& elements, ConstraintType type) = 0;
};
using VYRI2DConstraintFactory_var = VYRHandle<VYRI2DConstraintFactory>;
