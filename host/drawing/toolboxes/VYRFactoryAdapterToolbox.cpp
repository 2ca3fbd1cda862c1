/*
 * Completes features that have already been created: a drawing gets its standard and becomes a
 * root, a view gets its name, and views and make-ups get their layer. Each step works on the
 * feature passed in and creates no view or make-up itself.
 */
#include "host/drawing/toolboxes/VYRFactoryAdapterToolbox.h"

#include "host/drawing/interfaces/VYRIView.h"
#include "host/drawing/interfaces/VYRIViewName.h"
#include "host/drawing/standard/BuiltInStandards.h"
#include "host/drawing/standard/VYRDftStandard.h"
#include "host/drawing/standard/VYRDftStandardToolbox.h"
#include "host/features/VYRDocument.h"
#include "host/graphics/visu/VYRDftVisuToolbox.h"

HRESULT VYRFactoryAdapterToolbox::FinishDrawing(const VYRIContainer_var& container, const VYRISpecObject_var& drawing,
                                                const char16_t* standardName) {
  const VYRHandle<VYRDftStandard> standard = VYRDftStandardToolbox::GetStandard(container);
  if (!drawing || !standard) return E_INVALIDARG;

  // The document has its standard already, perhaps edited, and keeps it when it is the one asked for.
  const VYRUnicodeString name = standardName != nullptr ? VYRUnicodeString(standardName) : kDefaultStandardName;
  // Loading would replace edits to the standard, so it runs only for a different name: a null name
  // on a document that already has the default standard loads nothing. If loading fails, the
  // drawing is not made a root.
  if (name != standard->GetStandardName()) VYR_RETURN_IF_FAILED(standard->Load(name));
  VYRGetDocumentOf(container)->AddRoot(drawing);
  return S_OK;
}

HRESULT VYRFactoryAdapterToolbox::FinishViewName(const VYRISpecObject_var& view, const VYRISpecObject_var& name) {
  const VYRIView_var named(view);
  if (!named || !name.Answers<VYRIViewName>()) return E_INVALIDARG;
  named->SetViewName(name);
  // The parameter is derived from the stored name, so the name must be set first. Asking for it
  // also builds it, and a null result is the only sign of failure; the name stays stored then.
  return named->GetViewNameParameter() ? S_OK : E_FAIL;
}

HRESULT VYRFactoryAdapterToolbox::FinishViewProperties(const VYRISpecObject_var& view) {
  return VYRDftVisPropertiesToolbox::SetLayer(view);
}

HRESULT VYRFactoryAdapterToolbox::FinishViewMakeUp(const VYRISpecObject_var& makeUp) {
  return VYRDftVisPropertiesToolbox::SetLayer(makeUp);
}
