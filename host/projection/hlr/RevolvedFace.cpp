/*
 * Answers three questions about a face that a meridian sweeps about an axis: the box it fits in,
 * the depths at which a line of sight meets it, and the curves where it turns away from the
 * viewer. Points are taken into the frame of the face, where height and distance from the axis
 * reduce the work to the plane of the meridian. The equations describe the untrimmed surface, so
 * roots and contours are checked against the meridian and the sweep before they are handed out.
 */
#include "host/projection/hlr/RevolvedFace.h"

#include <algorithm>
#include <cmath>

#include "host/projection/hlr/Partition.h"
#include "host/projection/hlr/Roots.h"

namespace hlr {
namespace {

using StraightMeridian = RevolvedFace::StraightMeridian;
using RoundMeridian = RevolvedFace::RoundMeridian;

// The equations of cone and torus also hold on a mirror image of the meridian; a root is on the true one when it is
// this close to it.
constexpr double kOnMeridian = 1e-4;

// A line in the frame of the face, as a function of the depth s: its squared distance from the axis is
// a s^2 + 2 b s + c.
struct Sight {
  VYRMathVector origin;
  VYRMathVector direction;

  double A() const { return Flat(direction).SquareNorm(); }
  double B() const { return Flat(direction).Dot(Flat(origin)); }
  double C() const { return Flat(origin).SquareNorm(); }
};

// n.x * distance + n.y * height = level, squared.
Roots Meet(const StraightMeridian& meridian, const Sight& sight) {
  // Height along the sight is origin.z + s * direction.z, so n.x * distance = level + slope * s,
  // and squaring gives the quadratic. For a cylinder of radius 2 the slope is 0, the weight 1 and
  // the squared level 4, which leaves a s^2 + 2 b s + c = 4.
  const VYRMathVector2D normal = (meridian.end - meridian.start).Normalized().Perpendicular();
  const double weight = normal.x * normal.x;
  const double level = normal.Dot(meridian.start.AsVector()) - normal.y * sight.origin.z;
  const double slope = -normal.y * sight.direction.z;
  return SolveQuadratic(weight * sight.A() - slope * slope, 2 * (weight * sight.B() - level * slope),
                        weight * sight.C() - level * level);
}

// The sight starts at its nearest point to the centre, so the quartic has no cubic term.
Roots Meet(const RoundMeridian& meridian, Sight sight) {
  sight.origin.z -= meridian.center.y;
  const double major = meridian.center.x;
  // With the origin nearest to the centre and a direction of unit length, the torus reads (s^2 +
  // power)^2 = ring * (a s^2 + 2 b s + c).
  const double power = sight.origin.SquareNorm() + major * major - meridian.radius * meridian.radius;
  // A sphere would turn the quartic into a square, whose double roots may be left out. With radius
  // 5 and a sight passing 3 from the centre, power is -16 and s is 4 or -4.
  if (std::abs(major) < kNoise) return SolveQuadratic(1.0, 0.0, power);
  const double ring = 4 * major * major;
  return SolveQuartic(2 * power - ring * sight.A(), -2 * ring * sight.B(), power * power - ring * sight.C(),
                      2 * (std::abs(major) + meridian.radius));
}

bool Covers(const StraightMeridian& meridian, const VYRMathPoint2D& point, double slack) {
  const VYRMathVector2D along = meridian.end - meridian.start;
  // On a cone from (0, 0) to (1, 1), the mirror root at distance 1 and height -1 has reach 0 and
  // passes the first test; its distance of 1.41 from the segment rejects it.
  const double reach = along.Normalized().Dot(point - meridian.start);
  return reach >= -slack && reach <= along.Norm() + slack &&
         point.DistanceToSegment(meridian.start, meridian.end) < kOnMeridian;
}

bool Within(const VYRParameterRange& range, double angle, double slack) {
  return range.Width() > VYR2PI - kNoise || VYRNormalizeAngle(angle, range.start - slack) <= range.end + slack;
}

bool Covers(const RoundMeridian& meridian, const VYRMathPoint2D& point, double slack) {
  const VYRMathVector2D radius = point - meridian.center;
  return std::abs(radius.Norm() - meridian.radius) < kOnMeridian &&
         Within(meridian.angles, radius.GetPolarAngle(), slack);
}

double CenterHeight(const StraightMeridian& meridian) { return VYRMidpoint(meridian.start, meridian.end).y; }
double CenterHeight(const RoundMeridian& meridian) { return meridian.center.y; }

VYRMathBox2D BoxOf(const StraightMeridian& meridian) { return {meridian.start, meridian.end}; }
VYRMathBox2D BoxOf(const RoundMeridian& meridian) {
  return VYRCurve2D::Circle(meridian.center, meridian.radius).Trimmed(meridian.angles.start, meridian.angles.end).Box();
}

}  // namespace

RevolvedFace::RevolvedFace(const VYRMathTransformation& frame, const Meridian& meridian, VYRParameterRange sweep)
    : origin_(frame * VYRMathO),
      first_(frame * VYRMathI),
      second_(frame * VYRMathJ),
      axis_(frame * VYRMathK),
      meridian_(meridian),
      sweep_(sweep) {}

VYRMathVector RevolvedFace::ToLocal(const VYRMathVector& vector) const {
  return {first_.Dot(vector), second_.Dot(vector), axis_.Dot(vector)};
}

VYRMathPoint RevolvedFace::At(const VYRMathPoint2D& meridianPoint, double angle) const {
  return origin_ + Outward(angle) * meridianPoint.x + axis_ * meridianPoint.y;
}

// Ignores the sweep and boxes the full turn, so it may be larger than the face. A unit circle
// about the axis reaches hypot(first_.x, second_.x) along the view's x; this is scaled by the
// largest distance and placed at both end heights.
VYRMathBox RevolvedFace::Box() const {
  const VYRMathBox2D extent = std::visit([](const auto& meridian) { return BoxOf(meridian); }, meridian_);
  const VYRMathVector reach = VYRMathVector(std::hypot(first_.x, second_.x), std::hypot(first_.y, second_.y),
                                            std::hypot(first_.z, second_.z)) *
                              extent.GetXMax();
  VYRMathBox box;
  for (const double height : {extent.GetYMin(), extent.GetYMax()}) {
    const VYRMathPoint center = origin_ + axis_ * height;
    box.AddInside(VYRMathBox(center - reach, center + reach));
  }
  return box;
}

bool RevolvedFace::Holds(const VYRMathPoint& point, double slack) const {
  const VYRMathVector local = ToLocal(point - origin_);
  const VYRMathPoint2D inMeridian(Flat(local).Norm(), local.z);
  // Next to the axis the polar angle means nothing, so the sweep is not asked.
  const bool onAxis = inMeridian.x < slack;
  return std::visit([&](const auto& meridian) { return Covers(meridian, inMeridian, slack); }, meridian_) &&
         (onAxis || Within(sweep_, Flat(local).GetPolarAngle(), slack));
}

void RevolvedFace::AppendDepths(const VYRMathPoint2D& point, std::vector<double>& depths) const {
  const double height = std::visit([](const auto& meridian) { return CenterHeight(meridian); }, meridian_);
  // The point of the sight level in depth with the centre, hence nearest to it, as the quartic
  // needs.
  const VYRMathPoint start(point.x, point.y, origin_.z + axis_.z * height);
  const Sight sight{ToLocal(start - origin_), ToLocal(VYRMathK)};
  for (const double root : std::visit([&](const auto& meridian) { return Meet(meridian, sight); }, meridian_)) {
    if (Holds(start + VYRMathK * root, 0.0)) depths.push_back(start.z + root);
  }
}

std::vector<RevolvedFace::Silhouette> RevolvedFace::Silhouettes() const {
  if (const auto* straight = std::get_if<StraightMeridian>(&meridian_)) return Rulings(*straight);
  return Contours(std::get<RoundMeridian>(meridian_));
}

std::vector<RevolvedFace::Silhouette> RevolvedFace::Rulings(const StraightMeridian& meridian) const {
  const VYRMathVector sight = ToLocal(VYRMathK);
  const VYRMathVector2D normal = (meridian.end - meridian.start).Normalized().Perpendicular();
  // The normal is square to the sight where the cosine of the angle between ruling and sight is
  // along / across. For a cylinder along is 0, which puts the rulings a quarter turn to either
  // side.
  const double across = normal.x * Flat(sight).Norm();
  const double along = -normal.y * sight.z;
  // No such angle exists, as for a cylinder seen end on or a cone seen along its axis.
  if (std::abs(across) <= std::abs(along) + kNoise) return {};

  std::vector<Silhouette> rulings;
  for (const int rank : {0, 1}) {
    const double angle = Flat(sight).GetPolarAngle() + (rank == 0 ? -1 : 1) * std::acos(along / across);
    if (!HoldsAngle(sweep_, angle)) continue;
    rulings.push_back({SpaceCurve::Segment(At(meridian.start, angle), At(meridian.end, angle)), rank});
  }
  return rulings;
}

std::vector<RevolvedFace::Silhouette> RevolvedFace::Contours(const RoundMeridian& meridian) const {
  const VYRMathVector sight = ToLocal(VYRMathK);
  const VYRMathPoint center = origin_ + axis_ * meridian.center.y;
  const double major = meridian.center.x;
  const double radius = meridian.radius;
  std::vector<Silhouette> contours;
  if (std::abs(major) < kNoise) {
    AppendTrimmed(SpaceCurve::Arc(center, VYRMathI * radius, VYRMathJ * radius, {0.0, VYR2PI}), 0, contours);
  } else if (Flat(sight).Norm() < kNoise) {
    // Seen along the axis, the outer and inner equators. With the centre at distance 5 and a
    // radius of 2, theirs are 7 and 3.
    AppendParallel(meridian, 0.0, 0, contours);
    AppendParallel(meridian, VYRPI, 1, contours);
  } else if (std::abs(sight.z) < kNoise) {
    // Seen square to the axis, the contour falls apart into the two meridian circles a quarter
    // turn from the sight and the top and bottom parallels.
    AppendMeridian(meridian, Flat(sight).GetPolarAngle() - VYRPIBY2, 0, contours);
    AppendMeridian(meridian, Flat(sight).GetPolarAngle() + VYRPIBY2, 1, contours);
    AppendParallel(meridian, VYRPIBY2, 2, contours);
    AppendParallel(meridian, -VYRPIBY2, 3, contours);
  } else {
    AppendTrimmed(SpaceCurve::TorusContour(center, axis_, major, radius), 0, contours);
    AppendTrimmed(SpaceCurve::TorusContour(center, axis_, -major, radius), 1, contours);
  }
  return contours;
}

void RevolvedFace::AppendParallel(const RoundMeridian& meridian, double latitude, int rank,
                                  std::vector<Silhouette>& out) const {
  // On the border of the face there is an edge already.
  if (!Within(meridian.angles, latitude, -kNoise)) return;
  const VYRMathPoint2D point = meridian.center + VYRMathVector2D::FromRadians(latitude) * meridian.radius;
  if (point.x < kNoise) return;
  // Built on first_ and second_, the arc has the sweep angle as its parameter, so sweep_ trims it.
  out.push_back({SpaceCurve::Arc(origin_ + axis_ * point.y, first_ * point.x, second_ * point.x, sweep_), rank});
}

void RevolvedFace::AppendMeridian(const RoundMeridian& meridian, double angle, int rank,
                                  std::vector<Silhouette>& out) const {
  if (!HoldsAngle(sweep_, angle)) return;
  // Here the parameter is the latitude, so the meridian's own angles are the range.
  out.push_back({SpaceCurve::Arc(At(meridian.center, angle), Outward(angle) * meridian.radius, axis_ * meridian.radius,
                                 meridian.angles),
                 rank});
}

void RevolvedFace::AppendTrimmed(const SpaceCurve& contour, int rank, std::vector<Silhouette>& out) const {
  for (const SpaceCurve& part : KeepWhere(contour, [this](const VYRMathPoint& point) { return Holds(point, kNoise); })) {
    out.push_back({part, rank});
  }
}

}  // namespace hlr
