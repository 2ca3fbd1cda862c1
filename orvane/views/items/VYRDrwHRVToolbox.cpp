/*
 * Turns lines and arcs into zig-zag polylines, recovers the polyline behind a zig-zag, and tests
 * whether breakouts suit a view held as graphics. The zig-zag is built segment by segment, so the
 * vertex between two segments appears twice in a row. The way back looks for exactly these pairs,
 * so a change in how segments are joined must be matched in FindVertices. Both conversions set the
 * result to the source first and replace it only once a new polyline is ready.
 */
#include "orvane/views/items/VYRDrwHRVToolbox.h"

#include <algorithm>
#include <cmath>

#include "host/drawing/interfaces/generative/VYRIDrwOperators.h"
#include "host/drawing/interfaces/generative/VYRIGenerSpec.h"
#include "host/graphics/VYRDrwComputingToolbox.h"
#include "host/math/VYRMathPlane.h"
#include "orvane/support/VYRDftGenEScaleServices.h"

namespace {

using Primitive = VYRDrwHRVToolbox::Primitive;
using Points = std::vector<VYRMathPoint2Df>;

constexpr double kToothScale = 1.0;
// Fewer points cannot hold a doubled vertex between two ends.
constexpr std::size_t kFewestPointsWithVertex = 4;

Primitive MakePolyline(Points points, LineKind kind, const VYRGraphicPrimitive& source) {
  const auto polyline = std::make_shared<VYR2DLineGP>(std::move(points), kind);
  polyline->SetId(source.GetId());
  return polyline;
}

// Adds the teeth after those already there. As each call starts where the previous one ended, the
// shared vertex is stored twice, which is the mark that FindVertices reads.
HRESULT AppendZigZag(const VYRMathPoint2Df& start, const VYRMathPoint2Df& end, Points& zigZag) {
  Points teeth;
  const HRESULT status =
      VYRDrwComputingToolbox::ComputeLineicZigzagPoints(start.ToDouble(), end.ToDouble(), kToothScale, teeth);
  zigZag.insert(zigZag.end(), teeth.begin(), teeth.end());
  return status;
}

HRESULT CreateZigZagLineGP(const VYR2DLineGP& line, Primitive& result) {
  const Points& points = line.GetPoints();
  Points zigZag;
  if (line.GetKind() == LineKind::kSegments) {
    // Only a lone segment is converted. Other sets keep the source as their result and still give
    // S_OK.
    if (points.size() != 2) return S_OK;
    const HRESULT status = AppendZigZag(points[0], points[1], zigZag);
    if (status == S_OK) result = MakePolyline(std::move(zigZag), LineKind::kOpen, line);
    return status;
  }

  // Must come before the count below, where size() - 1 on an empty list would wrap round to a huge
  // unsigned number.
  if (points.empty()) return S_OK;
  // A closed line has one more segment, from the last point to the first. With four points, closed
  // gives 4 segments and open gives 3; at index 3, (3 + 1) % 4 leads back to point 0.
  const std::size_t segments = line.GetKind() == LineKind::kClosed ? points.size() : points.size() - 1;
  for (std::size_t index = 0; index < segments; ++index) {
    if (FAILED(AppendZigZag(points[index], points[(index + 1) % points.size()], zigZag))) return E_FAIL;
  }
  result = MakePolyline(std::move(zigZag), line.GetKind(), line);
  return S_OK;
}

HRESULT CreateZigZagCircleGP(const VYR2DArcCircleGP& arc, Primitive& result) {
  Points zigZag;
  const HRESULT status = VYRDrwComputingToolbox::ComputeCircularZigzagPoints(
      arc.GetCenter().ToDouble(), arc.GetRadius(), arc.GetStartAngle(), arc.GetEndAngle(), kToothScale, zigZag);
  if (SUCCEEDED(status)) result = MakePolyline(std::move(zigZag), LineKind::kClosed, arc);
  return status;
}

// The first point, then each later one that the next repeats.
Points FindVertices(const Points& zigZag, double standardTolerance) {
  // The first point has no double to be found by, so it is put in directly.
  Points vertices{zigZag.front()};
  if (zigZag.size() < kFewestPointsWithVertex) return vertices;
  const double tolerance = VYRGenTolerance(DftGenToleranceType::kLength, standardTolerance);
  // For an open zig-zag A, t, B, B, t, C this finds A and B, and the caller adds C. For a closed
  // one, A, t, B, B, t, C, C, t, A, it finds A, B and C, and the closing A is rightly left out.
  for (std::size_t index = 1; index + 1 < zigZag.size(); ++index) {
    const VYRMathVector2Df gap = zigZag[index + 1] - zigZag[index];
    if (std::abs(gap.x) < tolerance && std::abs(gap.y) < tolerance) vertices.push_back(zigZag[index]);
  }
  return vertices;
}

// A null breakout, or one whose direction or planes cannot be read, counts as not compatible.
bool CutsAlong(const VYRIDftGenBreakOut_var& breakOut, const VYRMathVector& normal) {
  VYRMathVector direction;
  VYRMathPlane first;
  VYRMathPlane second;
  if (!breakOut || FAILED(breakOut->GetDirection(direction)) || FAILED(breakOut->GetPlanes(first, second)))
    return false;
  // IsParallel also accepts opposite vectors, hence the sign test. With the normal (0,0,1), a
  // direction (0,0,-1) is parallel but has a dot product of -1 and is refused. The plane's normal
  // may point either way.
  return direction.IsParallel(normal) && direction.Dot(normal) > 0 && first.GetNormal().IsParallel(normal);
}

}  // namespace

HRESULT VYRDrwHRVToolbox::CreateZigZagGP(const Primitive& source, Primitive& result) {
  if (!source) return E_INVALIDARG;
  result = source;
  if (const auto line = std::dynamic_pointer_cast<VYR2DLineGP>(source)) return CreateZigZagLineGP(*line, result);
  if (const auto arc = std::dynamic_pointer_cast<VYR2DArcCircleGP>(source)) return CreateZigZagCircleGP(*arc, result);
  return S_OK;
}

HRESULT VYRDrwHRVToolbox::CreateUnZigZagGP(const Primitive& source, Primitive& result) {
  constexpr double kOpenTolerance = 1e-4;
  constexpr double kClosedTolerance = 1e-7;
  if (!source) return E_INVALIDARG;
  result = source;
  const auto zigZag = std::dynamic_pointer_cast<VYR2DLineGP>(source);
  // Loose segments, other primitives and lines of fewer than two points cannot be a zig-zag. The
  // status is E_FAIL, yet the result already holds the source.
  if (!zigZag || zigZag->GetKind() == LineKind::kSegments || zigZag->GetPoints().size() < 2) return E_FAIL;

  const bool isOpen = zigZag->GetKind() == LineKind::kOpen;
  Points vertices = FindVertices(zigZag->GetPoints(), isOpen ? kOpenTolerance : kClosedTolerance);
  // FindVertices does not report the last point. An open line needs it as its end, while a closed
  // one has returned to its first vertex.
  if (isOpen) vertices.push_back(zigZag->GetPoints().back());
  if (vertices.size() < 2) return E_FAIL;
  result = MakePolyline(std::move(vertices), zigZag->GetKind(), *zigZag);
  return S_OK;
}

HRESULT VYRDrwHRVToolbox::IsBreakoutViewCompatibleWithHRV(const VYRIView_var& view,
                                                          const VYRListValVYRISpecObject_var& furtherBreakOuts) {
  const VYRIGenerSpec_var spec = view ? view->GetGenerativeSpec() : nullptr;
  if (!spec) return E_FAIL;
  VYRListValVYRISpecObject_var breakOuts = spec->GetBreakOutFeatureList();
  breakOuts.AppendAll(furtherBreakOuts);
  const VYRMathVector normal = spec->GetProjectionPlane().GetNormal();
  const auto isCompatible = [&normal](const VYRISpecObject_var& breakOut) { return CutsAlong(breakOut, normal); };
  // With no breakout at all, the answer is S_OK.
  return std::ranges::all_of(breakOuts, isCompatible) ? S_OK : E_FAIL;
}
