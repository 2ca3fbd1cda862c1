// A face in view space that a segment or an arc sweeps about an axis: every curved face of a body is one.
#pragma once

#include <variant>
#include <vector>

#include "host/math/VYRMathTransformation.h"
#include "host/projection/hlr/SpaceCurve.h"

namespace hlr {

class RevolvedFace {
 public:
  // Meridians are drawn in the plane (distance from the axis, height along it).
  struct StraightMeridian {
    VYRMathPoint2D start;
    VYRMathPoint2D end;
  };
  struct RoundMeridian {
    VYRMathPoint2D center;
    double radius;
    VYRParameterRange angles;
  };
  using Meridian = std::variant<StraightMeridian, RoundMeridian>;

  struct Silhouette {
    SpaceCurve curve;
    // Tells the silhouettes of one face apart, and stays the same when its dimensions change.
    int rank;
  };

  // `frame` is an isometry that takes the z axis onto the axis of the face, and x onto the angle 0 of `sweep`.
  RevolvedFace(const VYRMathTransformation& frame, const Meridian& meridian, VYRParameterRange sweep);

  VYRMathBox Box() const;
  // The depths at which the line of sight through a point meets the face.
  void AppendDepths(const VYRMathPoint2D& point, std::vector<double>& depths) const;
  std::vector<Silhouette> Silhouettes() const;

 private:
  VYRMathVector ToLocal(const VYRMathVector& vector) const;
  VYRMathVector Outward(double angle) const { return first_ * std::cos(angle) + second_ * std::sin(angle); }
  VYRMathPoint At(const VYRMathPoint2D& meridianPoint, double angle) const;
  // Whether a point of the untrimmed surface lies on the face, or within `slack` of its border.
  bool Holds(const VYRMathPoint& point, double slack) const;

  std::vector<Silhouette> Rulings(const StraightMeridian& meridian) const;
  std::vector<Silhouette> Contours(const RoundMeridian& meridian) const;
  void AppendParallel(const RoundMeridian& meridian, double latitude, int rank, std::vector<Silhouette>& out) const;
  void AppendMeridian(const RoundMeridian& meridian, double angle, int rank, std::vector<Silhouette>& out) const;
  void AppendTrimmed(const SpaceCurve& contour, int rank, std::vector<Silhouette>& out) const;

  VYRMathPoint origin_;
  VYRMathVector first_;
  VYRMathVector second_;
  VYRMathVector axis_;
  Meridian meridian_;
  VYRParameterRange sweep_;
};

}  // namespace hlr
