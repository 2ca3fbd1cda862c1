// Bounded curves in space.
#pragma once

#include <optional>

#include "host/math/VYRMathCircle.h"
#include "host/solid/geometry/VYRGeometry.h"

// A parameter of a curve.
class VYRCrvParam {
 public:
  constexpr VYRCrvParam(double value = 0) : value_(value) {}

  constexpr double GetParam() const { return value_; }
  // The ratio 0 gives the start and 1 the end.
  constexpr void SetParam(double ratio, const VYRCrvParam& start, const VYRCrvParam& end) {
    value_ = start.value_ + ratio * (end.value_ - start.value_);
  }

 private:
  double value_;
};

struct VYRCrvLimits {
  VYRCrvParam start;
  VYRCrvParam end;

  constexpr VYRCrvParam AtRatio(double ratio) const {
    VYRCrvParam parameter;
    parameter.SetParam(ratio, start, end);
    return parameter;
  }
};

class VYRCurve : public VYRGeometry {
 public:
  virtual VYRCrvLimits GetLimits() const = 0;
  VYRCrvParam GetStartLimit() const { return GetLimits().start; }
  VYRCrvParam GetEndLimit() const { return GetLimits().end; }

  virtual VYRMathPoint EvalPoint(const VYRCrvParam& parameter) const = 0;
  // The parameter, within the limits, of the nearest point of the curve.
  virtual VYRCrvParam GetNearestParam(const VYRMathPoint& point) const = 0;
  // The line or circle that the curve is by definition; a spline has none, however it runs.
  virtual std::optional<VYRMathCurve> GetMathCurve() const = 0;
  bool IsClosed() const { return EvalPoint(GetStartLimit()).DistanceTo(EvalPoint(GetEndLimit())) <= VYREpsilon; }

  VYRGeoFactory_var GetFactory() const;
};

// A segment, parametrised by length from 0.
class VYRLine final : public VYRCurve {
 public:
  VYRLine(const VYRMathPoint& start, const VYRMathPoint& end) : line_(start, end), end_(end) {}

  const VYRMathPoint& GetStartPoint() const { return line_.GetOrigin(); }
  const VYRMathPoint& GetEndPoint() const { return end_; }

  VYRCrvLimits GetLimits() const override { return {0, line_.GetLength()}; }
  VYRMathPoint EvalPoint(const VYRCrvParam& parameter) const override { return line_.EvalPoint(parameter.GetParam()); }
  VYRCrvParam GetNearestParam(const VYRMathPoint& point) const override;
  std::optional<VYRMathCurve> GetMathCurve() const override { return line_; }
  VYRMathBox GetBoundingBox() const override { return {GetStartPoint(), end_}; }

 private:
  VYRMathLine line_;
  VYRMathPoint end_;
};
using VYRLine_var = VYRHandle<VYRLine>;

// A circle or an arc, parametrised by the angle in its plane. The end angle is above the start angle.
class VYRCircle final : public VYRCurve {
 public:
  explicit VYRCircle(const VYRMathCircle& circle, double startAngle = 0, double endAngle = VYR2PI)
      : circle_(circle), limits_{startAngle, endAngle} {}

  const VYRMathCircle& GetMathCircle() const { return circle_; }

  VYRCrvLimits GetLimits() const override { return limits_; }
  VYRMathPoint EvalPoint(const VYRCrvParam& angle) const override { return circle_.EvalPoint(angle.GetParam()); }
  VYRCrvParam GetNearestParam(const VYRMathPoint& point) const override;
  std::optional<VYRMathCurve> GetMathCurve() const override { return circle_; }
  VYRMathBox GetBoundingBox() const override;

 private:
  VYRMathCircle circle_;
  VYRCrvLimits limits_;
};
using VYRCircle_var = VYRHandle<VYRCircle>;

// A curve that can carry points and be converted to a canonic one: every curve on a surface.
class VYREdgeCurve : public VYRCurve {};
using VYREdgeCurve_var = VYRHandle<VYREdgeCurve>;

class VYRPointOnEdgeCurve final : public VYRPoint {
 public:
  VYRPointOnEdgeCurve(const VYREdgeCurve& curve, const VYRCrvParam& parameter)
      : VYRPoint(curve.EvalPoint(parameter)), parameter_(parameter) {}

  const VYRCrvParam& GetParam() const { return parameter_; }

 private:
  VYRCrvParam parameter_;
};
using VYRPointOnEdgeCurve_var = VYRHandle<VYRPointOnEdgeCurve>;
