// What users of drafting programs report again and again.

#include <algorithm>
#include <random>
#include <string>

#include "tests/orvane/fills/ClosedAreaFixture.h"

namespace {

using Points = std::vector<VYRMathPoint2D>;

// One scene and the area expected around its seed. Without an area, the search has to fail.
struct Case {
  // Ends up in the name of the test, so it has to be unique and free of spaces and punctuation.
  std::string name;
  Curves curves;
  VYRMathPoint2D seed;
  std::optional<double> area;
};

VYRCurve2D Disc(double x, double y, double radius) { return VYRCurve2D::Circle({x, y}, radius); }
// Takes degrees and runs counterclockwise. The second angle may be the smaller one: from 270 to 90
// the arc passes the angle zero and spans 180 degrees.
VYRCurve2D Bend(double x, double y, double radius, double from, double to) {
  return VYRCurve2D::Arc({x, y}, radius, VYRToRadians(from), VYRToRadians(to));
}

Curves Spokes(int count) {
  Curves spokes;
  for (int i = 0; i < count; ++i) {
    // Half a turn is enough, since a spoke reaches to both sides of the origin. 12 spokes make 24
    // equal sectors, hence 400π / 24 within the circle of radius 20.
    const VYRMathVector2D reach = VYRMathVector2D::FromRadians(VYRPI * i / count) * 25;
    spokes.push_back(VYRCurve2D::Line(VYRMathO2D - reach, VYRMathO2D + reach));
  }
  return spokes;
}

// Takes the tolerance because some gaps and overshoots are fractions or multiples of it. The
// number of cases and their names must not depend on it.
std::vector<Case> Cases(double tolerance) {
  const Curves plate = Sides(0, 0, 100, 50);
  const Curves threeSides(plate.begin() + 1, plate.end());
  // Squares with sides of 10, 6 and 2, so the two rings and the core have the areas 100 - 36 = 64,
  // 36 - 4 = 32 and 4.
  const Curves nested = Sides(-5, -5, 5, 5) + Sides(-3, -3, 3, 3) + Sides(-1, -1, 1, 1);
  const Points corners{{0, 0}, {100, 0}, {100, 50}, {0, 50}};
  const Points bump{{20, 0}, {30, 10}, {40, 0}};
  const double over = 0.8 * tolerance;
  const double disc = 100 * VYRPI;
  // The first line stops short of the circle beside its seam at (10, 0). Its end is about 0.8
  // tolerances from the circle but 0.8 * √2 ≈ 1.13 from the seam itself, so the gap closes on the
  // circle and not at the seam. The area is the triangle of 30 * 30 / 2 = 450 less a quarter of
  // the disc.
  const auto besideSeam = [&](double y) {
    return Curves{Segment(30, 0, 10 + over, y), Segment(30, 0, 0, 30), Segment(0, 30, 0, 0), Disc(0, 0, 10)};
  };
  // The areas follow from plain geometry. The slot, for example, takes a rectangle of 40 * 20 =
  // 800 and two half discs out of 5000, which leaves 4200 - disc. In
  // PolylineAgainstTheSeamOfAnother, the larger triangle has an area of 60 * 30 / 2 = 900; the
  // smaller one's slanted side cuts off a triangle of 45 * 15 / 2 = 337.5 at the top, and 562.5
  // remain around the seed. The second polyline starts at (30, 45), in the middle of the stretch
  // that both share.
  return {
      {"OpenByHalfTheTolerance", threeSides + Curves{Segment(tolerance / 2, 0, 100, 0)}, {5, 5}, 5000},
      {"OpenByTwiceTheTolerance", threeSides + Curves{Segment(2 * tolerance, 0, 100, 0)}, {5, 5}, std::nullopt},
      {"Hash",
       {Segment(-9, 0, 19, 0), Segment(-9, 10, 19, 10), Segment(0, -9, 0, 19), Segment(10, -9, 10, 19)},
       {5, 5},
       100},
      {"HashOvershootingByLessThanTheTolerance",
       {Segment(-over, 0, 10 + over, 0), Segment(-over, 10, 10 + over, 10), Segment(0, -over, 0, 10 + over),
        Segment(10, -over, 10, 10 + over)},
       {5, 5},
       100},
      {"TJunctions", plate + Curves{Segment(40, 0, 40, 50), Segment(40, 20, 100, 20)}, {50, 5}, 1200},
      {"ManyLinesThroughOnePoint", Spokes(12) + Curves{Disc(0, 0, 20)}, {10, 1}, 400 * VYRPI / 24},
      {"EdgeABillionthLong",
       threeSides + Curves{Segment(0, 0, 50, 0), Segment(50, 0, 50 + 1e-9, 0), Segment(50 + 1e-9, 0, 100, 0)},
       {5, 5},
       5000},
      {"SideTwice", plate + Curves{plate[0]}, {5, 5}, 5000},
      {"SideReversed", plate + Curves{Segment(100, 0, 0, 0)}, {5, 5}, 5000},
      {"SideCoveredInPart", plate + Curves{Segment(20, 0, 60, 0), Segment(130, 0, 50, 0)}, {5, 5}, 5000},
      {"SideOfOverlappingStrokes",
       threeSides + Curves{Segment(0, 0, 50, 0), Segment(70, 0, 30, 0), Segment(45, 0, 100, 0)},
       {5, 5},
       5000},
      {"DanglingAndBridging",
       plate + Curves{Disc(50, 25, 10), Segment(50, 0, 50, 15), Segment(0, 10, 20, 10), Segment(70, 10, 90, 30),
                      Segment(70, 30, 90, 10), Segment(10, 5, 10, 40), Segment(5, 30, 15, 30)},
       {5, 5},
       5000 - disc},
      {"Fillet",
       {Segment(0, 0, 90, 0), Bend(90, 10, 10, 270, 360), Segment(100, 10, 100, 50), plate[2], plate[3]},
       {5, 5},
       4900 + disc / 4},
      {"CornerCutOffByAFillet", plate + Curves{Bend(90, 10, 10, 270, 360)}, {99.5, 0.5}, 100 - disc / 4},
      {"Slot",
       plate + Curves{Segment(30, 15, 70, 15), Bend(70, 25, 10, 270, 90), Segment(70, 35, 30, 35),
                      Bend(30, 25, 10, 90, 270)},
       {5, 5},
       4200 - disc},
      {"SlotOfWholeCircles",
       {Disc(30, 25, 10), Disc(70, 25, 10), Segment(30, 15, 70, 15), Segment(30, 35, 70, 35)},
       {50, 25},
       800 - disc},
      {"TouchingCircles", plate + Curves{Disc(40, 25, 10), Disc(60, 25, 10)}, {5, 5}, 5000 - 2 * disc},
      {"TouchingCirclesWallToWall",
       Sides(0, 0, 40, 20) + Curves{Disc(10, 10, 10), Disc(30, 10, 10)},
       {20, 1},
       200 - disc / 2},
      {"CirclesTouchingInside", {Disc(0, 0, 20), Disc(10, 0, 10)}, {-5, 0}, 3 * disc},
      {"NotchTouchingTheFarSide", plate + Curves{Segment(40, 50, 50, 0), Segment(50, 0, 60, 50)}, {5, 5}, 2250},
      {"ArcAcrossTheAngleZero", {Bend(0, 0, 10, 270, 90), Segment(0, -10, 0, 10)}, {5, 1}, disc / 2},
      {"CircleOfOverlappingArcs", {Bend(0, 0, 10, 0, 230), Bend(0, 0, 10, 170, 60)}, {5, 1}, disc},
      {"ArcsOnACircle",
       {Disc(0, 0, 10), Bend(0, 0, 10, 300, 40), Bend(0, 0, 10, 100, 140), Segment(-20, 0, 20, 0)},
       {0, 5},
       disc / 2},
      {"ArcUpToTheSeamOfACircle", {Disc(0, 0, 10), Bend(0, 0, 10, 300, 360), Segment(0, -20, 0, 20)}, {5, 5}, disc / 2},
      {"HoleTwice", plate + Curves{Disc(50, 25, 10), Disc(50, 25, 10)}, {5, 5}, 5000 - disc},
      {"AroundAHole", nested, {4, 0}, 64},
      {"AroundAnIsland", nested, {2, 0}, 32},
      {"OnAnIsland", nested, {0, 0}, 4},
      {"EllipseAndTangentCircle", {VYRCurve2D::Ellipse({0, 0}, {20, 0}, 0.5), Disc(0, 0, 10)}, {15, 0}, disc / 2},
      {"PolylineHoleTwice",
       Sides(-10, -10, 110, 60) + Curves{VYRCurve2D::Polyline(corners, true),
                                         VYRCurve2D::Polyline(Points(corners.rbegin(), corners.rend()), true)},
       {-5, -5},
       3400},
      {"PolylineOnLines",
       {VYRCurve2D::Polyline(corners, true), plate[0], plate[2], Segment(40, -5, 40, 55)},
       {5, 5},
       2000},
      {"PolylineAlongPartOfASide",
       plate + Curves{VYRCurve2D::Polyline(Points{{20, 0}, {60, 0}, {20, 30}}, true)},
       {25, 5},
       600},
      {"LineLeavingAPolylineAtAVertex",
       {VYRCurve2D::Polyline(corners, true), Segment(50, 0, 130, 0), Segment(130, 0, 100, 50)},
       {105, 5},
       750},
      {"PolylineAgainstTheSeamOfAnother",
       {VYRCurve2D::Polyline(Points{{15, 45}, {45, 45}, {45, 30}}, true),
        VYRCurve2D::Polyline(Points{{30, 45}, {0, 45}, {30, 15}, {60, 45}}, true)},
       {38, 30},
       562.5},
      {"GapJustAfterTheSeamOfACircle", besideSeam(over), {12, 5}, 450 - disc / 4},
      {"GapJustBeforeTheSeamOfACircle", besideSeam(-over), {12, 5}, 450 - disc / 4},
      {"SplineOnASide", plate + Curves{VYRCurve2D::Spline(bump)}, {5, 5}, 5000 - 125},
  };
}

// The parameter is an index into Cases, not a Case, because a scene is built anew for each
// tolerance.
class ClosedAreaRobustness : public ClosedAreaFixture, public testing::WithParamInterface<size_t> {};

TEST_P(ClosedAreaRobustness, AlsoTurnedShiftedAndShuffled) {
  // Seeded with the index, so a case meets the same orders in each run. A case inserted before
  // others changes theirs.
  std::mt19937 random(GetParam());
  for (const AFTolType type : {AFTolType::kCoarse, AFTolType::kFine}) {
    const Case scene = Cases(GetAreaFillTolerance(type))[GetParam()];
    // Radians. The angle 0 stands three times because the generator runs on between rounds, which
    // gives the unmoved scene three shuffles.
    for (const double angle : {0.0, 0.0, 0.0, VYRPIBY2, 0.3, 2.5, 4.0, 5.9}) {
      // The shift grows with the angle: 5.9 moves the scene by 590000 and -413000, where doubles
      // are spaced more coarsely than near the origin.
      const auto move =
          VYRMathTransformation2D::Translation({angle * 1e5, angle * -7e4}) * VYRMathTransformation2D::Rotation(angle);
      AreaScene moved{{}, move * scene.seed};
      for (const VYRCurve2D& curve : scene.curves) moved.curves.push_back(curve.Transformed(move));
      // Of two curves that overlap, the one listed first keeps the shared stretch, so the order
      // decides which pieces bound the cell. The area must not depend on it.
      std::ranges::shuffle(moved.curves, random);

      const std::optional<double> area = AreaAt(Draw(moved.curves), *moved.seed, type);
      // Comes before the comparison of areas, where a missing area counts as 0. An assertion that
      // fails ends the test, and the scene printed with it is the moved and shuffled one.
      ASSERT_EQ(area.has_value(), scene.area.has_value()) << moved;
      ASSERT_NEAR(area.value_or(0), scene.area.value_or(0), 0.3) << moved;
    }
  }
}

// Only the count and the names are used here, so any tolerance serves.
INSTANTIATE_TEST_SUITE_P(Scene, ClosedAreaRobustness, testing::Range<size_t>(0, Cases(1).size()),
                         [](const auto& info) { return Cases(1)[info.param].name; });

}  // namespace
