#pragma once

#include <optional>
#include <span>
#include <vector>

#include "host/math/VYRBoxTree2D.h"
#include "host/projection/hlr/Slice.h"

namespace hlr {

// The faces of one slice, indexed by where they lie in the view. The bodies must outlive it.
class Occluders {
 public:
  Occluders(std::span<const PlacedBody> bodies, const Slice& slice);

  // Whether material lies in front of a point of a curve that runs in the given direction. It takes material on both
  // sides of the curve: a line of sight that only grazes a face, or the border of one, passes.
  bool Hides(const VYRMathPoint& point, const VYRMathVector2D& direction) const;

 private:
  struct Solid {
    VYRMathTransformation toBody;
    bool isVolume;
  };
  struct Face {
    const VYRFace* face;
    std::size_t solid;
    double nearestDepth;
  };

  bool Blocks(const VYRMathPoint& point) const;

  std::vector<Solid> solids_;
  std::vector<Face> faces_;
  VYRBoxTree2D index_;
  std::optional<HalfSpace> cut_;
  double sidestep_ = 0.0;
};

}  // namespace hlr
