#pragma once

#include "host/drawing/interfaces/generative/VYRIGenerSpec.h"
#include "host/math/VYRMathPlane.h"
#include "host/math/VYRMathVector2D.h"

// The base of the generative specifications. It has the projection plane, which every kind of view has.
class VYRGenerSpecAdapter : public VYRIGenerSpec {
 public:
  VYRMathPlane GetProjectionPlane() override;
  // A view with an axis system keeps its origin. Dimensions and free texts stay where they are in space.
  void SetProjectionPlane(const VYRMathPlane& plane) override;

 protected:
  // Null for a view without axis system.
  VYRISpecObject_var FindAxisSystem() const;
  HRESULT ReadAxisSystemOrigin(VYRMathPoint& origin) const;
};
