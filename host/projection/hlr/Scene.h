// What the projector is asked to draw, as plain values. Two equal scenes give the same picture, which is how a view
// knows that it is up to date.
#pragma once

#include <optional>
#include <vector>

#include "host/math/VYRMathTransformation.h"
#include "host/projection/view/VYRBrokenLayout.h"
#include "host/solid/VYRSolidHandles.h"

namespace hlr {

struct PlacedBody {
  VYRBody_var body;
  VYRMathTransformation placement;

  bool operator==(const PlacedBody&) const = default;
};

// Drops what lies between the viewer and a cutting line, which is swept at right angles to its own plane.
struct Section {
  std::vector<VYRMathPoint> points;
  // In the plane of the line, across its first segment.
  VYRMathVector direction;
  // For an aligned section, how each segment moves what lies behind it; otherwise empty.
  std::vector<VYRMathTransformation> unfoldings;

  bool operator==(const Section&) const = default;
};

// A closed profile in view coordinates: a polygon or, without corners, a circle.
struct Clipping {
  std::vector<VYRMathPoint2D> corners;
  VYRMathPoint2D center;
  double radius = 0.0;

  bool Contains(const VYRMathPoint2D& point) const;
  bool operator==(const Clipping&) const = default;
};

enum class Wires { kNone, kHideable, kAlwaysVisible };

struct Scene {
  // The viewer looks against its normal.
  VYRMathPlane viewPlane;
  std::vector<PlacedBody> bodies;
  Wires wires = Wires::kNone;
  bool showsPoints = false;
  std::optional<Section> section;
  std::vector<Clipping> clippings;
  std::optional<VYRBrokenLayout> brokenLayout;

  bool operator==(const Scene&) const = default;
};

}  // namespace hlr
