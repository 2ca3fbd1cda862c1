// Random scenes against GEOS. It draws the curves with a thin pen and with one wider than the tolerance; where both
// leave the same region around a seed, the answer does not depend on the tolerance.

#include <algorithm>
#include <random>

#include "host/sketch/interfaces/VYRICurveValue2D.h"
#include "tests/orvane/fills/ClosedAreaFixture.h"
#include "tests/support/GeneratedView.h"
#include "tests/support/Geos.h"

namespace {

constexpr double kSide = 60;
constexpr double kThinPen = 0.002;
constexpr double kWidePen = 0.03;
constexpr int kSeedsPerScene = 6;

// With a step, coordinates and angles are round, so that curves overlap, touch and meet in one point all the time.
Curves RandomCurves(std::mt19937& random, int count, double step, double side) {
  const auto pick = [&](double low, double high, double unit) {
    const double value = std::uniform_real_distribution(low, high)(random);
    return step > 0 ? std::round(value / unit) * unit : value;
  };
  const auto point = [&] { return VYRMathPoint2D{pick(0, side, step), pick(0, side, step)}; };
  Curves curves;
  while (std::ssize(curves) < count) {
    const VYRMathPoint2D origin = point();
    const auto kind = random() % 5;
    if (kind < 3) {
      curves.push_back(VYRCurve2D::Line(origin, point()));
      continue;
    }
    const double radius = pick(8, 28, step) * side / kSide;
    const double start = kind == 3 ? 0 : pick(0, VYR2PI, VYRPI / 4);
    const double sweep = kind == 3 ? 0 : pick(0.5, 5.5, VYRPI / 4);
    curves.push_back(VYRCurve2D::Arc(origin, radius, start, start + sweep));
  }
  return curves;
}

class ClosedAreaOracle : public ClosedAreaFixture {
 protected:
  // Answers how many seeds were compared.
  int Compare(const VYRListValVYRBaseUnknown_var& drawn, const VYRMathBox2D& seeds, int seedCount) {
    Curves curves;
    for (const VYRBaseUnknown_var& curve : drawn) curves.push_back(*VYRGetCurve2D(curve));
    const VYRMathBox2D frame = seeds.Inflated(std::max(kSide, seeds.GetWidth()));
    const oracle::Geometry linework = oracle::Linework(curves, kThinPen / 2);
    const oracle::Geometry thin = oracle::Uncovered(*linework, kThinPen, frame);
    const oracle::Geometry wide = oracle::Uncovered(*linework, kWidePen, frame);
    const GEOSGeometry* outside = oracle::PolygonAt(*thin, frame.Inflated(-1).GetLow());

    int compared = 0;
    std::uniform_real_distribution<double> x(seeds.GetXMin(), seeds.GetXMax());
    std::uniform_real_distribution<double> y(seeds.GetYMin(), seeds.GetYMax());
    for (int i = 0; i < seedCount; ++i) {
      const VYRMathPoint2D seed{x(random_), y(random_)};
      const GEOSGeometry* region = oracle::PolygonAt(*thin, seed);
      const GEOSGeometry* core = oracle::PolygonAt(*wide, seed);
      if (!region || !core) continue;
      const double perimeter = oracle::Length(*region);
      if (oracle::Area(*region) - oracle::Area(*core) > perimeter * kWidePen) continue;

      ++compared;
      const double expected = region == outside ? 0 : oracle::Area(*region) + perimeter * kThinPen;
      EXPECT_NEAR(AreaAt(drawn, seed).value_or(0), expected, region == outside ? 0 : perimeter * kWidePen / 2)
          << AreaScene{curves, seed};
    }
    return compared;
  }

  void CompareScenes(int sceneCount, int curveCount, double step, double side = kSide) {
    int compared = 0;
    for (int scene = 0; scene < sceneCount && !HasFailure(); ++scene) {
      compared += Compare(Draw(RandomCurves(random_, curveCount, step, side)), {0, side, 0, side}, kSeedsPerScene);
    }
    EXPECT_GT(compared, sceneCount * kSeedsPerScene / 2);
  }

 private:
  // --gtest_random_seed gives other scenes.
  std::mt19937 random_{static_cast<unsigned>(GTEST_FLAG_GET(random_seed))};
};

TEST_F(ClosedAreaOracle, AgreesOnScenesInGeneralPosition) { CompareScenes(20, 14, 0); }

TEST_F(ClosedAreaOracle, AgreesOnScenesFullOfCoincidences) { CompareScenes(30, 16, 15); }

TEST_F(ClosedAreaOracle, AgreesOnScenesLargeEnoughForThePreselection) { CompareScenes(2, 60, 0); }

// On a sheet this large, a pixel of the preselection is many tolerances wide.
TEST_F(ClosedAreaOracle, AgreesOnScenesWhosePixelsAreCoarse) { CompareScenes(4, 60, 0, 1000); }

TEST_F(ClosedAreaOracle, AgreesOnGeneratedViewsWithTheirHiddenLines) {
  constexpr int kSeeds = 12;
  for (const VYRMathPlane& plane : {kTopView, kFrontView, kIsometricView}) {
    const GeneratedView flange(AddView(), Flange(), plane);
    const auto items = VYRQueryAll<IDMCurve2D>(flange.hlr->GetItems());
    EXPECT_GT(Compare({items.begin(), items.end()}, {-55, 55, -5, 45}, kSeeds), kSeeds / 2);
  }
}

}  // namespace
