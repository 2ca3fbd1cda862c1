/*
 * Wraps a curve so that the search can use its range, end points, box and period without asking
 * the curve each time. The constructor reads these once, while points, derivatives and lengths are
 * evaluated on demand. IndexByBox and SearchContext::Intersect work on such wrapped curves.
 */
#include "orvane/fills/search/BoundaryCurve.h"

#include <algorithm>
#include <cmath>

#include "host/projection/interfaces/VYRIDrawItem.h"
#include "orvane/support/VYRAssert.h"

// The curve must not be null, as it is used at once.
BoundaryCurve::BoundaryCurve(IDMCurve2D_var curve)
    : handle(std::move(curve)),
      isLine(handle.Answers<IDMLine2D>()),
      isPolyline(handle.Answers<IDMPolyline2D>()),
      isDrawItem(handle.Answers<VYRIDrawItem>()) {
  handle->GetParameterRange(start, end);
  // Keeps start <= end, so startPoint belongs to the lower parameter.
  if (start > end) std::swap(start, end);
  startPoint = PointAt(start);
  endPoint = PointAt(end);

  VYRMathPoint2D lower;
  VYRMathPoint2D upper;
  // An unbounded curve, such as an endless line, gets no box here.
  if (SUCCEEDED(handle->GetBox(lower, upper)) && (upper - lower).IsFinite() && std::isfinite(end - start)) {
    box = {lower, upper};
  }

  double origin = 0;
  bool isPeriodic = false;
  // A period of 0 stands for none. The negated test also catches NaN.
  if (FAILED(handle->GetPeriod(period, origin, isPeriodic)) || !(period > 0)) period = 0;
}

VYRMathPoint2D BoundaryCurve::PointAt(double parameter) const {
  VYRMathPoint2D point;
  handle->EvaluatePoint(parameter, point);
  return point;
}

VYRMathVector2D BoundaryCurve::DerivativeAt(double parameter) const {
  VYRMathVector2D derivative;
  handle->EvaluateDerivatives({&parameter, 1}, {&derivative, 1}, {}, {});
  return derivative;
}

std::optional<double> BoundaryCurve::Length(double from, double to) const {
  double length = 0;
  if (FAILED(handle->GetLength(from, to, length))) return std::nullopt;
  return length;
}

bool BoundaryCurve::AreCloser(double from, double to, double tolerance) const {
  // The length may be negative when the parameters run backwards, hence the absolute value. An
  // unknown length counts as not closer.
  const std::optional<double> length = Length(from, to);
  return length && std::abs(*length) < tolerance;
}

bool BoundaryCurve::CheckBox() const { return VYRCheck(!box.IsEmpty()); }

VYRBoxTree2D IndexByBox(std::span<const BoundaryCurve* const> curves) {
  // The boxes keep the order of the curves, so a position in the tree's input is also one in the
  // span.
  std::vector<VYRMathBox2D> boxes(curves.size());
  std::ranges::transform(curves, boxes.begin(), &BoundaryCurve::box);
  return VYRBoxTree2D(boxes);
}

HRESULT SearchContext::Intersect(const BoundaryCurve& first, const BoundaryCurve& second, VYRRawColldouble& onFirst,
                                 VYRRawColldouble& onSecond, VYRList<CurveContact>& contacts) const {
  const auto mode = toleranceType == AFTolType::kFine ? IntersectionMode::kFine : IntersectionMode::kCoarse;
  return operators->Intersect(first.handle, second.handle, onFirst, onSecond, contacts, mode, tolerance);
}
