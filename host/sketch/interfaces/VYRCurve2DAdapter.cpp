/*
 * Answers the queries of a 2D curve from the VYRCurve2D that GetCurveValue returns. Queries on
 * several parameters first check their outputs with CanHold, then write the wanted ones with Fill.
 * The data of one particular kind, such as a circle's radius, come from CurveKindExt instead, a
 * single extension class that is registered once for each of its four interfaces, under the
 * condition that the curve is of the matching kind.
 */
#include "host/sketch/interfaces/VYRCurve2DAdapter.h"

namespace {

// The orders that GetContinuity reports. A polyline may turn at its vertices, so only its points
// join up; every other kind counts as twice differentiable.
constexpr int kSmooth = 2;
constexpr int kCornered = 0;

// Whether some output is wanted, and each wanted one has room for all the results.
template <class... Outputs>
bool CanHold(std::size_t count, const Outputs&... outputs) {
  // For 3 parameters, normals of size 3 with empty curvatures pass, but curvatures of size 2 fail.
  // When all outputs are empty the answer is false, even for a count of 0.
  return (!outputs.empty() || ...) && ((outputs.empty() || outputs.size() >= count) && ...);
}

// Writes one result for each parameter and leaves any further room in the output as it was. It
// does not check the size itself, so CanHold has to come first.
template <class Output, class Compute>
void Fill(std::span<Output> outputs, std::span<const double> parameters, const Compute& compute) {
  if (!outputs.empty()) std::transform(parameters.begin(), parameters.end(), outputs.begin(), compute);
}

// Each getter checks the kind again and answers E_FAIL for another one, with the outputs left
// untouched.
class CurveKindExt : public IDMLine2D, public IDMCircle2D, public IDMEllipse2D, public IDMPolyline2D {
 public:
  HRESULT GetLineData(VYRMathPoint2D& origin, VYRMathVector2D& direction) override {
    const auto* line = Curve().As<VYRLineShape2D>();
    if (line == nullptr) return E_FAIL;
    origin = line->origin;
    direction = line->direction;
    return S_OK;
  }

  HRESULT GetCircleData(VYRMathPoint2D& center, double& radius) override {
    const auto* circle = Curve().As<VYRCircleShape2D>();
    if (circle == nullptr) return E_FAIL;
    center = circle->center;
    radius = circle->radius;
    return S_OK;
  }

  HRESULT GetEllipseData(VYRMathPoint2D& center, VYRMathVector2D& majorAxis, double& ratio) override {
    const auto* ellipse = Curve().As<VYREllipseShape2D>();
    if (ellipse == nullptr) return E_FAIL;
    center = ellipse->center;
    majorAxis = ellipse->majorAxis;
    ratio = ellipse->ratio;
    return S_OK;
  }

  HRESULT GetPolylineData(std::vector<VYRMathPoint2D>& points, bool& isClosed) override {
    const VYRCurve2D& curve = Curve();
    if (curve.Kind() != VYRCurveKind2D::kPolyline) return E_FAIL;
    points = curve.Discretize(VYRMathInfinite);
    isClosed = curve.IsClosed();
    // The points of a closed curve end with the first one again, which the interface does not
    // want: A, B, C, A becomes A, B, C.
    if (isClosed) points.pop_back();
    return S_OK;
  }

 private:
  // The handle is gone when this returns, so the reference relies on the curve living on in the
  // object behind it.
  const VYRCurve2D& Curve() { return VYRICurveValue2D_var(this)->GetCurveValue(); }
};

// Interface and kKind have to fit together: the getter of the interface fails for a curve of
// another kind.
template <class Interface, VYRCurveKind2D kKind>
void RegisterKind(VYRLateType lateType) {
  const VYRRegistration<CurveKindExt, Interface> registration{VYRClassKind::kCodeExtension, lateType,
                                                              VYRIsCurveOfKind<kKind>};
}

// Covers the adapter of this file during static initialisation. Another late type gets the same
// four interfaces through a VYRCurveKindRegistration of its own.
const VYRCurveKindRegistration registration{"VYRCurve2DAdapter"};

}  // namespace

// A free form has no interface of its own here, which is why GetCurveType answers IDMCurve2D for
// it. The pairs have to agree with the table there.
VYRCurveKindRegistration::VYRCurveKindRegistration(VYRLateType lateType) {
  RegisterKind<IDMLine2D, VYRCurveKind2D::kLine>(lateType);
  RegisterKind<IDMCircle2D, VYRCurveKind2D::kCircle>(lateType);
  RegisterKind<IDMEllipse2D, VYRCurveKind2D::kEllipse>(lateType);
  RegisterKind<IDMPolyline2D, VYRCurveKind2D::kPolyline>(lateType);
}

HRESULT VYRCurve2DAdapter::GetCurveType(IID& type) {
  // Indexed by the numeric value of the kind, so the order has to follow VYRCurveKind2D. A new
  // kind needs an entry here, or at() throws for it.
  constexpr std::array kTypeOfKind{kIid<IDMLine2D>, kIid<IDMCircle2D>, kIid<IDMEllipse2D>, kIid<IDMPolyline2D>,
                                   kIid<IDMCurve2D>};
  type = kTypeOfKind.at(static_cast<std::size_t>(GetCurveValue().Kind()));
  return S_OK;
}

HRESULT VYRCurve2DAdapter::GetBox(VYRMathPoint2D& lower, VYRMathPoint2D& upper) {
  const VYRMathBox2D box = GetCurveValue().Box();
  lower = box.GetLow();
  upper = box.GetHigh();
  return S_OK;
}

HRESULT VYRCurve2DAdapter::GetEndPoints(VYRMathPoint2D& start, VYRMathPoint2D& end) {
  const VYRCurve2D& curve = GetCurveValue();
  start = curve.StartPoint();
  end = curve.EndPoint();
  return S_OK;
}

HRESULT VYRCurve2DAdapter::GetParameterRange(double& start, double& end) {
  const VYRParameterRange& range = GetCurveValue().Range();
  start = range.start;
  end = range.end;
  return S_OK;
}

HRESULT VYRCurve2DAdapter::ProjectPoints(std::span<const VYRMathPoint2D> points, std::span<const double> /*guesses*/,
                                         std::span<double> distances, std::span<double> parameters,
                                         std::span<int> flags) {
  // The parameters are required, unlike the other outputs, because the distances are measured from
  // them.
  if (parameters.empty() || !CanHold(points.size(), distances, parameters, flags)) return E_INVALIDARG;
  const VYRCurve2D& curve = GetCurveValue();
  for (std::size_t index = 0; index < points.size(); ++index) {
    parameters[index] = curve.Project(points[index]);
    // The distance runs to the curve's point at the parameter just found. If (0, 3) projects to
    // (0, 0), it is 3.
    if (!distances.empty()) distances[index] = curve.PointAt(parameters[index]).DistanceTo(points[index]);
    if (!flags.empty()) flags[index] = 0;
  }
  return S_OK;
}

HRESULT VYRCurve2DAdapter::EvaluatePoints(std::span<const double> parameters, std::span<VYRMathPoint2D> points) {
  if (!CanHold(parameters.size(), points)) return E_INVALIDARG;
  const VYRCurve2D& curve = GetCurveValue();
  Fill(points, parameters, [&curve](double parameter) { return curve.PointAt(parameter); });
  return S_OK;
}

HRESULT VYRCurve2DAdapter::EvaluateTangents(std::span<const double> parameters, std::span<VYRMathVector2D> tangents) {
  if (!CanHold(parameters.size(), tangents)) return E_INVALIDARG;
  const VYRCurve2D& curve = GetCurveValue();
  Fill(tangents, parameters, [&curve](double parameter) { return curve.TangentAt(parameter); });
  return S_OK;
}

HRESULT VYRCurve2DAdapter::EvaluateNormals(std::span<const double> parameters, std::span<VYRMathVector2D> normals,
                                           std::span<double> curvatures) {
  // Either output may be left out, but not both; EvaluateNormal, for one, passes no curvatures.
  if (!CanHold(parameters.size(), normals, curvatures)) return E_INVALIDARG;
  const VYRCurve2D& curve = GetCurveValue();
  Fill(normals, parameters, [&curve](double parameter) { return curve.NormalAt(parameter); });
  Fill(curvatures, parameters, [&curve](double parameter) { return curve.CurvatureAt(parameter); });
  return S_OK;
}

HRESULT VYRCurve2DAdapter::EvaluateDerivatives(std::span<const double> parameters, std::span<VYRMathVector2D> first,
                                               std::span<VYRMathVector2D> second, std::span<VYRMathVector2D> third) {
  if (!CanHold(parameters.size(), first, second, third)) return E_INVALIDARG;
  const VYRCurve2D& curve = GetCurveValue();
  // Each wanted order computes the jet anew, so asking for all three evaluates it three times per
  // parameter.
  Fill(first, parameters, [&curve](double parameter) { return curve.JetAt(parameter).first; });
  Fill(second, parameters, [&curve](double parameter) { return curve.JetAt(parameter).second; });
  Fill(third, parameters, [&curve](double parameter) { return curve.JetAt(parameter).third; });
  return S_OK;
}

HRESULT VYRCurve2DAdapter::GetParameterAtDistance(double from, double distance, double& parameter) {
  parameter = GetCurveValue().ParameterAtDistance(from, distance);
  return S_OK;
}

HRESULT VYRCurve2DAdapter::GetLength(double from, double to, double& length) {
  length = GetCurveValue().Length(from, to);
  return S_OK;
}

HRESULT VYRCurve2DAdapter::GetContinuity(int& order) {
  order = GetCurveValue().Kind() == VYRCurveKind2D::kPolyline ? kCornered : kSmooth;
  return S_OK;
}

HRESULT VYRCurve2DAdapter::GetPeriod(double& period, double& origin, bool& isPeriodic) {
  const std::optional<double> found = GetCurveValue().Period();
  // Without a period this gives the (0, 0, false) that the interface promises; with one, the
  // period is taken to begin at parameter 0.
  period = found.value_or(0.0);
  origin = 0.0;
  isPeriodic = found.has_value();
  return S_OK;
}

HRESULT VYRCurve2DAdapter::GetSegmentCount(int& count) {
  const VYRCurve2D& curve = GetCurveValue();
  // A conic is one piece. For other curves the breaks include both ends of the range, so there is
  // one segment fewer than breaks: an open polyline of 4 points has breaks at all 4 and 3
  // segments.
  count = curve.IsConic() ? 1 : static_cast<int>(curve.Breaks(curve.Range()).size()) - 1;
  return S_OK;
}
