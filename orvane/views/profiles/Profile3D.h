#pragma once

// The cutting line that a sketch of a part describes, in the coordinates of that sketch.

#include <span>
#include <vector>

#include "orvane/views/profiles/ProfileGeometry.h"

// The lines of the first domain that holds nothing but lines and points, in chain order; none without such a domain.
std::vector<Chord> RetrieveProfileFrom3DSketch(const VYRISketch_var& sketch);

// Whether each line is parallel or perpendicular to the next, and the last is parallel to the first.
bool CheckLinesOrthogonality(std::span<const Chord> lines);

// Whether a later line, seen across the first, comes back over it.
bool IsProfileDirectionReversed(std::span<const Chord> lines);

// The vertices of the polyline that the lines form, whichever way each is drawn. Collinear lines become one.
std::vector<VYRMathPoint2D> GetPointsFromProfile(std::span<const Chord> lines);
