// The IDM interfaces of projected geometry.

#include <algorithm>
#include <cmath>
#include <span>

#include "host/math/VYRTolerances.h"
#include "host/sketch/interfaces/IDMGeometry2D.h"
#include "host/system/VYRRegistration.h"
#include "orvane/associativity/references/VYR2DProjectedGeometry.h"
#include "orvane/support/VYRAssert.h"

namespace {

using Points = std::span<VYRMathPoint2D>;
using Vectors = std::span<VYRMathVector2D>;
using Parameters = std::span<const double>;

// Whether there is an input, and room for a result to each of its values.
template <class Input, class Output>
bool Fits(const Input& input, const Output& output) {
  // Empty input counts as a misfit, so the evaluators built on this refuse a call without values.
  // An output longer than the input is accepted, and its tail is left unwritten.
  return !input.empty() && output.size() >= input.size();
}

// An empty output span means that the caller does not want that result. A span that is given must
// still be long enough.
template <class Input, class Output>
bool FitsIfWanted(const Input& input, const Output& output) {
  return output.empty() || Fits(input, output);
}

HRESULT ReportNotImplemented(VYRAssertionPlace place = VYRAssertionPlace()) {
  VYRReportAssertion("Not yet implemented", kAssertPlain, place);
  return E_NOTIMPL;
}

// The queries that no projected curve answers.
class VYR2DProjectedGeomIDMCurve2DAdapter : public IDMCurve2D {
 public:
  HRESULT GetCurveType(IID&) override { return ReportNotImplemented(); }
  HRESULT GetBox(VYRMathPoint2D&, VYRMathPoint2D&) override { return ReportNotImplemented(); }
  HRESULT EvaluateDerivatives(Parameters, Vectors, Vectors, Vectors) override { return ReportNotImplemented(); }
  HRESULT GetParameterAtDistance(double, double, double&) override { return ReportNotImplemented(); }
  HRESULT GetLength(double, double, double&) override { return ReportNotImplemented(); }
  HRESULT GetContinuity(int&) override { return ReportNotImplemented(); }
  HRESULT GetPeriod(double&, double&, bool&) override { return ReportNotImplemented(); }
  HRESULT GetSegmentCount(int&) override { return ReportNotImplemented(); }
};

// Points to the centre of curvature, and to the right where the curve is straight.
VYRMathVector2D NormalOf(const VYRCurveJet2D& jet, double tolerance) {
  // This test has to come before Normalized, because a derivative of almost no length has no
  // usable direction. The result is then the zero vector.
  if (jet.first.Norm() <= tolerance) return {};
  const VYRMathVector2D left = jet.first.Normalized().Perpendicular();
  // The sign of the cross product tells the side to which the curve bends. A first derivative of
  // (1, 0) with a second of (0, 1) gives 1 and keeps the left side; a second of (0, -1) gives -1
  // and takes the right. A straight curve gives 0, which is below the squared tolerance and so
  // also goes right.
  return jet.first.Cross(jet.second) < tolerance * tolerance ? -left : left;
}

// Divides the size of the cross product of both derivatives by the cube of the speed. A circle of
// radius 2 with its angle as parameter has derivatives of length 2 at right angles, so 4 / 8 =
// 0.5. Where the cubed speed is within the tolerance the divisor becomes 1, which keeps the result
// finite.
double CurvatureOf(const VYRCurveJet2D& jet, double tolerance) {
  const double cubedSpeed = std::pow(jet.first.Norm(), 3);
  return std::abs(jet.first.Cross(jet.second)) / (cubedSpeed > tolerance ? cubedSpeed : 1.0);
}

// Answers from the p-curve of the projected curve that it extends. Points, tangents, normals and
// curvatures all come from the jet that Eval returns, so they share the parameters of that
// p-curve.
class VYRE2DProjectedCurveIDMCurve2D final : public VYR2DProjectedGeomIDMCurve2DAdapter {
 public:
  HRESULT GetEndPoints(VYRMathPoint2D& start, VYRMathPoint2D& end) override {
    double first = 0;
    double last = 0;
    // Without a p-curve this returns before the end points are written.
    VYR_RETURN_IF_FAILED(GetParameterRange(first, last));
    start = Curve()->Eval(first).point;
    end = Curve()->Eval(last).point;
    return S_OK;
  }

  HRESULT GetParameterRange(double& start, double& end) override {
    const VYRPCurve_var curve = Curve()->GetProjectedPCurve();
    // Default limits stand in for a missing curve, so both outputs are written in either case and
    // the status tells whether they mean something.
    const VYRCrvLimits limits = curve ? curve->GetLimits() : VYRCrvLimits();
    start = limits.start.GetParam();
    end = limits.end.GetParam();
    return curve ? S_OK : E_FAIL;
  }

  HRESULT ProjectPoints(std::span<const VYRMathPoint2D> points, Parameters guesses, std::span<double> distances,
                        std::span<double> parameters, std::span<int> flags) override {
    if (!Fits(points, parameters)) return E_INVALIDARG;
    // These optional arguments are refused instead of ignored, and before a parameter is written,
    // so the caller does not take unfilled distances or flags for results.
    if (!guesses.empty() || !distances.empty() || !flags.empty()) return ReportNotImplemented();
    HRESULT status = S_OK;
    for (std::size_t index = 0; index < points.size(); ++index) {
      // ParameterOf2DPoint leaves its output alone when it fails, so this zero is what such a
      // point ends up with.
      parameters[index] = 0;
      // One failure does not stop the loop. The other points still get their parameters, and the
      // status reports that at least one of them failed.
      if (FAILED(Curve()->ParameterOf2DPoint(points[index], parameters[index]))) status = E_FAIL;
    }
    return status;
  }

  HRESULT EvaluatePoints(Parameters parameters, Points points) override {
    if (!Fits(parameters, points)) return E_INVALIDARG;
    std::ranges::transform(parameters, points.begin(), [this](double at) { return Curve()->Eval(at).point; });
    return S_OK;
  }

  HRESULT EvaluateTangents(Parameters parameters, Vectors tangents) override {
    if (!Fits(parameters, tangents)) return E_INVALIDARG;
    // Read once, at the first call, and kept for later calls. Being static, it can be used in the
    // lambda without a capture.
    static const double tolerance = GetDrwTolerance(DrwToleranceType::kCloseness);
    std::ranges::transform(parameters, tangents.begin(), [this](double at) {
      const VYRMathVector2D derivative = Curve()->Eval(at).first;
      // A derivative that is too short to normalize is passed on as it is, so callers cannot rely
      // on unit length at such a point.
      return derivative.Norm() > tolerance ? derivative.Normalized() : derivative;
    });
    return S_OK;
  }

  HRESULT EvaluateNormals(Parameters parameters, Vectors normals, std::span<double> curvatures) override {
    if (normals.empty() && curvatures.empty()) return E_INVALIDARG;
    // At least one output is wanted at this point, so an empty parameter list fails here too.
    if (!FitsIfWanted(parameters, normals) || !FitsIfWanted(parameters, curvatures)) return E_INVALIDARG;
    static const double tolerance = GetDrwTolerance(DrwToleranceType::kCloseness);
    for (std::size_t index = 0; index < parameters.size(); ++index) {
      // One evaluation serves both results, so the normal and the curvature belong to the same
      // jet.
      const VYRCurveJet2D jet = Curve()->Eval(parameters[index]);
      if (!normals.empty()) normals[index] = NormalOf(jet, tolerance);
      if (!curvatures.empty()) curvatures[index] = CurvatureOf(jet, tolerance);
    }
    return S_OK;
  }

 private:
  // Converting this extension to a handle leads to the component that it extends, so the extension
  // stores nothing itself.
  VYRHandle<VYR2DProjectedCurve> Curve() const { return this; }
};

// Needs its own adapter because a projected line holds a segment and no p-curve. Its answers come
// from that segment, with parameters counted in fractions of its length.
class VYRE2DProjectedLineIDMCurve2D final : public VYR2DProjectedGeomIDMCurve2DAdapter {
 public:
  HRESULT GetEndPoints(VYRMathPoint2D& start, VYRMathPoint2D& end) override {
    start = Segment().GetStartPoint();
    end = Segment().GetEndPoint();
    return S_OK;
  }

  HRESULT GetParameterRange(double& start, double& end) override {
    // The fixed range matches the line that the segment gives: for a segment from (0, 0) to (10,
    // 0), parameter 0.25 is the point (2.5, 0).
    start = 0;
    end = 1;
    return S_OK;
  }

  HRESULT ProjectPoints(std::span<const VYRMathPoint2D> points, Parameters /*guesses*/, std::span<double> distances,
                        std::span<double> parameters, std::span<int> flags) override {
    // Distances and flags are optional here and are filled when wanted. Guesses are ignored, since
    // a projection on a line needs no starting value.
    if (!Fits(points, parameters) || !FitsIfWanted(points, distances) || !FitsIfWanted(points, flags)) return E_FAIL;
    // A segment within the length tolerance gives no reliable direction to project on.
    if (!HasLength()) return E_FAIL;
    const VYRMathLine2D line = Segment().AsLine();
    for (std::size_t index = 0; index < points.size(); ++index) {
      // The parameter is not clamped to the range from 0 to 1. A caller that needs to know whether
      // the point falls beyond the segment has to compare it with the range.
      parameters[index] = line.Project(points[index]);
      if (!distances.empty()) distances[index] = line.DistanceTo(points[index]);
      if (!flags.empty()) flags[index] = 0;
    }
    return S_OK;
  }

  HRESULT EvaluatePoints(Parameters parameters, Points points) override {
    if (!Fits(parameters, points) || !HasLength()) return E_FAIL;
    const VYRMathLine2D line = Segment().AsLine();
    std::ranges::transform(parameters, points.begin(), [&line](double at) { return line.EvalPoint(at); });
    return S_OK;
  }

  HRESULT EvaluateTangents(Parameters parameters, Vectors tangents) override {
    if (!Fits(parameters, tangents)) return E_FAIL;
    // The direction is the same all along the line, so just the number of parameters matters and
    // not their values.
    std::fill_n(tangents.begin(), parameters.size(), Segment().AsLine().GetDirection());
    return S_OK;
  }

  HRESULT EvaluateNormals(Parameters parameters, Vectors normals, std::span<double> curvatures) override {
    // The normals are required here, unlike in the adapter of the curves; the curvatures may be
    // left out.
    if (!Fits(parameters, normals) || !FitsIfWanted(parameters, curvatures)) return E_FAIL;
    std::fill_n(normals.begin(), parameters.size(), Segment().AsLine().GetDirection().Perpendicular());
    if (!curvatures.empty()) std::fill_n(curvatures.begin(), parameters.size(), 0.0);
    return S_OK;
  }

 private:
  const VYRAnnLine2D& Segment() const { return VYRHandle<VYR2DProjectedLine>(this)->GetLine(); }
  bool HasLength() const { return Segment().AsLine().GetScale() > LengthTolerance(); }
};

class VYRE2DProjectedCircleIDMCircle2D final : public IDMCircle2D {
 public:
  HRESULT GetCircleData(VYRMathPoint2D& center, double& radius) override {
    // The handle is null when there is no p-curve and also when the p-curve is not a circle. Both
    // cases fail with the outputs untouched.
    const VYRPCircle_var circle = VYRHandle<VYR2DProjectedCircle>(this)->GetProjectedPCurve();
    if (!circle) return E_FAIL;
    center = circle->GetCenter();
    radius = circle->GetRadius();
    return S_OK;
  }
};

class VYRE2DProjectedEllipseIDMEllipse2D final : public IDMEllipse2D {
 public:
  HRESULT GetEllipseData(VYRMathPoint2D& center, VYRMathVector2D& majorAxis, double& ratio) override {
    const VYRPEllipse_var ellipse = VYRHandle<VYR2DProjectedEllipse>(this)->GetProjectedPCurve();
    if (!ellipse) return E_FAIL;
    const double tolerance = LengthTolerance();
    const double radius = ellipse->GetMajorRadius();
    const bool hasSize = radius >= tolerance;
    center = ellipse->GetCenter();
    // The axis vector carries the major radius as its length. Radii of 10 and 4 give an axis of
    // length 10 and a ratio of 0.4. Below the tolerance the axis is the zero vector, and the ratio
    // is a fixed large number instead of a quotient by almost nothing.
    majorAxis = hasSize ? radius * VYRMathVector2D::FromRadians(ellipse->GetAxisAngle()) : VYRMathVector2D();
    ratio = hasSize ? ellipse->GetMinorRadius() / radius : 1 / tolerance;
    return S_OK;
  }
};

class VYRE2DProjectedPointIDMPoint2D final : public IDMPoint2D {
 public:
  HRESULT GetPointData(VYRMathPoint2D& point) override {
    point = VYRHandle<VYR2DProjectedPoint>(this)->GetPoint();
    return S_OK;
  }
};

// The strings below tie each adapter to its component by class name. If a component class is
// renamed, its string has to change with it, or the adapter is no longer found.
constexpr VYRClassKind kCode = VYRClassKind::kCodeExtension;
const VYRRegistration<VYRE2DProjectedCurveIDMCurve2D, IDMCurve2D> curveRegistration{kCode, "VYR2DProjectedCurve"};
const VYRRegistration<VYRE2DProjectedLineIDMCurve2D, IDMCurve2D> lineRegistration{kCode, "VYR2DProjectedLine"};
const VYRRegistration<VYRE2DProjectedCircleIDMCircle2D, IDMCircle2D> circleRegistration{kCode, "VYR2DProjectedCircle"};
const VYRRegistration<VYRE2DProjectedEllipseIDMEllipse2D, IDMEllipse2D> ellipseRegistration{kCode,
                                                                                            "VYR2DProjectedEllipse"};
const VYRRegistration<VYRE2DProjectedPointIDMPoint2D, IDMPoint2D> pointRegistration{kCode, "VYR2DProjectedPoint"};

}  // namespace
