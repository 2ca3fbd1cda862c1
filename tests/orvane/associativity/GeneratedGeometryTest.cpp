/*
 * Ties texts, leaders and balloons to geometry that a view projects from a solid, then changes the
 * solid and checks where they stand. The references tried include items, connectors to the cells
 * behind them, selections and crossings. Rebuilding replaces the body and regenerates the view,
 * after which each annotation finds its edge again or, if the edge is gone, mostly lets go and
 * stays put. The later tests leave annotations aside in part and work on bags of items directly,
 * checking which item a point is projected on. Some behaviour depends on the version stored with a
 * model, so several tests set or pass one.
 */
#include "host/annotation/interfaces/VYRIAnnFactory.h"
#include "host/annotation/interfaces/VYRIAnnIsolate.h"
#include "host/drawing/editing/VYRDrwPaste.h"
#include "host/drawing/interfaces/generative/VYRIGenerSpec.h"
#include "host/features/VYRFeatureInterfaces.h"
#include "host/features/events/VYRModelEvents.h"
#include "host/projection/VYRAnnServices.h"
#include "host/projection/connectors/VYRDrwConnectorFactory.h"
#include "host/solid/geometry/VYRPCurve.h"
#include "host/solid/interfaces/VYRIBRepAccess.h"
#include "host/system/events/VYRCallbacks.h"
#include "orvane/associativity/references/VYRDrwBagOfItemsServices.h"
#include "tests/orvane/associativity/AssociativityTest.h"
#include "tests/support/GeneratedView.h"
#include "tests/support/Snapshot.h"
#include "tests/support/Solids.h"

namespace {

using testing::ElementsAre;

// The block starts at the origin and changes in length alone, so a share of its lower edge can be
// worked out from that one number.
VYRBodyBuilder Block(double length) { return VYRBodyBuilder::Block({0, 0, 0}, {length, 60, 20}); }

// The front view of a block whose lower edge runs from (0, 0) to (80, 0).
class OnGeneratedEdge : public AssociativityTest {
 protected:
  // Looked up at each call, so that after a rebuild it gives the item of the current projection
  // rather than one kept from before.
  VYRIDrawItem_var Edge() const { return front.ItemOf("Front|Bottom"); }

  const GeneratedView front{view, Block(80), kFrontView};
};

TEST_F(OnGeneratedEdge, TextsAndLeadersFollowTheRegeneration) {
  PlaceView(0.5, 1);
  const auto beside = TextOn(Edge(), {20, -6});
  const auto beyond = TextOn(Edge(), {90, -6});
  const auto leader = AddLeader(AddText(view, {70, -30}), {40, 0});
  EXPECT_EQ(leader->TieTo(Edge()), S_OK);
  // 20 of 80 is a share of 0.25, and a text 6 below the edge has a shift of +6. The text at x = 90
  // is past the end, so its share stops at 1 and the remaining 10 is stored as tangentDelta, a
  // property that a text within the edge does not have.
  EXPECT_THAT(LocalPointOf(beside), IsNear(0.25, 0));
  EXPECT_EQ(beside->GetAssociativePosition()->GetRelativeShift(), 6);
  EXPECT_THAT(LocalPointOf(beyond), IsNear(1, 0));
  EXPECT_EQ(VYRIProperty_var(beyond->GetAssociativePosition())->GetRealProperty("tangentDelta"), 10);
  EXPECT_EQ(VYRIProperty_var(beside->GetAssociativePosition())->GetRealProperty("tangentDelta"), std::nullopt);

  InTransaction([&] { front.Rebuild(Block(120)); });
  Undo();
  EXPECT_THAT(beside->GetPosition(), IsNear(20, -6));
  EXPECT_THAT(TipOf(leader), IsNear(40, 0));
  Redo();
  // At length 120 the shares give 0.25 * 120 = 30 and 0.5 * 120 = 60, while the text past the end
  // keeps its distance: 120 + 10 = 130.
  EXPECT_THAT(beside->GetPosition(), IsNear(30, -6));
  EXPECT_THAT(beyond->GetPosition(), IsNear(130, -6));
  EXPECT_THAT(TipOf(leader), IsNear(60, 0));

  VYRBaseUnknown_var positional;
  VYRBaseUnknown_var secondary;
  // Callers get the generated item as the reference, and it must be the one of the current
  // projection.
  EXPECT_EQ(beside->GetAssociativePosition()->GetReferencedObjects(positional, secondary), S_OK);
  EXPECT_EQ(positional, Edge());
  EXPECT_EQ(leader->GetAssociativeOrientation()->GetReferenceObject(positional), S_OK);
  EXPECT_EQ(positional, Edge());

  // Regenerating the same shape must leave the note without model events, or an update that
  // changes nothing would still mark it as changed.
  const auto changes = VYRMake<ChangeCounter>(leader->GetOwner());
  front.Rebuild(Block(120));
  EXPECT_EQ(changes->modelEvents, 0);
}

TEST_F(OnGeneratedEdge, AnUpdateThatRaisedIsTakenUpByTheNext) {
  const auto first = TextOn(Edge(), {20, -6});
  const auto second = TextOn(Edge(), {40, -6});
  // The callback throws as soon as the first text reports a change, which breaks off the update
  // partway.
  const VYRCallback refusal = AddCallback(view, first, VYRNotificationDispatcher::GetConnexion(),
                                          [](const VYREvent&) { throw VYRError("Refused"); });
  EXPECT_THROW(front.Rebuild(Block(120)), VYRError);
  RemoveCallback(first, refusal);
  // No new body is given here, so the second text reaches 0.5 * 120 = 60 only if the broken update
  // is still known to be unfinished.
  front.Update();
  EXPECT_THAT(second->GetPosition(), IsNear(60, -6));
}

TEST_F(OnGeneratedEdge, OlderModelsFindTheirItemsThroughTheTopology) {
  const auto text = TextOn(Edge(), {20, -6});
  // The version is set after attaching, so the reference itself is a normal one and the rebuild
  // alone takes the older path.
  SetVersion(text->GetAssociativePosition(), 4);
  front.Rebuild(Block(120));
  EXPECT_THAT(text->GetPosition(), IsNear(30, -6));
}

TEST_F(OnGeneratedEdge, ASelectedEdgeAndACrossingFollowToo) {
  const auto selected = TextOn(Select(VYRBRepDecodeCellInBody(front.Edge("Front|Bottom"), front.Body())), {20, -6});
  // With a secondary reference the text rests on the crossing of the two edges. It ends at the
  // crossing itself, (120, 0), and its starting distance from the corner is not kept.
  const auto corner = TextOn(Edge(), {70, 3}, {.secondary = front.ItemOf("Right|Front")});
  front.Rebuild(Block(120));
  EXPECT_THAT(selected->GetPosition(), IsNear(30, -6));
  EXPECT_THAT(corner->GetPosition(), IsNear(120, 0));
}

TEST_F(OnGeneratedEdge, AGeneratedPointIsFollowedByModelsOfEveryAge) {
  const auto markAt = [](double x) {
    // The body and its vertex keep their names while x changes, so that the moved point can be
    // recognized as the same one.
    return VYRMake<VYRBody>(VYRBodyDefinition{.id = "Marks", .vertices = {{"Point", {x, -5, 40}}}});
  };
  const VYRIBasicTool_var marks = front.part->AddTool(markAt(10));
  // Points are extracted once this mode is on and the view is updated; the query below relies on
  // both.
  view->GetGenerativeSpec()->Set3DPointExtractionMode(true);
  front.Update();
  const VYRBaseUnknown_var point = VYRQueryAll<IDMPoint2D>(front.hlr->GetItems())[1];
  // This text stands (3, 4) from the point and keeps that distance: 50 + 3 = 53. The one of
  // version 4 is placed on the point itself, with no distance to keep.
  const auto recent = TextOn(point, {13, 44});
  const auto old = TextOn(point, {10, 40});
  SetVersion(old->GetAssociativePosition(), 4);

  marks->SetBody(markAt(50));
  front.Update();
  EXPECT_THAT(recent->GetPosition(), IsNear(53, 44));
  EXPECT_THAT(old->GetPosition(), IsNear(50, 40));
}

// A 2D component has no items, and projects the cell on its own plane instead.
TEST_F(OnGeneratedEdge, ACornerCarriesATextInAComponentThoughItIsNoItemOfTheView) {
  const auto corner = Select(VYRBRepDecodeCellInBody(front.Edge("Front|Bottom")->GetVertices().second, front.Body()));
  // The refusal must also leave no connector behind, since one may be needed along the way to find
  // the item.
  EXPECT_EQ(AddText(view, {83, -4})->AttachPosition(corner), E_FAIL);
  EXPECT_EQ(CountConnectors(), 0);

  VYRISpecObject_var component;
  factory->Create2DComponent(component, 0);
  sheet->AddView(component);
  const auto text = AddText(component, {83, -4});
  EXPECT_EQ(text->AttachPosition(corner), S_OK);
  front.Rebuild(Block(120));
  Build(text);
  // The corner goes from x = 80 to 120, and the text keeps its 3 to the right and 4 below.
  EXPECT_THAT(text->GetPosition(), IsNear(123, -4));
}

// The ends of a closed item must not pass for a segment to lie along.
TEST_F(OnGeneratedEdge, ATextIsOrientedOnAGeneratedCircleAsOnADrawnOne) {
  const GeneratedView top(AddView(), Shaft(10, 20), kTopView);
  const auto angleOn = [&](const VYRBaseUnknown_var& circle) {
    const auto text = AddText(top.view, {9, 12});
    EXPECT_EQ(text->AttachOrientation(circle), S_OK);
    return VYRIDrwAnnotationComponent_var(text)->GetAngle();
  };
  const double drawn = angleOn(Circle({0, 0}, 10, top.view));
  // The two directions may differ by half a turn and still lie along the same line, so the
  // difference is taken modulo 180, and 179.99 counts as close to 0.
  EXPECT_NEAR(std::remainder(angleOn(top.ItemOf("Wall|Top")) - drawn, 180), 0, kNearTolerance);
}

TEST_F(OnGeneratedEdge, ALockedViewKeepsTheReferenceAndALostEdgeDropsIt) {
  const auto text = TextOn(Edge(), {20, -6});
  const auto position = text->GetAssociativePosition();
  VYRIDrwLock_var(view)->SetLock(true);
  // A locked view cannot answer, which is not the same as having lost the edge: the computation
  // fails, but the reference and its connector must remain for the time after unlocking.
  EXPECT_EQ(position->ComputePosition(), E_FAIL);
  EXPECT_FALSE(position->IsInvalid());
  EXPECT_EQ(CountConnectors(), 1);

  VYRIDrwLock_var(view)->SetLock(false);
  // A shaft has no such edge, so the reference is dropped, its connector deleted and the text left
  // in place. The transaction makes it possible to take that back.
  InTransaction([&] { front.Rebuild(Shaft(10, 20)); });
  EXPECT_TRUE(position->IsInvalid());
  EXPECT_FALSE(position->GetPositionalReference());
  EXPECT_EQ(CountConnectors(), 0);
  EXPECT_THAT(text->GetPosition(), IsNear(20, -6));

  Undo();
  front.Rebuild(Block(120));
  EXPECT_THAT(text->GetPosition(), IsNear(30, -6));
}

TEST_F(OnGeneratedEdge, IsolationDeletesTheConnectorAndItsUndoRestoresIt) {
  const auto text = TextOn(Edge(), {20, -6});
  const VYRIAnnIsolate_var isolate = text->GetAssociativePosition();
  EXPECT_TRUE(isolate->HasIsolableReference());
  // Unlike a drawn element, a generated one counts as isolable, so the restricted call already
  // succeeds.
  InTransaction([&] { EXPECT_EQ(isolate->Isolate(/*onlyIfIsolable=*/true), S_OK); });
  EXPECT_EQ(CountConnectors(), 0);
  // Were the text still attached, it would now move to 0.25 * 100 = 25.
  front.Rebuild(Block(100));
  EXPECT_THAT(text->GetPosition(), IsNear(20, -6));

  Undo();
  front.Rebuild(Block(120));
  EXPECT_THAT(text->GetPosition(), IsNear(30, -6));
}

// The items behind a connector are those of the view that it was made in, which another view does not show.
TEST_F(OnGeneratedEdge, ATextOfAnotherViewRestsOnNoneOfItsItems) {
  const GeneratedView top(AddView(), front.part, kTopView);
  VYRIDrwConnector_var connector;
  // The connector is made by hand, so that the refusals below concern the view it belongs to and
  // not the making of it.
  ASSERT_EQ(VYRAnnServices::CreateCntrFromGenItem(Edge(), container, connector), S_OK);
  const auto here = TextOn(connector, {20, -6});
  const auto away = AddText(top.view, {20, -6});
  const std::string before = Snapshot(document);
  EXPECT_EQ(away->AttachPosition(connector), E_FAIL);
  EXPECT_EQ(away->AttachPosition(Edge()), E_FAIL);
  EXPECT_EQ(away->AttachOrientation(connector), E_FAIL);
  // Three refused attachments must leave the document exactly as it was, with no connector or
  // half-made feature in it.
  EXPECT_EQ(Snapshot(document), before);

  front.Rebuild(Block(120));
  EXPECT_THAT(here->GetPosition(), IsNear(30, -6));
}

// A copy in another view rests on the connector of the original, as a drawing stored so does: its build lets go of
// it, and the text stays where it is, free to be moved.
TEST_F(OnGeneratedEdge, ATextCopiedIntoAnotherViewLetsGoOfTheConnectorAndMoves) {
  const GeneratedView top(AddView(), front.part, kTopView);
  const auto here = TextOn(Edge(), {20, -6});
  EXPECT_EQ(here->AttachOrientation(Edge()), S_OK);
  VYRListValVYRBaseUnknown_var selection;
  selection.Append(here);
  // The pasted objects are counted from 1, so this is the copy of the one selected text.
  const VYRIDrwAnnotation_var copy(VYRDrwCopyAndPaste(selection, top.view)[1]);
  ASSERT_TRUE(copy);
  EXPECT_TRUE(copy->GetAssociativePosition()->IsInvalid());
  EXPECT_FALSE(copy->GetAssociativePosition()->GetPositionalReference());
  EXPECT_FALSE(copy->GetAssociativeOrientation()->GetReference());
  EXPECT_THAT(copy->GetPosition(), IsNear(20, -6));
  EXPECT_EQ(copy->SetPosition({50, -20}), S_OK);
  EXPECT_THAT(copy->GetPosition(), IsNear(50, -20));

  front.Rebuild(Block(120));
  top.Update();
  EXPECT_THAT(copy->GetPosition(), IsNear(50, -20));
  EXPECT_THAT(here->GetPosition(), IsNear(30, -6));
  // Both belong to the original, one for its position and one for its orientation. The copy adds
  // none.
  EXPECT_EQ(CountConnectors(), 2);
}

TEST_F(OnGeneratedEdge, AnApproximateViewRefusesAndChangesNothing) {
  const auto text = AddText(view, {5, 5});
  // The text already has an orientation, so the refusal below has something to lose: the reference
  // to this line must survive the attempt to replace it.
  text->AttachOrientation(Line({0, 0}, {9, 9}));
  front.hlr->SetApproximate(true);
  const std::string before = Snapshot(document);
  const VYRMathPoint2D elsewhere(1, 2);
  EXPECT_EQ(text->GetAssociativeOrientation()->SetOrientationReference2D(Edge(), 0, &elsewhere), E_FAIL);
  EXPECT_EQ(text->AttachPosition(Edge()), E_FAIL);
  EXPECT_EQ(Snapshot(document), before);
}

TEST_F(OnGeneratedEdge, ABalloonFallsBackOnItsProductWhereATextLetsGo) {
  const VYRIDrwEltWithLeader_var balloon = VYRIAnnFactory_var(view)->CreateBalloon(80, 0, 100, -20, u"1");
  EXPECT_EQ(balloon->GetLeader(1)->TieToFree(Edge()), S_OK);
  // The edge disappears with the block, as in the tests where a text is left invalid. The
  // balloon's leader stays valid instead and its tip goes from (80, 0) to (10, 0), on the outline
  // of the shaft of radius 10.
  front.Rebuild(Shaft(10, 20));
  EXPECT_FALSE(balloon->GetLeader(1)->GetAssociativePosition()->IsInvalid());
  EXPECT_THAT(TipOf(balloon->GetLeader(1)), IsNear(10, 0));
}

TEST_F(OnGeneratedEdge, AHiddenEdgeKeepsItsTextUntilItIsSeenAgain) {
  const auto text = TextOn(front.ItemOf("Back|Top"), {20, 26});
  // An edge can be made of several items, and as long as one of them is drawn the text could still
  // rest on it, so all are hidden.
  for (const VYRIDrawItem_var& item : front.ItemsOf("Back|Top")) item->SetKindLetter(ItemKind::kNotDrawn);
  EXPECT_EQ(text->GetAssociativePosition()->ComputePosition(), E_FAIL);
  EXPECT_FALSE(text->GetAssociativePosition()->IsInvalid());

  // The regeneration makes items that are drawn again, and the text takes up its share of 0.25
  // once more, still 6 above the edge.
  front.Rebuild(Block(120));
  EXPECT_THAT(text->GetPosition(), IsNear(30, 26));
}

TEST_F(OnGeneratedEdge, ARoughnessSymbolKeepsToTheLineOfItsFirstItem) {
  // A connector to the whole wall lists both of its silhouettes, at x = 10 and x = -10.
  front.Rebuild(Shaft(10, 20));
  // Attaches the annotation to a fresh connector and counts the items that its position keeps from
  // it. The same wall gives a different count depending on the kind of annotation.
  const auto countItems = [&](const VYRIDrwAnnotation_var& annotation) {
    const auto wall =
        VYRDrwConnectorFactory::CreateDrwConnector(container, front.product, front.Cell("Wall"), nullptr, view);
    EXPECT_EQ(annotation->AttachPosition(wall), S_OK);
    VYRIDrwMarkupable_var bag;
    annotation->GetAssociativePosition()->GetReferenceMarkupable(wall, bag);
    return VYRIDrwBagOfItems_var(bag)->GetNumberOfItems();
  };
  EXPECT_EQ(countItems(VYRIAnnFactory_var(view)->CreateRoughness(12, 5, u"3.2")), 1);
  EXPECT_GT(countItems(AddText(view, {12, 5})), 1);
}

TEST_F(OnGeneratedEdge, OfSeveralCrossingsATextKeepsToTheNearest) {
  front.Rebuild(Shaft(10, 20));
  const auto wall =
      VYRDrwConnectorFactory::CreateDrwConnector(container, front.product, front.Cell("Wall"), nullptr, view);
  const auto level = Line({-30, 8}, {30, 8});
  // The line at y = 8 crosses the two silhouettes at x = 10 and x = -10. Each text goes to the
  // crossing on its own side and must stay there when the radius becomes 15, instead of both
  // taking the first one found.
  const auto right = TextOn(wall, {9, 7}, {.secondary = level});
  const auto left = TextOn(wall, {-9, 7}, {.secondary = level});
  front.Rebuild(Shaft(15, 20));
  EXPECT_THAT(right->GetPosition(), IsNear(15, 8));
  EXPECT_THAT(left->GetPosition(), IsNear(-15, 8));
}

// Uses the item directly, with no text or connector between. It takes positions but gives no
// direction, hence kNotFound below.
TEST_F(OnGeneratedEdge, TheItemItselfMeasuresToItsRight) {
  const VYRIDrwMarkupable_var item = Edge();
  const RoundTrip trip = Hang(item, {20, -6});
  EXPECT_THAT(trip.local, IsNear(0.25, 0));
  EXPECT_EQ(trip.offset, 6);
  EXPECT_THAT(trip.back, IsNear(20, -6));

  // Beyond the end it measures along the edge's line, unless it is to keep within the edge.
  const RoundTrip beyond = Hang(item, {90, -6});
  // 90 / 80 = 1.125. A text tied to the edge stores the same place as a share of 1 and a
  // tangentDelta of 10.
  EXPECT_THAT(beyond.local, IsNear(1.125, 0));
  EXPECT_THAT(beyond.back, IsNear(90, -6));
  VYRMathPoint2D kept;
  double offset = 0;
  // Kept within the edge, the share stops at 1, and the offset remains the 6 across the edge
  // rather than the distance to its end.
  EXPECT_EQ(item->ComputeLocalPoint(kept, offset, {90, -6}, Behavior::kProportional, Mode::kProject,
                                    /*keepWithinLimits=*/true, 15),
            S_OK);
  EXPECT_THAT(kept, IsNear(1, 0));
  EXPECT_NEAR(offset, 6, kNearTolerance);
  EXPECT_EQ(Aim(item, {20, -6}, 90).code, VYRIDrwOrientable::kNotFound);

  VYRBaseUnknown_var object;
  EXPECT_EQ(item->GetTechnoObject(object), S_OK);
  EXPECT_EQ(object, front.product);
  const VYRMathPoint2D picked(100, 50);
  VYRMathPoint2D text;
  // The proposed text stands 10 to the right of the picked point and 10 below it. The leader
  // position may be left out by passing null.
  EXPECT_EQ(item->GetTextAndLeaderPositions(&text, nullptr, &picked), S_OK);
  EXPECT_THAT(text, IsNear(110, 40));
}

class BagOfItems : public AssociativityTest {
 protected:
  // The order of the list is the order in the bag, which some tests rely on when they swap two
  // items to show that it does not decide.
  VYRIDrwBagOfItems_var BagOf(const VYRListValVYRIDrawItem& items) const {
    const auto bag = VYRMake<VYRDrwBagOfItems>(view);
    for (const VYRIDrawItem_var& item : items) bag->AddItem(item);
    return bag;
  }
};

TEST_F(BagOfItems, PrefersLinesAndCurvesThatThePointFallsOn) {
  // The upper and the lower half of a circle of radius 10, and a line at x = 50.
  const GeneratedView top(view, Shaft(10, 20, VYRMathO, /*isSplit=*/true), kTopView);
  const GeneratedView block(AddView(), Block(50), kTopView);
  const VYRIDrawItem_var upper = top.ItemOf("Wall|Top.1");
  const VYRIDrawItem_var lower = top.ItemOf("Wall|Top.2");
  const VYRIDrawItem_var line = block.ItemOf("Right|Top");
  // Projects (0, -12), which is 2 below the circle. S_OK means that the point falls on the item
  // found, or that the item is a line; S_FALSE means that a curve was found but the foot lies off
  // its piece.
  const auto project = [&](const VYRListValVYRIDrawItem& items, bool insideFirst = true) {
    VYRDrwBagProjection found;
    const HRESULT status =
        VYRDrwBagOfItemsServices::ComputeProjection({0, -12}, BagOf(items), insideFirst, 15, false, found);
    return std::pair(status, found.item);
  };
  EXPECT_EQ(project({}).first, E_FAIL);
  EXPECT_EQ(project({upper}), std::pair(S_FALSE, upper));
  EXPECT_EQ(project({upper, lower}), std::pair(S_OK, lower));
  EXPECT_EQ(project({lower, upper}), std::pair(S_OK, lower));
  // The upper half misses by 2 and the line is 50 away, yet the line wins even without
  // insideFirst, because the point does not fall on that half. Against the lower half, on which it
  // does fall, the line loses.
  EXPECT_EQ(project({upper, line}, false), std::pair(S_OK, line));
  EXPECT_EQ(project({line, lower}), std::pair(S_OK, lower));

  // The upper half of a circle of radius 10 about (-7.2, -2.4) also misses (0, -12) by 2, but its end (2.8, -2.4) is
  // 10 away, nearer than (10, 0): of two curves that miss the point alike, the one that ends nearer is taken.
  const GeneratedView shifted(AddView(), Shaft(10, 20, {-7.2, -2.4, 0}, /*isSplit=*/true), kTopView);
  const VYRIDrawItem_var nearerEnd = shifted.ItemOf("Wall|Top.1");
  EXPECT_EQ(project({upper, nearerEnd}), std::pair(S_FALSE, nearerEnd));
  EXPECT_EQ(project({nearerEnd, upper}), std::pair(S_FALSE, nearerEnd));
  EXPECT_EQ(project({upper, nearerEnd}, false), std::pair(S_FALSE, nearerEnd));

  // Just below the start of the upper half, the nearer end is that start.
  VYRMathPoint2D foot;
  VYRMathVector2D normal;
  VYRDrwBagOfItemsServices::GetRealProjectionOnGenItem(upper, {12, -1}, foot, normal);
  EXPECT_THAT(foot, IsNear(10, 0));
  EXPECT_EQ(Aim(BagOf({upper}), {0, -12}, 0).code, VYRIDrwOrientable::kFoundBeyondEnds);

  const Bearing bearing = Aim(BagOf({upper}), {0, 12}, 0);
  // The foot comes first, followed by the two ends of the half circle. At its top the tangent is
  // horizontal.
  EXPECT_THAT(bearing.points, ElementsAre(IsNear(0, 10), IsNear(10, 0), IsNear(-10, 0)));
  EXPECT_THAT(bearing.directions, ElementsAre(IsNear(1, 0)));

  const VYRIDrwBagOfItems_var emptied = BagOf({upper, lower});
  // Emptying the bag also makes it forget its view, so a bag that is filled again must not count
  // on the earlier one.
  emptied->EmptyBag();
  EXPECT_EQ(emptied->GetNumberOfItems(), 0);
  EXPECT_FALSE(emptied->GetReferenceView());
}

TEST_F(BagOfItems, EveryAnchorOnEveryCurveOfAnObliqueViewComesBack) {
  const GeneratedView oblique(view, Flange(), kIsometricView);
  for (const VYRIDrawItem_var& item : oblique.hlr->GetItems()) {
    for (const double share : {0.0, 0.1, 0.5, 0.9, 1.0}) {
      const VYRCurveJet2D foot = item->GetCurve()->Eval(item->GetCurve()->GetLimits().AtRatio(share));
      // The anchor stands 0.05 to the left of the curve's direction. Offsets count to the right,
      // so it has to come back as -0.05. The shares 0 and 1 put it level with the very ends, where
      // a foot could slip off the curve.
      const VYRMathPoint2D anchor = foot.point + 0.05 * foot.first.Normalized().Perpendicular();
      const RoundTrip trip = Hang(BagOf({item}), anchor);
      ASSERT_LT(trip.back.DistanceTo(anchor), 1e-4) << item->GetCell()->GetId() << " at " << share;
      ASSERT_NEAR(trip.offset, -0.05, 1e-4) << item->GetCell()->GetId() << " at " << share;
    }
  }
}

// An edge is often several items: seen and hidden pieces, or the two halves of a circle seen edge-on.
TEST_F(BagOfItems, NoTextJumpsWhenItIsAttachedToAnyItem) {
  for (const VYRMathPlane& plane : {kFrontView, kTopView, kIsometricView}) {
    const GeneratedView generated(AddView(), Flange(), plane);
    for (const VYRIDrawItem_var& item : generated.hlr->GetItems()) {
      const VYRCurveJet2D foot = item->GetCurve()->Eval(item->GetCurve()->GetLimits().AtRatio(0.3));
      // Two to the right of the curve, well clear of it, so that resting on a neighbouring piece
      // of the same edge would show as a jump.
      const VYRMathPoint2D anchor = foot.point - 2 * foot.first.Normalized().Perpendicular();
      const auto text = AddText(generated.view, anchor);
      EXPECT_EQ(text->AttachPosition(item), S_OK);
      // A mere S_FALSE passes too: what matters is that the position can be computed and that the
      // text has not moved.
      EXPECT_TRUE(SUCCEEDED(text->GetAssociativePosition()->ComputePosition())) << item->GetCell()->GetId();
      EXPECT_LT(text->GetPosition().DistanceTo(anchor), 2e-3) << item->GetCell()->GetId();
    }
  }
}

TEST_F(BagOfItems, OlderModelsTakeEveryPointAndRefuseAShiftFromTheCorner) {
  const GeneratedView front(view, Block(80), kFrontView);
  const auto marks = VYRMake<VYRBody>(
      VYRBodyDefinition{.id = "Marks", .vertices = {{"Near", {10, -5, 40}}, {"Nearer", {10.0005, -5, 40}}}});
  front.part->AddTool(marks);
  view->GetGenerativeSpec()->Set3DPointExtractionMode(true);
  front.Update();
  VYRListValVYRIDrawItem points;
  // The view also has the block's edges as items. Only points go into the bag, in the order in
  // which the view lists them.
  for (const VYRIDrawItem_var& item : front.hlr->GetItems()) {
    if (item.Answers<IDMPoint2D>()) points.Append(item);
  }
  ASSERT_EQ(points.Size(), 2);
  const auto itemNearest = [&](int version) {
    VYRDrwBagProjection found;
    VYRDrwBagOfItemsServices::ComputeProjection({10.0005, 45}, BagOf(points), true, version, false, found);
    return found.item;
  };
  // Closer by less than the length tolerance does not count.
  EXPECT_EQ(itemNearest(6), points[1]);
  EXPECT_EQ(itemNearest(5), points[2]);

  const VYRIDrwMarkupable_var bag = BagOf({front.ItemOf("Front|Bottom")});
  // The anchor is 5 straight above the start of the edge. Version 6 stores a local point of (0, 0)
  // with a shift and finds the place again.
  const RoundTrip trip = Hang(bag, {0, 5}, Mode::kProject, 6);
  EXPECT_THAT(trip.local, IsNear(0, 0));
  EXPECT_THAT(trip.back, IsNear(0, 5));
  // Filled with a value that no computation here gives, to show that the refusal under version 5
  // leaves the output untouched.
  VYRMathPoint2D back(7, 7);
  EXPECT_EQ(bag->ComputeViewPointFromReferenceData(back, trip.local, trip.offset, 0, Behavior::kProportional,
                                                   Mode::kProject, 5),
            E_FAIL);
  EXPECT_THAT(back, IsNear(7, 7));
}

TEST_F(BagOfItems, ADraggedAnchorSlidesOnItsOwnItemAndStopsAtItsEnd) {
  const GeneratedView front(view, Block(80), kFrontView);
  const VYRIDrwMarkupable_var bag = BagOf({front.ItemOf("Front|Bottom"), front.ItemOf("Front|Top")});
  const auto dragTo = [&](const VYRMathPoint2D& point) {
    // The first attachment is to the lower edge, and its local point goes into the next call,
    // which starts from it and overwrites it. That is how a drag differs from a fresh attachment.
    RoundTrip trip = Hang(bag, {20, -1});
    double delta = 0;
    bag->ComputeReferenceData(trip.local, trip.offset, delta, point, Behavior::kProportional, Mode::kProject,
                              /*keepWithinLimits=*/true, 15);
    bag->ComputeViewPointFromReferenceData(trip.back, trip.local, trip.offset, delta, Behavior::kProportional,
                                           Mode::kProject, 15);
    return trip.back;
  };
  // (60, 19) is 1 from the upper edge and 19 from the lower one, but the anchor stays on the
  // lower. It also comes back on the edge itself, without the offset. Dragged to x = 95, it stops
  // at the end, 80.
  EXPECT_THAT(dragTo({60, 19}), IsNear(60, 0));
  EXPECT_THAT(dragTo({95, 3}), IsNear(80, 0));

  VYRBaseUnknown_var object;
  // Both items come from the same product, so the bag can name one object for all it holds.
  EXPECT_EQ(bag->GetTechnoObject(object), S_OK);
  EXPECT_EQ(object, front.product);
}

}  // namespace
