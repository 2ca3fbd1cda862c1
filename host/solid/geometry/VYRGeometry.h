#pragma once

#include "host/math/VYRMathBox.h"
#include "host/math/VYRMathPoint2D.h"
#include "host/solid/VYRSolidHandles.h"

enum class GeometryClass {
  kOther = 0,
  kPlane = 0x6090004,
  kCylinder = 0x6051005,
  kCone = 0x6053005,
  kFillet = 0x6060004,
  kOnBaseSurface = 0x6120004,
  kOnBaseSurfaceVariant = 0x6080004,
};

// The parameters (u, v) of a point of a surface, as x and y.
using VYRSurParam = VYRMathPoint2D;

// The root of the modeller's objects: points, curves, surfaces, cells and bodies. None changes once it is made, so
// they are shared freely.
class VYRGeometry : public virtual VYRBaseUnknown {
 public:
  // Empty for an object without bounds.
  virtual VYRMathBox GetBoundingBox() const = 0;

  virtual GeometryClass GetGeometryClass() const { return GeometryClass::kOther; }
  bool IsATypeOf(GeometryClass type) const { return GetGeometryClass() == type; }
  // The surface that a geometry of the two "on base surface" classes is built on; null for all others.
  virtual VYRSurface_var GetBaseSurface() const { return nullptr; }
};

class VYRPoint : public VYRGeometry {
 public:
  explicit VYRPoint(const VYRMathPoint& point) : point_(point) {}

  const VYRMathPoint& GetMathPoint() const { return point_; }
  VYRMathBox GetBoundingBox() const override { return {point_, point_}; }

 private:
  VYRMathPoint point_;
};
