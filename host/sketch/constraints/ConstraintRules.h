// What each type of constraint asks of its elements.
#pragma once

#include "host/sketch/constraints/VYRICst.h"
#include "host/sketch/geometry/VYRCurve2D.h"

// As much of a geometry as decides whether a constraint can hold on it.
enum class SolverShape { kPoint, kLine, kRound, kFreeForm };

// Answered by geometry that is no 2D element but can be handed to a solver.
struct VYRISolverGeometry : virtual VYRBaseUnknown {
  virtual SolverShape GetSolverShape() = 0;
};

struct ConstraintRule {
  // Whether the geometry may be an element. One that shows no shape, such as a connector, is given the benefit of the
  // doubt until it is analysed.
  bool Accepts(const VYRBaseUnknown_var& geometry) const;
  // Whether the elements are as many as needed, live, without gap and all accepted.
  bool Accepts(const VYRCstElements& elements) const;

  ConstraintType type;
  CstType standardType;
  const char* userType;  // the late type of its start-up, where it has no standard type
  int fewestElements;
  int mostElements;
  unsigned shapes;  // a bit for each SolverShape
  bool hasValue;
};

// Null for an unknown type.
const ConstraintRule* VYRFindConstraintRule(ConstraintType type);
const ConstraintRule* VYRFindConstraintRule(CstType type);
const ConstraintRule* VYRFindConstraintRule(const VYRISpecObject_var& userType);

SolverShape VYRGetSolverShape(const VYRCurve2D& curve);
