/*
 * Builds the shared solids as a drilled block, as profiles turned about an axis, or as both
 * together. Each face gets its name where its edge is drawn, and a later hole refers to the face
 * it starts from by that name, so the two must agree.
 */
#include "tests/support/Solids.h"

VYRBodyBuilder BlockWithHoles(double length) {
  // The last number is a depth: the blind hole ends at z = 8, and the other, without one, goes
  // through. The blind hole reaches x = 75, so a shorter block would cut it.
  return VYRBodyBuilder::Block(VYRMathO, {length, 60, 20})
      .Drill({"Through", "Top", {25, 30, 20}, 8})
      .Drill({"Blind", "Top", {70, 30, 20}, 5, 12});
}

VYRBodyBuilder Shaft(double radius, double length, const VYRMathPoint& base, bool isSplit) {
  VYRRevolveProfile profile({0, 0});
  // Profile points are radius and height. Both ends lie at radius 0, so the closing edge runs
  // along the axis.
  profile.LineTo("Base", {radius, 0}).LineTo("Wall", {radius, length}).LineTo("Top", {0, length}).Close("Axis");
  return VYRBodyBuilder::Revolve(profile, {.axis = VYRMathAxis::Along(base, VYRMathK), .isSplit = isSplit});
}

VYRBodyBuilder Flange(double boreRadius, int boltHoles) {
  // The bore must stay narrower than 23, where the chamfer ends, or no top face is left.
  VYRBodyBuilder flange = VYRBodyBuilder::Revolve(VYRRevolveProfile({boreRadius, 0})
                                                      .LineTo("Base", {60, 0})
                                                      .LineTo("Rim", {60, 12})
                                                      .LineTo("Shoulder", {29, 12})
                                                      .FilletTo("Fillet", {29, 16}, {25, 16})
                                                      .LineTo("Hub", {25, 38})
                                                      .LineTo("Chamfer", {23, 40})
                                                      .LineTo("Top", {boreRadius, 40})
                                                      .Close("Bore"));
  for (int bolt = 0; bolt < boltHoles; ++bolt) {
    // Of six holes, the second is at 60 degrees, at about (22.5, 38.97). Without holes the loop
    // does not run, so nothing is divided by zero.
    const VYRMathVector2D place = VYRMathVector2D::FromDegrees(360.0 * bolt / boltHoles) * 45;
    flange.Drill({"Bolt" + std::to_string(bolt + 1), "Shoulder", {place.x, place.y, 12}, 5});
  }
  return flange;
}

VYRRevolveProfile Knob() {
  // The first point of an arc lies on it: (6, 28) is 10 away from the centre (0, 20).
  return VYRRevolveProfile({0, 30})
      .ArcTo("Dome", {6, 28}, {10, 20})
      .LineTo("Band", {10, 16})
      .Mark(VYRSurfaceMark::kRevolution)
      .ArcTo("Groove", {7, 13}, {10, 10})
      .LineTo("Tip", {0, 0})
      .Close("Axis");
}

VYRBodyBuilder PlateWithHoles(int holes) {
  constexpr double kPitch = 10;
  // Seven holes take three columns and a side of 40, with "Hole7" alone in the third row at (10,
  // 30).
  const int columns = std::max(1, static_cast<int>(std::ceil(std::sqrt(holes))));
  const double side = kPitch * (columns + 1);
  VYRBodyBuilder plate = VYRBodyBuilder::Block(VYRMathO, {side, side, 5});
  for (int hole = 0; hole < holes; ++hole) {
    const int row = hole / columns;
    plate.Drill({"Hole" + std::to_string(hole + 1), "Top", {kPitch * (hole % columns + 1), kPitch * (row + 1), 5}, 3});
  }
  return plate;
}
