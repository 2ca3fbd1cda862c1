#pragma once

#include "host/sketch/geometry/VYRCurve2D.h"
#include "host/sketch/interfaces/VYRI2DGeometry.h"

// Draws in a sketch. An open curve gets two end points of its own, unless it is told which to share. Geometry that is
// not finite, or a negative radius, gives a null handle.
struct VYRI2DWFFactory : virtual VYRBaseUnknown {
  virtual VYRI2DPoint_var CreatePoint(const VYRMathPoint2D& point) = 0;
  // A curve of any kind: CreateCurve(VYRCurve2D::Arc(center, radius, start, end)).
  virtual VYRI2DCurve_var CreateCurve(const VYRCurve2D& curve) = 0;
  // A line for each two consecutive corners, sharing its end points with its neighbours.
  virtual VYRListValVYRI2DCurve_var CreateChain(std::span<const VYRMathPoint2D> corners, bool closed) = 0;
  // An "Imported3DGeometry": the projection of `source`, which may be null. The source is geometry of the part, held
  // through a connector as the drawing holds any: a generated item is replaced at the next generation, and with it
  // goes the link.
  virtual VYRI2DCurve_var CreateImportedCurve(const VYRCurve2D& curve, const VYRBaseUnknown_var& source) = 0;

  VYRI2DLine_var CreateLine(const VYRMathPoint2D& start, const VYRMathPoint2D& end) {
    return CreateCurve(VYRCurve2D::Line(start, end));
  }
  VYRI2DCircle_var CreateCircle(const VYRMathPoint2D& center, double radius) {
    return CreateCurve(VYRCurve2D::Circle(center, radius));
  }
};
using VYRI2DWFFactory_var = VYRHandle<VYRI2DWFFactory>;
