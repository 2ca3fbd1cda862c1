#pragma once

#include "host/sketch/constraints/VYRMfCst.h"

// A hybrid constraint: one between drawn geometry and connectors to generated geometry. The connectors are its own.
class VYRDrwCstForDCM final : public VYRSketchExtI2DHybConstraint {
 public:
  // Deletes the connectors that a new connector leaves unused.
  HRESULT SetElement(int index, const VYRBaseUnknown_var& element) override;
  CstStatus GetCstStatus() override;
  HRESULT Update(const VYRBaseUnknown_var& context) override;
  void remove(bool documentIsClosing) override;

  // A solver cannot use a connector, so each gives way to its geometry. After a failure the lists hold what came
  // before it.
  HRESULT ComputeSolverElements(VYRSolverElements& solverElements) override;

  // Lists the connectors among the elements in "eltsCstHyb".
  HRESULT StoreConnectors();
};
