#include "host/solid/geometry/VYRGeoOperators.h"

#include <optional>
#include <variant>

#include "host/math/VYRMathConstants.h"
#include "host/math/VYRMathSetOfPointsND.h"
#include "host/math/VYRTolerances.h"

namespace {

// A prime, so that the samples do not fall on the evenly spaced points that a spline passes exactly.
constexpr int kCanonicSampleSteps = 61;
// The share of a curve's range over which its direction at an end is measured.
constexpr double kEndStep = 1e-7;

enum class EndPassed { kNone, kStart, kEnd };

// The end of an open curve, if any, that the point lies beyond, seen from its nearest point on the curve.
EndPassed FindEndPassed(const VYRMathPoint& point, const VYRCurve& curve, const VYRCrvParam& foot) {
  const VYRCrvLimits limits = curve.GetLimits();
  const bool atStart = foot.GetParam() <= limits.start.GetParam();
  if (!atStart && foot.GetParam() < limits.end.GetParam()) return EndPassed::kNone;
  if (curve.IsClosed()) return EndPassed::kNone;
  const VYRMathPoint end = curve.EvalPoint(foot);
  const VYRMathVector outward = end - curve.EvalPoint(limits.AtRatio(atStart ? kEndStep : 1 - kEndStep));
  if (outward.Normalized().Dot(point - end) <= VYRGetDefaultTolerance().length) return EndPassed::kNone;
  return atStart ? EndPassed::kStart : EndPassed::kEnd;
}

// Beyond an end, the foot on the line or the circle that the curve lies on, in the curve's own parameters: those of a
// line are affine in its length, those of a circle are its angles, taken in the turn next to the end passed.
std::optional<VYRCrvParam> FindFootOnCarrier(const VYRMathPoint& point, const VYRCurve& curve, EndPassed end) {
  const std::optional<VYRMathCurve> carrier = curve.GetMathCurve();
  if (!carrier) return std::nullopt;
  const VYRCrvLimits limits = curve.GetLimits();
  const double first = limits.start.GetParam();
  const double last = limits.end.GetParam();
  if (const auto* circle = std::get_if<VYRMathCircle>(&*carrier)) {
    const std::optional<double> angle = circle->Project(point);
    if (!angle) return std::nullopt;
    return end == EndPassed::kStart ? first - VYRNormalizeAngle(first - *angle)
                                    : last + VYRNormalizeAngle(*angle - last);
  }
  const VYRMathPoint start = curve.EvalPoint(limits.start);
  const VYRMathVector chord = curve.EvalPoint(limits.end) - start;
  return first + (last - first) * chord.Dot(point - start) / chord.SquareNorm();
}

// Takes the coordinates of one plane to those of their projection on another.
VYRMathTransformation2D Between(const VYRMathPlane& from, const VYRMathPlane& to) {
  return {{to.Project(from.GetFirstDirection()), to.Project(from.GetSecondDirection())},
          to.Project(from.GetOrigin()).AsVector()};
}

}  // namespace

VYRCurveFoot VYRCreateDistanceMin(const VYRMathPoint& point, const VYRCurve& curve) {
  if (!point.IsFinite()) throw VYRError("VYRGeoOperators.InvalidPoint");
  const VYRCrvParam parameter = curve.GetNearestParam(point);
  return {parameter, point.DistanceTo(curve.EvalPoint(parameter))};
}

std::vector<VYRCurveFoot> VYRCreateProjection(const VYRMathPoint& point, const VYRCurve& curve) {
  const VYRCurveFoot nearest = VYRCreateDistanceMin(point, curve);
  const EndPassed end = FindEndPassed(point, curve, nearest.parameter);
  if (end == EndPassed::kNone) return {nearest};
  const std::optional<VYRCrvParam> beyond = FindFootOnCarrier(point, curve, end);
  if (!beyond) return {};
  return {{*beyond, point.DistanceTo(curve.EvalPoint(*beyond))}};
}

VYRCurveToCanonic::VYRCurveToCanonic(const VYRCurve& curve, const VYRCrvLimits& stretch, VYRPlane_var support)
    : support_(std::move(support)) {
  VYRMathSetOfPointsND samples;
  for (int step = 0; step <= kCanonicSampleSteps; ++step) {
    samples.AddPoint(curve.EvalPoint(stretch.AtRatio(static_cast<double>(step) / kCanonicSampleSteps)));
  }
  const VYRMathPoint& start = samples.GetPoint(0);
  const VYRMathPoint& end = samples.GetPoint(kCanonicSampleSteps);
  const bool isClosed = start.DistanceTo(end) <= VYREpsilon;

  if (const std::optional<VYRMathCircle> circle = samples.FindCircle(VYREpsilon)) {
    const double from = circle->Project(start).value_or(0);
    const double to = isClosed ? from + VYR2PI : VYRNormalizeAngle(circle->Project(end).value_or(0), from);
    result_ = VYRMake<VYRCircle>(*circle, from, to);
  } else if (!isClosed && samples.IsLinear(VYREpsilon)) {
    result_ = VYRMake<VYRLine>(start, end);
  }
}

VYRPCurve_var VYRCurveToCanonic::GetPResult() const {
  if (!result_ || !support_) return nullptr;
  const VYRMathPlane& plane = support_->GetFrame();
  for (const double ratio : {0.0, 0.3, 0.7}) {
    if (plane.DistanceTo(result_->EvalPoint(result_->GetLimits().AtRatio(ratio))) > VYREpsilon) return nullptr;
  }
  return VYRGeoFactory::CreatePCurve(support_, VYRProjectOnPlane(*result_, plane));
}

VYRCurve2D VYRProjectOnPlane(const VYRCurve& curve, const VYRMathPlane& plane) {
  if (const auto* drawn = dynamic_cast<const VYRPCurve*>(&curve)) {
    return drawn->GetCurve2D().Transformed(Between(drawn->GetSupport()->GetFrame(), plane));
  }
  const VYRCrvLimits limits = curve.GetLimits();
  if (const auto* arc = dynamic_cast<const VYRCircle*>(&curve)) {
    const VYRMathCircle& circle = arc->GetMathCircle();
    const VYRMath2x2Matrix axes = Between(circle.GetPlane(), plane).GetMatrix();
    return VYRCurve2D::FromConjugateAxes(plane.Project(circle.GetCenter()), axes.first * circle.GetRadius(),
                                         axes.second * circle.GetRadius(),
                                         {limits.start.GetParam(), limits.end.GetParam()});
  }
  return VYRCurve2D::Line(plane.Project(curve.EvalPoint(limits.start)), plane.Project(curve.EvalPoint(limits.end)));
}
