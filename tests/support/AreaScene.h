// Scenes for the search of a closed area, shared by tests and benchmarks.
#pragma once

#include <iosfwd>
#include <optional>
#include <vector>

#include "host/sketch/hatch/VYRContours.h"
#include "host/sketch/interfaces/VYRI2DWFFactory.h"

struct AreaScene {
  std::vector<VYRCurve2D> curves;
  std::optional<VYRMathPoint2D> seed;
};

// `count` long lines each way, 10 apart from the origin on; the seed is in a middle cell.
AreaScene GridScene(int count);
// The four sides of a square, then `count` by `count` holes of radius 3, 10 apart; the seed is in the metal.
AreaScene PlateScene(int count);
// A clear room of 100 by 100 on a sheet of 1000 by 1000, among random strokes 20 long; the seed is in the room.
AreaScene ClutterScene(int strokes);

// One record a line: "line x1 y1 x2 y2", "circle cx cy r", "arc cx cy r from to" or "seed x y". Any other is skipped.
AreaScene ReadAreaScene(std::istream& records);
// Writes the same records, so that a failure can be replayed. Other kinds of curve are left out.
std::ostream& operator<<(std::ostream& records, const AreaScene& scene);

VYRListValVYRBaseUnknown_var DrawCurves(const VYRI2DWFFactory_var& view, const std::vector<VYRCurve2D>& curves);

// That of the first contour less those of the others.
double RegionArea(const VYRContours& contours);
