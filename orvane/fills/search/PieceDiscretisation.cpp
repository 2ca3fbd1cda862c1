/*
 * Turns one contour piece into a list of points along it. DiscretisePiece tries the direct routes
 * first: a line gives its two ends and, in versions that follow the display accuracy, an arc is
 * read into a ConicArc, given a point count and walked in equal angles. An empty list from the arc
 * route is a signal to go on, so arcs that cannot be read and other curves end up with a
 * discretisation by sag. The display settings are read anew on each call, unlike the constants
 * kept by GetDiscretisationConstants.
 */
#include "orvane/fills/search/PieceDiscretisation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "host/graphics/VYR2DAccuracy.h"
#include "host/math/VYRTolerances.h"
#include "host/projection/interfaces/VYRIDrawItem.h"
#include "host/solid/geometry/VYRPCurve.h"
#include "orvane/fills/search/AreaFillTolerance.h"
#include "orvane/support/VYRAssert.h"

namespace {

constexpr double kLegacySag = 0.03;
constexpr double kPercent = 0.01;
// For a sag so small against the radius that its angle rounds to 0.
constexpr int kFallbackPointsPerTurn = 400;
// A double, so that std::clamp can compare it with the computed count. Three points leave at least
// two steps, which keeps the division by the number of steps valid.
constexpr double kFewestArcPoints = 3;
// More than any circle that fits a drawing needs. Under a fixed sag the count grows with the radius, without end.
constexpr double kMostArcPoints = 100'000;

// An arc of an ellipse or of a circle, counter-clockwise from one angle to the other.
struct ConicArc {
  VYRMathPoint2D center;
  double majorRadius = 0;
  double minorRadius = 0;
  double axisAngle = 0;
  double start = 0;
  // The default angles span a whole turn, and ReadDrawnArc relies on this for a full circle.
  double end = VYR2PI;
};

// The sag that the display settings allow on something of this size.
double DisplaySag(double size) {
  if (VYRGet2DAccuracyMode() == AccuracyMode::kFixed) {
    return VYRDftTolerances::GetSessionScaleFactor() * VYRGet2DFixedAccuracy();
  }
  // The setting is a percentage: 0.5 on a size of 200 allows a sag of 1.
  return VYRGet2DProportionnalAccuracy() * kPercent * size;
}

double GetDiscretisationTolerance(int version, IDMCurve2D& curve) {
  if (!DiscretisesByDisplayAccuracy(version)) return GetDiscretisationConstants().legacySag;
  VYRMathPoint2D lower;
  VYRMathPoint2D upper;
  const bool hasBox = SUCCEEDED(curve.GetBox(lower, upper));
  // Half the diagonal plays the part of a radius. Without a box the extent tolerance replaces the
  // diagonal, and the length tolerance is the least sag returned.
  const double diagonal = hasBox ? lower.DistanceTo(upper) : GetDftTolerance(DrwToleranceType::kExtent);
  return std::max(DisplaySag(diagonal / 2), GetDftTolerance(DrwToleranceType::kLength));
}

std::optional<ConicArc> ReadGeneratedArc(VYRIDrawItem& item, const VYRMathPoint2D& start, const VYRMathPoint2D& end) {
  const VYRPCurve_var curve = item.GetCurve();
  VYR_REQUIRE_HANDLE(curve, std::nullopt);
  ConicArc arc;
  if (const VYRPCircle_var circle(curve); circle) {
    arc = {circle->GetCenter(), circle->GetRadius(), circle->GetRadius()};
  } else {
    const VYRPEllipse_var ellipse(curve);
    VYR_REQUIRE(ellipse, "", std::nullopt);
    arc = {ellipse->GetCenter(), ellipse->GetMajorRadius(), ellipse->GetMinorRadius(), ellipse->GetAxisAngle()};
  }
  arc.start = curve->GetParam(start).GetParam();
  arc.end = curve->GetParam(end).GetParam();
  // Ends with nearly equal parameters are taken for a closed piece, whose sweep would otherwise
  // come out near 0, so the limits of the whole curve replace them.
  if (std::abs(arc.end - arc.start) < GetDiscretisationConstants().angle) {
    arc.start = curve->GetStartLimit().GetParam();
    arc.end = curve->GetEndLimit().GetParam();
  }
  return arc;
}

std::optional<ConicArc> ReadDrawnArc(const VYRContourPiece& piece, const VYRMathPoint2D& start,
                                     const VYRMathPoint2D& end) {
  ConicArc arc;
  double length = 0;
  VYR_REQUIRE(SUCCEEDED(IDMCircle2D_var(piece.curve)->GetCircleData(arc.center, arc.majorRadius)), "", std::nullopt);
  VYR_REQUIRE(SUCCEEDED(piece.curve->GetLength(piece.entry, piece.exit, length)), "", std::nullopt);
  arc.minorRadius = arc.majorRadius;
  // The ends of a full circle coincide and say nothing about the sweep, so the length decides: at
  // radius 10, a length of 20 pi keeps the default whole turn, while 10 pi takes the polar angles
  // of the ends.
  if (std::abs(VYR2PI * arc.majorRadius - length) > GetDiscretisationConstants().length) {
    arc.start = (start - arc.center).GetPolarAngle();
    arc.end = (end - arc.center).GetPolarAngle();
  }
  return arc;
}

std::optional<ConicArc> ReadArc(const VYRContourPiece& piece) {
  const VYRIDrawItem_var item(piece.curve);
  // An ellipse that is no VYRIDrawItem is left to the general discretisation.
  if (!piece.curve.Answers<IDMCircle2D>() && !(item && piece.curve.Answers<IDMEllipse2D>())) return std::nullopt;
  VYRMathPoint2D start;
  VYRMathPoint2D end;
  if (FAILED(piece.curve->EvaluatePoint(piece.entry, start)) || FAILED(piece.curve->EvaluatePoint(piece.exit, end))) {
    return std::nullopt;
  }
  return item ? ReadGeneratedArc(*item, start, end) : ReadDrawnArc(piece, start, end);
}

// 0 for an arc too small for the display to resolve.
int CountPoints(double radius, double sweep) {
  // Below a quarter turn the size is half the chord, so a sweep of 60 degrees counts as half the
  // radius.
  const double size = sweep < VYRPIBY2 ? radius * std::hypot(std::sin(sweep), 1 - std::cos(sweep)) / 2 : radius;
  const double sag = DisplaySag(size);
  if (sag > VYR2PI * radius) return 0;
  // A step of twice this angle bulges by exactly the sag. The minimum keeps the argument of acos
  // from falling below 0 when the sag exceeds the radius.
  const double halfStep = std::acos(1 - std::min(sag, radius) / radius);
  const double pointsPerTurn = halfStep == 0 ? kFallbackPointsPerTurn : std::floor(VYRPI / halfStep + 0.5);
  // Radius 100 and sag 1 give a half step of 0.1415 and 22 points a turn; half a turn then gets 11
  // + 2.5, cut to 13 points.
  return static_cast<int>(std::clamp(pointsPerTurn * sweep / VYR2PI + 2.5, kFewestArcPoints, kMostArcPoints));
}

// Evenly spaced in angle; none for a curve that takes the general discretisation.
std::vector<VYRMathPoint2D> GetDiscretisationOfCircleOrGenEllipse(const VYRContourPiece& piece) {
  const std::optional<ConicArc> arc = ReadArc(piece);
  // The negated comparison also rejects radii that are not numbers. A sweep that is not finite
  // must stop here, since std::clamp lets NaN through to the integer cast.
  if (!arc || !(arc->majorRadius > 0 && arc->minorRadius > 0) || !std::isfinite(arc->end - arc->start)) return {};
  // An arc from 270 to 90 degrees passes through 0: 90 - 270 + 360 gives a sweep of 180.
  const double sweep = arc->end - arc->start + (arc->start > arc->end ? VYR2PI : 0);
  std::vector<VYRMathPoint2D> points(CountPoints(std::max(arc->majorRadius, arc->minorRadius), sweep));
  if (points.empty()) return {};

  const VYRMath2x2Matrix step = VYRMath2x2Matrix::Rotation(sweep / static_cast<double>(points.size() - 1));
  const VYRMath2x2Matrix axes = VYRMath2x2Matrix::Rotation(arc->axisAngle);
  // One rotation carries the unit vector from point to point. Scaling by the radii comes before
  // the turn by the axis angle, as the radii are measured along the ellipse's own axes.
  VYRMathVector2D onUnitCircle = VYRMathVector2D::FromRadians(arc->start);
  for (VYRMathPoint2D& point : points) {
    point = arc->center + axes * VYRMathVector2D(arc->majorRadius * onUnitCircle.x, arc->minorRadius * onUnitCircle.y);
    onUnitCircle = step * onUnitCircle;
  }
  return points;
}

}  // namespace

const DiscretisationConstants& GetDiscretisationConstants() {
  static const DiscretisationConstants constants{kLegacySag * VYRDftTolerances::GetSessionScaleFactor(),
                                                 GetDftTolerance(DrwToleranceType::kLength),
                                                 GetDftTolerance(DrwToleranceType::kAngle)};
  return constants;
}

std::vector<VYRMathPoint2D> DiscretisePiece(const VYRContourPiece& piece, int version,
                                            VYRI2DGeometricOperators& operators) {
  std::vector<VYRMathPoint2D> points;
  if (piece.curve.Answers<IDMLine2D>()) {
    points.resize(2);
    piece.curve->EvaluatePoints(std::array{piece.entry, piece.exit}, points);
    return points;
  }
  if (DiscretisesByDisplayAccuracy(version)) points = GetDiscretisationOfCircleOrGenEllipse(piece);
  if (!points.empty()) return points;

  const double sag = GetDiscretisationTolerance(version, *piece.curve);
  if (const VYRIDrawItem_var item(piece.curve); item && DiscretisesByDisplayAccuracy(version)) {
    return item->Discretize(piece.entry, piece.exit, sag);
  }
  // Any status but S_OK, even another success code, discards the points, so that the caller gets
  // no partial list.
  if (operators.Discretize(piece.curve, piece.entry, piece.exit, sag, points) != S_OK) points.clear();
  return points;
}
