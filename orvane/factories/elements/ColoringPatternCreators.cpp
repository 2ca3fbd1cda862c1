/*
 * Instantiates coloring patterns from the session's start-up. The overload without arguments only
 * looks up the session's drawing container, then leaves the work to the other one.
 */
#include "orvane/factories/elements/ColoringPatternCreators.h"

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/document/VYRDrwSession.h"
#include "host/features/VYRCatalog.h"
#include "host/graphics/visu/VYRDftVisuToolbox.h"

VYRIDrwColoringPattern_var CreateDrwColoringPattern(const VYRIContainer_var& container) {
  const VYRDrwSession* const session = VYRDrwSession::GetSession();
  if (session == nullptr) return nullptr;
  const VYRISpecObject_var startUp = FindStartUp(session->GetStartUpContainer(), DfColoringPattern);
  VYRIDrwColoringPattern_var pattern = startUp->Instanciate({}, container);
  // Instantiation can yield null, which then goes back to the caller without the layer being set.
  if (pattern) VYRDftVisPropertiesToolbox::SetLayer(pattern);
  return pattern;
}

VYRIDrwColoringPattern_var CreateDrwColoringPattern() {
  const VYRDrwSession* const session = VYRDrwSession::GetSession();
  const VYRIContainer_var container = session != nullptr ? session->GetDrwContainer() : nullptr;
  return container ? CreateDrwColoringPattern(container) : nullptr;
}
