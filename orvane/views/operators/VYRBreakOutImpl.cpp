// The operator of a breakout.

#include <cmath>

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/math/VYRTolerances.h"
#include "host/solid/geometry/VYRSurface.h"
#include "host/system/VYRRegistration.h"
#include "orvane/brep/VYRPrtServices.h"
#include "orvane/views/operators/ConnectedCell.h"
#include "orvane/views/operators/OperatorAttributes.h"
#include "orvane/views/operators/OperatorLinks.h"
#include "orvane/views/operators/VYRIEarlyMathPlane.h"

namespace {

const VYRAttrKey kFirstPlane = "Plane1";
const VYRAttrKey kSecondPlane = "Plane2";
const VYRAttrKey kDepth = "Depth";
const VYRAttrKey kDirectionX = "X_Direction";
const VYRAttrKey kDirectionY = "Y_Direction";
const VYRAttrKey kDirectionZ = "Z_Direction";

// A point of the axis of a turned face, or of a planar face, provided that it lies square to the direction. The
// tolerance applies to the direction as it is stored, whatever its length.
std::optional<VYRMathPoint> ComputeConnectPoint(const VYRFace& face, const VYRMathVector& direction,
                                                const VYRMathTransformation& placement) {
  const double tolerance = LengthTolerance();
  const VYRSurface_var support = face.GetSurface()->GetSupport();
  VYRMathPoint onAxis;
  VYRMathVector alongAxis;
  if (SUCCEEDED(GetAxisForProjection(support, onAxis, alongAxis))) {
    if (std::abs((placement * alongAxis).Dot(direction)) <= tolerance) return placement * onAxis;
  } else if (const VYRPlane_var plane = support) {
    const VYRMathPlane placed = placement * plane->GetFrame();
    if (placed.GetNormal().Cross(direction).Norm() <= tolerance) return placed.GetOrigin();
  }
  return std::nullopt;
}

class VYRBreakOutImpl : public VYRIDftGenBreakOut {
 public:
  HRESULT GetSketch(VYRISketch_var& profile) override {
    const VYRISpecObject_var stored = Attributes()->GetSpecObject(kOperatorSketchSupport);
    if (!stored) return E_FAIL;
    profile = stored;
    return S_OK;
  }

  HRESULT SetPlanes(const VYRMathPlane& first, const VYRMathPlane& second) override {
    const bool hasFirst = StorePlane(kFirstPlane, first);
    const bool hasSecond = StorePlane(kSecondPlane, second);
    return hasFirst && hasSecond ? S_OK : E_FAIL;
  }

  HRESULT GetPlanes(VYRMathPlane& first, VYRMathPlane& second) override {
    if (!ReadPlane(kFirstPlane, first) || !ReadPlane(kSecondPlane, second)) return E_FAIL;
    if (const std::optional<VYRMathPoint> origin = FindConnectedOrigin()) first.SetOrigin(*origin);
    return S_OK;
  }

  HRESULT SetDirection(const VYRMathVector& direction) override {
    if (!direction.IsFinite()) return E_INVALIDARG;
    VYR_RETURN_IF_FAILED(Attributes()->SetDouble(kDirectionX, direction.x));
    VYR_RETURN_IF_FAILED(Attributes()->SetDouble(kDirectionY, direction.y));
    return Attributes()->SetDouble(kDirectionZ, direction.z);
  }

  HRESULT GetDirection(VYRMathVector& direction) override {
    const VYRISpecAttrAccess_var attributes = Attributes();
    for (const VYRAttrKey& key : {kDirectionX, kDirectionY, kDirectionZ}) {
      if (!attributes->HasAttribute(key)) return E_FAIL;
    }
    direction = {attributes->GetDouble(kDirectionX), attributes->GetDouble(kDirectionY),
                 attributes->GetDouble(kDirectionZ)};
    return S_OK;
  }

 private:
  VYRISpecAttrAccess_var Attributes() const { return this; }

  bool StorePlane(VYRAttrKey key, const VYRMathPlane& plane) const {
    if (!Attributes()->HasAttribute(key)) return false;
    const VYRIEarlyMathPlane_var stored =
        VYREarlyDataVYRMathPlaneData::Create(VYRISpecObject_var(this)->GetFeatContainer());
    if (!stored) return false;
    stored->SetPlane(plane);
    return SUCCEEDED(Attributes()->SetSpecObject(key, stored));
  }

  bool ReadPlane(VYRAttrKey key, VYRMathPlane& plane) const {
    const VYRIEarlyMathPlane_var stored = Attributes()->GetSpecObject(key);
    if (stored) plane = stored->GetPlane();
    return static_cast<bool>(stored);
  }

  std::optional<VYRMathPoint> FindConnectedOrigin() {
    const VYRISpecAttrAccess_var attributes = Attributes();
    const VYRISpecObject_var connector = GetBreakOutConnector(*attributes);
    const VYRFace_var face = GetConnectedCell(connector);
    VYRMathVector direction;
    if (!face || FAILED(GetDirection(direction)) || direction.SquareNorm() == 0) return std::nullopt;

    const VYRMathTransformation placement = GetConnectedPlacement(connector, VYRISpecObject_var(this)->GetFather());
    const std::optional<VYRMathPoint> point = ComputeConnectPoint(*face, direction, placement);
    if (!point || attributes->HasAttribute(kBreakOutConnectFace)) return point;
    if (!attributes->HasAttribute(kDepth)) return std::nullopt;
    return *point - direction.Normalized() * attributes->GetDouble(kDepth);
  }
};

const VYRRegistration<VYRBreakOutImpl, VYRIDftGenBreakOut> registration{VYRClassKind::kDataExtension, DfDrwBreakOut};

}  // namespace
