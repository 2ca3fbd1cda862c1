/*
 * Tells which kinds of visual geometry the display properties of points and control points apply
 * to: the whole and the point are accepted, and any other kind gets E_FAIL.
 */
#include "host/graphics/visu/VYRExtIVisProperties.h"
#include "host/sketch/features/SketchCatalog.h"
#include "host/system/VYRRegistration.h"

namespace {

// A point has no lines.
class PointVisProperties final : public VYRExtIVisProperties {
 public:
  HRESULT AcceptsGeometryType(VisGeometryType geometry) override {
    return geometry == VisGeometryType::kWhole || geometry == VisGeometryType::kPoint ? S_OK : E_FAIL;
  }
};

const VYRRegistration<PointVisProperties, VYRIVisProperties> registration{
    VYRClassKind::kDataExtension, {VYRSketchCatalog::kPoint, VYRSketchCatalog::kControlPoint}};

}  // namespace
