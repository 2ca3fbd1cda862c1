// Curves drawn in the parameters of a plane. VYRGeoFactory::CreatePCurve picks the class that fits a 2D curve.
#pragma once

#include "host/sketch/geometry/VYRCurve2D.h"
#include "host/solid/geometry/VYRCurve.h"
#include "host/solid/geometry/VYRSurface.h"

class VYRPCurve : public VYREdgeCurve {
 public:
  VYRPlane_var GetSupport() const { return support_; }
  // The curve in (u, v), with the same parameters.
  const VYRCurve2D& GetCurve2D() const { return curve_; }

  // The point in (u, v) and the first three derivatives.
  VYRCurveJet2D Eval(const VYRCrvParam& parameter) const { return curve_.JetAt(parameter.GetParam()); }
  VYRSurParam EvalSurParam(const VYRCrvParam& parameter) const { return curve_.PointAt(parameter.GetParam()); }
  // The parameter, within the limits, of the nearest point of the curve.
  VYRCrvParam GetParam(const VYRSurParam& point) const { return curve_.NearestParameter(point); }

  VYRCrvLimits GetLimits() const override { return {curve_.Range().start, curve_.Range().end}; }
  VYRMathPoint EvalPoint(const VYRCrvParam& parameter) const override;
  VYRCrvParam GetNearestParam(const VYRMathPoint& point) const override;
  std::optional<VYRMathCurve> GetMathCurve() const override;
  VYRMathBox GetBoundingBox() const override;

 protected:
  VYRPCurve(VYRPlane_var support, VYRCurve2D curve) : support_(std::move(support)), curve_(std::move(curve)) {}

 private:
  VYRPlane_var support_;
  VYRCurve2D curve_;
};

class VYRPLine final : public VYRPCurve {
 public:
  VYRPLine(VYRPlane_var support, const VYRLineShape2D& shape, VYRParameterRange range)
      : VYRPCurve(std::move(support), {shape, range}) {}
};
using VYRPLine_var = VYRHandle<VYRPLine>;

// It runs counter-clockwise, and its end angle is above its start angle.
class VYRPCircle final : public VYRPCurve {
 public:
  VYRPCircle(VYRPlane_var support, const VYRCircleShape2D& shape, VYRParameterRange range)
      : VYRPCurve(std::move(support), {shape, range}) {}

  VYRSurParam GetCenter() const { return Shape().center; }
  double GetRadius() const { return Shape().radius; }
  double GetStartAngle() const { return GetCurve2D().Range().start; }
  double GetEndAngle() const { return GetCurve2D().Range().end; }

 private:
  const VYRCircleShape2D& Shape() const { return *GetCurve2D().As<VYRCircleShape2D>(); }
};
using VYRPCircle_var = VYRHandle<VYRPCircle>;

class VYRPEllipse final : public VYRPCurve {
 public:
  VYRPEllipse(VYRPlane_var support, const VYREllipseShape2D& shape, VYRParameterRange range)
      : VYRPCurve(std::move(support), {shape, range}) {}

  VYRSurParam GetCenter() const { return Shape().center; }
  double GetMajorRadius() const { return Shape().majorAxis.Norm(); }
  double GetMinorRadius() const { return GetMajorRadius() * Shape().ratio; }
  // From u to the major axis, in radians.
  double GetAxisAngle() const { return Shape().majorAxis.GetPolarAngle(); }

 private:
  const VYREllipseShape2D& Shape() const { return *GetCurve2D().As<VYREllipseShape2D>(); }
};
using VYRPEllipse_var = VYRHandle<VYRPEllipse>;

// Any other curve: a spline or a polyline.
class VYRPSpline final : public VYRPCurve {
 public:
  VYRPSpline(VYRPlane_var support, VYRCurve2D curve) : VYRPCurve(std::move(support), std::move(curve)) {}
};
using VYRPSpline_var = VYRHandle<VYRPSpline>;
