/*
 * Holds the conversions, comparisons and tolerances on which the profile code rests, and moves
 * curves as a group.
 */
#include "orvane/views/profiles/ProfileGeometry.h"

#include <cmath>

#include "host/math/VYRTolerances.h"

SketchAxis SketchAxis::Of(const VYRISketch_var& sketch) {
  SketchAxis axis;
  sketch->GetAxisData(axis.origin, axis.horizontal, axis.vertical);
  return axis;
}

std::optional<Chord> Chord::Of(const IDMCurve2D_var& curve) {
  Chord chord;
  // A null curve is caught before it is asked for its ends, and a failed call gives none as well.
  if (!curve || FAILED(curve->GetEndPoints(chord.start, chord.end))) return std::nullopt;
  return chord;
}

bool AreSameOrigin(const VYRMathPoint& first, const VYRMathPoint& second) {
  const double tolerance = LengthTolerance();
  const VYRMathVector gap = second - first;
  // Each coordinate is compared by itself, so a gap of one full tolerance along all three still
  // passes.
  return std::abs(gap.x) <= tolerance && std::abs(gap.y) <= tolerance && std::abs(gap.z) <= tolerance;
}

double GetProfileAngleTolerance() {
  constexpr double kLeniency = 100;
  return kLeniency * GetDrwTolerance(DrwToleranceType::kAngle);
}

void TransformCurves(const VYRISketch_var& sketch, const VYRListValVYRI2DWFGeometry_var& curves,
                     const VYRMathTransformation2D& transformation) {
  // If the group cannot be set, the curves stay put and the caller is not told.
  if (FAILED(sketch->SetGroup(curves))) return;
  sketch->TransformGroup(transformation);
  // The group belongs to the sketch and would otherwise outlast this call.
  sketch->ResetGroup();
}
