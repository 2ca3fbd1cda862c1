// The axis system of a view: the feature that ties its origin to an object in 3D.

#include "host/drawing/catalog/VYRKeySetDraftCatalog.h"
#include "host/drawing/interfaces/VYRIDrwFactory.h"
#include "host/features/VYRISpecAttrAccess.h"
#include "host/graphics/visu/VYRDfsVisuEventsToolbox.h"
#include "host/projection/interfaces/VYRIDftGenViewLinks.h"
#include "orvane/views/generative/VYRGenerSpec.h"

namespace {

// The creation event is sent only once the view holds the feature; if the attribute cannot be set,
// nothing is announced.
HRESULT Adopt(const VYRISpecAttrAccess_var& view, const VYRISpecObject_var& axisSystem) {
  VYR_RETURN_IF_FAILED(view->SetSpecObject(VYRKeySetDraftCatalog::GetKeyViewAxisSysteme(), axisSystem));
  VYRDfsVisuEventsToolbox::DispatchCreate(axisSystem, view);
  return S_OK;
}

}  // namespace

HRESULT VYRGenerSpec::GetDrwAxisSysteme(VYROutHandle out) {
  const VYRISpecObject_var axisSystem = FindAxisSystem();
  return axisSystem ? out.Assign(axisSystem) : E_FAIL;
}

HRESULT VYRGenerSpec::SetDrwAxisSysteme(const VYRBaseUnknown_var& source) {
  const VYRISpecObject_var original(source);
  // The view can only own a copy in its own container, wherever the original lies.
  const VYRISpecObject_var copy =
      original ? original->InstanciateForCopy(VYRISpecObject_var(this)->GetFeatContainer()) : nullptr;
  // A null source, an object that is no feature and a failed copy all end here with E_FAIL, and
  // the view keeps what it had.
  return copy ? Adopt(this, copy) : E_FAIL;
}

HRESULT VYRGenerSpec::GetAxisSysteme(VYRBaseUnknown_var& product, VYRBaseUnknown_var& axisSystem) {
  VYRIDftAxisSysteme_var feature;
  // This check guards the call below, as the handle is filled only when the view has an axis
  // system.
  VYR_RETURN_IF_FAILED(GetDrwAxisSysteme(feature));
  return feature->GetReference(product, axisSystem);
}

HRESULT VYRGenerSpec::SetAxisSysteme(const VYRBaseUnknown_var& product, const VYRBaseUnknown_var& axisSystem) {
  const VYRIDrwFactory_var factory = GetFactory();
  if (!factory) return E_FAIL;
  // Stays null when the view already has an axis system, and so marks whether there is anything to
  // undo below.
  VYRISpecObject_var created;
  if (!FindAxisSystem()) {
    VYR_RETURN_IF_FAILED(factory->CreateAxisSystem(created));
    VYR_RETURN_IF_FAILED(Adopt(this, created));
  }
  VYRIDftAxisSysteme_var feature;
  // Reading the feature back through the view serves both cases, the one just adopted and the one
  // that was there before.
  VYR_RETURN_IF_FAILED(GetDrwAxisSysteme(feature));
  const HRESULT status = feature->SetReference(product, axisSystem);
  // Only a feature made by this call is removed, so a failed change of reference does not cost the
  // view its existing axis system.
  if (FAILED(status) && created) VYRDeleteFeature(created);
  return status;
}

HRESULT VYRGenerSpec::GetAxisSystemeOrigin(VYRMathPoint& origin) { return ReadAxisSystemOrigin(origin); }
