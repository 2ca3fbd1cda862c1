/*
 * Checks how lists of 2D curves become the points of one closed contour. PointsOf hands the curves
 * to GetListPointFromCurves with one start and one end parameter per curve, checks the returned
 * status and gives back the points. The tests vary the curves, the version and the global display
 * accuracy, and call ExpectAssertion after the calls that should raise one.
 */
#include "host/sketch/interfaces/VYRICurveValue2D.h"
#include "orvane/fills/feature/VYRDrwAreaFillServices.h"
#include "tests/orvane/fills/ClosedAreaFixture.h"
#include "tests/support/GeneratedView.h"
#include "tests/support/Near.h"

namespace {

using testing::ElementsAre;
using testing::SizeIs;

class ContourDiscretisation : public ClosedAreaFixture {
 protected:
  // Of whole curves.
  static std::vector<VYRMathPoint2D> PointsOf(const VYRListValVYRBaseUnknown_var& curves, int version = 5,
                                              HRESULT expected = S_OK) {
    VYRRawColldouble starts;
    VYRRawColldouble ends;
    for (const VYRBaseUnknown_var& curve : curves) {
      starts.Append(VYRGetCurve2D(curve)->Range().start);
      ends.Append(VYRGetCurve2D(curve)->Range().end);
    }
    std::vector<VYRMathPoint2D> points;
    EXPECT_EQ(VYRDrwAreaFillServices::GetListPointFromCurves(curves, starts, ends, 0.02, version, points), expected);
    return points;
  }
};

TEST_F(ContourDiscretisation, TurnsEachLineAsNeededAndShowsOnlyAGapAboveTheLengthTolerance) {
  // The first, third and fourth lines run against the contour and get turned. The 0.0005 gap near
  // (10, 0) adds no point, but the 0.01 gap from (10, 5) to (9.99, 5) keeps both ends, although it
  // is below the 0.02 that PointsOf passes.
  const auto lines =
      Draw({Segment(10, 0, 0, 0), Segment(10, 0.0005, 10, 5), Segment(0, 5, 9.99, 5), Segment(0, 0, 0, 5)});
  EXPECT_THAT(PointsOf(lines), ElementsAre(IsNear(10, 0), IsNear(10, 5), IsNear(9.99, 5), IsNear(0, 5), IsNear(0, 0)));
}

TEST_F(ContourDiscretisation, ChecksContinuityFromVersionOne) {
  // The last line ends 1 above the start, so the contour fails to close. Version 0 accepts that
  // and returns one point more than there are lines.
  const auto open = Draw({Segment(0, 0, 10, 0), Segment(10, 0, 10, 5), Segment(10, 5, 0, 1)});
  PointsOf(open, 1, E_FAIL);
  ExpectAssertion("Break segments too far from tolerance");
  EXPECT_THAT(PointsOf(open, 0), SizeIs(4));
  // Here the gap lies between the first two lines, which gives a different message from a gap at
  // the closing point.
  PointsOf(Draw({Segment(0, 0, 10, 0), Segment(10, 1, 10, 5), Segment(10, 5, 0, 0)}), 1, E_FAIL);
  ExpectAssertion("Curves are not continuous");
}

TEST_F(ContourDiscretisation, GivesNoPointsForFewerThanThreeAndRefusesUnequalLists) {
  const auto there = Draw({Segment(0, 0, 10, 0), Segment(10, 0, 0, 0)});
  EXPECT_THAT(PointsOf(there), SizeIs(0));
  ExpectAssertion();
  VYRRawColldouble coordinates;
  EXPECT_EQ(VYRDrwAreaFillServices::GetListPointFromCurves(there, {0}, {10, 10}, 0.02, 5, coordinates), E_UNEXPECTED);
  ExpectAssertion("BOOL IS FALSE");
}

TEST_F(ContourDiscretisation, RunsAWholeCircleBackwardByTheDisplayAccuracy) {
  const GeneratedView top(AddView(), Shaft(10, 5), kTopView);
  for (const VYRBaseUnknown_var& circle : VYRListValVYRBaseUnknown_var{Circle({0, 0}, 10), top.hlr->GetItems()[1]}) {
    // The setting outlives an iteration, so without this reset the second circle would start with
    // the proportional accuracy of the first.
    VYRSet2DAccuracy({});
    EXPECT_THAT(PointsOf({circle}), SizeIs(51));
    VYRSet2DAccuracy({.mode = AccuracyMode::kProportional, .proportional = 10});
    const std::vector<VYRMathPoint2D> points = PointsOf({circle});
    ASSERT_THAT(points, SizeIs(8));
    EXPECT_THAT(points[1], IsNear(0, -10));
    // Older fills know nothing of the setting.
    EXPECT_THAT(PointsOf({circle}, 2), SizeIs(testing::Ge(40)));
  }
}

TEST_F(ContourDiscretisation, FollowsGeneratedAndDrawnEllipses) {
  const GeneratedView slanted(view, Shaft(10, 5), kIsometricView);
  const auto ellipses = VYRQueryAll<IDMEllipse2D>(slanted.hlr->GetItems());
  const auto generated =
      std::ranges::find_if(ellipses, [](const auto& each) { return VYRGetCurve2D(each)->IsClosed(); });
  ASSERT_NE(generated, ellipses.end());
  const VYRCurve2D shape = *VYRGetCurve2D(*generated);
  for (const VYRBaseUnknown_var& ellipse : VYRListValVYRBaseUnknown_var{*generated, Draw({shape})[1]}) {
    const std::vector<VYRMathPoint2D> points = PointsOf({ellipse});
    for (const VYRMathPoint2D& point : points) EXPECT_LT(shape.DistanceTo(point), 1e-9);
    // The minus sign expects a clockwise run. A circle of radius 10 seen isometrically has half
    // axes 10 and 10 / sqrt(3), hence the area. Chords that stray at most 0.02 from the curve lose
    // at most 0.02 times its length.
    EXPECT_NEAR(-VYRSignedArea(points), 100 * VYRPI / std::sqrt(3), 0.02 * shape.Length());
  }
}

TEST_F(ContourDiscretisation, GivesFinitePointsForACircleTooSmallToShow) {
  for (const double radius : {0.001, 0.0}) {
    for (const VYRMathPoint2D& point : PointsOf({Circle({3, 4}, radius)})) {
      // A NaN coordinate fails this comparison too, so it also covers a division by the zero
      // radius.
      EXPECT_NEAR(point.DistanceTo({3, 4}), radius, 1e-12);
    }
  }
}

}  // namespace
