/*
 * Checks the arrow of a drawing, first as a feature and then as its graphic. The fixture puts an
 * arrow with its head at (30, 40) into the view, and TieHeadToPoint makes the head follow a drawn
 * point. The tests then move, undo, delete or paste the arrow or its reference and read both ends
 * back through the getters. The second suite builds the graphic directly and checks its strokes,
 * its bounding box and how it behaves when copied or put into a bag.
 */
#include <gmock/gmock.h>

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/editing/VYRDrwPaste.h"
#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "host/drawing/interfaces/elements/VYRIDrwDressUp.h"
#include "host/features/undo/VYRJournal.h"
#include "orvane/dressup/VYR2DArrowRep.h"
#include "tests/support/Annotations.h"
#include "tests/support/GeneratedView.h"
#include "tests/support/Near.h"
#include "tests/support/Solids.h"
#include "tests/support/VYRDrawingTest.h"

namespace {

// From the origin to (30, 40).
class Arrow : public VYRDrawingTest {
 protected:
  // Only the head is set; the bottom stays at the origin, where a new arrow has it.
  Arrow() {
    view->GetDressUp()->AddArrow(arrow);
    arrow->SetHead(30, 40, nullptr);
  }

  // The head must move to take a reference.
  VYRI2DPoint_var TieHeadToPoint() const {
    VYRI2DPoint_var point = VYRI2DWFFactory_var(view)->CreatePoint({30, 40});
    // Moves the head away first, because setting it to (30, 40), where it already stands, would
    // not count as a move. The position object must also be in place before the point is handed
    // over, as it holds the reference.
    arrow->SetHead(1, 1, nullptr);
    arrow->SetHeadAssocPos(Instantiate(DfDrwAssociativePosition));
    arrow->SetHead(30, 40, point);
    return point;
  }

  VYRMathPoint2D Head() const { return Read(&VYRIDrwArrow::GetHead); }
  VYRMathPoint2D Bottom() const { return Read(&VYRIDrwArrow::GetBottom); }
  VYRISpecObject_var HeadReference() const { return arrow->GetHeadAssocPos()->GetPositionalReference(); }

  VYRIDrwArrow_var arrow = Instantiate(DfDrwArrow);

 private:
  // The getters write into two separate numbers, so one helper takes either of them as a member
  // pointer and gathers the result into a point.
  VYRMathPoint2D Read(void (VYRIDrwArrow::*getter)(double&, double&)) const {
    VYRMathPoint2D point;
    ((*arrow).*getter)(point.x, point.y);
    return point;
  }
};

TEST_F(Arrow, AnnouncesAMoveAndABuildButNoSetter) {
  const auto changes = VYRMake<ChangeCounter>(arrow);
  arrow->SetBottom(5, 0, nullptr);
  // Must be ignored as a whole. The bottom is later found at (0, 5), which is (5, 0) after a
  // quarter turn, so neither coordinate was taken.
  arrow->SetBottom(NAN, 0, nullptr);
  const double length = arrow->GetArrowLength();
  arrow->SetArrowLength(NAN);
  EXPECT_EQ(arrow->GetArrowLength(), length);
  EXPECT_EQ(changes->modelEvents, 0);

  // A quarter turn takes (x, y) to (-y, x), so the head goes from (30, 40) to (-40, 30). Transform
  // and Build announce one change each, which makes the 2 below.
  VYRIMove2D_var(arrow)->Transform(VYRMathTransformation2D::Rotation(VYRPIBY2));
  VYRISpecObject_var(arrow)->Build();

  EXPECT_THAT(Head(), IsNear(-40, 30));
  EXPECT_THAT(Bottom(), IsNear(0, 5));
  EXPECT_EQ(changes->modelEvents, 2);
}

TEST_F(Arrow, KeepsItsStyleAndLengthAsGivenAndTiesItsBottomLikeItsHead) {
  arrow->SetArrowStyle(3);
  arrow->SetArrowLength(7.5);
  EXPECT_EQ(arrow->GetArrowStyle(), 3);
  EXPECT_EQ(arrow->GetArrowLength(), 7.5);

  const VYRIDrwAssociativePosition_var position = Instantiate(DfDrwAssociativePosition);
  arrow->SetBottomAssocPos(position);
  EXPECT_EQ(arrow->GetBottomAssocPos(), position);
  const auto point = VYRI2DWFFactory_var(view)->CreatePoint({-10, 5});
  arrow->SetBottom(-10, 5, point);
  // Moves the reference and not the arrow: the bottom follows it while the untied head stays.
  point->SetPointData({-12, 6});
  EXPECT_THAT(Bottom(), IsNear(-12, 6));
  EXPECT_THAT(Head(), IsNear(30, 40));
}

TEST_F(Arrow, TakesNothingAlongWhenItIsMoved) {
  const VYRIMove2D_var move(arrow);
  EXPECT_EQ(move->BeginMove(), S_OK);
  move->Transform(VYRMathTransformation2D::Translation({1, 2}));
  EXPECT_EQ(move->EndMove(), S_OK);
  EXPECT_TRUE(move->GetMovedElements().IsEmpty());
  EXPECT_THAT(Head(), IsNear(31, 42));
  EXPECT_THAT(Bottom(), IsNear(1, 2));
}

TEST_F(Arrow, FollowsItsReferenceAlsoAfterAnUndo) {
  const auto point = TieHeadToPoint();
  VYRTransaction move(view);
  point->SetPointData({35, 42});
  move.Commit();
  EXPECT_THAT(Head(), IsNear(35, 42));
  EXPECT_THAT(Bottom(), IsNear(0, 0));

  document->GetJournal().Undo();
  EXPECT_THAT(Head(), IsNear(30, 40));
  // Moves the point once more, since a head that the undo had merely put back without its tie
  // would now stay at (30, 40).
  point->SetPointData({20, 20});
  EXPECT_THAT(Head(), IsNear(20, 20));
}

TEST_F(Arrow, KeepsItsReferenceThroughAMoveAndIgnoresANewOneWithoutAMove) {
  const auto point = TieHeadToPoint();
  // The head would shift by only 0.0005, which is too little to count as a move, so the line
  // offered with it is not taken as the new reference.
  arrow->SetHead(30.0005, 40, Line({0, 40}, {50, 40}));
  VYRIMove2D_var(arrow)->Transform(VYRMathTransformation2D::Translation({1, 0}));

  EXPECT_EQ(HeadReference(), point);
  EXPECT_THAT(Head(), IsNear(31, 40));
}

TEST_F(Arrow, IsFreeOnceItsReferenceIsLost) {
  VYRDeleteFeature(TieHeadToPoint());
  EXPECT_THAT(Head(), IsNear(30, 40));

  arrow->SetHead(7, 8, nullptr);
  // The build must not pull the head back to where the deleted point was.
  VYRISpecObject_var(arrow)->Build();
  EXPECT_THAT(Head(), IsNear(7, 8));
}

TEST_F(Arrow, IsDetachedByAGeneratedItem) {
  const GeneratedView front(view, Flange(), kFrontView);
  const auto point = TieHeadToPoint();

  // A generated item cannot become the reference, but handing one over still ends the tie to the
  // point. Moving that point afterwards shows that the head no longer listens.
  arrow->SetHead(15, 5, front.ItemOf("Bore"));
  point->SetPointData({0, 0});

  EXPECT_FALSE(HeadReference());
  EXPECT_THAT(Head(), IsNear(15, 5));
}

TEST_F(Arrow, KeepsTheReferenceThatItTookAfterADetachmentThroughAMove) {
  const GeneratedView front(view, Flange(), kFrontView);
  TieHeadToPoint();
  arrow->SetHead(15, 5, front.ItemOf("Bore"));
  const VYRI2DPoint_var point = VYRI2DWFFactory_var(view)->CreatePoint({60, 40});
  arrow->SetHead(60, 40, point);

  // A move that kept the earlier detachment in mind would drop the new reference here.
  VYRIMove2D_var(arrow)->Transform(VYRMathTransformation2D::Translation({1, 0}));
  EXPECT_EQ(HeadReference(), point);
  point->SetPointData({70, 40});
  EXPECT_THAT(Head(), IsNear(70, 40));
}

TEST_F(Arrow, IsDrawnWhereItIsPasted) {
  const auto other = AddView();
  VYRDrwCopyAndPaste({arrow}, other);

  VYR2DBoundingBox box;
  for (const DrawnItem& item : Shown(other)) box.Add(BoxOf(item.shape));
  EXPECT_EQ(box, VYR2DBoundingBox(0, 30, 0, 40));
}

TEST_F(Arrow, PastedWithItsReferenceFollowsTheCopy) {
  const auto copies = VYRDrwCopyAndPaste({TieHeadToPoint(), arrow}, AddView());
  VYRI2DPoint_var(copies[1])->SetPointData({1, 2});
  EXPECT_THAT(Head(), IsNear(30, 40));

  // Head reads the member, so the copy takes its place to be read the same way. The copied arrow
  // follows the copied point at (1, 2), while the source stayed at (30, 40).
  arrow = copies[2];
  EXPECT_THAT(Head(), IsNear(1, 2));
}

using ArrowRep = VYRTest;

TEST_F(ArrowRep, OpensItsHeadBackwardsAlongTheShaft) {
  const VYR2DArrowRep rep({0, 0, 10, 0}, 2, 30);
  const std::vector<DrawnItem> strokes = VYRRender::Record(rep);

  ASSERT_EQ(strokes.size(), 3U);
  // The strokes are the shaft and two barbs of length 2 at 30 degrees. Each barb ends 2 * cos 30 =
  // 1.732 behind the tip, at x = 8.268, and 2 * sin 30 = 1 to the side.
  const VYRMathPoint2D ends[] = {{10, 0}, {8.268, 1}, {8.268, -1}};
  for (std::size_t i = 0; i < strokes.size(); ++i) {
    EXPECT_LT(std::get<DrawnPolyline>(strokes[i].shape).points.back().DistanceTo(ends[i]), 1e-3) << i;
  }
  // The box is wider than the strokes, which reach 1 to the side. Its 5 is half the shaft length
  // of 10, just as the next test gets 2 for a shaft of 4.
  EXPECT_EQ(rep.GetBoundingElement(), VYR2DBoundingBox(0, 10, -5, 5));
  EXPECT_EQ(rep.GetClassId(), "VYR2DArrowRep");
}

TEST_F(ArrowRep, IsModifiedApartFromItsCopiesAndTellsItsBag) {
  // Begins and ends at the same point, so it has no direction and adds nothing to the bag's box.
  const auto rep = std::make_shared<VYR2DArrowRep>(std::array<float, 4>{1, 1, 1, 1}, 2, 30);
  VYR2DBagRep bag;
  bag.AddChild(rep);
  EXPECT_TRUE(bag.GetBoundingElement().IsEmpty());

  rep->Modify({0, 0}, {0, 4}, 1, 20);
  VYR2DArrowRep copy = *rep;
  // Assigns the copy to itself, which must leave its three strokes intact.
  copy = std::as_const(copy);
  // The shaft shrinks to a point again and nothing is drawn, yet the bag keeps the box of the
  // shaft from (0, 0) to (0, 4). The copy still draws its arrow.
  rep->Modify({3, 3}, {3, 3}, 1, 20);

  EXPECT_TRUE(VYRRender::Record(bag).empty());
  EXPECT_EQ(bag.GetBoundingElement(), VYR2DBoundingBox(-2, 2, 0, 4));
  EXPECT_EQ(VYRRender::Record(copy).size(), 3U);
}

}  // namespace
