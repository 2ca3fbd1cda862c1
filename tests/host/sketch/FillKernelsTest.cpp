/*
 * Checks hatch lines and dot grids against results that can be computed independently, such as the
 * area of a region, and checks that unusable input yields no result. Region flattens a list of
 * polygons into point counts and one point array, the form the generators take. The last test
 * drives the lower-level functions instead, which take raw 64-bit words and hand out numbered
 * records from a stream that has to be ended.
 */
#include <limits>
#include <random>

#include "host/sketch/hatch/VYRFillGenerators.h"
#include "host/sketch/hatch/VYRFillKernels.h"
#include "tests/support/Near.h"
#include "tests/support/VYRTest.h"

namespace {

using Polygon = std::vector<VYRMathPoint2D>;

constexpr VYRMathVector2D kUp{0, 1};
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

struct Region {
  explicit Region(const std::vector<Polygon>& polygons) {
    for (const Polygon& polygon : polygons) {
      counts.push_back(static_cast<int>(polygon.size()));
      points.insert(points.end(), polygon.begin(), polygon.end());
    }
  }

  std::optional<std::vector<VYRHatchLine>> Hatch(const VYRMathVector2D& normal, double pitch, double offset = 0) const {
    return VYRGenerateHatchLines({counts, points}, normal, pitch, offset);
  }
  VYRDotGrid Dots(double pitch, bool zigZag) const {
    return VYRDotGrid::Generate({counts, points}, kUp, pitch, zigZag).value();
  }

  std::vector<int> counts;
  Polygon points;
};

Polygon Box(double left, double bottom, double right, double top) {
  return {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
}

double LengthOf(const std::vector<VYRHatchLine>& lines) {
  double length = 0;
  for (const VYRHatchLine& line : lines) length += (line.to - line.from).Norm();
  return length;
}

TEST(HatchLines, ComeByLevelAndThenAlongTheLine) {
  const Region plate({Box(0, 0, 100, 20), {}, Box(40, 10, 60, 15)});
  // The three pairs describe the same levels, 2.5 and 12.5: the sign of the pitch does not matter,
  // nor does an offset moved by whole pitches. The hole splits level 12.5 into two lines, and the
  // empty polygon must not disturb the points after it.
  for (const auto& [pitch, offset] : {std::pair(10.0, 2.5), {-10.0, 2.5}, {10.0, -1e6 + 2.5}}) {
    const std::vector<VYRHatchLine> lines = plate.Hatch(kUp, pitch, offset).value();
    ASSERT_EQ(lines.size(), 3U);
    EXPECT_THAT(lines[0].from, IsNear(0, 2.5));
    EXPECT_THAT(lines[0].to, IsNear(100, 2.5));
    EXPECT_THAT(lines[1].to, IsNear(40, 12.5));
    EXPECT_THAT(lines[2].from, IsNear(60, 12.5));
  }
}

TEST(HatchLines, MeasureTheAreaExactlyAlongEdgesAndThroughVertices) {
  const Region island({Box(0, 0, 20, 10), Box(2, 2, 8, 8), Box(4, 4, 6, 6)});
  const Region diamond({{{0, -5}, {-5, 0}, {0, 5}, {5, 0}}});
  for (const double angle : {0.0, VYRPIBY2, VYRPI, 3 * VYRPIBY2}) {
    const auto normal = VYRMathVector2D::FromRadians(angle);
    // At pitch 1 the total length equals the area: the plate, less the hole, plus the island in
    // it. Levels fall on the edges too, so of two opposite edges just one may count, or the sum
    // would be too large.
    EXPECT_DOUBLE_EQ(LengthOf(island.Hatch(normal, 1).value()), 200 - 36 + 4);
    EXPECT_DOUBLE_EQ(LengthOf(diamond.Hatch(normal, 1).value()), 50);
    // Levels -4 to 4 have the lengths 10 - 2 * |level|, which add up to 50. Levels -5 and 5 only
    // touch a vertex and must give no line.
    EXPECT_EQ(diamond.Hatch(normal, 1)->size(), 9U);
  }
}

TEST(HatchLines, MeasureTheAreaOfStarsAtAnyAngle) {
  std::mt19937 random(7);
  std::uniform_real_distribution<double> any(5, 50);
  for (int trial = 0; trial < 20; ++trial) {
    Polygon star;
    for (int ray = 0; ray < 24; ++ray)
      star.push_back(VYRMathO2D + VYRMathVector2D::FromDegrees(15 * ray) * any(random));
    double area = 0;
    for (std::size_t i = 0; i < star.size(); ++i) area += star[i].AsVector().Cross(star[(i + 1) % 24].AsVector()) / 2;

    const auto lines = Region({star}).Hatch(VYRMathVector2D::FromRadians(any(random)), 0.05, any(random));
    // Length times pitch approximates the area, here computed from the cross products of
    // neighbouring corners.
    EXPECT_NEAR(LengthOf(lines.value()) * 0.05, area, 1e-3 * area);
  }
}

TEST(HatchLines, HaveNoResultForAbsurdInput) {
  const Region square({Box(0, 0, 1e6, 1e6)});
  for (const double pitch : {0.0, kNan, VYRMathInfinite, 1.0, 1e-300}) EXPECT_FALSE(square.Hatch(kUp, pitch)) << pitch;
  EXPECT_FALSE(square.Hatch(kUp, 1e5, kNan));
  EXPECT_FALSE(square.Hatch({kNan, 0}, 1e5));
  EXPECT_FALSE(Region({Box(0, 0, kNan, 1)}).Hatch(kUp, 1));
  // About 500,000 levels each meet the 40 upright sides of the boxes, some 20 million crossings.
  EXPECT_FALSE(Region(std::vector(20, Box(0, 0, 1, 5e5))).Hatch(kUp, 1));
}

TEST(DotGrid, StaggersOddRowsOnBothSidesOfTheOrigin) {
  const Region region({Box(-12, -12, 12, 8)});
  EXPECT_EQ(region.Dots(10, false).GetCount(), 6);

  const VYRDotGrid staggered = region.Dots(-10, true);
  ASSERT_EQ(staggered.GetCount(), 5);
  // Row -1 is odd, so its dots move by half a pitch to -5 and 5. In C++ -1 % 2 is -1, so a test
  // for a remainder of 1 would miss this row.
  EXPECT_THAT(staggered.GetDot(0), IsNear(-5, -10));
  EXPECT_THAT(staggered.GetDot(1), IsNear(5, -10));
  EXPECT_THAT(staggered.GetDot(2), IsNear(-10, 0));
  EXPECT_THAT(staggered.GetDot(4), IsNear(10, 0));
}

TEST(DotGrid, CountsWithoutOverflow) {
  // The count stops at the largest int instead of wrapping round.
  EXPECT_EQ(Region({Box(0, 0, 1e30, 10)}).Dots(1, false).GetCount(), std::numeric_limits<int>::max());
}

TEST(FillKernels, RefuseDamagedWordsAndRecordsThatDoNotExist) {
  const auto word = [](double value) { return std::bit_cast<std::uint64_t>(value); };
  const std::vector<std::uint64_t> triangle{1, 0, 0, 0, 3, word(0), word(0), word(4), word(0), word(0), word(2)};
  // Each shortened copy, from no words up to all but the last, must be refused.
  for (std::size_t size = 0; size < triangle.size(); ++size) {
    EXPECT_EQ(shzhat(std::span(triangle).first(size), {0, 1, 0}, {1, 0}), kNoResultStream);
  }

  const VYRResultStream stream = shzhat(triangle, {0, 1, 0.5}, {1, 0.5});
  std::array<double, 4> line{};
  EXPECT_EQ(gusrea(stream, 2, line), S_OK);
  // At height 1.5 the slanted side from (4, 0) to (0, 2) is at x = 4 * (1 - 1.5 / 2) = 1. Records
  // count from 1, and this one follows the line at 0.5.
  EXPECT_THAT(line, testing::ElementsAre(0, 1.5, 1, 1.5));
  EXPECT_EQ(gusrea(stream, 0, line), E_INVALIDARG);
  EXPECT_EQ(gusrea(stream, 3, line), E_INVALIDARG);
  EXPECT_EQ(gusrea(stream, 1, std::span(line).first(2)), E_INVALIDARG);
  gusend(stream);
  EXPECT_EQ(gusinf(stream), 0);
}

}  // namespace
