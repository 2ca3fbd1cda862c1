#pragma once

// Sections and auxiliary views look at one side of a line that is drawn in another view. Their plane is that of the
// drawing, folded about the line.

#include "host/features/VYRISpecAttrAccess.h"
#include "orvane/views/profiles/ProfileGeometry.h"

inline const VYRAttrKey kSectionMode = "SectionMode";
inline const VYRAttrKey kProjectionMode = "ProjectionMode";

// The values of these two attributes: how the folded plane is turned about the viewing direction.
enum class UprightMode {
  kAsFolded = 0,
  // The line comes to lie horizontally.
  kHorizontal = 1,
  // The same, except that a vertical line stays vertical.
  kKeepVertical = 2,
};

// Any other stored value turns nothing either.
UprightMode ReadUprightMode(const VYRISpecAttrAccess_var& viewOperator, VYRAttrKey attribute);

// The first line of the profile; none when it has no line.
std::optional<Chord> FindFirstProfileLine(const VYRISketch_var& profile);

// Records on which side of the first profile line the direction lies. Without a line nothing changes.
void StoreViewingSide(const VYRISpecAttrAccess_var& viewOperator, const VYRISketch_var& profile,
                      const VYRMathVector& direction);

// The unit vector, square to the line, towards the recorded side; +x while none is recorded.
VYRMathVector GetViewingDirection(const VYRISpecAttrAccess_var& viewOperator, const VYRMathVector& sketchNormal,
                                  const VYRMathVector& alongLine);

// The angle of a line from the first direction of a plane, in radians. Except for kAsFolded it is that of the line's
// carrier, in (-pi/2, pi/2].
double GetLineAngle(const VYRMathPlane& plane, const VYRMathVector& alongLine, UprightMode mode);

// The plane of the view. It passes through the origin of the sketch, not through the line.
VYRMathPlane FoldViewPlane(const VYRMathPlane& sketchPlane, const VYRMathVector& alongLine,
                           const VYRMathVector& viewingDirection, UprightMode mode);
