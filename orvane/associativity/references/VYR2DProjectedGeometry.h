#pragma once

#include <utility>

#include "host/projection/geometry/VYRAnn2DGeometry.h"
#include "host/solid/geometry/VYRPCurve.h"

// Components around a copy of the 2D geometry of a connector. They have no late type: their class names find them the
// IDM interfaces and the markup adapters, so that they serve as references like the elements of a sketch.

// Its parameters are those of its p-curve, and its points the (u, v) of the view plane.
class VYR2DProjectedCurve : public virtual VYRBaseUnknown {
 public:
  explicit VYR2DProjectedCurve(VYRAnnCurve2D curve) : curve_(std::move(curve)) {}

  VYRPCurve_var GetProjectedPCurve() const;
  // The point and its derivatives; all zero without a p-curve.
  VYRCurveJet2D Eval(double parameter) const;
  // Both give the parameter of the nearest point within the limits.
  HRESULT ParameterOf2DPoint(const VYRMathPoint2D& point, double& parameter) const;
  HRESULT ParameterOf3DPoint(const VYRMathPoint& point, double& parameter) const;

 private:
  VYRAnnCurve2D curve_;
};

class VYR2DProjectedCircle final : public VYR2DProjectedCurve {
 public:
  explicit VYR2DProjectedCircle(const VYRAnnCircle2D& circle) : VYR2DProjectedCurve(circle) {}
};

class VYR2DProjectedEllipse final : public VYR2DProjectedCurve {
 public:
  explicit VYR2DProjectedEllipse(const VYRAnnEllipse2D& ellipse) : VYR2DProjectedCurve(ellipse) {}
};

// Its parameter runs from 0 at the start to 1 at the end.
class VYR2DProjectedLine final : public virtual VYRBaseUnknown {
 public:
  explicit VYR2DProjectedLine(VYRAnnLine2D line) : line_(std::move(line)) {}

  const VYRAnnLine2D& GetLine() const { return line_; }

 private:
  VYRAnnLine2D line_;
};

class VYR2DProjectedPoint final : public virtual VYRBaseUnknown {
 public:
  explicit VYR2DProjectedPoint(const VYRAnnPoint2D& point) : point_(point) {}

  const VYRMathPoint2D& GetPoint() const { return point_.AsPoint(); }

 private:
  VYRAnnPoint2D point_;
};
