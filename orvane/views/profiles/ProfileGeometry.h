#pragma once

// The geometry of a profile sketch, as values.

#include <optional>

#include "host/math/VYRMathPlane.h"
#include "host/sketch/interfaces/IDMGeometry2D.h"
#include "host/sketch/interfaces/VYRISketch.h"

// Where a sketch lies in space, with its directions as they were given.
struct SketchAxis {
  // The axis of the xy plane for a sketch that does not tell its own.
  static SketchAxis Of(const VYRISketch_var& sketch);

  VYRMathPoint ToSpace(const VYRMathPoint2D& point) const { return origin + horizontal * point.x + vertical * point.y; }
  VYRMathPlane GetPlane() const { return {origin, horizontal.Normalized(), vertical.Normalized()}; }
  // +x when the directions are parallel.
  VYRMathVector GetNormal() const { return horizontal.Normalized().Cross(vertical.Normalized()).Normalized(); }

  VYRMathPoint origin;
  VYRMathVector horizontal = VYRMathI;
  VYRMathVector vertical = VYRMathJ;
};

// The two ends of a curve.
struct Chord {
  // None for what is no curve.
  static std::optional<Chord> Of(const IDMCurve2D_var& curve);

  VYRMathVector2D GetVector() const { return end - start; }
  Chord Reversed() const { return {end, start}; }

  VYRMathPoint2D start;
  VYRMathPoint2D end;
};

// Whether no coordinate differs by more than the length tolerance.
bool AreSameOrigin(const VYRMathPoint& first, const VYRMathPoint& second);

// Within this angle, in radians, the lines of a profile are parallel or perpendicular.
double GetProfileAngleTolerance();

// Moves curves of a sketch together; a point that they share moves once.
void TransformCurves(const VYRISketch_var& sketch, const VYRListValVYRI2DWFGeometry_var& curves,
                     const VYRMathTransformation2D& transformation);
