// The stages whose exact results stored cell indexes rest on: cuts, connections and the sense of loops.

#include "orvane/fills/search/BoundaryCuts.h"

#include <deque>

#include "orvane/fills/search/VYRDrwConnectionList.h"
#include "tests/orvane/fills/ClosedAreaFixture.h"

namespace {

using testing::ElementsAre;

// Matches both fields of a cut. In the lists below, a flag of -1 opens an overlap and a positive
// one closes it.
auto At(double parameter, int flag = Cut::kPlain) {
  return testing::FieldsAre(testing::DoubleNear(parameter, 1e-9), flag);
}

class BoundaryCuts : public ClosedAreaFixture {
 protected:
  const BoundaryCurve& Read(const VYRCurve2D& curve) { return curves_.emplace_back(Draw({curve})[1]); }

  std::vector<CutList> CutsOf(const Curves& curves, AFTolType type = AFTolType::kCoarse, int version = 5) {
    BoundaryCurves list;
    for (const VYRCurve2D& curve : curves) list.push_back(&Read(curve));
    return ComputeBoundaryCuts(list, {view, type, GetAreaFillTolerance(type), version});
  }

  const VYRDrwBreakSegment& Whole(const VYRCurve2D& curve) {
    return segments_.emplace_back(Read(curve), curve.Range().start, curve.Range().end);
  }

 private:
  // Deques, because Read and Whole hand out references and the tests use addresses of pieces as
  // ids. Adding at the end of a deque leaves these valid; a growing vector would move its
  // elements.
  std::deque<BoundaryCurve> curves_;
  std::deque<VYRDrwBreakSegment> segments_;
};

TEST_F(BoundaryCuts, SnapOntoAnEndOnlyWithTheCoarseTolerance) {
  // The upright crosses 0.015 before the end, within the coarse tolerance of 0.02, so the cut
  // moves from 9.985 to 10.
  EXPECT_THAT(CutsOf({Segment(0, 0, 10, 0), Segment(9.985, -5, 9.985, 5)})[0], ElementsAre(At(10)));
  const auto cuts = CutsOf({VYRCurve2D::Circle({0, 0}, 10), Segment(0, 0.0005, 20, 0.0005)}, AFTolType::kFine);
  EXPECT_THAT(cuts[0], ElementsAre(At(0.00005), At(VYR2PI)));
}

TEST_F(BoundaryCuts, TakeAnOverlapOutOfTheLaterCurve) {
  // The second line runs left from x = 100, so the stretch it shares with the first, from x = 60
  // to 40, has the parameters 40 to 60. The upright at x = 50 cuts the first line but not the
  // second, which has lost that stretch.
  const Curves lines{Segment(0, 0, 60, 0), Segment(100, 0, 40, 0), Segment(50, -5, 50, 5)};
  EXPECT_THAT(CutsOf(lines),
              ElementsAre(ElementsAre(At(50), At(60)), ElementsAre(At(40, -1), At(60, 1)), ElementsAre(At(5))));
  EXPECT_THAT(CutsOf(lines, AFTolType::kFine)[0], ElementsAre(At(40), At(50), At(60)));

  const VYRCurve2D circle = VYRCurve2D::Circle({0, 0}, 10);
  EXPECT_THAT(CutsOf({circle, circle, Segment(0, 0, 0, 20)})[1], ElementsAre(At(0, -1), At(VYR2PI, 1)));
  // The arc passes the seam, so the overlap closes at 7, beyond the circle's range, and the same
  // place is cut again at 7 - 2π ≈ 0.717.
  EXPECT_THAT(CutsOf({VYRCurve2D::Arc({0, 0}, 10, 5, 7), circle})[1], ElementsAre(At(7 - VYR2PI), At(5, -1), At(7, 1)));
}

TEST_F(BoundaryCuts, OrderAnOverlapAgainstTheSenseOfAClosedCurveFromVersionFive) {
  const std::vector<VYRMathPoint2D> corners{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  // The segment runs against the first side, over the parameters 2 to 8 of an outline 40 long.
  // Version 4 reads the overlap from 8 through the seam to 2 + 40 = 42, which is the rest of the
  // outline.
  const Curves curves{Segment(8, 0, 2, 0), VYRCurve2D::Polyline(corners, true)};
  EXPECT_THAT(CutsOf(curves)[1], ElementsAre(At(0), At(2, -1), At(8, 1), At(40)));
  EXPECT_THAT(CutsOf(curves, AFTolType::kCoarse, 4)[1], ElementsAre(At(2), At(8, -1), At(42, 1)));
}

TEST_F(BoundaryCuts, LeaveWhatAnOverlapUpToTheSeamSparesOfAClosedCurveWithinItsRange) {
  const Curves curves{VYRCurve2D::Arc({0, 0}, 10, 5 * VYRPI / 3, VYR2PI), VYRCurve2D::Circle({0, 0}, 10),
                      Segment(0, -20, 0, 20)};
  EXPECT_THAT(CutsOf(curves)[1],
              ElementsAre(At(0), At(VYRPI / 2), At(3 * VYRPI / 2), At(5 * VYRPI / 3, -1), At(VYR2PI, 1)));
  EXPECT_THAT(AreaAt(Draw(curves), {5, 5}), testing::Optional(testing::DoubleNear(50 * VYRPI, 0.1)));
}

TEST_F(BoundaryCuts, CountAnOverlapOfLinesThatAreNotParallelAsTwoCrossings) {
  // Both ends of the second line lie within the tolerance of the first, so the cuts fall on them
  // and not at the crossing halfway.
  EXPECT_THAT(CutsOf({Segment(0, 0, 100, 0), Segment(40, -0.01, 50, 0.01)})[1],
              ElementsAre(At(0), At(std::hypot(10, 0.02))));
}

TEST_F(BoundaryCuts, MergeIntoTheCutMadeFirstAndCollapseNestedOverlaps) {
  // The list is in the order of making. 5.0 and 5.03 merge into 5.015, listed before them, and the
  // flags 1 and 1 add up to 2. 5.045 stays, being 0.03 from 5.015, though close to 5.03.
  CutList cuts{{5.015, 1}, {5.03}, {5.0, 1}, {5.045}, {1, -1}, {2, -1}, {3}, {0.5}};
  SortAndMergeCuts(Read(Segment(0, 0, 10, 0)), cuts, 0, 0.02);
  EXPECT_THAT(cuts, ElementsAre(At(0.5), At(1, -1), At(2, -1), At(3), At(5.015, 2), At(5.045)));
  // The overlaps opened at 1 and 2 both close at 5.015, so the inner opening and the plain cut at
  // 3 go.
  RemoveRedundantCuts(cuts);
  EXPECT_THAT(cuts, ElementsAre(At(0.5), At(1, -1), At(5.015, 2), At(5.045)));
}

TEST_F(BoundaryCuts, AnEndJoinsTheLatestConnectionInReachAndAStraightTwinIsRefused) {
  VYRDrwConnectionList connections(0.02);
  EXPECT_TRUE(connections.AddSegmentEnds(Whole(Segment(0, 0, -10, 0))));
  EXPECT_TRUE(connections.AddSegmentEnds(Whole(Segment(0.021, 0, 10, 0))));
  // Its start is 0.002 from the first line's connection and 0.019 from the second line's, number
  // 2. It joins the later one, though that is farther away.
  const VYRDrwBreakSegment& between = Whole(Segment(0.002, 0, 0, 10));
  EXPECT_TRUE(connections.AddSegmentEnds(between));
  EXPECT_EQ(connections.GetConnections()[2].segments.back(), &between);

  EXPECT_FALSE(connections.AddSegmentEnds(Whole(Segment(-10, 0, 0, 0))));
  EXPECT_TRUE(connections.AddSegmentEnds(Whole(VYRCurve2D::Arc({-5, 0}, 5, 0, VYRPI))));
  EXPECT_EQ(connections.GetConnections().size(), 5U);
}

TEST_F(BoundaryCuts, BothRulesTellTheSenseOfALoopListedEitherWay) {
  // Walked forward, a, b and c go round counterclockwise: right along the bottom, then back over
  // the top.
  const VYRSkinCellClientId a = &Whole(Segment(-10, 0, 0, -1));
  const VYRSkinCellClientId b = &Whole(Segment(0, -1, 10, 0));
  const VYRSkinCellClientId c = &Whole(VYRCurve2D::Arc({0, 0}, 10, 0, VYRPI));
  for (const int version : {1, 2}) {
    VYRDrwDisconnectEngine engine(0.02, view, version);
    std::vector forward(3, SkinCellSense::kForward);
    std::vector backward(3, SkinCellSense::kBackward);
    std::vector loop{c, b, a};
    EXPECT_EQ(engine.GetLoopOrientation(loop, backward), LoopOrientation::kClockwise);
    EXPECT_EQ(engine.GetLoopOrientation(loop, forward), LoopOrientation::kCounterClockwise);
    // The list is reordered in place, so loop[2] below is the arc. Walked backward, it passes over
    // the top to the right.
    EXPECT_THAT(loop, ElementsAre(a, b, c));
    EXPECT_EQ(engine.GetLoopOrientation({&loop[2], 1}, {backward.data(), 1}), LoopOrientation::kClockwise);
  }
}

TEST_F(BoundaryCuts, ABrokenLoopIsReportedOnce) {
  VYRDrwDisconnectEngine engine(0.02, view, 5);
  const VYRDrwBreakSegment seed({0, 5});
  const VYRSkinCellClientId chord = &Whole(Segment(10, 0, -10, 0));
  const VYRSkinCellClientId arc = &Whole(VYRCurve2D::Arc({0, 0}, 10, 0, VYRPI));
  // The chord and the arc alone close a half disc. With this piece between them the answer is kOn
  // for both points; with it last, the two points are still told apart.
  const VYRSkinCellClientId stray = &Whole(Segment(50, 0, 60, 0));
  EXPECT_EQ(engine.CheckClosedSkinCells(&seed, std::vector{chord, stray, arc}), ContourPosition::kOn);
  ExpectAssertion("Break segments non continus");
  EXPECT_EQ(engine.CheckClosedSkinCells(&seed, std::vector{chord, arc, stray}), ContourPosition::kInside);
  ExpectAssertion("No continuity on break elems");

  // Asked again about the same loops, for another piece, it answers alike and says nothing more.
  const VYRDrwBreakSegment outside({0, 20});
  EXPECT_EQ(engine.CheckClosedSkinCells(&outside, std::vector{chord, stray, arc}), ContourPosition::kOn);
  EXPECT_EQ(engine.CheckClosedSkinCells(&outside, std::vector{chord, arc, stray}), ContourPosition::kOutside);
}

}  // namespace
