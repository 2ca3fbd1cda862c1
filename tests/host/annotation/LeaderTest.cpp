/*
 * Checks where leader lines run and what they draw, and how a 3D segment carries an anchor when
 * its ends move. The tests add annotations to the fixture's view, move, remove or undo them, and
 * read the result back either as the leader's own points or as the shapes that are shown. Where
 * points are compared, the text has a box with given corners, so the expected numbers can be
 * worked out by hand.
 */
#include "host/annotation/VYRAnnSegment3D.h"
#include "host/annotation/interfaces/VYRIDrwMarkupable.h"
#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "host/drawing/interfaces/elements/VYRIDrwDressUp.h"
#include "host/features/undo/VYRJournal.h"
#include "tests/support/Annotations.h"
#include "tests/support/Near.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Leader = VYRDrawingTest;

std::vector<VYRMathPoint2D> PointsOf(const VYRIDrwLeader_var& leader) {
  // The vector gets its full size first because GetPoint writes into an existing element. Points
  // count from 1, vector elements from 0.
  std::vector<VYRMathPoint2D> points(leader->GetPointCount());
  for (int i = 1; i <= leader->GetPointCount(); ++i) leader->GetPoint(i, points[i - 1]);
  return points;
}

// The leader ends at half the height of the box and 1 outside it: (19, 22) for this box, with a
// bend 3 further out at (16, 22). Once the box starts at (-40, -2) it lies left of the tip, so the
// leader uses the right side, at -30 + 1 = -29. Tip and end are then both at height 0, and no bend
// remains.
TEST_F(Leader, LeavesItsTextOnTheSideOfTheTip) {
  const auto text = AddTextWithBox(view, {20, 20}, {30, 24});
  const auto leader = AddLeader(text, {0, 0});
  EXPECT_EQ(leader->GetOwner(), text);
  EXPECT_THAT(PointsOf(leader), ElementsAre(IsNear(0, 0), IsNear(16, 22), IsNear(19, 22)));

  MoveAnnotation(text, {-40, -2});
  EXPECT_THAT(PointsOf(leader), ElementsAre(IsNear(0, 0), IsNear(-29, 0)));
  EXPECT_THAT(std::get<DrawnPolyline>(Shown(view).back().shape).points, ElementsAre(IsNear(0, 0), IsNear(-29, 0)));
}

TEST_F(Leader, DrawsEachHeadSymbol) {
  struct Case {
    HeadSymbol symbol;
    bool filled;
    bool closed;
    double shaftStart;
  };
  // Only the blanked head moves the start of the shaft, from the tip to 3, so that no line runs
  // through the empty head.
  for (const Case& expected : {Case{HeadSymbol::kSimple, false, false, 0}, Case{HeadSymbol::kClosed, false, true, 0},
                               Case{HeadSymbol::kBlanked, false, true, 3}, Case{HeadSymbol::kFilled, true, true, 0}}) {
    const auto shown = Shown(AddLeader(AddTextWithBox(view, {20, -2}, {30, 2}), {0, 0}, expected.symbol));
    // The shaft comes last and the head's outline just before it; a filled head has one more shape
    // ahead of both. The size is asserted first because size() - 2 would wrap round on a shorter
    // list.
    ASSERT_EQ(shown.size(), expected.filled ? 3 : 2);
    EXPECT_EQ(std::get<DrawnPolyline>(shown[shown.size() - 2].shape).closed, expected.closed);
    EXPECT_THAT(std::get<DrawnPolyline>(shown.back().shape).points.front(), IsNear(expected.shaftStart, 0));
  }
}

TEST_F(Leader, OfNoLengthDrawsNothing) {
  // The tip is put exactly where the leader would end, 1 left of the box at (19, 0).
  EXPECT_THAT(Shown(AddLeader(AddTextWithBox(view, {20, -2}, {30, 2}), {19, 0})), IsEmpty());
}

TEST_F(Leader, RemovalMovesTheOthersDownAndCanBeUndone) {
  const auto text = AddText(view, {20, 20});
  const std::size_t bare = Shown(view).size();
  const auto first = AddLeader(text, {0, 0}, HeadSymbol::kSimple);
  const auto second = AddLeader(text, {50, 0}, HeadSymbol::kSimple);
  // A simple leader shows two shapes, its head and its shaft, so two leaders add four.
  EXPECT_EQ(Shown(view).size(), bare + 4);
  const VYRIDftElementWithLeader_var leaders(text);

  VYRTransaction removal(view);
  EXPECT_EQ(leaders->RemoveLeader(3), E_INVALIDARG);
  EXPECT_EQ(leaders->RemoveLeader(1), S_OK);
  removal.Commit();
  EXPECT_TRUE(first->IsNull());
  EXPECT_EQ(VYRIDrwEltWithLeader_var(text)->GetLeader(1), second);
  EXPECT_EQ(Shown(view).size(), bare + 2);

  document->GetJournal().Undo();
  EXPECT_EQ(VYRIDrwEltWithLeader_var(text)->GetLeader(1), first);
  EXPECT_EQ(Shown(view).size(), bare + 4);
}

TEST_F(Leader, InADressUpFollowsItsOwnerAndGoesWithIt) {
  const auto owner = AddTextWithBox(view, {20, -2}, {30, 2});
  const VYRIDrwLeader_var leader = Instantiate("DrwLeader");
  view->GetDressUp()->AddArrow(leader);
  leader->SetOwnerElement(owner);
  VYRIDrwSubscriber_var(leader)->Subscribe();

  MoveAnnotation(owner, {40, 8});
  // A leader in the dress-up reaches the box itself: (40, 10) is the middle of the left side, with
  // neither the gap nor the bend of a text's own leader.
  EXPECT_THAT(PointsOf(leader), ElementsAre(IsNear(0, 0), IsNear(40, 10)));
  VYRDeleteFeature(owner);
  EXPECT_THAT(view->GetDressUp()->GetArrows().Items(), IsEmpty());
}

using Segment3D = VYRDrawingTest;

TEST_F(Segment3D, CarriesAnAnchorAlong) {
  EXPECT_FALSE(VYRCreateAnnSegment3D(container, {1, 1, 1}, {1, 1, 1}));
  const auto segment = VYRCreateAnnSegment3D(container, {0, 0, 5}, {100, 0, 5});
  const VYRIAnnMarkupable3D_var markupable(segment);
  constexpr auto kBehavior = VYRAssPositioningBehavior::kProportional;
  constexpr auto kMode = VYRAssProjectingMode::kProject;
  VYRMathPoint local;
  double shift = 0;
  double delta = 0;
  markupable->ComputeReferenceData3D(local, shift, delta, {25, 10, 7}, kBehavior, kMode, false, 15);

  // The anchor was a quarter of the way along, 10 to the left and 2 above. A quarter of the new
  // length is 50, and left of the new direction is -x, which gives (-10, 50, 2).
  segment->SetEnds({0, 0, 0}, {0, 200, 0});
  VYRMathPoint anchor;
  markupable->ComputeViewPoint3D(anchor, local, shift, delta, kBehavior, kMode, 15);
  EXPECT_THAT(anchor, IsNear3D(-10, 50, 2));
}

}  // namespace
