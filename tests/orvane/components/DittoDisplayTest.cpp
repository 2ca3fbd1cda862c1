/*
 * Checks that a ditto, a placed instance of a component, shows the present state of that component
 * and carries its own leaders along. A test places dittos in the view, edits or deletes the
 * component, and reads the items that the view shows or the point where a leader is rooted.
 * Further tests cover undo, pasting within and between documents, and elements such as fills,
 * pictures and dimensions. Since dittos draw what their component holds, one edit of it can change
 * several places in the view.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "host/annotation/AnnotationCatalog.h"
#include "host/annotation/VYRDrwTextFactory.h"
#include "host/annotation/interfaces/VYRIDrwAnnotationFactory.h"
#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/editing/VYRDrwPaste.h"
#include "host/drawing/interfaces/elements/VYRIDrwDressUp.h"
#include "host/features/undo/VYRJournal.h"
#include "host/graphics/visu/VYRIVisProperties.h"
#include "host/system/session/VYRApplication.h"
#include "orvane/fills/feature/VYRDrwAreaFillCompute_T4.h"
#include "tests/orvane/components/ComponentFixture.h"
#include "tests/support/Annotations.h"
#include "tests/support/Near.h"
#include "tests/support/SampleImages.h"
#include "tests/support/Snapshot.h"

namespace {

using testing::ElementsAre;

class DittoDisplay : public ComponentFixture {
 protected:
  // The leader is made from its tip alone; its root then stands on the box of the ditto that it is
  // added to.
  VYRIDrwLeader_var GiveLeader(const VYRIDrwEltWithLeader_var& ditto, const VYRMathPoint2D& tip) const {
    VYRIDrwLeader_var leader = VYRDrwGeneralTextFactory(container).CreateLeader(1, tip.x, tip.y, HeadSymbol::kFilled);
    ditto->AddLeader(leader);
    return leader;
  }

  // The left, right, bottom and top of what the view shows.
  std::array<float, 4> Extent() const {
    VYR2DBoundingBox box;
    for (const DrawnItem& item : Shown(view)) box.Add(BoxOf(item.shape));
    // Rounding to whole units keeps small float errors out of the exact comparisons.
    return {std::round(box.GetXMin()), std::round(box.GetXMax()), std::round(box.GetYMin()), std::round(box.GetYMax())};
  }
};

VYRMathPoint2D RootOf(const VYRIDrwLeader_var& leader) {
  VYRMathPoint2D root;
  // Points are numbered from 1, starting at the tip, so the last one is the root.
  leader->GetPoint(leader->GetPointCount(), root);
  return root;
}

TEST_F(DittoDisplay, FollowsEveryEditOfANestedComponentAndItsUndo) {
  const auto plate = AddComponent("Plate");
  Place(bolt, Map::Rotation(VYRPIBY2), plate);
  // The quarter turn puts the bolt at x from -4 to 0 and y from 0 to 10. Doubled and moved to
  // (100, 50), it fills 92 to 100 and 50 to 70.
  Place(plate, At(100, 50) * Map::Scaling(2));
  EXPECT_THAT(Extent(), ElementsAre(92, 100, 50, 70));

  const auto circle = Circle({10, 2}, 1, bolt);
  EXPECT_THAT(Extent(), ElementsAre(92, 100, 50, 72));

  VYRTransaction edit(view);
  // The centre (10, 2) ends up at (96, 70) in the view, and the radius 5 becomes 10 there: 86 to
  // 106 across, with the top at 80.
  circle->SetCircleData({10, 2}, 5);
  edit.Commit();
  EXPECT_THAT(Extent(), ElementsAre(86, 106, 50, 80));

  // The circle was added before the transaction, so the undo gives it back its radius of 1 and
  // does not remove it.
  document->GetJournal().Undo();
  EXPECT_THAT(Extent(), ElementsAre(92, 100, 50, 72));
  VYRDeleteFeature(circle);
  EXPECT_THAT(Extent(), ElementsAre(92, 100, 50, 70));
}

TEST_F(DittoDisplay, HasTenAnchorsOnItsBox) {
  const VYRIDrwEltWithLeader_var ditto = Place(bolt, At(50, 20));
  std::vector<VYRMathPoint2D> points;
  VYRRawCollint flags;
  ditto->GetAnchorPoints(points, flags);

  EXPECT_THAT(points, ElementsAre(IsNear(50, 20), IsNear(50, 20), IsNear(50, 24), IsNear(60, 24), IsNear(60, 20),
                                  IsNear(50, 22), IsNear(55, 22), IsNear(55, 24), IsNear(60, 22), IsNear(55, 20)));
  // The parentheses make ten ones; braces would make a list of the two numbers 10 and 1.
  EXPECT_EQ(flags.Items(), std::vector(10, 1));
  // Anchors are numbered from 1 to 10, and a number outside that range gives the origin.
  EXPECT_THAT(ditto->GetAnchorPoint(0), IsNear(0, 0));
  EXPECT_THAT(ditto->GetAnchorPoint(11), IsNear(0, 0));

  // The line makes the box 8 high, so anchor 7, its centre, rises from 22 to 20 + 4 = 24.
  Line({0, 0}, {0, 8}, bolt);
  EXPECT_THAT(ditto->GetAnchorPoint(7), IsNear(55, 24));
}

TEST_F(DittoDisplay, KeepsItsAnchorsOnTheShapesWhenTurnedOrEmpty) {
  const auto washer = AddComponent("Washer");
  const VYRIDrwEltWithLeader_var ditto = Place(washer, At(30, 0) * Map::Rotation(VYRPI / 4));
  // An empty component has no box, so the anchor falls back to the place of the ditto.
  EXPECT_THAT(ditto->GetAnchorPoint(7), IsNear(30, 0));

  Circle({0, 0}, 5, washer);
  // The box is taken around the turned circle itself: 30 + 5 = 35. Turning the square box of the
  // component instead would reach 30 + 7.07.
  EXPECT_NEAR(ditto->GetAnchorPoint(9).x, 35, 1e-4);
}

TEST_F(DittoDisplay, CarriesItsLeaderOnTheNewBox) {
  const auto ditto = Place(bolt, At(50, 20));
  const auto leader = GiveLeader(ditto, {0, 0});
  // Anchor 4 is the upper right corner. It is written straight into the attribute, so the leader
  // has to be refreshed by hand this once; the later moves need no such call.
  VYRISpecAttrAccess_var(leader)->SetInteger(LeaderKeys::kAnchorPoint, 4);
  leader->RefreshGeometry();
  EXPECT_THAT(RootOf(leader), IsNear(60, 24));

  VYRI2DDitto_var(ditto)->SetPlacement(At(70, 20));
  EXPECT_THAT(RootOf(leader), IsNear(80, 24));
  // The corner at (10, 4) goes to (12, 9), and the leader follows to 70 + 12 = 82 and 20 + 9 = 29.
  outline[2]->GetEndPoint()->SetPointData({12, 9});
  EXPECT_THAT(RootOf(leader), IsNear(82, 29));
}

// A text of the component keeps its size on paper, so a new scale of the component's make-up changes the box that the
// leader of a ditto stands on, while the make-up is still telling its observers.
TEST_F(DittoDisplay, CarriesItsLeaderOnTheBoxOfANewScaleOfItsComponent) {
  VYRIDftViewMakeUp_var makeUp;
  ASSERT_EQ(factory->Create2DComponentWithMakeUp(makeUp, 0), S_OK);
  const VYRISpecObject_var component = VYRISpecAttrAccess_var(makeUp)->GetSpecObject("ViewMakeUpView");
  sheet->AddView(component);
  Rectangle({0, 0}, {10, 4}, component);
  AddText(VYRIView_var(component), {12, 2}, "WIDE TEXT");
  const auto leader = GiveLeader(Place(component, At(50, 20)), {0, 0});
  VYRISpecAttrAccess_var(leader)->SetInteger(LeaderKeys::kAnchorPoint, 4);
  leader->RefreshGeometry();
  const VYRMathPoint2D before = RootOf(leader);

  makeUp->SetScale(0.5);
  // The root is read before the refresh, to see what the leader made of the notice alone. The
  // refresh then gives the right place, and the distance check proves that the new scale did move
  // it.
  const VYRMathPoint2D heard = RootOf(leader);
  leader->RefreshGeometry();
  EXPECT_GT(RootOf(leader).DistanceTo(before), 1);
  EXPECT_THAT(heard, IsNear(RootOf(leader).x, RootOf(leader).y));
}

TEST_F(DittoDisplay, GoesWithItsComponentAndComesBackByUndo) {
  const VYRIDrwEltWithLeader_var first = Place(bolt, At(50, 20));
  const VYRIDrwEltWithLeader_var second = Place(bolt, At(80, 20));
  GiveLeader(first, {40, 10});
  GiveLeader(second, {70, 10});
  const auto last = GiveLeader(first, {40, 30});
  EXPECT_EQ(first->GetLeaderCount(), 2);
  EXPECT_EQ(second->GetLeaderCount(), 1);
  // The three leaders share one list in the view, but a ditto counts and numbers only its own, in
  // the order they were added.
  EXPECT_EQ(first->GetLeader(2), last);
  EXPECT_FALSE(first->GetLeader(0) || first->GetLeader(3));
  EXPECT_EQ(view->GetDressUp()->GetArrows().Size(), 3);
  const std::string before = Snapshot(view);
  const std::size_t shown = Shown(view).size();

  VYRTransaction deletion(view);
  VYRDeleteFeature(bolt);
  deletion.Commit();
  EXPECT_TRUE(first->IsNull() && second->IsNull());
  EXPECT_TRUE(view->GetDressUp()->GetArrows().IsEmpty());
  EXPECT_TRUE(Shown(view).empty());

  document->GetJournal().Undo();
  EXPECT_EQ(Snapshot(view), before);
  EXPECT_EQ(Shown(view).size(), shown);
  Circle({0, 0}, 1, bolt);
  // The restored dittos must listen to the component again: one new circle shows up twice.
  EXPECT_EQ(Shown(view).size(), shown + 2);
  VYRI2DDitto_var(first)->SetPlacement(At(0, 0));
  // The box of the ditto now ends at x = 10, so a root beyond 11 would mean that the leader had
  // lost its ditto.
  EXPECT_LT(RootOf(last).x, 11);
}

TEST_F(DittoDisplay, FollowsItsComponentWhenPastedWithItsViewOrItsOuterComponent) {
  const auto plate = AddComponent("Plate");
  Place(bolt, {}, plate);
  // The pasted plate holds a ditto of the same bolt, not of a copy. The pasted view thus depends
  // on the bolt through two levels, and edits of the bolt must reach it.
  Place(VYRDrwCopyAndPaste({plate}, sheet)[1]);
  const auto copy = VYRDrwCopyAndPaste({view}, sheet)[1];
  EXPECT_EQ(Shown(copy).size(), 4U);

  Circle({0, 0}, 1, bolt);
  EXPECT_EQ(Shown(copy).size(), 5U);
  VYRDeleteFeature(bolt);
  EXPECT_TRUE(Shown(copy).empty());
}

TEST_F(DittoDisplay, ReachesAnotherDocumentOnlyWithItsComponent) {
  GiveLeader(Place(bolt, At(50, 20)), {0, 0});
  const VYRTestDrawing elsewhere;

  // Pasted without the component, the view brings neither the component nor the leader of the
  // ditto along.
  const VYRIView_var alone = VYRDrwCopyAndPaste({view}, elsewhere.sheet)[1];
  EXPECT_TRUE(elsewhere.container->ListMembersOfType(DfDrwDetail).IsEmpty());
  EXPECT_TRUE(alone->GetDressUp()->GetArrows().IsEmpty());

  const auto together = VYRDrwCopyAndPaste({view, bolt}, elsewhere.sheet);
  // The circle goes into the pasted bolt, so only the pasted view gains an item.
  Circle({0, 0}, 1, together[2]);
  EXPECT_EQ(Shown(together[1]).size(), Shown(view).size() + 1);
}

TEST_F(DittoDisplay, ShowsADimensionOfItsComponentWithTheCurrentValue) {
  AddDimension(bolt, DimensionType::kDistance, {outline[1]}, {5, -5});
  Place(bolt);
  // The list counts from 1, and its first side starts at the origin. Moving its end to x = 12
  // changes the length after the ditto was placed.
  outline[1]->GetEndPoint()->SetPointData({12, 0});

  EXPECT_THAT(ShownStrings(view), ElementsAre("12"));
}

TEST_F(DittoDisplay, LosesALeaderByHandleButNotByIndex) {
  const VYRIDrwEltWithLeader_var ditto = Place(bolt);
  const auto leader = GiveLeader(ditto, {20, 20});
  ditto->RemoveLeader(1);
  ExpectAssertion("Not yet implemented");
  ditto->AddLeader(nullptr);
  ExpectAssertion("NULL handler");

  // The leader is still there after the two calls above; this other interface removes it by the
  // same index.
  EXPECT_EQ(VYRIDftElementWithLeader_var(ditto)->RemoveLeader(1), S_OK);
  EXPECT_TRUE(leader->IsNull());

  // An arrow that was not made as a leader of the ditto is not counted.
  view->GetDressUp()->AddArrow(Instantiate(DfDrwArrow));
  EXPECT_EQ(ditto->GetLeaderCount(), 0);
  ExpectAssertion("NULL handler");
}

TEST_F(DittoDisplay, HasNoLeaderOutsideAView) {
  // The ditto is put in the container instead of a view, so there is no list of arrows to search.
  // Both calls raise the assertion, and it is expected once for each.
  const VYRIDrwEltWithLeader_var loose = bolt->Instanciate({}, container);
  EXPECT_EQ(loose->GetLeaderCount(), 0);
  ExpectAssertion("NULL handler");
  EXPECT_FALSE(loose->GetLeader(1));
  ExpectAssertion("NULL handler");
}

TEST_F(DittoDisplay, LeavesTheLeaderOfAnotherDittoAlone) {
  const VYRIDrwEltWithLeader_var first = Place(bolt, At(0, 0));
  const VYRIDrwEltWithLeader_var second = Place(bolt, At(50, 0));
  const auto leader = GiveLeader(second, {60, 20});

  // Removing a leader through a ditto that does not own it must have no effect.
  first->RemoveLeader(leader);
  EXPECT_FALSE(leader->IsNull());
  EXPECT_EQ(second->GetLeaderCount(), 1);
  second->RemoveLeader(leader);
  EXPECT_EQ(second->GetLeaderCount(), 0);
}

TEST_F(DittoDisplay, ShowsTheFillAndThePictureOfItsComponent) {
  const VYRIDrwAnnotationFactory_var annotations(bolt);
  const VYRMathPoint2D corners[] = {{0, 0}, {10, 0}, {10, 4}, {0, 4}};
  const auto fill = annotations->CreateAreaFill(corners, Create(&VYRIDrwFactory::CreateColoringPattern));
  VYRIDrwPicture_var picture;
  ASSERT_EQ(annotations->CreatePixelPicture(MakeSampleImage(4, 4), 1, 1, picture, true), S_OK);
  Place(bolt, At(50, 20));
  Place(bolt, At(80, 20));

  std::vector<float> fills;
  std::vector<float> pictures;
  for (const DrawnItem& item : Shown(view)) {
    // Both dittos show items whose model is the one fill or picture of the component. The picture
    // is inserted at (1, 1), hence 51 and 81 beside 50 and 80.
    if (item.GetModel() == fill) fills.push_back(BoxOf(item.shape).GetXMin());
    if (item.GetModel() == picture) pictures.push_back(BoxOf(item.shape).GetXMin());
  }
  EXPECT_THAT(fills, ElementsAre(50, 80));
  EXPECT_THAT(pictures, ElementsAre(51, 81));
}

// The dittos borrow the representation of their component: a fill's new colour must reach them as a model event.
TEST_F(DittoDisplay, ShowsTheNewColourOfAFillOfItsComponent) {
  const VYRMathPoint2D corners[] = {{0, 0}, {10, 0}, {10, 4}, {0, 4}};
  const auto fill =
      VYRIDrwAnnotationFactory_var(bolt)->CreateAreaFill(corners, Create(&VYRIDrwFactory::CreateColoringPattern));
  Place(bolt, At(50, 20));
  const auto colours = [&] {
    std::vector<std::uint32_t> shown;
    for (const DrawnItem& item : Shown(view)) {
      if (item.GetModel() == fill) shown.push_back(item.attributes.ResolveColor().Pack());
    }
    return shown;
  };
  ASSERT_THAT(colours(), testing::SizeIs(1));

  ASSERT_EQ(VYRILineicGraphicProperties_var(fill)->SetColor(0, 128, 255), S_OK);
  EXPECT_THAT(colours(), ElementsAre(VYRColor::FromChannels(0, 128, 255).Pack()));
  const std::string shown = SheetAsShown();
  EXPECT_TRUE(shown == SheetDrawnAfresh()) << "The ditto misses the new colour";
}

// At idle time a fill whose boundary has gone finds no contour left and deletes itself. The dittos that are rebuilt on
// hearing of it must already leave it out, as they do any element whose deletion is under way.
TEST_F(DittoDisplay, LeavesOutAFillThatDeletesItselfForWantOfABoundary) {
  VYRApplication application;
  VYRApplication::SetMainApplication(&application);
  const VYRBaseUnknown_var rim = Circle({0, 0}, 8, bolt);
  const VYRBaseUnknown_var bore = Circle({0, 0}, 4, bolt);
  // The point lies between the radii 4 and 8, so it picks the ring between the two circles.
  const VYRMathPoint2D inside{6, 0};
  VYRDrwAreaFillCompute_T4 compute;
  ASSERT_EQ(compute.IsThereAClosedAreaFromElements(AFTolType::kCoarse, {rim, bore}, &inside), S_OK);
  VYRIDrwAreaFill_var fill;
  ASSERT_EQ(compute.CreateOrRerouteAreaFill(fill, /*asPoints=*/false), S_OK);
  Place(bolt, At(50, 20));
  // The fill must be shown at first, or its absence at the end would prove nothing.
  ASSERT_TRUE(std::ranges::any_of(Shown(view), [&fill](const DrawnItem& item) { return item.GetModel() == fill; }));

  VYRDeleteFeature(bore);
  VYRDeleteFeature(rim);
  // Until its repair, the fill is drawn from curves that are gone.
  SheetAsShown();
  ExpectAssertions("ContourDiscretisation.cpp");
  application.RunIdle();
  EXPECT_TRUE(fill->IsNull());
  EXPECT_FALSE(std::ranges::any_of(Shown(view), [&fill](const DrawnItem& item) { return item.GetModel() == fill; }));
}

}  // namespace
