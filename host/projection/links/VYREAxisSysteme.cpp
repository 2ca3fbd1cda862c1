// The behaviour of the feature that ties the origin of a view to a 3D object.
#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/features/VYRSpecObjectExt.h"
#include "host/features/events/VYRModelEvents.h"
#include "host/projection/interfaces/VYRIDftGenViewLinks.h"
#include "host/projection/links/Placement.h"
#include "host/projection/view/ViewPlane.h"
#include "host/solid/interfaces/VYRIProduct.h"
#include "host/solid/topology/VYRCell.h"
#include "host/system/VYRRegistration.h"

namespace {

const VYRAttrKey kProduct = "AxisProduct";
const VYRAttrKey kObject = "AxisObject";

// Tries a point, a vertex and then a sketch, whose view plane gives the origin. The result is in
// the object's own space, before any placement.
std::optional<VYRMathPoint> OriginOf(const VYRBaseUnknown_var& object) {
  if (const VYRPoint_var point = object) return point->GetMathPoint();
  if (const VYRVertex_var vertex = object) return vertex->GetMathPoint();
  if (const VYRISketch_var sketch = object) return GetViewPlane(sketch).GetOrigin();
  return std::nullopt;
}

class VYREAxisSysteme : public VYRSpecObjectExt, public VYRIDftAxisSysteme {
 public:
  // An origin that is not finite would put everything that the view places on it nowhere.
  HRESULT SetReference(const VYRBaseUnknown_var& product, const VYRBaseUnknown_var& axisSystem) override {
    // Checked before either link is written, so a refused object leaves the former reference in
    // place.
    const std::optional<VYRMathPoint> origin = OriginOf(axisSystem);
    if (!origin || !origin->IsFinite()) return E_INVALIDARG;
    VYR_RETURN_IF_FAILED(Attributes().SetSpecObject(AddAttribute(kProduct, TCKind::kObjectLink), product));
    VYR_RETURN_IF_FAILED(Attributes().SetSpecObject(AddAttribute(kObject, TCKind::kObjectLink), axisSystem));
    // Sent after both links are set, so that listeners read the new product together with the new
    // object.
    const VYRIModelEvents_var events = GetImpl();
    events->Dispatch(VYRModify(events));
    return S_OK;
  }

  using VYRSpecObjectExt::GetReference;
  HRESULT GetReference(VYRBaseUnknown_var& product, VYRBaseUnknown_var& axisSystem) override {
    product = Attributes().GetObject(kProduct);
    axisSystem = Attributes().GetObject(kObject);
    // The object alone decides: a null product beside an object is still a success.
    return axisSystem ? S_OK : E_FAIL;
  }

  HRESULT GetOrigin(VYRMathPoint& origin) override {
    // The feature stores links and no coordinates, so the point is read again at each call and
    // follows the object.
    const std::optional<VYRMathPoint> inPart = OriginOf(Attributes().GetObject(kObject));
    if (!inPart) return E_FAIL;
    // With no product the placement is the identity. With a product moved by 5 along x, a point at
    // (10, 0, 0) of the part comes out at (15, 0, 0).
    origin = GetPlacementInView(Attributes().GetObject(kProduct), GetFather()) * *inPart;
    return S_OK;
  }
};

const VYRRegistration<VYREAxisSysteme, VYRISpecObject, LifeCycleObject, VYRIDftAxisSysteme> registration{
    VYRClassKind::kDataExtension, DfDrwAxisSysteme};

}  // namespace
