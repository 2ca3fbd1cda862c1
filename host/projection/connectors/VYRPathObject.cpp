/*
 * Makes path objects for three element types from a list of picked objects, refuses a missing or
 * empty list, and takes a path's view from its last object.
 */
#include "host/projection/connectors/VYRPathObject.h"

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/views/VYRViewQueries.h"
#include "host/system/VYRRegistration.h"

namespace {

class PathObjectFactory : public VYRIPathObjectFactory {
 public:
  HRESULT CreatePathObject(const VYRIUnknownList_var& objects, VYRIPathObject_var& path) override {
    if (!objects || objects->Count() == 0) return E_INVALIDARG;
    path = VYRMake<VYRPathObject>(objects->Items());
    return S_OK;
  }
};

const VYRRegistration<PathObjectFactory, VYRIPathObjectFactory> registration{
    VYRClassKind::kCodeExtension, {DfDrwAxisLine, DfDrwCenterLine, DfDrwCallout}};

}  // namespace

HRESULT VYRPathObject::GetObjects(VYRIUnknownList_var& objects) {
  objects = VYRMake<VYRIUnknownListImpl>(objects_);
  return S_OK;
}

// The constructor accepts an empty list, which the factory refuses, so emptiness is tested before
// back().
VYRIView_var VYRPathObject::GetElementView() { return GetViewOf(objects_.empty() ? nullptr : objects_.back()); }
