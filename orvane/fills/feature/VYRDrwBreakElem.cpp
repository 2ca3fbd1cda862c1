// Break elements and their factory.

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/catalog/VYRKeySetDraftCatalog.h"
#include "host/drawing/document/VYRDrawingDocument.h"
#include "host/features/VYRCatalog.h"
#include "host/features/VYRISpecAttrAccess.h"
#include "host/system/VYRRegistration.h"
#include "orvane/fills/feature/VYRIDrwBreakElem.h"
#include "orvane/support/VYRAssert.h"

namespace {

using Keys = VYRKeySetDraftCatalog;

// One entry in the boundary of an area fill. It keeps no data itself but reads the attributes of
// the feature it extends at each call. With a curve the two reals are the start and end on it,
// without one they are the x and y of a corner.
class VYRDrwBreakElem final : public VYRIDrwBreakElem {
 public:
  double GetVecteurX() override { return GetReal(Keys::GetKeyDrwBreakElemVecteurX()); }
  double GetVecteurY() override { return GetReal(Keys::GetKeyDrwBreakElemVecteurY()); }

  VYRI2DCurve_var GetCurve() override {
    const VYRISpecAttrAccess_var attributes(this);
    VYR_REQUIRE_HANDLE(attributes, nullptr);
    return attributes->GetSpecObject(Keys::GetKeyDrwBreakElemCurve());
  }

 private:
  // Gives 0.0 when the attributes cannot be reached, which a caller cannot tell from a stored
  // zero.
  double GetReal(VYRAttrKey key) {
    const VYRISpecAttrAccess_var attributes(this);
    VYR_REQUIRE_HANDLE(attributes, 0.0);
    return attributes->GetDouble(key);
  }
};

// Extends a container and creates the elements in that same container, so a caller gets the
// factory by querying the container.
class VYRDrwBreakElemFactory final : public VYRIDrwBreakElemFactory {
 public:
  VYRIDrwBreakElem_var CreateBreakElem(const VYRISpecObject_var& curve, double first, double second,
                                       const VYRUnicodeString& name, int index, int creationCounter,
                                       int containment) override {
    const VYRIContainer_var container(this);
    VYR_REQUIRE_HANDLE(container, nullptr);
    const VYRISpecObject_var startUp = FindStartUp(container, DfDrwBreakElem);
    VYR_REQUIRE_POINTER(startUp, nullptr);
    const VYRISpecAttrAccess_var element = startUp->Instanciate({}, container);
    VYR_REQUIRE_POINTER(element, nullptr);

    // Both reals are written even when zero, since zero is a valid coordinate. The values after
    // them are written only if they differ from null, empty or zero.
    element->SetDouble(Keys::GetKeyDrwBreakElemVecteurX(), first);
    element->SetDouble(Keys::GetKeyDrwBreakElemVecteurY(), second);
    if (curve) element->SetSpecObject(Keys::GetKeyDrwBreakElemCurve(), curve);
    if (name != VYRUnicodeString()) element->SetString(Keys::GetKeyDrwBreakElemname(), name);
    if (index != 0) element->SetInteger(Keys::GetKeyDrwBreakElemindex(), index);
    if (creationCounter != 0) element->SetInteger(Keys::GetKeyDrwBreakElemCreationCounter(), creationCounter);
    // The model's GetType asks whether this attribute is set, not what it holds, before it lets a
    // stored legacy type decide. A zero is therefore not written.
    if (containment != 0) element->SetInteger(Keys::GetKeyDrwBreakElemcontainment(), containment);
    return element;
  }
};

const VYRRegistration<VYRDrwBreakElem, VYRIDrwBreakElem> elementRegistration{VYRClassKind::kCodeExtension,
                                                                             DfDrwBreakElem};
// Bound to container types and not to a feature of its own, which lets AppendPointContour query
// the container of its fill for it.
const VYRRegistration<VYRDrwBreakElemFactory, VYRIDrwBreakElemFactory> factoryRegistration{
    VYRClassKind::kCodeExtension, {kDrawingContainerType, kLayoutContainerType}};

}  // namespace
