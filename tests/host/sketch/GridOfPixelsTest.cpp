/*
 * Draws lines, arcs and circles into a pixel grid and checks which of them a flood fill reaches.
 * Each shape is drawn with a small number as its value, and BorderOf fills from a seed and returns
 * one flag per value. The fill has to run before its boundary is read.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <random>

#include "host/math/VYRMathVector2D.h"
#include "host/sketch/raster/VYRMathGridOfPixels.h"

namespace {

using testing::ElementsAre;

std::vector<std::int16_t> BorderOf(VYRMathGridOfPixels& grid, VYRPixel seed, size_t valueCount) {
  // Filled with 7, which is neither flag, so an entry left unwritten shows up in the comparison.
  std::vector<std::int16_t> flags(valueCount, 7);
  grid.FloodFill(seed);
  grid.GetFloodFillBoundary(flags);
  return flags;
}

TEST(GridOfPixels, MapsTheWindowAndSaturatesBeyondIt) {
  VYRMathGridOfPixels grid(100, 50);
  grid.SetWindow(-10, 10, 0, 10);
  EXPECT_EQ(grid.ConvertToPixel(-10, 0.39), (VYRPixel{0, 1}));
  // A pixel is 0.2 wide, so 10 would map to column 100; the upper edge belongs to the last pixel
  // instead. Beyond the window values round down, so -0.1 gives row -1 and not 0.
  EXPECT_EQ(grid.ConvertToPixel(10, 10), (VYRPixel{99, 49}));
  EXPECT_EQ(grid.ConvertToPixel(10.5, -0.1), (VYRPixel{102, -1}));
  EXPECT_GT(grid.ConvertToPixel(1e300, 0).column, 1'000'000);
  EXPECT_EQ(grid.ConvertToPixel(3.0), 15);
  grid.SetWindow(1, 1, 1, 1);
  EXPECT_EQ(grid.ConvertToPixel(5, 5), VYRPixel{});
}

TEST(GridOfPixels, KeepsEveryValueDrawnOnAPixel) {
  VYRMathGridOfPixels grid(200, 20);
  grid.DrawLine({130, 5}, {130, 5}, 0);
  grid.DrawLine({130, INT_MIN}, {130, INT_MAX}, 1);
  grid.DrawLine({131, 0}, {131, 19}, 2);
  EXPECT_EQ(grid.GetPixel({130, 5}), 1);
  EXPECT_EQ(grid.GetPixel({129, 5}), VYRMathGridOfPixels::GetEmptyValue());
  // Value 0 was overdrawn at (130, 5), yet the fill still reports it next to value 1.
  EXPECT_THAT(BorderOf(grid, {3, 17}, 3), ElementsAre(1, 1, 0));
  EXPECT_THAT(BorderOf(grid, {199, 0}, 3), ElementsAre(0, 0, 1));
  EXPECT_THAT(BorderOf(grid, {200, 0}, 3), ElementsAre(0, 0, 0));
}

TEST(GridOfPixels, AnArcAndItsChordAreWatertightEitherWayRound) {
  std::mt19937 random(3);
  std::uniform_real_distribution<double> angle(0, VYR2PI);
  for (int round = 0; round < 200; ++round) {
    const double start = angle(random);
    // The sweep stays between 1.2 and about 6.23, below a full turn, and its direction alternates.
    const double sweep = (round % 2 == 0 ? 1 : -1) * (1.2 + 0.8 * angle(random));
    const auto at = [](double radians, double radius = 60) {
      return VYRPixel{100 + static_cast<int>(radius * std::cos(radians)),
                      100 + static_cast<int>(radius * std::sin(radians))};
    };
    VYRMathGridOfPixels grid(200, 200);
    grid.DrawArc({100, 100}, 60, at(start), at(start + sweep), at(start + sweep / 2), 0);
    grid.DrawLine(at(start), at(start + sweep), 1);
    grid.DrawCircle({100, 100}, 90, 2);
    grid.DrawLine({0, 0}, {1, 1}, 3);
    // The seed lies between arc and chord. One leaking pixel would let the fill reach the circle,
    // value 2.
    ASSERT_THAT(BorderOf(grid, at(start + sweep / 2, 55), 4), ElementsAre(1, 1, 0, 0)) << round;
    ASSERT_THAT(BorderOf(grid, at(start, 75), 4), ElementsAre(1, 1, 1, 0)) << round;
  }
}

}  // namespace
