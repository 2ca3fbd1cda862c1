/*
 * Builds segments, arcs and torus contours in view space, evaluates them, cuts them into chords
 * and turns them into 2D curves. A curve is one shape plus a parameter range, and the shape
 * decides whether the parameter is a ratio, an angle or a cosine. Arc brings a circle into a form
 * that runs counter-clockwise in the view, which NearestLayer and Projection rely on. Subdivide
 * supplies the parameters both for Flatten and for the splines of Projection.
 */
#include "host/projection/hlr/SpaceCurve.h"

#include <algorithm>
#include <cmath>

namespace hlr {
namespace {

constexpr int kFewestChords = 4;
constexpr double kFewestChordsPerTurn = 24;
constexpr double kMostChordsPerTurn = 2048;
constexpr int kSplineChordsPerTurn = 192;
// A contour turns faster than its parameter does, so it is cut finer than an arc.
constexpr int kContourRefinement = 2;

// The horizontal radius of a circle: +x when the circle faces the viewer, and never pointing left.
VYRMathVector RadiusInViewPlane(const VYRMathVector& normal, double radius) {
  // Perpendicular to the line of sight and to the normal, this shrinks to zero as the circle turns
  // to face the viewer. Times the radius it is a length, comparable with kNoise.
  const VYRMathVector level = VYRMathK.Cross(normal);
  if (level.Norm() * radius < kNoise) return VYRMathI;
  const VYRMathVector unit = level.Normalized();
  const bool pointsLeft = std::abs(unit.x) > kNoise ? unit.x < 0 : unit.y < 0;
  return pointsLeft ? -unit : unit;
}

}  // namespace

SpaceCurve SpaceCurve::Segment(const VYRMathPoint& start, const VYRMathPoint& end) {
  return {Straight{start, end - start}, {0.0, 1.0}};
}

SpaceCurve SpaceCurve::Arc(const VYRMathPoint& center, const VYRMathVector& first, const VYRMathVector& second,
                           VYRParameterRange angles) {
  const double radius = first.Norm();
  const VYRMathVector normal = first.Cross(second).Normalized();
  const bool reversed = normal.z < 0;
  const VYRMathVector level = RadiusInViewPlane(normal, radius);
  const VYRMathVector steep = (reversed ? -normal : normal).Cross(level);
  const Round circle{center, level * radius, steep * radius};
  if (angles.Width() > VYR2PI - kNoise) return {circle, {0.0, VYR2PI}};

  // A circle facing away runs clockwise in the view, so its old end becomes the new start. With
  // first = +x, second = -y and angles 0 to 90 degrees, the arc starts at -y and becomes 270 to
  // 360 degrees.
  const VYRMathVector toStart = Round{center, first, second}.At(reversed ? angles.end : angles.start) - center;
  // Rounding just below zero is clamped to 0 instead of wrapping to almost a full turn.
  const double start = std::max(0.0, VYRNormalizeAngle(std::atan2(toStart.Dot(steep), toStart.Dot(level)), -kNoise));
  return {circle, {start, start + angles.Width()}};
}

SpaceCurve SpaceCurve::TorusContour(const VYRMathPoint& center, const VYRMathVector& axis, double majorRadius,
                                    double minorRadius) {
  return {Contour{center, axis, majorRadius, minorRadius}, {0.0, VYR2PI}};
}

VYRMathPoint SpaceCurve::EdgeOnArc::At(double cosine) const {
  const double angle = std::acos(std::clamp(cosine, -1.0, 1.0));
  // Two angles share a cosine. The one whose sine has the sign of second.z is nearer to the
  // viewer; the other serves where the arc does not reach the nearer one.
  const double front = circle.second.z > 0 ? angle : -angle;
  return circle.At(HoldsAngle(angles, front) ? front : -front);
}

VYRMathPoint SpaceCurve::Contour::At(double angle) const {
  const VYRMathVector normal(std::cos(angle), std::sin(angle), 0.0);
  // Points from the torus center to the center of the tube. It has no direction where the normal
  // is parallel to the axis, so the axis must not lie in the view plane.
  const VYRMathVector outward = (normal - axis * normal.Dot(axis)).Normalized();
  return center + outward * majorRadius + normal * minorRadius;
}

bool SpaceCurve::IsClosed() const { return IsPeriodic() && range_.Width() > VYR2PI - kNoise; }

VYRMathPoint SpaceCurve::At(double parameter) const {
  return std::visit([parameter](const auto& shape) { return shape.At(parameter); }, shape_);
}

VYRMathVector2D SpaceCurve::DirectionAt(double parameter) const {
  if (const auto* straight = std::get_if<Straight>(&shape_)) return Flat(straight->vector).Normalized();
  if (const auto* edgeOn = std::get_if<EdgeOnArc>(&shape_)) return Flat(edgeOn->circle.first).Normalized();
  if (const auto* round = std::get_if<Round>(&shape_)) {
    return Flat(round->second * std::cos(parameter) - round->first * std::sin(parameter)).Normalized();
  }
  return VYRMathVector2D::FromRadians(parameter).Perpendicular();
}

std::vector<double> SpaceCurve::Subdivide(int count) const {
  const auto* contour = std::get_if<Contour>(&shape_);
  const double wanted = IsPeriodic() ? count * range_.Width() / VYR2PI : count / 3.0;
  // Subtracting kNoise keeps rounding from adding a chord: a quarter turn at count 24 gives 6, not
  // 7.
  const int chords = std::max(kFewestChords, static_cast<int>(std::ceil(wanted - kNoise)));
  std::vector<double> parameters{range_.start};
  for (int index = 1; index <= chords; ++index) {
    const double parameter = index == chords ? range_.end : range_.start + range_.Width() * index / chords;
    if (contour == nullptr) {
      parameters.push_back(parameter);
    } else {
      // Equal steps of the normal can cover very unequal lengths, so chords are also limited by
      // length. For radii 30 and 10 and count 24, the limit is about 251.3 / 48 = 5.2.
      const double girth = VYR2PI * (std::abs(contour->majorRadius) + contour->minorRadius);
      AppendRefined(parameter, girth / (count * kContourRefinement), parameters);
    }
  }
  return parameters;
}

std::vector<double> SpaceCurve::Flatten(double sag) const {
  if (!IsPeriodic()) return {range_.start, range_.end};
  const auto* round = std::get_if<Round>(&shape_);
  const auto* contour = std::get_if<Contour>(&shape_);
  const double radius = round != nullptr ? round->first.Norm() : std::abs(contour->majorRadius) + contour->minorRadius;
  // A chord over the angle 2 pi / n has a sag of about radius * pi^2 / (2 * n^2), solved here for
  // n. Radius 50 and sag 0.01 give 158 chords.
  const double chords = std::ceil(VYRPI * std::sqrt(radius / (2 * sag)));
  return Subdivide(static_cast<int>(std::clamp(chords, kFewestChordsPerTurn, kMostChordsPerTurn)));
}

void SpaceCurve::AppendRefined(double to, double longestChord, std::vector<double>& parameters) const {
  const double from = parameters.back();
  if (to - from < kNoise || At(from).DistanceTo(At(to)) <= longestChord) {
    parameters.push_back(to);
    return;
  }
  // The first half must go first: it leaves the midpoint at the back of the list, where the second
  // half starts.
  AppendRefined((from + to) / 2, longestChord, parameters);
  AppendRefined(to, longestChord, parameters);
}

double SpaceCurve::RoughLength() const {
  double length = 0.0;
  VYRMathPoint2D previous = Flat(At(range_.start));
  // Intermediate points matter because a closed curve ends where it starts. Four chords give a
  // circle facing the viewer 5.66 radii instead of 6.28.
  for (int index = 1; index <= kFewestChords; ++index) {
    const VYRMathPoint2D point = Flat(At(range_.start + range_.Width() * index / kFewestChords));
    length += previous.DistanceTo(point);
    previous = point;
  }
  return length;
}

SpaceCurve SpaceCurve::NearestLayer() const {
  const auto* round = std::get_if<Round>(&shape_);
  if (round == nullptr || Flat(round->second).Norm() > kNoise) return *this;
  const double atStart = std::cos(range_.start);
  const double atEnd = std::cos(range_.end);
  // The cosine peaks inside the range only at 0 and pi; otherwise the ends bound it. An arc from
  // 45 to 225 degrees passes pi and covers -1 to 0.707.
  const double lowest = HoldsAngle(range_, VYRPI) ? -1.0 : std::min(atStart, atEnd);
  const double highest = HoldsAngle(range_, 0.0) ? 1.0 : std::max(atStart, atEnd);
  return {EdgeOnArc{*round, range_}, {lowest, highest}};
}

VYRCurve2D SpaceCurve::Projection(const VYRMathVector2D& shift) const {
  if (!IsPeriodic()) return VYRCurve2D::Line(Flat(At(range_.start)) + shift, Flat(At(range_.end)) + shift);
  if (const auto* round = std::get_if<Round>(&shape_)) {
    const double radius = round->first.Norm();
    // The first radius is not foreshortened, so it is the major one. An arc seen edge on would get
    // a ratio of about 0 here; after NearestLayer it takes the line branch above.
    const double ratio = Flat(round->second).Norm() / radius;
    const double end = IsClosed() ? range_.start : range_.end;
    if (std::abs(round->second.z) < VYREpsilon)
      return VYRCurve2D::Arc(Flat(round->center) + shift, radius, range_.start, end);
    return VYRCurve2D::Ellipse(Flat(round->center) + shift, Flat(round->first), ratio, range_.start, end);
  }
  std::vector<VYRMathPoint2D> points;
  for (const double parameter : Subdivide(kSplineChordsPerTurn)) points.push_back(Flat(At(parameter)) + shift);
  // The last point of a closed curve repeats the first, and the flag already closes the spline.
  if (IsClosed()) points.pop_back();
  return VYRCurve2D::Spline(points, IsClosed());
}

}  // namespace hlr
