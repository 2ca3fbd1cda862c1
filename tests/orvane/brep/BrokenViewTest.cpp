/*
 * Converts points between the unbroken layout of a view and the layout in which bands are cut out
 * and the pieces behind them moved up. Single points, arrays of points and bag representations are
 * covered, and the results tell by S_OK or S_FALSE whether a point lay on a piece or had to be
 * snapped out of a band. A view has to be broken first through Break, because without bands the
 * conversions fail and leave their output alone.
 */
#include "orvane/brep/BrokenView.h"

#include <cmath>

#include "host/graphics/VYR2DRep.h"
#include "tests/orvane/brep/FaceTest.h"

namespace {

class BrokenView : public FaceTest {
 protected:
  // Holds x coordinates only. Every point is tested at y = 3, which must come back unchanged,
  // since the bands run across x.
  struct Case {
    double from;
    double to;
    HRESULT status;
  };

  template <class Conversion>
  void ExpectConversions(Conversion convert, const std::vector<Case>& cases) {
    for (const Case& expected : cases) {
      VYRMathPoint2D point(expected.from, 3);
      // The same point is passed as input and output, so a conversion must not write its result
      // before it has finished reading.
      EXPECT_EQ(convert(view, point, point), expected.status) << expected.from;
      EXPECT_THAT(point, IsNear(expected.to, 3)) << expected.from;
    }
  }

  // Each band lists its two borders and then the shift of the piece before it and behind it. The
  // band from 40 to 80 thus closes to 40 to 45, and the one from 120 to 170 to 85 to 90.
  void BreakTwice() { Break({{40, 80, 0, -35}, {120, 170, -35, -80}}); }
};

TEST_F(BrokenView, ShiftsEachPieceAndSnapsBandsToTheirNearerBorder) {
  BreakTwice();
  ExpectConversions(GetPointInBrokenView,
                    {{20, 20, S_OK}, {100, 65, S_OK}, {190, 110, S_OK}, {70, 45, S_FALSE}, {130, 85, S_FALSE}});
  // Inside a closed gap the nearer border decides as well: 86 is closer to 85 and goes back to
  // 120. The exact middle, 42.5, goes to the far border at 80.
  ExpectConversions(GetPointInUnbreakView,
                    {{65, 100, S_OK}, {110, 190, S_OK}, {86, 120, S_FALSE}, {42.5, 80, S_FALSE}});
}

TEST_F(BrokenView, ABorderBelongsToTheBandOneWayOnly) {
  BreakTwice();
  // On the way into the broken layout a border counts as part of its band, although it lands
  // exactly where the piece next to it ends. On the way back the same place counts as part of the
  // piece.
  ExpectConversions(GetPointInBrokenView, {{40, 40, S_FALSE}, {170, 90, S_FALSE}});
  ExpectConversions(GetPointInUnbreakView, {{40, 40, S_OK}, {90, 170, S_OK}});
}

TEST_F(BrokenView, PointsOutsideTheBandsComeBackUnchanged) {
  BreakTwice();
  // Starting at a half keeps the samples off the borders, which are whole numbers.
  for (double x = -10.5; x < 200; ++x) {
    VYRMathPoint2D point(x, x / 7);
    if (GetPointInBrokenView(view, point, point) != S_OK) continue;
    EXPECT_EQ(GetPointInUnbreakView(view, point, point), S_OK);
    EXPECT_THAT(point, IsNear(x, x / 7));
  }
}

TEST_F(BrokenView, OneBandClosesToAGap) {
  // The band from 10 to 20 closes to a gap from 10 to 12.
  Break({{10, 20, 0, -8}});
  ExpectConversions(GetPointInBrokenView,
                    {{5, 5, S_OK}, {25, 17, S_OK}, {18, 12, S_FALSE}, {12, 10, S_FALSE}, {10, 10, S_FALSE}});
  ExpectConversions(GetPointInUnbreakView, {{17, 25, S_OK}, {10, 10, S_OK}, {11, 20, S_FALSE}, {5, 5, S_OK}});
}

TEST_F(BrokenView, PointsBehindAClosedGapAreMovedBack) {
  // With a shift equal to the width, both borders fall on x = 10. Going back, that place belongs
  // to the piece before the band and yields 10, not 20.
  Break({{10, 20, 0, -10}});
  ExpectConversions(GetPointInUnbreakView, {{15, 25, S_OK}, {10, 10, S_OK}, {5, 5, S_OK}});
}

TEST_F(BrokenView, AnUnbrokenViewLeavesTheOutputAlone) {
  VYRMathPoint2D output(7, 7);
  EXPECT_EQ(GetPointInBrokenView(view, {1, 2}, output), E_FAIL);
  EXPECT_EQ(GetPointInUnbreakView(view, {1, 2}, output), E_FAIL);
  EXPECT_EQ(GetPointInUnbreakView(nullptr, {1, 2}, output), E_FAIL);
  EXPECT_THAT(output, IsNear(7, 7));
}

TEST_F(BrokenView, AnArrayAnswersForItsLastPointAndStopsAtAFailure) {
  BreakTwice();
  std::vector<VYRMathPoint2D> points{{70, 0}, {100, 1}};
  // The first point is in a band and would answer S_FALSE alone, but the status is that of the
  // last point. The line stands for the view it lies in.
  EXPECT_EQ(TranslateWithBroken(VYRISpecObject_var(Line({0, 0}, {1, 1})), points, points), S_OK);
  EXPECT_THAT(points, testing::ElementsAre(IsNear(45, 0), IsNear(65, 1)));

  const std::vector<VYRMathPoint2D> withNaN{{190, 0}, {NAN, 0}, {100, 0}};
  std::vector<VYRMathPoint2D> output(3, {7, 7});
  // Points before the failure are already converted, while the failing one and all after it keep
  // their old value.
  EXPECT_EQ(TranslateWithBroken(view, withNaN, output), E_FAIL);
  EXPECT_THAT(output, testing::ElementsAre(IsNear(110, 0), IsNear(7, 7), IsNear(7, 7)));

  // Two output points for three input points are refused. The empty input below gives a different
  // status although its length differs too.
  EXPECT_EQ(TranslateWithBroken(view, withNaN, points), E_INVALIDARG);
  EXPECT_EQ(TranslateWithBroken(view, {}, output), E_FAIL);
  EXPECT_EQ(TranslateWithBroken(VYRISpecObject_var(sheet), points, points), E_INVALIDARG);
  EXPECT_EQ(TranslateWithBroken(VYRISpecObject_var(drawing), points, points), E_FAIL);
}

TEST_F(BrokenView, ABagGetsTheMoveOfItsPointAsItsOnlyTranslation) {
  VYR2DBagRep bag;
  EXPECT_EQ(TranslateBagRepWithPoint(&bag, {190, 5}, view), E_FAIL);
  EXPECT_FALSE(bag.GetMatrix());

  BreakTwice();
  bag.SetMatrix(VYR3x3Matrix({2, 0}, {0, 2}, {9, 9}));
  EXPECT_EQ(TranslateBagRepWithPoint(&bag, {190, 5}, view), S_OK);
  // The scaling of 2 is kept, but the old translation of 9, 9 is replaced by 110 - 190 = -80 and
  // not added to it.
  EXPECT_EQ(bag.GetMatrix(), VYR3x3Matrix({2, 0}, {0, 2}, {-80, 0}));
  // A point in a band moves to its border, 70 to 45, and the call still answers S_OK.
  EXPECT_EQ(TranslateBagRepWithPoint(&bag, {70, 5}, VYRISpecObject_var(Line({0, 0}, {1, 1}))), S_OK);
  EXPECT_THAT(bag.GetMatrix()->origin, IsNear(-25, 0));
  EXPECT_EQ(TranslateBagRepWithPoint(nullptr, {70, 5}, view), E_INVALIDARG);
}

}  // namespace
