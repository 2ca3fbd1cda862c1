/*
 * Supplies the creators of a drawing container that need little more than a catalog start-up, and
 * registers the class as a code extension of the drawing container type. Most of them pass a type
 * to the inherited InstantiateStartUp, which instantiates the start-up in the container and
 * assigns the result to the caller's handle. The projected axis and plane first see to it that a
 * start-up exists, and the 3D box gets its generation version before it is handed back.
 */
#include "orvane/factories/drawing/VYRDrwFactoryImpl.h"

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/document/VYRDrawingDocument.h"
#include "host/features/VYRCatalog.h"
#include "host/system/VYRRegistration.h"
#include "host/system/session/VYREnvironment.h"

namespace {
const VYRRegistration<VYRDrwFactoryImpl, VYRIDrwFactory> registration{VYRClassKind::kCodeExtension,
                                                                      kDrawingContainerType};
}  // namespace

bool VYRDrwFactoryImpl::IsContainerReady() const {
  // The environment is read once, at the first call, so a later change of the variable goes
  // unnoticed until the process restarts.
  static const bool ready = !VYRIsEnvSet("VYRPVQCont_NOT_READY");
  return ready;
}

HRESULT VYRDrwFactoryImpl::InstantiateOrCreateStartUp(VYRLateType type, VYROutHandle out) const {
  if (!FindStartUp(Container(), type)) {
    const VYRISpecObject_var startUp = CreateStartUp(Container(), type, MfGeom3DWF);
    if (!startUp) return E_FAIL;
    // The link goes on the start-up before the first instance is made from it. A start-up that was
    // found is used as it is.
    startUp->AddAttribute("Face", TCKind::kFeatureLink);
  }
  return InstantiateStartUp(type, out);
}

HRESULT VYRDrwFactoryImpl::CreateProjectedAxis(VYROutHandle out) {
  return InstantiateOrCreateStartUp(DfProjectedAxis, out);
}

HRESULT VYRDrwFactoryImpl::CreateProjectedPlane(VYROutHandle out) {
  return InstantiateOrCreateStartUp(DfProjectedPlane, out);
}

HRESULT VYRDrwFactoryImpl::CreatePatternMappingTable(VYROutHandle out) {
  return InstantiateStartUp(DfPatternMappingTable, out);
}

HRESULT VYRDrwFactoryImpl::CreateGenViewLinks(VYROutHandle out) { return InstantiateStartUp(DfDrwGenViewLinks, out); }

HRESULT VYRDrwFactoryImpl::CreateBox3D(VYROutHandle out) {
  const VYRISpecObject_var box = Instantiate(DfDrwBox3D);
  if (!box) return E_FAIL;
  SetCurrentGenVersion(box);
  return out.Assign(box);
}

HRESULT VYRDrwFactoryImpl::CreateAxisSystem(VYROutHandle out) { return InstantiateStartUp(DfDrwAxisSysteme, out); }

HRESULT VYRDrwFactoryImpl::CreateGenDimInfo(VYROutHandle out) { return InstantiateStartUp(DfGenDimInfo, out); }

HRESULT VYRDrwFactoryImpl::CreateTechnoCtor(VYROutHandle out) { return InstantiateStartUp(DfDrwTechnoCtor, out); }

HRESULT VYRDrwFactoryImpl::CreateGenRep(VYROutHandle out) { return InstantiateStartUp(DfDrwGenRep, out); }
