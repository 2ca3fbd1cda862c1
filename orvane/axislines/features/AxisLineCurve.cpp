/*
 * Works out the segment that an axis line draws and presents it as a bounded curve to code that
 * knows sketch geometry. Queries that depend on the segment build it anew through GetDrawnSegment,
 * so no copy has to be kept in step with the line. Parameter 0 is the drawn start and 1 the drawn
 * end, and the scale of the segment, its signed length, converts between parameters and distances.
 * GetLineData stands apart: it reads the stored line and ignores limits and overruns.
 */
#include "orvane/axislines/features/AxisLineCurve.h"

#include <algorithm>
#include <cmath>

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/sketch/interfaces/IDMGeometry2D.h"
#include "host/system/VYRRegistration.h"
#include "orvane/axislines/model/LineContext.h"
#include "orvane/axislines/model/StoredLine.h"

std::optional<VYRMathLine2D> GetDrawnSegment(const VYRIDrwAxisLine_var& axisLine) {
  std::vector<VYRMathLine2D> lines;
  VYRRawColldouble starts;
  VYRRawColldouble ends;
  axisLine->GetAxisLines(lines, starts, ends);
  if (lines.empty()) return std::nullopt;

  VYRRawColldouble startOverruns;
  VYRRawColldouble endOverruns;
  axisLine->GetAxisLineOverruns(startOverruns, endOverruns);
  // The raw collections count from 1, so index 1 belongs to lines.front(). The overrun pulls the
  // start back: with limits 10 and 50 and overruns 3 and 5, the segment starts at 7.
  const double start = starts[1] - startOverruns[1];
  VYRMathLine2D segment(lines.front().EvalPoint(start), lines.front().GetDirection());
  // Continues the example: 50 + 5 - 7 gives a scale of 48. With both overruns at -30 the start is
  // 40 and the scale 20 - 40 = -20, so the end lies behind the start.
  segment.SetScale(ends[1] + endOverruns[1] - start);
  return segment;
}

namespace {

double LengthOf(const VYRMathLine2D& segment) { return std::abs(segment.GetScale()); }
// Guards the projections and divisions that need a usable length.
bool IsDegenerate(const VYRMathLine2D& segment) { return LengthOf(segment) <= LengthTolerance(); }
double Clamped(double parameter) { return std::clamp(parameter, 0.0, 1.0); }

template <class Value>
void FillFirst(std::size_t count, std::span<Value> output, const Value& value) {
  // The output may be shorter than the count, or empty when the caller does not want it: 5
  // parameters and 3 slots fill 3. Taking more than the span holds would be undefined.
  std::ranges::fill(output.first(std::min(count, output.size())), value);
}

// The drawn segment as a curve with parameters from 0 to 1, on which fills, annotations and other lines can rest.
class VYRDrwAxisLineCurve final : public IDMCurve2D, public IDMLine2D {
 public:
  HRESULT GetLineData(VYRMathPoint2D& origin, VYRMathVector2D& direction) override {
    const std::optional<VYRMathLine2D> line = ReadAxisLine(*VYRISpecAttrAccess_var(this));
    if (!line) return E_FAIL;
    origin = line->GetOrigin();
    direction = line->GetDirection();
    return S_OK;
  }

  HRESULT GetCurveType(IID& type) override {
    type = kIid<IDMLine2D>;
    return S_OK;
  }

  HRESULT GetBox(VYRMathPoint2D& lower, VYRMathPoint2D& upper) override {
    VYRMathPoint2D start;
    VYRMathPoint2D end;
    VYR_RETURN_IF_FAILED(GetEndPoints(start, end));
    // The segment can run either way, so each coordinate is sorted by itself: (5, 1) to (2, 4)
    // gives (2, 1) and (5, 4).
    lower = {std::min(start.x, end.x), std::min(start.y, end.y)};
    upper = {std::max(start.x, end.x), std::max(start.y, end.y)};
    return S_OK;
  }

  HRESULT GetEndPoints(VYRMathPoint2D& start, VYRMathPoint2D& end) override {
    return OnSegment([&](const VYRMathLine2D& segment) {
      start = segment.GetOrigin();
      end = segment.GetEnd();
    });
  }

  HRESULT GetParameterRange(double& start, double& end) override {
    start = 0;
    end = 1;
    return S_OK;
  }

  HRESULT ProjectPoints(std::span<const VYRMathPoint2D> points, std::span<const double> /*guesses*/,
                        std::span<double> distances, std::span<double> parameters, std::span<int> flags) override {
    // Parameters need a slot for each point, since the distances are computed from them. Distances
    // and flags may be shorter or empty.
    if (points.empty() || parameters.size() < points.size()) return E_INVALIDARG;
    return OnSegment([&](const VYRMathLine2D& segment) {
      for (std::size_t i = 0; i < points.size(); ++i) {
        // A segment of nearly no length is treated as its start point. Otherwise the projection is
        // stored without being limited to the range from 0 to 1.
        parameters[i] = IsDegenerate(segment) ? 0 : segment.Project(points[i]);
        if (i < distances.size()) distances[i] = points[i].DistanceTo(segment.EvalPoint(parameters[i]));
      }
      FillFirst(points.size(), flags, 0);
    });
  }

  HRESULT EvaluatePoints(std::span<const double> parameters, std::span<VYRMathPoint2D> points) override {
    if (parameters.empty() || points.size() < parameters.size()) return E_INVALIDARG;
    return OnSegment([&](const VYRMathLine2D& segment) {
      std::ranges::transform(parameters, points.begin(), [&](double parameter) {
        // Uses the same rule as ProjectPoints, so a parameter from there leads back to the point
        // that its distance was measured to.
        return segment.EvalPoint(IsDegenerate(segment) ? 0 : parameter);
      });
    });
  }

  HRESULT EvaluateTangents(std::span<const double> parameters, std::span<VYRMathVector2D> tangents) override {
    // The empty spans make FillFirst skip the higher derivatives. Empty tangents are refused by
    // the callee.
    return EvaluateDerivatives(parameters, tangents, {}, {});
  }

  HRESULT EvaluateNormals(std::span<const double> parameters, std::span<VYRMathVector2D> normals,
                          std::span<double> curvatures) override {
    if (normals.empty() && curvatures.empty()) return E_INVALIDARG;
    return OnSegment([&](const VYRMathLine2D& segment) {
      // On a straight line the normal and the curvature are the same at every parameter, so just
      // the number of parameters matters.
      FillFirst(parameters.size(), normals, segment.GetDirection().Perpendicular());
      FillFirst(parameters.size(), curvatures, 0.0);
    });
  }

  HRESULT EvaluateDerivatives(std::span<const double> parameters, std::span<VYRMathVector2D> first,
                              std::span<VYRMathVector2D> second, std::span<VYRMathVector2D> third) override {
    if (first.empty() && second.empty() && third.empty()) return E_INVALIDARG;
    return OnSegment([&](const VYRMathLine2D& segment) {
      FillFirst<VYRMathVector2D>(parameters.size(), first, segment.GetDirection());
      FillFirst(parameters.size(), second, {});
      FillFirst(parameters.size(), third, {});
    });
  }

  HRESULT GetParameterAtDistance(double from, double distance, double& parameter) override {
    const std::optional<VYRMathLine2D> segment = GetDrawnSegment(this);
    if (!segment || IsDegenerate(*segment)) return E_FAIL;
    // On a length of 48, a distance of 12 from 0.25 gives 0.5, and one of 100 stops at 1. The
    // check above keeps the division away from zero.
    parameter = Clamped(Clamped(from) + distance / LengthOf(*segment));
    return S_OK;
  }

  HRESULT GetLength(double from, double to, double& length) override {
    // Both parameters are limited first, so on a length of 48 the stretch from 0.5 to 2 counts 24.
    return OnSegment([&](const VYRMathLine2D& segment) { length = LengthOf(segment) * (Clamped(to) - Clamped(from)); });
  }

  HRESULT GetContinuity(int& order) override {
    order = 2;
    return S_OK;
  }

  HRESULT GetPeriod(double& period, double& origin, bool& isPeriodic) override {
    period = origin = 0;
    isPeriodic = false;
    return S_OK;
  }

  HRESULT GetSegmentCount(int& count) override {
    count = 1;
    return S_OK;
  }

 private:
  template <class Query>
  HRESULT OnSegment(Query query) {
    // Read once for each query, so that all values of one answer come from the same segment.
    // Without a segment the query does not run and the outputs stay untouched.
    const std::optional<VYRMathLine2D> segment = GetDrawnSegment(this);
    if (!segment) return E_FAIL;
    query(*segment);
    return S_OK;
  }
};

const VYRRegistration<VYRDrwAxisLineCurve, IDMCurve2D, IDMLine2D> registration{VYRClassKind::kCodeExtension,
                                                                               DfDrwAxisLine};

}  // namespace
