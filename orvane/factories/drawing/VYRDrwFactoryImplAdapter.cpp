/*
 * Turns a start-up type into a feature ready for the caller, and builds dress-ups, patterns,
 * formats and 2D components on that. Instantiate does the basic step, and the helpers around it
 * add the assignment to the out handle, the layer or the finishing of a make-up. The container is
 * the factory itself, so new features land in the object on which the creator was called.
 * AttachViewMakeUp goes through the virtual CreateViewMakeUp, which lets the concrete factory
 * choose the make-up for views and 2D components alike.
 */
#include "orvane/factories/drawing/VYRDrwFactoryImplAdapter.h"

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/catalog/VYRKeySetDraftCatalog.h"
#include "host/drawing/interfaces/VYRIDftFormat.h"
#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "host/drawing/interfaces/elements/VYRI2DDetail.h"
#include "host/drawing/interfaces/generative/VYRIDftGenVersion.h"
#include "host/drawing/toolboxes/VYRDftModelToolbox.h"
#include "host/drawing/toolboxes/VYRFactoryAdapterToolbox.h"
#include "host/features/VYRCatalog.h"
#include "host/features/VYRISpecAttrAccess.h"
#include "host/graphics/visu/VYRDftVisuToolbox.h"

namespace {

constexpr int kCurrentComponentVersion = 51400;

void InitialiseComponent(const VYRISpecAttrAccess_var& component) {
  for (const VYRAttrKey key :
       {VYRAttrKey("_FtrList2"), VYRAttrKey("Name"), VYRKeySetDraftCatalog::GetKeyDrwDetailDftVersion()}) {
    // An attribute that the component lacks is passed over, so the loop works for components that
    // have only some of the three.
    if (component->HasAttribute(key)) component->SetFlag(key, VYRAttrFlag::kLocal, true);
  }
  component->SetInteger(VYRKeySetDraftCatalog::GetKeyDrwDetailDftVersion(), kCurrentComponentVersion);
}

}  // namespace

VYRISpecObject_var VYRDrwFactoryImplAdapter::Instantiate(VYRLateType type) const {
  const VYRISpecObject_var startUp = FindStartUp(Container(), type);
  return startUp ? startUp->Instanciate({}, Container()) : nullptr;
}

HRESULT VYRDrwFactoryImplAdapter::InstantiateStartUp(VYRLateType type, VYROutHandle out) const {
  const VYRISpecObject_var feature = Instantiate(type);
  return feature ? out.Assign(feature) : E_FAIL;
}

HRESULT VYRDrwFactoryImplAdapter::InstantiateOnLayerZero(VYRLateType type, VYROutHandle out) const {
  const VYRISpecObject_var feature = Instantiate(type);
  return feature ? HandBackOnLayerZero(feature, out) : E_FAIL;
}

VYRISpecObject_var VYRDrwFactoryImplAdapter::CopyStoredDefault(const VYRISpecObject_var& startUp,
                                                               const VYRBaseUnknown_var& container) {
  // The conversion yields null for a start-up without stored defaults. Callers hand in the result
  // of FindStartUp unchecked and take null as the sign to fall back to a plain instance.
  const VYRIDrwDefault_var defaults(startUp);
  return defaults ? defaults->InstantiateFromDefault({}, container) : nullptr;
}

HRESULT VYRDrwFactoryImplAdapter::HandBackOnLayerZero(const VYRISpecObject_var& feature, VYROutHandle out) {
  // The layer is set only once the caller holds the feature; a failed assignment ends the method
  // before that.
  VYR_RETURN_IF_FAILED(out.Assign(feature));
  VYRDftVisPropertiesToolbox::SetLayer(feature);
  return S_OK;
}

void VYRDrwFactoryImplAdapter::SetCurrentGenVersion(const VYRISpecObject_var& feature) {
  // A feature that does not answer the version interface is left as it is, and the caller is not
  // told.
  if (const VYRIDftGenVersion_var version = feature) version->SetCurrentGenVersion();
}

HRESULT VYRDrwFactoryImplAdapter::AttachViewMakeUp(const VYRISpecObject_var& shown, VYROutHandle out) {
  VYRISpecAttrAccess_var makeUp;
  VYR_RETURN_IF_FAILED(CreateViewMakeUp(makeUp));
  // The link runs from the make-up to what it shows, so the make-up has to exist first.
  makeUp->SetSpecObject(VYRKeySetDraftCatalog::GetKeyViewMakeUpView(), shown);
  return out.Assign(makeUp);
}

HRESULT VYRDrwFactoryImplAdapter::InstantiateViewMakeUp(VYRLateType type, VYROutHandle out) const {
  const VYRISpecObject_var makeUp = Instantiate(type);
  if (!makeUp) return E_FAIL;
  // The make-up is finished before the caller receives it, and a failure here leaves the out
  // handle unassigned.
  VYR_RETURN_IF_FAILED(VYRFactoryAdapterToolbox::FinishViewMakeUp(makeUp));
  return out.Assign(makeUp);
}

HRESULT VYRDrwFactoryImplAdapter::CreateDressUp(VYROutHandle out) { return InstantiateStartUp(DfDrwDressUp, out); }

HRESULT VYRDrwFactoryImplAdapter::CreateFormat(VYROutHandle out) {
  VYRIDftDrawingFormats_var formats;
  // Formats are created by the drawing, not from a start-up, so the container must already hold a
  // drawing.
  if (FAILED(VYRDftModelToolbox::FindDrawing(Container(), formats))) return E_FAIL;
  VYRIDftFormat_var format;
  if (FAILED(formats->CreateFormat("Custom", format))) return E_FAIL;
  return out.Assign(format);
}

HRESULT VYRDrwFactoryImplAdapter::CreatePattern(VYROutHandle out) { return InstantiateOnLayerZero(DfPattern, out); }

HRESULT VYRDrwFactoryImplAdapter::CreateHatchingPattern(VYROutHandle out) {
  return InstantiateOnLayerZero(DfHatchingPattern, out);
}

HRESULT VYRDrwFactoryImplAdapter::CreateDottingPattern(VYROutHandle out) {
  return InstantiateOnLayerZero(DfDottingPattern, out);
}

HRESULT VYRDrwFactoryImplAdapter::CreateColoringPattern(VYROutHandle out) {
  return InstantiateOnLayerZero(DfColoringPattern, out);
}

HRESULT VYRDrwFactoryImplAdapter::CreateMotifPattern(VYROutHandle out) {
  return InstantiateOnLayerZero(DfMotifPattern, out);
}

HRESULT VYRDrwFactoryImplAdapter::Create2DComponent(VYROutHandle out, int mode) {
  // The component comes from the detail factory that the container itself answers, not from a
  // start-up. A container without that interface gives E_INVALIDARG.
  const VYRI2DDetailFactory_var factory(this);
  if (!factory) return E_INVALIDARG;
  VYR_RETURN_IF_FAILED(factory->CreateDetail(out, mode));
  // The component is read back from the handle that the detail factory has just filled. If it
  // gives no attribute access, the initialisation is skipped and the creation still succeeds.
  if (const VYRISpecAttrAccess_var component = out.Get()) InitialiseComponent(component);
  return S_OK;
}

HRESULT VYRDrwFactoryImplAdapter::Create2DComponentWithMakeUp(VYROutHandle out, int mode) {
  VYRISpecObject_var component;
  VYR_RETURN_IF_FAILED(Create2DComponent(component, mode));
  return AttachViewMakeUp(component, out);
}
