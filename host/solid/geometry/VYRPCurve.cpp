/*
 * Lifts a plane's 2D curve into space through its support, and answers spatial queries by
 * projecting back onto that plane.
 */
#include "host/solid/geometry/VYRPCurve.h"

VYRMathPoint VYRPCurve::EvalPoint(const VYRCrvParam& parameter) const {
  return support_->EvalPoint(EvalSurParam(parameter));
}

VYRCrvParam VYRPCurve::GetNearestParam(const VYRMathPoint& point) const { return GetParam(support_->Project(point)); }

std::optional<VYRMathCurve> VYRPCurve::GetMathCurve() const {
  if (curve_.Kind() == VYRCurveKind2D::kLine) return VYRMathLine(EvalPoint(GetStartLimit()), EvalPoint(GetEndLimit()));
  const auto* circle = curve_.As<VYRCircleShape2D>();
  if (!circle) return std::nullopt;
  VYRMathPlane plane = support_->GetFrame();
  // Only the origin moves to the centre; the axes stay, so angles on the circle remain the curve's
  // own parameters.
  plane.SetOrigin(plane.EvalPoint(circle->center));
  return VYRMathCircle(plane, circle->radius);
}

VYRMathBox VYRPCurve::GetBoundingBox() const { return VYRGetBoxInSpace(support_->GetFrame(), curve_); }
