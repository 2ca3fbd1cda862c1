#pragma once

#include <vector>

#include "host/sketch/geometry/VYRCurve2D.h"
#include "host/solid/VYRSolidHandles.h"

// What the surface that a side sweeps says of itself.
enum class VYRSurfaceMark {
  kCanonical,   // A plane, cylinder, cone, sphere or torus.
  kFillet,      // A fillet whose support is one of those.
  kRevolution,  // A surface of revolution.
  kOther,       // Nothing at all.
};

// A chain of segments and arcs in (radius, height), in either direction. Each side names the face that it sweeps. A
// side that cannot be drawn raises VYRError.
//
//   VYRRevolveProfile({0, 0}).LineTo("Base", {10, 0}).LineTo("Wall", {10, 50}).LineTo("Top", {0, 50}).Close("Axis")
class VYRRevolveProfile {
 public:
  struct Side {
    VYRTopologyId name;
    VYRMathPoint2D start;
    VYRMathPoint2D end;
    VYRCurve2D curve;
    bool isClockwise = false;  // An arc whose curve runs from `end` to `start`.
    VYRSurfaceMark mark = VYRSurfaceMark::kCanonical;
  };

  explicit VYRRevolveProfile(const VYRMathPoint2D& start) : end_(start) {}

  VYRRevolveProfile& LineTo(const VYRTopologyId& name, const VYRMathPoint2D& end);
  VYRRevolveProfile& ArcTo(const VYRTopologyId& name, const VYRMathPoint2D& through, const VYRMathPoint2D& end);
  // The shorter arc about a centre, marked as a fillet.
  VYRRevolveProfile& FilletTo(const VYRTopologyId& name, const VYRMathPoint2D& center, const VYRMathPoint2D& end);
  // A segment back to the start.
  VYRRevolveProfile& Close(const VYRTopologyId& name);
  // Marks the last side.
  VYRRevolveProfile& Mark(VYRSurfaceMark mark);

  const std::vector<Side>& GetSides() const { return sides_; }

  // Raises VYRError unless the chain is closed, keeps to one side of the axis and neither crosses nor touches itself.
  void CheckBoundsRegion() const;
  bool IsCounterClockwise() const;

 private:
  VYRRevolveProfile& Append(const VYRTopologyId& name, const VYRMathPoint2D& end, VYRCurve2D curve, bool isClockwise);

  std::vector<Side> sides_;
  VYRMathPoint2D end_;
};
