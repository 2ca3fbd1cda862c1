#pragma once

#include <array>
#include <memory>

#include "host/graphics/VYR2DRep.h"
#include "host/graphics/VYRGraphicPrimitive.h"
#include "orvane/support/VYRExport.h"

// An open arrow: a shaft from a first point to a second, and two head strokes there. The head angle, in degrees, is
// that between the shaft and each stroke. Copies share their primitives.
class VYR_EXPORT VYR2DArrowRep : public VYR2DRep {
 public:
  VYR2DArrowRep() = default;
  explicit VYR2DArrowRep(const VYRModelIdentificator& model) : VYR2DRep(model) {}
  // The points are x and y of the first, then of the second.
  VYR2DArrowRep(const std::array<float, 4>& points, float headLength, float headAngle);

  // Coincident points leave nothing to draw, and the box as it was.
  void Modify(const VYRMathPoint2Df& first, const VYRMathPoint2Df& second, float headLength, float headAngle);

  void DrawShading(VYRRender& render) const override;
  std::string_view GetClassId() const override { return "VYR2DArrowRep"; }

 protected:
  void BuildLine(const VYRMathPoint2Df& first, const VYRMathPoint2Df& second, float headLength, float headAngle);

 private:
  // The shaft and the two head strokes.
  std::array<std::shared_ptr<const VYR2DLineGP>, 3> strokes_;
};
