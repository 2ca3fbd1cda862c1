#pragma once

#include <optional>

#include "host/math/VYRMathAxis.h"
#include "host/solid/builders/VYRRevolveProfile.h"
#include "host/solid/topology/VYRBody.h"

// A round hole, square to the planar face that it enters.
struct VYRHoleDefinition {
  VYRTopologyId name;
  VYRTopologyId face;
  VYRMathPoint center;  // Its foot on the face is the centre of the mouth.
  double radius = 0;
  // None for a hole that goes through to the next face, which must be parallel to the first.
  std::optional<double> depth{};
  bool isSplit = false;  // Into two half faces.
};

struct VYRRevolveOptions {
  VYRMathAxis axis{};  // The profile starts in the plane of the first and third direction.
  double sweepDegrees = 360;
  bool isSplit = false;  // Each turned face into two half faces.
};

// Describes an analytic solid and makes its body. Whatever cannot be made raises VYRError, and no body exists then.
//
// Cells are named after what the caller named, never after a size or a position:
//   faces     a block's "Left", "Right" (x), "Front", "Back" (y), "Bottom", "Top" (z); a side of a profile; a hole
//             and its "Hole.Bottom"; the caps "Start" and "End" of a part turn; the halves "Wall.1" and "Wall.2"
//   edges     their two faces, as in "Front|Top", "Wall|Top" or "Top|Hole" (halves "Wall|Top.1"), in the order of the
//             list above, the profile or the drill; a side where its faces end, "Wall@Start", "Wall@Half", "Wall@End"
//   vertices  "Left|Front|Top" or "Wall|Top@Start"
class VYRBodyBuilder {
 public:
  static VYRBodyBuilder Block(const VYRMathPoint& low, const VYRMathPoint& high);
  static VYRBodyBuilder Revolve(const VYRRevolveProfile& profile, const VYRRevolveOptions& options = {});

  // The hole must stay within its faces and clear of all others, which Build checks.
  VYRBodyBuilder& Drill(VYRHoleDefinition hole);

  VYRBody_var Build(const VYRTopologyId& id = "Body") const;

 private:
  VYRBodyBuilder() = default;

  VYRBodyDefinition blank_;
  std::vector<VYRHoleDefinition> holes_;
};
