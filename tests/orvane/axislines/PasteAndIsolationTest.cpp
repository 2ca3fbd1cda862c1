/*
 * Checks what becomes of centre lines, axis lines and threads when they are copied or cut and
 * pasted, and when the imported curve they rest on is isolated. Each test builds its lines with
 * the helpers of LineTest, carries out one operation, and then moves a circle or point to see
 * which lines still follow it. The stored values of source and copy are read separately, so a link
 * left between the two shows up as a wrong number. Both suites are aliases of LineTest and differ
 * only in the operation under test.
 */
#include "host/drawing/editing/VYRDrwPaste.h"
#include "host/system/VYRFaultPoint.h"
#include "tests/orvane/axislines/LineTest.h"

namespace {

using PastedLine = LineTest;

TEST_F(PastedLine, FollowsTheCopyOfItsCircleAndIsFreeWithoutOne) {
  const auto circle = Circle({5, 5}, 10);
  const Element line = Center(circle);
  const VYRIView_var target = AddView();
  // The result list counts from 1 and keeps the order of the input, so copies[1] is the line and
  // copies[2] is the circle it now follows.
  const auto copies = VYRDrwCopyAndPaste({line, circle}, target);
  const Element alone = VYRDrwCopyAndPaste({line}, target)[1];
  EXPECT_EQ(Shown(target).size(), 5U);

  // The two circles are changed in opposite ways, so a line that followed the wrong one would
  // show. The copy gets radius 20, the source gets radius 1 at the origin, and the line pasted
  // alone keeps the radius 10 it had when it was copied.
  VYRI2DCircle_var(copies[2])->SetCircleData({5, 5}, 20);
  circle->SetCircleData({0, 0}, 1);
  EXPECT_THAT(Stored(copies[1]), Are({5, 5, 20, 0, 0, 0}));
  EXPECT_THAT(Stored(alone), Are({5, 5, 10, 0, 0, 0}));
  EXPECT_THAT(Stored(line), Are({0, 0, 1, 0, 0, 0}));
  // In the native format a line without its circle is not pasted at all.
  EXPECT_TRUE(VYRDrwCopyAndPaste({line}, target, VYRFormat::Native()).IsEmpty());
}

TEST_F(PastedLine, ComesAlongWithItsViewOrWithTheLineThatItRestsOn) {
  const auto circle = Circle({0, 0}, 10);
  const Element center = Center(circle);
  const auto point = Point(0, 20);
  const Element axis = Axis(Piece(center, u"FirstAxis"), point);

  const auto copies = VYRDrwCopyAndPaste({axis, center, circle, point}, AddView());
  // The copied axis starts at the copied centre, now at y = 5, and still ends at the copied point
  // at y = 20, which leaves a length of 15.
  VYRI2DCircle_var(copies[3])->SetCircleData({0, 5}, 10);
  EXPECT_THAT(Stored(copies[1]), Are({0, 5, 0, 1, 0, 15}));

  // Here the whole view is pasted, so the copied lines have to be fetched from the dress-up of the
  // new view. Its first line is the centre line, and the second is the axis that rests on it.
  const VYRIView_var copiedView = VYRDrwCopyAndPaste({view}, sheet)[1];
  const auto lines = copiedView->GetDressUp()->GetCenterAxisLines();
  VYRI2DCircle_var(ListReferencesOf(lines[1])[1])->SetCircleData({0, 8}, 10);
  EXPECT_THAT(Stored(lines[2]), Are({0, 8, 0, 1, 0, 12}));
  // With the copied centre at y = 8 the copied axis is 20 - 8 = 12 long, while the source axis
  // keeps its length of 20.
  EXPECT_THAT(Stored(axis), Are({0, 0, 0, 1, 0, 20}));
}

TEST_F(PastedLine, AThreadTakesTheCircleThatItIsDroppedOn) {
  const Element source = Thread(Circle({0, 0}, 5), ThreadType::kOutside, 2);
  VYRIDrwThread_var(source)->SetThreadTypeAndQuadrant(2, ThreadType::kInside);
  VYRIOwner_var(source)->SetOwnerName(u"Someone");
  const Element pasted = VYRDrwCopyAndPaste({source}, Circle({50, 0}, 14))[1];
  // The thread takes centre and radius from the circle it lands on, but keeps its own depth of 2:
  // being an inside thread by now, it lies at 14 + 2 = 16.
  EXPECT_THAT(Stored(pasted), Are({50, 0, 14, 0, 0, 16}));
  EXPECT_NEAR(Drawn(pasted, 2)[3], VYRToRadians(350), 1e-6);
  // The owner's name stays with the source and is not copied.
  EXPECT_TRUE(GetOwnerOf(pasted).IsEmpty());
  EXPECT_TRUE(VYRDrwCopyAndPaste({source}, Ellipse({0, 0}, {9, 0}, 0.5)).IsEmpty());
}

TEST_F(PastedLine, FromAnEllipseBecomesRoundOnACircleButNotOnAPoint) {
  const Element source = Center(Ellipse({0, 0}, {0, 20}, 0.5));
  // On a circle both half axes become its radius of 30, and only the direction of the source
  // survives. On a point there is no radius to take, so the half axes of 20 and 20 * 0.5 = 10 are
  // kept.
  EXPECT_THAT(Stored(VYRDrwCopyAndPaste({source}, Circle({50, 0}, 30))[1]), Are({50, 0, 0, 30, 0, 0}));
  EXPECT_THAT(Stored(VYRDrwCopyAndPaste({source}, Point(50, 0))[1]), Are({50, 0, 0, 20, -10, 0}));
}

TEST_F(PastedLine, DropsADirectionThatStaysInAnotherView) {
  const auto circle = Circle({0, 0}, 10);
  const auto pivot = Point(-50, 0);
  const Element line = Center(circle, pivot);
  const VYRIDrwCenterLine_var copy = VYRDrwCopyAndPaste({line, circle}, AddView())[1];
  // The pivot was not part of the copy, so the reference to it is dropped, but the direction and
  // the distance of 50 that it gave are frozen in the copy. Moving the pivot afterwards turns the
  // source line alone, whose distance becomes 20.
  EXPECT_FALSE(copy->GetDirectionReference());
  pivot->SetPointData({0, -20});
  EXPECT_THAT(Stored(copy), Are({0, 0, 10, 0, 50, 0}));
  EXPECT_THAT(Stored(line), Are({0, 0, 0, 10, 20, 0}));
}

TEST_F(PastedLine, OnlyAnAxisLineFindsTheViewOfADrawing) {
  EXPECT_EQ(GetViewOf(VYRDrwCopyAndPaste({Axis(Point(0, 0), Point(1, 0))}, drawing)[1]), view);
  EXPECT_TRUE(VYRDrwCopyAndPaste({Center(Point(0, 0))}, drawing).IsEmpty());
}

TEST_F(PastedLine, FindsNoPlaceInAViewWithoutDressUp) {
  const Element line = Center(Circle({5, 5}, 10));
  const VYRIView_var bare = AddView();
  bare->SetDressUp(nullptr);
  EXPECT_TRUE(VYRDrwCopyAndPaste({line}, bare).IsEmpty());
  // A circle inside the view is no better as a target than the view itself, since the line would
  // need the same dress-up.
  EXPECT_TRUE(VYRDrwCopyAndPaste({line}, VYRI2DWFFactory_var(bare)->CreateCircle({0, 0}, 3)).IsEmpty());
  // Only the source is counted, so the refused pastes left no half-made line behind.
  EXPECT_EQ(CountLines(), 1);
}

// What a cut could not place is not lost: the line stays, while a circle cut with it moves.
TEST_F(PastedLine, CutWhereItFindsNoPlaceStaysWhereItWas) {
  const Element line = Center(Circle({5, 5}, 10));
  const auto other = Circle({40, 5}, 10);
  const VYRIView_var bare = AddView();
  bare->SetDressUp(nullptr);
  EXPECT_TRUE(VYRDrwCutAndPaste({line}, bare).IsEmpty());
  EXPECT_FALSE(line->IsNull());

  // The order matters here: the circle comes first and is placed, and the line after it is refused
  // without undoing that.
  EXPECT_EQ(VYRDrwCutAndPaste({other, line}, bare).Size(), 1);
  EXPECT_TRUE(other->IsNull());
  EXPECT_FALSE(line->IsNull());
  EXPECT_EQ(CountLines(), 1);
}

// A copy takes along the connectors, and only those: the drawn circle stays behind.
TEST_F(PastedLine, PointsOnlyAtItsConnectors) {
  const auto line = Center(Circle({0, 0}, 5), Piece(Center(Circle({40, 0}, 5)), u"SecondAxis"));
  // Both lists start out filled with the line itself, so the comparisons below also prove that the
  // call replaces the old content instead of adding to it.
  VYRListValVYRBaseUnknown_var positional{line};
  VYRListValVYRBaseUnknown_var directional{line};
  EXPECT_EQ(VYRIDrwElement_var(line)->GetPointedElements(positional, directional), S_OK);
  EXPECT_EQ(positional, VYRListValVYRBaseUnknown_var({line->GetDirectionReference()}));
  EXPECT_TRUE(directional.IsEmpty());
  EXPECT_EQ(VYRIDrwElement_var(line)->SetPointedElements(positional, directional), E_NOTIMPL);
  // The refused setter raises an assertion besides returning its status, and the test has to
  // expect both.
  ExpectAssertion("SetPointedElements is not authorized");
}

using IsolatedReference = LineTest;

TEST_F(IsolatedReference, FreesItsLinesAndDeletesTheHiddenOnes) {
  const auto import = [&](double x) {
    return VYRI2DWFFactory_var(view)->CreateImportedCurve(VYRCurve2D::Circle({x, 5}, 10), nullptr);
  };
  const auto circle = import(5);
  const auto shown = Center(circle, import(50));
  // Clearing the reference leaves the direction as it was: from x = 50 to x = 5, hence the
  // negative sign and the distance of 45 that are expected below.
  shown->SetDirectionReference(nullptr);
  const auto hidden = Axis(circle, Point(40, 0));
  const auto other = Center(import(90));
  const auto pivot = import(-50);
  // This line rests on a plain circle and uses an imported curve for its direction only. It must
  // stay bound when the other curve is isolated, and become free when its pivot is.
  const auto turned = Center(Circle({5, 5}, 10), pivot);
  VYRIGenDrwDelete_var(hidden)->SetGenDeleted(true);

  VYRIIsolate_var(circle)->Isolate();
  EXPECT_TRUE(IsFree(shown));
  EXPECT_THAT(Stored(shown), Are({5, 5, -10, 0, 45, 0}));
  EXPECT_TRUE(hidden->IsNull());
  EXPECT_FALSE(IsFree(other));
  EXPECT_FALSE(IsFree(turned));
  VYRIIsolate_var(pivot)->Isolate();
  EXPECT_TRUE(IsFree(turned));
  EXPECT_THAT(Stored(turned), Are({5, 5, 10, 0, 55, 0}));
}

TEST_F(IsolatedReference, FreesALineAlsoAfterAFailedIsolation) {
  const auto circle = VYRI2DWFFactory_var(view)->CreateImportedCurve(VYRCurve2D::Circle({5, 5}, 10), nullptr);
  const Element line = Center(circle);
  {
    // The transaction is left without a commit after the isolation has thrown, so the line must
    // still be bound to its circle. The second attempt then has to free it as if the first had
    // never begun.
    const VYRTransaction aborted(view);
    VYRFaultPoint::Arm(1);
    EXPECT_THROW(VYRIIsolate_var(circle)->Isolate(), VYRError);
    VYRFaultPoint::Disarm();
  }
  EXPECT_FALSE(IsFree(line));
  VYRIIsolate_var(circle)->Isolate();
  EXPECT_TRUE(IsFree(line));
}

TEST_F(IsolatedReference, FreesACopyThatCameAlongWithIt) {
  const Element circle = VYRI2DWFFactory_var(view)->CreateImportedCurve(VYRCurve2D::Circle({5, 5}, 10), nullptr);
  const Element line = Center(circle);
  const auto copies = VYRDrwCopyAndPaste({line, circle}, AddView());
  // Without this check the last expectations would prove nothing, because a copy that was free
  // from the start would pass as well.
  ASSERT_FALSE(IsFree(copies[1]));
  VYRIIsolate_var(copies[2])->Isolate();
  EXPECT_TRUE(IsFree(copies[1]));
  EXPECT_FALSE(IsFree(line));
}

}  // namespace
