#include "host/graphics/VYR2DSimpleReps.h"

#include "host/graphics/images/VYRGraphicMaterial.h"

void VYR2DPerforatedPolygonRep::DrawPrimitive(VYRRender& render) const {
  DrawnPolygon polygon = GetPrimitive().ToShape();
  if (material_ && material_->IsActive()) polygon.material = material_;
  render.Draw(std::move(polygon));
}
