/*
 * Checks the spatial maps, planes and point sets, mostly against figures with whole-number
 * answers. The circle cases sample a known circle, fit one to the samples and compare centre and
 * normal, then spoil the set with one stray point.
 */
#include "host/math/VYRMathSetOfPointsND.h"
#include "host/math/VYRMathTransformation.h"
#include "tests/support/Near.h"

namespace {

TEST(Transformation, TheOrderOfTheArgumentsTellsDegreesFromRadians) {
  const VYRMathLine axis(VYRMathPoint(1, 0, 0), VYRMathK);
  // With the axis first the number is in degrees, with the number first in radians. Swapping them
  // still compiles but turns by another amount.
  EXPECT_EQ(VYRMathTransformation(axis, 90) * VYRMathPoint(2, 0, 5), VYRMathPoint(1, 1, 5));
  const auto both = VYRMathTransformation(VYRMathVector(10, 0, 0)) * VYRMathTransformation(VYRPIBY2, axis);
  EXPECT_THAT(both * VYRMathPoint(2, 0, 5), IsNear3D(11, 1, 5));
  EXPECT_THAT(*both.Inverse() * VYRMathPoint(11, 1, 5), IsNear3D(2, 0, 5));
  // The box is turned to x from -1 to 1 and y from -1 to 0, then shifted by 10 in x, hence the low
  // corner (9, -1, 0).
  EXPECT_THAT((both * VYRMathBox(VYRMathO, {1, 2, 3})).GetLow(), IsNear3D(9, -1, 0));
  EXPECT_EQ(VYRMathI.AngleTo(VYRMathJ, -VYRMathK), -90);
}

TEST(Plane, IsOrthonormalWhateverItIsGiven) {
  // The second direction is not square to the first. The normal comes from their cross product,
  // and parallel or zero directions still have to yield one of unit length.
  EXPECT_THAT(VYRMathPlane(VYRMathO, VYRMathJ * 3, VYRMathVector(0, 5, 5)).GetNormal(), IsNear3D(1, 0, 0));
  EXPECT_DOUBLE_EQ(VYRMathPlane(VYRMathO, VYRMathJ, VYRMathJ).GetNormal().Norm(), 1);
  EXPECT_DOUBLE_EQ(VYRMathPlane(VYRMathO, VYRMathVector(), VYRMathVector()).GetNormal().Norm(), 1);

  const auto common =
      VYRMathPlane::FromNormal({0, 0, 2}, VYRMathK).Intersect(VYRMathPlane::FromNormal({3, 0, 0}, VYRMathI));
  // The planes z = 2 and x = 3 meet in a line along y, so projecting (0, 7, 0) changes x and z
  // alone.
  ASSERT_TRUE(common);
  EXPECT_THAT(common->ProjectPoint({0, 7, 0}), IsNear3D(3, 7, 2));
}

TEST(SetOfPoints, FitsACircleThatTurnsWithItsSamples) {
  const VYRMathCircle truth(VYRMathPlane::FromNormal({1, 2, 3}, {1, 1, 1}), 10);
  for (const double sweep : {0.2, 4.0, -4.0, VYR2PI}) {
    VYRMathSetOfPointsND samples;
    for (int i = 0; i <= 20; ++i) samples.AddPoint(truth.EvalPoint(1 + sweep * i / 20));
    const auto circle = samples.FindCircle(0);
    ASSERT_TRUE(circle) << sweep;
    EXPECT_THAT(circle->GetCenter(), IsNear3D(1, 2, 3));
    // The normal follows the way the samples turn: a negative sweep has to flip it, which makes
    // both factors negative and the product positive.
    EXPECT_GT(circle->GetPlane().GetNormal().Dot(truth.GetPlane().GetNormal()) * sweep, 0);

    // A single sample lifted 0.01 off the plane exceeds the tolerance of 0.001 and spoils the fit.
    samples.AddPoint(truth.EvalPoint(1.1) + truth.GetPlane().GetNormal() * 0.01);
    EXPECT_FALSE(samples.FindCircle(0.001));
  }
}

TEST(SetOfPoints, ALineIsNoCircle) {
  VYRMathSetOfPointsND samples;
  // The middle point comes first, so the first and last points are not the ends of the line. It
  // lies 0.0005 off, between the two tolerances tried.
  for (const VYRMathPoint point : {VYRMathPoint(5, 0.0005, 0), {0, 0, 0}, {10, 0, 0}}) samples.AddPoint(point);
  EXPECT_TRUE(samples.IsLinear(0.001));
  EXPECT_FALSE(samples.IsLinear(0.0001));
  EXPECT_FALSE(samples.FindCircle(0.001));
}

}  // namespace
