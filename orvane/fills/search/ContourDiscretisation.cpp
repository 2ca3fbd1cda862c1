/*
 * Turns the ordered pieces of a closed contour into one flat list of x and y values. It first
 * finds the point where the last piece meets the first, then lays down the points of each piece
 * from the current arrival point, reversing them where needed. The arrival point is what links one
 * piece to the next, so the pieces must come in contour order. Where the version asks for
 * continuity, a gap that reaches the tolerance fails the call.
 */
#include "orvane/fills/search/ContourDiscretisation.h"

#include <algorithm>
#include <optional>

#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "host/drawing/interfaces/VYRIView.h"
#include "orvane/fills/search/AreaFillTolerance.h"
#include "orvane/fills/search/PieceDiscretisation.h"
#include "orvane/support/VYRAssert.h"

namespace {

constexpr int kFewestCoordinates = 6;

struct Ends {
  explicit Ends(const VYRContourPiece& piece) {
    piece.curve->EvaluatePoint(piece.entry, start);
    piece.curve->EvaluatePoint(piece.exit, end);
  }
  double DistanceTo(const VYRMathPoint2D& point) const {
    return std::min(start.DistanceTo(point), end.DistanceTo(point));
  }

  VYRMathPoint2D start;
  VYRMathPoint2D end;
};

// The end of the last piece that meets the first one.
std::optional<VYRMathPoint2D> FindClosingPoint(std::span<const VYRContourPiece> pieces, double tolerance, int version) {
  const Ends first(pieces.front());
  // A single piece starts from its own start, so it runs forward unless its two ends coincide.
  if (pieces.size() == 1) return first.start;
  VYR_REQUIRE_HANDLE(pieces.back().curve, std::nullopt);
  const Ends last(pieces.back());
  const double gapAtStart = first.DistanceTo(last.start);
  const double gapAtEnd = first.DistanceTo(last.end);
  VYR_REQUIRE_PLAIN(!ChecksContourContinuity(version) || std::min(gapAtStart, gapAtEnd) < tolerance,
                    "Break segments too far from tolerance", std::nullopt);
  // With a first piece from (0,0) to (4,0) and a last one from (0,3) to (0,0), the gaps are 3 and
  // 0, so (0,0) is taken.
  return gapAtStart <= gapAtEnd ? last.start : last.end;
}

// Continues the polygon from `arrival`, which moves to the other end of the piece.
HRESULT AppendPiece(const Ends& ends, std::vector<VYRMathPoint2D> points, double tolerance, int version,
                    VYRMathPoint2D& arrival, VYRRawColldouble& coordinates) {
  const double toStart = arrival.DistanceTo(ends.start);
  const double toEnd = arrival.DistanceTo(ends.end);
  const double gap = std::min(toStart, toEnd);
  VYR_REQUIRE_PLAIN(gap < tolerance || !ChecksContourContinuity(version),
                    "Curves are not continuous according to tolerance", E_FAIL);

  // On a tie, and so on a whole circle, the piece runs backward.
  const bool isForward = toStart < toEnd;
  if (!isForward) std::ranges::reverse(points);
  points.front() = isForward ? ends.start : ends.end;
  arrival = isForward ? ends.end : ends.start;
  // The piece before has already laid down this point, or the last piece will do so for the first
  // one. Three pieces of two points each that meet exactly thus give three points, not six.
  const bool repeatsArrival = gap < GetDiscretisationConstants().length;
  for (const VYRMathPoint2D& point : std::span(points).subspan(repeatsArrival ? 1 : 0)) {
    coordinates.Append(point.x);
    coordinates.Append(point.y);
  }
  return S_OK;
}

}  // namespace

HRESULT DiscretiseContour(std::span<const VYRContourPiece> pieces, double tolerance, int version,
                          VYRRawColldouble& coordinates) {
  VYR_REQUIRE(!pieces.empty(), "", E_UNEXPECTED);
  const VYRIDrwEltInView_var element(pieces.front().curve);
  VYR_REQUIRE_HANDLE(element, E_UNEXPECTED);
  const VYRI2DGeometricOperators_var operators(element->GetElementView());
  VYR_REQUIRE_HANDLE(operators, E_UNEXPECTED);

  std::optional<VYRMathPoint2D> arrival = FindClosingPoint(pieces, tolerance, version);
  if (!arrival) return E_FAIL;
  for (const VYRContourPiece& piece : pieces) {
    VYR_REQUIRE_HANDLE(piece.curve, E_FAIL);
    std::vector<VYRMathPoint2D> points = DiscretisePiece(piece, version, *operators);
    // A piece without points leaves the arrival where it was, so the next piece is measured from
    // there.
    if (!VYRCheck(!points.empty(), "Get discretisation fails")) continue;
    VYR_RETURN_IF_FAILED(AppendPiece(Ends(piece), std::move(points), tolerance, version, *arrival, coordinates));
  }

  VYR_REQUIRE(coordinates.Size() % 2 == 0, "", E_UNEXPECTED);
  // The result is still S_OK, so a caller learns of a degenerate contour from the empty list.
  if (!VYRCheck(coordinates.Size() >= kFewestCoordinates, "", kAssertPlain)) coordinates.RemoveAll();
  return S_OK;
}
