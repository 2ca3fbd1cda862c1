// The display of 2D geometry. Construction geometry has none.

#include "host/graphics/VYR2DCustomRep.h"
#include "host/graphics/visu/VYRExtIVisu.h"
#include "host/sketch/display/VYRCurvePrimitive.h"
#include "host/sketch/features/SketchCatalog.h"
#include "host/sketch/interfaces/VYRI2DGeometry.h"
#include "host/sketch/interfaces/VYRICurveValue2D.h"
#include "host/system/VYRRegistration.h"

namespace {

// Registered on the common geometry type, so one class serves curves and points alike. The kind is
// found out by asking for a curve first, then for a point.
class GeometryVisuExt : public VYRExtIVisu {
 public:
  std::shared_ptr<VYR2DRep> BuildRep() override {
    // Tested before the curve is read, so no primitive is built in vain.
    if (VYRI2DProperties_var(this)->IsConstruction()) return nullptr;
    auto rep = std::make_shared<VYR2DCustomRep>();
    if (const VYRICurveValue2D_var curve(this); curve) {
      rep->AddGP(VYRMakeCurvePrimitive(curve->GetCurveValue()));
    } else if (const std::optional<VYRMathPoint2D> point = VYRGetPoint2D(this)) {
      rep->AddGP(std::make_shared<VYR2DMarkerGP>(VYRMathPoint2Df(*point), VYRSymbolType::kPlus));
    }
    // Geometry that is neither a curve nor a point with coordinates gets an empty rep, not null.
    return rep;
  }
};

const VYRRegistration<GeometryVisuExt, VYRI2DGeoVisu> registration{VYRClassKind::kDataExtension,
                                                                   VYRSketchCatalog::kGeometry};

}  // namespace
