// The bridge between 2D elements and the geometry on which constraints are analysed.

#include "host/solid/geometry/VYRI2DEquivalentGeometry.h"

#include "host/sketch/constraints/ConstraintRules.h"
#include "host/sketch/features/SketchCatalog.h"
#include "host/sketch/interfaces/VYRICurveValue2D.h"
#include "host/system/VYRRegistration.h"

namespace {

// Reads the curve through the VYRICurveValue2D interface of the same object, so each class
// registered for this extension must answer that interface too.
class EquivalentGeometryExt : public VYRI2DEquivalentGeometry {
 public:
  VYRPCurve_var GetEquivalentGeometry(const VYRGeoFactory& factory) override {
    return VYRGeoFactory::CreatePCurve(factory.CreatePlane({}), VYRICurveValue2D_var(this)->GetCurveValue());
  }
};

class SolverGeometryExt : public VYRISolverGeometry {
 public:
  SolverShape GetSolverShape() override {
    // Curves on a plane come first because they are neither VYRLine nor VYRCircle: without this
    // test a VYRPLine would be reported as free-form. Their shape is judged from the 2D curve
    // instead.
    if (const VYRPCurve_var curve(this); curve) return VYRGetSolverShape(curve->GetCurve2D());
    if (VYRPoint_var(this)) return SolverShape::kPoint;
    if (VYRLine_var(this)) return SolverShape::kLine;
    return VYRCircle_var(this) ? SolverShape::kRound : SolverShape::kFreeForm;
  }
};

const VYRRegistration<EquivalentGeometryExt, VYRI2DEquivalentGeometry> equivalent{
    VYRClassKind::kCodeExtension, {VYRSketchCatalog::kCurve, "VYRCurve2DAdapter"}};
// Registered on the base classes, which is why GetSolverShape tells the concrete kinds apart
// itself.
const VYRRegistration<SolverGeometryExt, VYRISolverGeometry> solver{VYRClassKind::kCodeExtension,
                                                                    {"VYRPoint", "VYRCurve"}};

}  // namespace
