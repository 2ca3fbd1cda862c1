/*
 * Finds the curves on a turned face of a body where it passes from facing the viewer to facing
 * away. The face is described in the frame of its axis, with the line of sight expressed there
 * too; a straight meridian then yields rulings and a circular one contours, cut to the trim of the
 * face. Curves come back in view space with a rank that depends on the case and side, not on which
 * of the others survive the trim.
 */
#include "host/projection/hlr/Silhouettes.h"

#include <cmath>

#include "host/projection/hlr/Partition.h"
#include "host/solid/geometry/VYRAxialSurface.h"
#include "host/solid/topology/VYRCell.h"

namespace hlr {
namespace {

// The contour of a whole torus may pass the foot of a trimmed one without lying on it.
constexpr double kOnSurface = 1e-5;

// Works in the frame of a turned face: z is its axis, and a meridian lies in the plane (radius, height).
class SilhouetteFinder {
 public:
  SilhouetteFinder(const VYRFace& face, const VYRAxialSurface& surface, const VYRMathTransformation& toView)
      : face_(face),
        surface_(surface),
        toView_(toView),
        frame_(toView * VYRMathTransformation(surface.GetAxis())),
        sight_((frame_ * VYRMathI).z, (frame_ * VYRMathJ).z, (frame_ * VYRMathK).z) {
    // The trim must be a box, or std::get throws. Its x is the angle about the axis, its y the
    // parameter along the meridian.
    const auto& patch = std::get<VYRMathBox2D>(face.GetTrim());
    sweep_ = {patch.GetXMin(), patch.GetXMax()};
    span_ = {patch.GetYMin(), patch.GetYMax()};
  }

  std::vector<Silhouette> Find() {
    if (const auto* circle = surface_.GetMeridian().As<VYRCircleShape2D>()) {
      AddContours(*circle);
    } else {
      AddRulings();
    }
    // Empties the list, so a finder serves for one call.
    return std::move(silhouettes_);
  }

 private:
  VYRMathVector Axis() const { return frame_ * VYRMathK; }
  VYRMathVector Outward(double angle) const { return frame_ * VYRMathVector(std::cos(angle), std::sin(angle), 0.0); }
  VYRMathPoint OnAxis(double height) const { return frame_ * VYRMathPoint(0.0, 0.0, height); }
  VYRMathPoint At(const VYRMathPoint2D& inMeridian, double angle) const {
    return OnAxis(inMeridian.y) + Outward(angle) * inMeridian.x;
  }
  double SightAngle() const { return Flat(sight_).GetPolarAngle(); }

  // A cylinder or a cone has two, unless the viewer looks into or onto its apex.
  void AddRulings() {
    const VYRCurve2D& meridian = surface_.GetMeridian();
    // A straight meridian has one normal throughout, so any parameter on it would do.
    const VYRMathVector2D normal = meridian.NormalAt(span_.start);
    // The normal is square to the sight where cos(angle - SightAngle()) = along / across. A ratio
    // of 0.5 gives rulings 60 degrees to either side.
    const double across = normal.x * Flat(sight_).Norm();
    const double along = -normal.y * sight_.z;
    if (std::abs(across) <= std::abs(along) + kNoise) return;
    for (const int rank : {0, 1}) {
      const double angle = SightAngle() + (rank == 0 ? -1 : 1) * std::acos(along / across);
      if (!HoldsAngle(sweep_, angle)) continue;
      const VYRMathPoint start = At(meridian.PointAt(span_.start), angle);
      silhouettes_.push_back({SpaceCurve::Segment(start, At(meridian.PointAt(span_.end), angle)), rank});
    }
  }

  // Where the sight runs along the axis of a torus or square to it, the contour breaks up into
  // circles, which are given directly; other views need the general curve.
  void AddContours(const VYRCircleShape2D& tube) {
    const VYRMathPoint center = OnAxis(tube.center.y);
    if (std::abs(tube.center.x) < kNoise) {
      AddTrimmed(SpaceCurve::Arc(center, VYRMathI * tube.radius, VYRMathJ * tube.radius, kFullTurn), 0);
    } else if (Flat(sight_).Norm() < kNoise) {
      AddParallel(tube, 0.0, 0);
      AddParallel(tube, VYRPI, 1);
    } else if (std::abs(sight_.z) < kNoise) {
      AddMeridian(tube, SightAngle() - VYRPIBY2, 0);
      AddMeridian(tube, SightAngle() + VYRPIBY2, 1);
      AddParallel(tube, VYRPIBY2, 2);
      AddParallel(tube, -VYRPIBY2, 3);
    } else {
      AddTrimmed(SpaceCurve::TorusContour(center, Axis(), tube.center.x, tube.radius), 0);
      AddTrimmed(SpaceCurve::TorusContour(center, Axis(), -tube.center.x, tube.radius), 1);
    }
  }

  void AddParallel(const VYRCircleShape2D& tube, double latitude, int rank) {
    // On the border of the face there is an edge already.
    const bool isInside =
        span_.Width() > VYR2PI - kNoise || VYRNormalizeAngle(latitude, span_.start + kNoise) < span_.end - kNoise;
    const VYRMathPoint2D point = tube.JetAt(latitude).point;
    // point.x is the radius of the parallel: zero or less leaves no circle to draw.
    if (!isInside || point.x < kNoise) return;
    // Starting at Outward(0.0) makes the arc's parameter the angle of the sweep.
    silhouettes_.push_back(
        {SpaceCurve::Arc(OnAxis(point.y), Outward(0.0) * point.x, Outward(VYRPIBY2) * point.x, sweep_), rank});
  }

  void AddMeridian(const VYRCircleShape2D& tube, double angle, int rank) {
    if (!HoldsAngle(sweep_, angle)) return;
    silhouettes_.push_back(
        {SpaceCurve::Arc(At(tube.center, angle), Outward(angle) * tube.radius, Axis() * tube.radius, span_), rank});
  }

  void AddTrimmed(const SpaceCurve& contour, int rank) {
    // The contour is in view space, while the face is asked in the space of its body.
    const VYRMathTransformation toBody = toView_.Inverse().value_or(VYRMathTransformation());
    const auto isOnFace = [&](const VYRMathPoint& inView) {
      const VYRMathPoint point = toBody * inView;
      return face_.Locate(point, kNoise) != PolygonPosition::kOutside &&
             surface_.EvalPoint(surface_.Project(point)).DistanceTo(point) < kOnSurface;
    };
    for (const SpaceCurve& part : KeepWhere(contour, isOnFace)) silhouettes_.push_back({part, rank});
  }

  // Only borrowed: the face and its surface must outlive the finder.
  const VYRFace& face_;
  const VYRAxialSurface& surface_;
  VYRMathTransformation toView_;
  VYRMathTransformation frame_;
  // The view's z seen from the frame: the z components of its orthonormal axes. Initialized from
  // frame_, which must therefore be declared before it.
  VYRMathVector sight_;
  VYRParameterRange sweep_;
  VYRParameterRange span_;
  std::vector<Silhouette> silhouettes_;
};

}  // namespace

std::vector<Silhouette> FindSilhouettes(const VYRFace& face, const VYRMathTransformation& toView) {
  const auto* surface = dynamic_cast<const VYRAxialSurface*>(&face.GetSurface()->GetCarrier());
  if (surface == nullptr) return {};
  return SilhouetteFinder(face, *surface, toView).Find();
}

}  // namespace hlr
