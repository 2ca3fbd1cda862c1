/*
 * Checks lines that rest on projected solids, where a reference is a view item that the next
 * generation replaces, so a connector to the face has to stand in for it. A test builds a part,
 * projects it through GeneratedView, makes lines on its items or faces, then rebuilds the part and
 * looks at what the lines computed. IsGeometryComputed tells whether the last build succeeded, as
 * the stored values survive a failure. For an axis line these are a point, a unit direction and
 * the start and end along it. Counting connectors shows what a refused or isolated line leaves
 * behind.
 */
#include "host/drawing/editing/VYRDrwPaste.h"
#include "host/drawing/interfaces/VYRISearch.h"
#include "host/drawing/interfaces/generative/VYRIDrwOperators.h"
#include "host/drawing/interfaces/generative/VYRIGenerSpec.h"
#include "host/features/links/VYRSpecLinkServices.h"
#include "host/projection/connectors/VYRCntrUtilities.h"
#include "host/solid/VYRSolidDocuments.h"
#include "host/solid/interfaces/VYRITechResults.h"
#include "host/system/VYRIUnknownList.h"
#include "orvane/factories/lines/GeneratedLines.h"
#include "tests/orvane/axislines/LineTest.h"

namespace {

// A block of 100 by 60 by 10 with one hole drilled from the top. The names Hole and Top are what
// the tests use to find items and faces again after a rebuild, so each new plate keeps them.
VYRBodyBuilder Plate(double holeRadius, double x = 20, double y = 30) {
  return VYRBodyBuilder::Block(VYRMathO, {100, 60, 10}).Drill({"Hole", "Top", {x, y, 10}, holeRadius});
}

// Its axis runs along u.
const VYRMathPlane kSideView(VYRMathO, VYRMathK, VYRMathI);

class LinesOnSolids : public LineTest {
 protected:
  // The drawn ends of an axis from left to right.
  static std::vector<double> Span(const Element& axis) {
    // Which end comes first depends on the direction of the axis, which is not what these tests
    // are about.
    const std::vector<double> ends = Drawn(axis);
    return ends[0] <= ends[2] ? ends : std::vector{ends[2], ends[3], ends[0], ends[1]};
  }
};

TEST_F(LinesOnSolids, ACenterLineFollowsItsHoleUntilThatIsGone) {
  const GeneratedView top(view, Plate(4.25), kTopView);
  const auto line = Center(top.ItemOf("Hole"));
  EXPECT_THAT(Stored(line), Are({20, 30, 4.25, 0, 0, 0}));
  // Deleting takes the connector along, and the undo has to bring back both. The rebuild below
  // would otherwise leave the line at the old hole.
  Transact([&] { VYRDeleteFeature(line); });
  EXPECT_EQ(CountConnectors(), 0);
  Undo();

  top.Rebuild(Plate(10, 50, 20));
  // The new radius 10 brings an overrun of 3, so the line reaches 13 to either side of x = 50.
  EXPECT_THAT(Drawn(line), Are({63, 20, 37, 20}));
  // Without the hole the build fails but the line stays, ready for the next plate that has a face
  // of this name.
  top.Rebuild(VYRBodyBuilder::Block(VYRMathO, {100, 60, 10}));
  EXPECT_EQ(line->IsGeometryComputed(), E_FAIL);
  top.Rebuild(Plate(3));
  EXPECT_EQ(line->IsGeometryComputed(), S_OK);
}

TEST_F(LinesOnSolids, ACenterLineFindsAPlacedInstanceAndAnObliqueEdge) {
  const VYRIProduct_var assembly = VYRCreateAssembly();
  assembly->AddInstance("Plate", VYRCreatePart(Plate(5).Build()), VYRMathTransformation(VYRMathVector(100, 0, 0)));
  const GeneratedView top(view, assembly, kTopView);
  const auto line = Center(top.ItemOf("Hole"));
  EXPECT_FALSE(IsFree(line));
  // The instance is moved by 100 in x, so the hole at x = 20 is found at 120. The placement has to
  // be applied on top of the part's own coordinates.
  EXPECT_THAT(Stored(line), Are({120, 30, 5, 0, 0, 0}));
  VYRIProduct_var product;
  EXPECT_EQ(line->QueryReferenceProduct(product), S_OK);
  EXPECT_EQ(product, top.product);
  // The product from the call before is still in the variable, and a filled output is refused.
  EXPECT_EQ(line->QueryReferenceProduct(product), E_FAIL);

  const GeneratedView oblique(AddView(), Shaft(10, 30), kIsometricView);
  const auto elliptical = Center(VYRQueryAll<IDMEllipse2D>(oblique.ItemsOf("Top"))[1]);
  oblique.Rebuild(Shaft(12, 30));
  // An isometric view shows a circle of radius 12 as an ellipse whose minor half-axis is 12 /
  // sqrt(3). It is stored in the fifth place with a minus sign, the place that holds the distance
  // to a direction point for a circle.
  EXPECT_NEAR(Stored(elliptical)[4], -12 / std::sqrt(3), 1e-9);
}

// The overrun of an axis is a tenth of its length: 60 gives 6 at either end and 80 gives 8. Once
// isolated, the axis ignores the next shaft and keeps the span of the last one it followed.
TEST_F(LinesOnSolids, AnAxisFollowsItsShaft) {
  const GeneratedView side(view, Shaft(10, 60), kSideView);
  const auto axis = Axis(side.ItemOf("Wall"));
  EXPECT_THAT(Span(axis), Are({-6, 0, 66, 0}));
  bool isOnly3D = false;
  Services::IsOnlyBasedOn3D(axis, isOnly3D);
  EXPECT_TRUE(isOnly3D);
  side.Rebuild(Shaft(10, 80));
  EXPECT_THAT(Span(axis), Are({-8, 0, 88, 0}));
  VYRIIsolate_var(axis)->Isolate();
  EXPECT_EQ(CountConnectors(), 0);
  side.Rebuild(Shaft(10, 20));
  EXPECT_THAT(Span(axis), Are({-8, 0, 88, 0}));
}

TEST_F(LinesOnSolids, AnAxisBetweenSilhouettesKeepsWhatWasSelected) {
  const GeneratedView side(view, Shaft(10, 60), kSideView);
  // Both connectors stand for the one face, and so resolve to the same silhouette.
  const auto axis = Axis(side.ItemsOf("Wall")[1], side.ItemsOf("Wall")[2]);
  // Since connectors could not tell the two silhouettes apart, the axis is made from the selected
  // geometry and left free, with no connector.
  EXPECT_THAT(Span(axis), Are({-6, 0, 66, 0}));
  EXPECT_TRUE(IsFree(axis));
  EXPECT_EQ(CountConnectors(), 0);

  // With a point as the second reference there is nothing to confuse, so this axis stays linked.
  // Its distance from the shaft's middle follows the radius from 10 to 15.
  const auto mixed = Axis(side.ItemsOf("Wall")[1], Point(30, -50));
  side.Rebuild(Shaft(15, 60));
  EXPECT_DOUBLE_EQ(std::abs(Stored(mixed)[1]), 15);
}

TEST_F(LinesOnSolids, AnAxisRemembersWhichCircleOfATorusItRestsOn) {
  const GeneratedView front(view, Flange(), kFrontView);
  // One fillet face gives several circles in this view, so the connector has to keep which of them
  // was picked. After the rebuild the length still has to be that of the same pair, 2 * 33 = 66.
  const auto arcs = VYRQueryAll<IDMCircle2D>(front.ItemsOf("Fillet"));
  const auto axis = Axis(arcs[1], arcs[2]);
  EXPECT_FALSE(IsFree(axis));
  front.Rebuild(Flange(18));
  EXPECT_EQ(axis->IsGeometryComputed(), S_OK);
  EXPECT_NEAR(Stored(axis)[5] - Stored(axis)[4], 2 * (25 + 2 * 4), 1e-9);
}

TEST_F(LinesOnSolids, TheGenerationMarksNoCentreOutsideItsClipping) {
  const GeneratedView top(view, Plate(10), kTopView);
  const VYRIView_var profile = AddView();
  // The clipping circle has radius 5 around (30, 30), and the hole's centre (20, 30) is 10 away
  // from it, so it lies outside.
  Circle({30, 30}, 5, profile);
  view->GetGenerativeSpec()->AddClipping(profile, view, /*quick=*/false);
  top.Update();
  const VYRISpecObject_var generated =
      CreateDrwCenterLine(top.Face("Hole"), top.Body(), top.product, view, {20, 30}, 10);
  generated->Build();
  EXPECT_EQ(VYRIDrwCenterLine_var(generated)->IsGeometryComputed(), E_FAIL);
  // A line that the user asks for on the same hole is built all the same; only the generated one
  // is bound by the clipping.
  EXPECT_THAT(Stored(Center(top.ItemOf("Hole"))), Are({20, 30, 10, 0, 0, 0}));
}

TEST_F(LinesOnSolids, ThePiecesOfAnEdgeAreMergedSinceVersionFive) {
  const VYRIProduct_var assembly = VYRCreateAssembly();
  const auto plate = assembly->AddInstance("Plate", VYRCreatePart(Plate(5).Build()));
  // The cover lies above the plate from x = 40 to 60 and hides the middle of the front edge, so
  // the view holds that edge in pieces.
  assembly->AddInstance("Cover", VYRCreatePart(VYRBodyBuilder::Block({40, -10, 20}, {60, 5, 25}).Build()));
  const GeneratedView top(view, assembly, kTopView);
  const auto items = top.hlr->GetItemsOfProduct(plate);
  // Looks for a visible item that does not rise above y = 0, which is a piece of the front edge.
  const auto piece = std::ranges::find_if(items, [](const VYRIDrawItem_var& item) {
    return item->GetKindLetter() == ItemKind::kVisible && item->GetBox2D().GetYMax() < 1e-9;
  });
  const auto axis = Axis(*piece, Line({50, 20}, {51, 20}));
  ASSERT_FALSE(IsFree(axis));
  // Halfway between y = 0 and y = 20, and along the merged edge from 0 to 100, although only one
  // piece was selected.
  EXPECT_THAT(Stored(axis), Are({0, 10, 1, 0, 0, 100}));
  // Version 4 takes the selected piece as it is, so the end stays below 52 and does not reach 100.
  SetVersion(axis, 4);
  EXPECT_LT(Stored(axis)[5], 52);
}

// A break that moves what lies beyond it far past the view leaves the edge there no drawn length: the edge is taken as
// the piece before the break, and nothing is said of a piece that gives no line.
TEST_F(LinesOnSolids, AnEdgeBrokenFarApartIsMergedFromWhatIsLeftOfIt) {
  const GeneratedView top(view, Plate(5), kTopView);
  const VYRIGenerSpec_var specification = view->GetGenerativeSpec();
  const VYRIView_var profile = AddView();
  // The break removes the strip between x = 40 and x = 60, which splits the edge of 100.
  specification->AddBreakView(profile, {1, 0}, {Line({40, -50}, {40, 150}, profile)},
                              {Line({60, -50}, {60, 150}, profile)});
  VYRIUnknownList_var zones;
  VYRIDrwBreakView_var(specification->GetBreakViewFeature())->GetBrokenLines(zones);
  VYRIDrwBrokenLines_var(zones->Item(0))->SetTranslation(0, 1e300);
  top.Update();
  const auto axis = Axis(top.ItemOf("Front|Top"), Line({10, 20}, {30, 20}));
  ASSERT_FALSE(IsFree(axis));
  // The edge now counts from 0 to 40, up to where the break begins. A length taken from the part
  // moved by 1e300 would spoil the values.
  EXPECT_THAT(Stored(axis), Are({0, 10, 1, 0, 0, 40}));
}

TEST_F(LinesOnSolids, AThreadTakesTheDiameterOfItsResult) {
  const GeneratedView top(view, Plate(4.25), kTopView);
  const VYRIPrtTechResHole_var hole = top.Tool()->AddHoleResult({"Hole"}, 10);
  top.Update();
  const auto thread = Thread(top.ItemOf("Hole"));
  // The link type tells where the thread radius comes from: 16 for a hole result here, 12 for a
  // thread feature and 4 for a face without either, as the tests below show.
  EXPECT_EQ(LinkType(thread), 16U);
  // The last value is half the diameter of the result, 10 / 2 = 5, and not the default step on the
  // hole's radius.
  EXPECT_THAT(Stored(thread), Are({20, 30, 4.25, 0, 0, 5}));
  Element support;
  thread->GetThreadSupport(support);
  EXPECT_EQ(support, hole->GetThread());

  hole->GetThread()->SetDiameter(12);
  top.Rebuild(Plate(5.1));
  EXPECT_THAT(Stored(thread), Are({20, 30, 5.1, 0, 0, 6}));
  // A diameter of 0 gives no thread, so the build fails instead of falling back on the default
  // radius.
  hole->GetThread()->SetDiameter(0);
  top.Rebuild(Plate(4));
  EXPECT_EQ(thread->IsGeometryComputed(), E_FAIL);
}

TEST_F(LinesOnSolids, AThreadIsRefusedOnAHoleThatIsKnownToBePlain) {
  const GeneratedView top(view, Plate(6), kTopView);
  const auto thread = Thread(top.ItemOf("Hole"));
  EXPECT_EQ(LinkType(thread), 4U);
  // Nothing is known about this hole yet, so the default applies: 6 + 0.75 + 0.25 = 7.
  EXPECT_EQ(Stored(thread)[5], 7);
  // A hole result without a thread diameter says that the hole is plain. From then on a new thread
  // is refused, while the one made before stays, with its connector, hence the counts of 1.
  top.Tool()->AddHoleResult({"Hole"});
  top.Update();
  EXPECT_FALSE(Thread(top.ItemOf("Hole")));
  EXPECT_EQ(CountLines(), 1);
  EXPECT_EQ(CountConnectors(), 1);
}

// An item lives only until the next generation of its view, and no undo brings back a link to one that is gone.
TEST_F(LinesOnSolids, AThreadKeepsNoItemThatItCouldNotConnectAsItsDirection) {
  const GeneratedView top(view, Plate(4.25), kTopView);
  const VYRIDrawItem_var item = top.ItemOf("Hole");
  // The view is out of date until it is updated, so its items lead to no face.
  top.Tool()->SetBody(Plate(5).Build(top.Body()->GetId()));
  const VYRIDrwThread_var thread = VYRIDrwAnnotationFactory_var(view)->CreateThread(
      VYRI2DWFFactory_var(view)->CreateCircle({60, 10}, 3), item, ThreadType::kOutside, 1);
  ASSERT_NE(thread, nullptr);
  // The thread itself is made, since its circle is drawn. Its direction stays empty, because
  // keeping the item would leave a reference to something that the next generation removes.
  EXPECT_EQ(thread->GetDirectionReference(), nullptr);
}

TEST_F(LinesOnSolids, AThreadFindsItsFaceInAThreadableListAndIsDashedWhenHidden) {
  const GeneratedView bottom(view, BlockWithHoles(), kBottomView);
  const VYRISpecObject_var list = bottom.Tool()->AddThreadFeature({{"Through", 18, 1}, {"Blind", 12, 1}});
  bottom.Update();
  const auto picked = Thread(bottom.ItemOf("Through"));
  EXPECT_EQ(LinkType(picked), 12U);
  // The thread radius is half the 18 that the feature lists for this face. The feature holds
  // several faces, so the right entry has to be found by the face.
  EXPECT_THAT(Stored(picked), Are({25, -30, 8, 0, 0, 9}));
  EXPECT_EQ(LineTypeOf(picked, 2), 1);

  const auto generated = VYRDrwThreadFactory::CreateDrwThread(bottom.Face("Blind"), bottom.Body(), bottom.product, view,
                                                              list, VYRMathPoint2D(1, 2), 3, 4);
  EXPECT_TRUE(generated->IsOwnedByGeneratedDrawing());
  // Before its first build the thread shows the geometry that it was given. The build then
  // replaces it with what the face and the list say: radius 5 and 12 / 2 = 6.
  EXPECT_THAT(Stored(generated), Are({1, 2, 3, 0, 0, 4}));
  EXPECT_EQ(LineTypeOf(generated, 2), 2);
  VYRISpecObject_var(generated)->Build();
  EXPECT_THAT(Stored(generated), Are({70, -30, 5, 0, 0, 6}));
  Element support;
  EXPECT_EQ(generated->GetThreadSupport(support), S_OK);
  EXPECT_EQ(support, list);

  VYRListPtrVYRFace faces{bottom.Face("Blind")};
  VYRRawColldouble diameters{11};
  // S_OK from BuildFast does not mean that the thread found its geometry. With this list the build
  // fails all the same, so IsGeometryComputed is what a caller has to ask.
  EXPECT_EQ(VYRDrwThreadServices::BuildFast(generated, faces, diameters), S_OK);
  EXPECT_EQ(generated->IsGeometryComputed(), E_FAIL);
  faces.Append(bottom.Face("Through"));
  diameters.Append(18);
  VYRDrwThreadServices::BuildFast(generated, faces, diameters);
  EXPECT_EQ(generated->IsGeometryComputed(), S_OK);
  // Half of the 11 given for the face, and not of the 12 in the feature: the diameters passed in
  // take precedence.
  EXPECT_EQ(Stored(generated)[5], 5.5);
}

TEST_F(LinesOnSolids, ThreadedFacesOfOneCircleAreBroughtTogether) {
  const GeneratedView top(view, BlockWithHoles(), kTopView);
  const VYRFace_var through = top.Face("Through");
  const VYRFace_var blind = top.Face("Blind");
  const VYRFace_var unseen = Shaft(1, 1).Build()->FindCell("Wall");
  // The list has a face that the view does not show and names one face twice, at its two ends, so
  // both the removal and the reordering have work to do.
  VYRListPtrVYRFace faces{through, unseen, blind, through};
  VYRRawColldouble diameters{1, 2, 3};
  // Captures both lists by reference, so the cases further down can assign new contents and call
  // it again.
  const auto arrange = [&] {
    return VYRDrwThreadServices::RemoveInvalidFacesArrangeFaceListSequence(faces, diameters, top.hlr, top.product, view,
                                                                           nullptr, kTopView);
  };
  // Four faces with three diameters are refused, as the two lists are read in parallel.
  EXPECT_EQ(arrange(), E_INVALIDARG);
  diameters.Append(4);
  EXPECT_EQ(arrange(), S_OK);
  EXPECT_EQ(faces, VYRListPtrVYRFace({through, through, blind}));
  // The unseen face goes together with its diameter 2. The second entry of the through hole moves
  // up behind the first and brings its 4 along, ahead of the blind hole's 3.
  EXPECT_THAT(diameters.Items(), Are({1, 4, 3}));

  // One that is in place already does not end the search, and fewer than three faces are left alone.
  const struct {
    VYRListPtrVYRFace faces;
    VYRRawColldouble diameters;
    std::vector<double> arranged;
  } cases[] = {{{through, through, through, blind}, {1, 2, 3, 4}, {1, 3, 2, 4}}, {{through, unseen}, {1, 2}, {1, 2}}};
  for (const auto& test : cases) {
    faces = test.faces;
    diameters = test.diameters;
    EXPECT_EQ(arrange(), S_OK);
    EXPECT_EQ(faces, test.faces) << &test - cases;
    // In the first case the third entry is brought in behind the first, past the second, so the
    // diameters 1, 2, 3 become 1, 3, 2. The faces look the same; only the diameters show the move.
    EXPECT_THAT(diameters.Items(), Are(test.arranged)) << &test - cases;
  }
}

TEST_F(LinesOnSolids, AViewThatCannotBeAskedGivesFreeLinesOrNone) {
  const GeneratedView top(view, Plate(4.25), kTopView);
  const GeneratedView front(AddView(), top.part, kFrontView);
  top.hlr->SetUpdateStatus(ViewUpdateStatus::kUpdating);
  front.hlr->SetUpdateStatus(ViewUpdateStatus::kUpdating);
  // While the view is being updated it cannot say which face an item belongs to. The axis is
  // refused, but the centre line and the thread below are made from the item's own geometry and
  // stay free.
  EXPECT_FALSE(Axis(front.ItemOf("Hole")));
  const auto line = Center(top.ItemOf("Hole"), Point(20, 0));
  EXPECT_TRUE(IsFree(line));
  bool isIsolated = false;
  EXPECT_EQ(Services::IsIsolated(line, isIsolated), S_OK);
  EXPECT_TRUE(isIsolated);
  // The point (20, 0) lies 30 below the centre, hence the vector (0, 4.25) and the distance 30.
  EXPECT_THAT(Stored(line), Are({20, 30, 0, 4.25, 30, 0}));
  // The default radius, as no face can be asked: 4.25 + 0.53125 + 0.25 = 5.03125.
  EXPECT_THAT(Stored(Thread(top.ItemOf("Hole"))), Are({20, 30, 4.25, 0, 0, 5.03125}));

  top.hlr->SetUpdateStatus(ViewUpdateStatus::kUpToDate);
  const VYRIDrawItem_var unlinked = VYRQueryAll<IDMLine2D>(top.hlr->GetItems())[1];
  unlinked->SetKindLetter(ItemKind::kUnlinked);
  // One reference that cannot be linked makes the entire line free, also when the other could be.
  // A line that followed only half of its references would drift away from the other half.
  EXPECT_TRUE(IsFree(Center(top.ItemOf("Hole"), unlinked)));
  EXPECT_TRUE(IsFree(Axis(top.ItemOf("Hole"), unlinked)));
  EXPECT_EQ(CountConnectors(), 0);
}

TEST_F(LinesOnSolids, AGeneratedLineIsHiddenWhenDeletedAndGoesWhenIsolated) {
  const GeneratedView top(view, Plate(4.25), kTopView);
  const auto line = CreateDrwCenterLine(top.Face("Hole"), top.Body(), top.product, view, {20, 30}, 4.25);
  EXPECT_EQ(Rep(line)->GetGPSize(), 2);
  EXPECT_EQ(VYRISearch_var(line)->GetHiddenState(), S_FALSE);
  // A generated line is only marked as deleted: it stays in the model and draws nothing. S_OK from
  // GetHiddenState means hidden, S_FALSE means shown.
  VYRIGenDrwDelete_var(line)->SetGenDeleted(true);
  EXPECT_EQ(Rep(line)->GetGPSize(), 0);
  EXPECT_EQ(VYRISearch_var(line)->GetHiddenState(), S_OK);
  VYRIIsolate_var(line)->Isolate();
  // An isolated line would no longer belong to the generation that could bring it back, so one
  // marked as deleted goes for good. Neither count can be negative, so a sum of 0 covers both.
  EXPECT_EQ(CountLines() + CountConnectors(), 0);
}

// A line that has lost its references computes nothing when it is built, and is drawn from what it stores.
TEST_F(LinesOnSolids, AGeneratedLineThatComesBackIsDrawnAgainAlsoWithoutReferences) {
  const GeneratedView top(view, Plate(4.25), kTopView);
  const GeneratedView side(AddView(), Shaft(10, 60), kSideView);
  const VYRMathLine2D given(VYRMathPoint2D(1, 2), VYRMathVector2D(0, 7));
  const VYRIDrwCenterLine_var center =
      CreateDrwCenterLine(top.Face("Hole"), top.Body(), top.product, top.view, {20, 30}, 4.25);
  const VYRIDrwAxisLine_var axis = CreateDrwAxisLine(side.Face("Wall"), side.Body(), side.product, side.view, given);
  center->RemoveReferences();
  axis->RemoveReferences();
  // A centre line draws two primitives and an axis one. Both kinds go through the same steps.
  for (const auto& [line, drawn] : {std::pair<Element, int>{center, 2}, {axis, 1}}) {
    ASSERT_EQ(Rep(line)->GetGPSize(), drawn);
    VYRIGenDrwDelete_var(line)->SetGenDeleted(true);
    // The build follows each change of the mark, and must renew the drawing although there is no
    // reference left to compute from.
    VYRISpecObject_var(line)->Build();
    EXPECT_EQ(Rep(line)->GetGPSize(), 0);
    VYRIGenDrwDelete_var(line)->SetGenDeleted(false);
    VYRISpecObject_var(line)->Build();
    EXPECT_EQ(Rep(line)->GetGPSize(), drawn);
  }
}

TEST_F(LinesOnSolids, AGeneratedAxisKeepsWhatItIsGivenForOneBuildOrForItsRequest) {
  const GeneratedView side(view, Shaft(10, 60), kSideView);
  const VYRMathLine2D given(VYRMathPoint2D(1, 2), VYRMathVector2D(0, 7));
  const VYRFace_var foreign = Plate(1).Build()->FindCell("Hole");
  VYRIDrwAxisLine_var requested;
  // The face belongs to another part, so no connector can be made for it. Both creators have to
  // give up without leaving a line in the view.
  EXPECT_FALSE(CreateDrwAxisLine(foreign, side.Body(), side.product, view, given));
  EXPECT_EQ(CreateDrwAxisLine(requested, view, side.product, side.Tool(), given, side.Body(), foreign), E_FAIL);
  EXPECT_EQ(CountLines(), 0);

  const auto onFace = CreateDrwAxisLine(side.Face("Wall"), side.Body(), side.product, view, given);
  // Point (1, 2), the vector (0, 7) as unit direction (0, 1), and its length 7 as the end.
  EXPECT_THAT(Stored(onFace), Are({1, 2, 0, 1, 0, 7}));
  ASSERT_EQ(CreateDrwAxisLine(requested, view, side.product, side.Tool(), given, side.Body(), side.Face("Wall")), S_OK);
  VYRIDrwCenterLine_var center;
  ASSERT_EQ(CreateDrwCenterLine(view, side.product, side.Tool(), {3, 4}, 5, center), S_OK);
  side.Rebuild(Shaft(10, 80));
  // The two kinds part ways here. The axis made for a face takes the face's geometry at the next
  // build, while those made for a request keep what they were given.
  EXPECT_THAT(Span(onFace), Are({-8, 0, 88, 0}));
  EXPECT_THAT(Stored(requested), Are({1, 2, 0, 1, 0, 7}));
  EXPECT_EQ(requested->IsGeometryComputed(), S_OK);
  EXPECT_THAT(Stored(center), Are({3, 4, 5, 0, 0, 0}));

  side.Rebuild(Plate(1));
  // The given geometry does not free the line from its face: when the wall is gone, the build
  // fails.
  EXPECT_EQ(requested->IsGeometryComputed(), E_FAIL);
  VYRIIsolate_var(onFace)->Isolate();
  EXPECT_TRUE(GetOwnerOf(onFace).IsEmpty());
}

// A face or a result of another part is refused by the connector factory; that leaves no connector and raises nothing.
TEST_F(LinesOnSolids, WhatTheConnectorFactoryRefusesLeavesNoReference) {
  const GeneratedView top(view, Plate(4), kTopView);
  const VYRFace_var foreign = Plate(1).Build()->FindCell("Hole");
  const VYRIPrtPart_var other = VYRCreatePart(Plate(4).Build());
  // Lies on a part that the view does not show, although its hole has the same name and place as
  // the one in the view.
  const VYRISpecObject_var otherResult = other->GetTools()[1]->AddThreadResult({"Hole"}, 10);
  const int connectors = CountConnectors();

  const VYRIDrwCenterLine_var center = CreateDrwCenterLine(foreign, top.Body(), top.product, view, {20, 30}, 4);
  // The line exists in spite of the refused face. It has the given geometry and simply no
  // reference.
  ASSERT_TRUE(center);
  EXPECT_TRUE(ListReferencesOf(center).IsEmpty());
  const VYRIDrwThread_var thread = VYRDrwThreadFactory::CreateDrwThread(top.Face("Hole"), top.Body(), top.product, view,
                                                                        otherResult, VYRMathPoint2D(20, 30), 4, 5);
  ASSERT_TRUE(thread);
  EXPECT_TRUE(ListReferencesOf(thread).IsEmpty());
  VYRISpecObject_var reference = otherResult;
  EXPECT_EQ(Services::GetRealReference(VYRDrwAxisLineType::kThread, top.ItemOf("Hole"), container, view, reference,
                                       ReferenceRank::kFirst, otherResult),
            S_OK);
  // The reference is both input and output. It goes in as the foreign result and has to come back
  // empty with S_OK, so the caller must look at it and not only at the return code.
  EXPECT_FALSE(reference);
  EXPECT_EQ(CountConnectors(), connectors);
}

TEST_F(LinesOnSolids, ValuationMovesTheLinksToThePartAndLeavesThoseInTheDrawing) {
  const GeneratedView top(view, Plate(4), kTopView);
  top.Tool()->AddThreadFeature({{"Hole", 10, 1}});
  top.Update();
  const auto thread = Thread(top.ItemOf("Hole"));
  const auto pivot = Point(0, 0);
  thread->SetDirectionReference(pivot);

  const VYRIPrtPart_var other = VYRCreatePart(Plate(5).Build());
  const Element otherList = other->GetTools()[1]->AddThreadFeature({{"Hole", 12, 1}});
  // One of these has the number that the point has in the drawing.
  for (int i = 0; i < 200; ++i) other->GetTools()[1]->AddThreadResult({"Hole"}, 1);
  VYRIExternalLinkValuate_var(thread)->ValuateExternalLinks(
      VYRCntrUtilities::GetRefDocIdFromPrdInstance(other->GetProduct()));
  VYRBody_var body;
  VYRIProduct_var product;
  EXPECT_EQ(VYRDrwThreadServices::GetBody(thread, body, product), S_OK);
  EXPECT_EQ(product, other->GetProduct());
  // The support now is the list of the other part, while the direction point, which lies in the
  // drawing, is left as it was.
  EXPECT_EQ(ListReferencesOf(thread)[2], otherList);
  EXPECT_EQ(thread->GetDirectionReference(), pivot);
}

TEST_F(LinesOnSolids, APastedLineRestsOnTheItemThatItIsDroppedOn) {
  const GeneratedView top(view, Plate(4), kTopView);
  const GeneratedView front(AddView(), top.part, kFrontView);
  const Element axis = Axis(Point(0, 0), Point(9, 9));
  const Element pastedAxis = VYRDrwCopyAndPaste({axis}, front.ItemOf("Hole"))[1];
  // In the top view the hole appears as a circle, which gives an axis line nothing to rest on, so
  // the paste is refused and the list comes back empty.
  EXPECT_TRUE(VYRDrwCopyAndPaste({axis}, top.ItemOf("Hole")).IsEmpty());
  const Element pastedCenter = VYRDrwCopyAndPaste({Center(Point(0, 0))}, top.ItemOf("Hole"))[1];
  top.Rebuild(Plate(3, 70));
  // Rebuild regenerates the top view only. The front view shows the same part and has to be
  // updated on its own before the pasted axis can move.
  front.Update();
  EXPECT_THAT(Stored(pastedCenter), Are({70, 30, 3, 0, 0, 0}));
  EXPECT_NEAR(Stored(pastedAxis)[0], 70, 1e-9);
}

TEST_F(LinesOnSolids, ACopyNeverHarmsTheConnectorOfItsSource) {
  const GeneratedView top(view, Plate(4), kTopView);
  const Element line = Center(top.ItemOf("Hole"));
  // Pasted into a view that does not show the part, the copy has nothing to connect to and becomes
  // free. It must not share the connector of its source, since deleting the one line would then
  // break the other.
  EXPECT_TRUE(IsFree(VYRDrwCopyAndPaste({line}, AddView(), VYRFormat::LayoutToDrawing())[1]));
  EXPECT_TRUE(IsFree(VYRDrwCopyAndPaste({line}, AddView())[1]));
  ExpectAssertion("ON POINTER");
  EXPECT_EQ(CountConnectors(), 1);

  // Copying the view itself is different: the line in the copy gets a connector of its own, which
  // makes two.
  const VYRIView_var copiedView = VYRDrwCopyAndPaste({view}, sheet)[1];
  EXPECT_EQ(CountConnectors(), 2);
  top.Rebuild(Plate(6));
  EXPECT_THAT(Stored(line), Are({20, 30, 6, 0, 0, 0}));
  // With the source view and its connector gone, the copy still has to update and find the hole of
  // radius 6.
  VYRDeleteFeature(view);
  copiedView->Update(nullptr);
  EXPECT_THAT(Stored(copiedView->GetDressUp()->GetCenterAxisLines()[1]), Are({20, 30, 6, 0, 0, 0}));
}

TEST_F(LinesOnSolids, EachKindComesBackWithUndoAndIsPastedAndIsolatedOnItsOwn) {
  const GeneratedView top(view, Plate(4), kTopView);
  const GeneratedView front(AddView(), top.part, kFrontView);
  // The radius changes along with the place, x = 50 giving 5, and both views are brought up to
  // date, as the lines live in either of them.
  const auto moveHole = [&](double x) {
    top.Rebuild(Plate(x / 10, x));
    front.Update();
  };
  // Runs one line through its life: deleted and undone, copied, the copy isolated and undone, the
  // source deleted. The hole moves between the steps, so its x shows which of the two still
  // follows.
  const auto liveThrough = [&](const Element& line, const GeneratedView& in) {
    Transact([&] { VYRDeleteFeature(line); });
    EXPECT_EQ(CountConnectors(), 0);
    Undo();
    const Element copy = VYRDrwCopyAndPaste({line}, in.ItemOf("Hole"))[1];
    ExpectAssertion("ON POINTER");
    moveHole(50);
    Transact([&] { VYRIIsolate_var(copy)->Isolate(); });
    moveHole(60);
    EXPECT_NEAR(Stored(line)[0], 60, 1e-9);
    // The isolated copy stays where the hole was at that time, while its source has moved on to
    // 60.
    EXPECT_NEAR(Stored(copy)[0], 50, 1e-9);
    // Takes back the isolation, so the copy is linked again. It has to follow to 70 even after its
    // source is deleted.
    Undo();
    VYRDeleteFeature(line);
    moveHole(70);
    EXPECT_NEAR(Stored(copy)[0], 70, 1e-9);
    // Removes the copy as well, because the next kind of line expects a connector count of 0 after
    // its own deletion.
    VYRDeleteFeature(copy);
  };
  liveThrough(Axis(front.ItemOf("Hole")), front);
  liveThrough(Center(top.ItemOf("Hole")), top);
  liveThrough(Thread(top.ItemOf("Hole")), top);
}

TEST_F(LinesOnSolids, AGeneratedLineDoesNotOutliveItsRequest) {
  const GeneratedView side(view, Shaft(10, 60), kSideView);
  // A tool that has nothing to do with the shaft, so it can be deleted without changing what the
  // view shows.
  const Element request = side.part->AddTool(VYRBodyBuilder::Block(VYRMathO, {1, 1, 1}).Build("Spare"));
  const VYRMathLine2D given(VYRMathPoint2D(1, 2), VYRMathVector2D(0, 7));
  VYRIDrwAxisLine_var onCell;
  VYRIDrwAxisLine_var onProduct;
  VYRIDrwCenterLine_var center;
  ASSERT_EQ(CreateDrwAxisLine(onCell, view, side.product, request, given, side.Body(), side.Face("Wall")), S_OK);
  ASSERT_EQ(CreateDrwAxisLine(view, side.product, request, given, onProduct), S_OK);
  ASSERT_EQ(CreateDrwCenterLine(view, side.product, request, {3, 4}, 5, center), S_OK);
  side.Rebuild(Shaft(10, 70));
  EXPECT_EQ(onProduct->IsGeometryComputed(), S_OK);
  VYRISpecObject_var found;
  EXPECT_EQ(onCell->QueryGenerationRequest(found), S_OK);
  EXPECT_EQ(found, request);
  // The output still holds the request, and this query then answers E_INVALIDARG, whereas
  // QueryReferenceProduct gives E_FAIL in the same situation.
  EXPECT_EQ(onCell->QueryGenerationRequest(found), E_INVALIDARG);
  VYRIProduct_var product;
  EXPECT_EQ(onCell->QueryReferenceProduct(product), S_OK);
  EXPECT_EQ(product, side.product);
  // Emptied, so that E_FAIL now means that an axis between two points has no request.
  found = nullptr;
  EXPECT_EQ(Axis(Point(0, 0), Point(5, 5))->QueryGenerationRequest(found), E_FAIL);

  // The shaft and its wall are still there, so only the missing request can make these builds
  // fail. The stored values stay as they were given.
  VYRDeleteFeature(request);
  side.Rebuild(Shaft(10, 80));
  EXPECT_EQ(onCell->IsGeometryComputed(), E_FAIL);
  EXPECT_THAT(Stored(onCell), Are({1, 2, 0, 1, 0, 7}));
  EXPECT_EQ(onProduct->IsGeometryComputed(), E_FAIL);
  EXPECT_EQ(center->IsGeometryComputed(), E_FAIL);
}

// An element that asks for no generation, as the thread feature behind a threaded face, leaves the line to the first
// of its references that does: the product that it rests on, or none beside a connector.
TEST_F(LinesOnSolids, AGeneratedLineNamesTheFirstOfItsReferencesThatIsARequest) {
  const GeneratedView side(view, Shaft(10, 60), kSideView);
  const Element thread = side.Tool()->AddThreadFeature({{"Wall", 20, 1.5}});
  const VYRMathLine2D given(VYRMathPoint2D(1, 2), VYRMathVector2D(0, 7));
  VYRIDrwAxisLine_var onCell;
  VYRIDrwAxisLine_var onProduct;
  ASSERT_EQ(CreateDrwAxisLine(onCell, view, side.product, thread, given, side.Body(), side.Face("Wall")), S_OK);
  ASSERT_EQ(CreateDrwAxisLine(onProduct, view, side.product, thread, given, nullptr, nullptr), S_OK);
  Element found;
  // Here the references are the thread feature and a connector, neither of which asks for a
  // generation. With the product in place of the connector, the search goes past the feature and
  // ends at the product.
  EXPECT_EQ(onCell->QueryGenerationRequest(found), E_FAIL);
  EXPECT_EQ(onProduct->QueryGenerationRequest(found), S_OK);
  EXPECT_EQ(found, Element(side.product));
}

TEST_F(LinesOnSolids, AGeneratedThreadTakesItsRadiusFromEitherKindOfSupport) {
  const GeneratedView top(view, Plate(4.25), kTopView);
  // Passes no thread radius, so the line has to find it in the support it is given.
  const auto create = [&](const VYRISpecObject_var& support) {
    return VYRDrwThreadFactory::CreateDrwThread(top.Face("Hole"), top.Body(), top.product, view, support,
                                                VYRMathPoint2D(20, 30), 4.25, std::nullopt);
  };
  const VYRISpecObject_var list = top.Tool()->AddThreadFeature({{"Hole", 10, 1}});
  const auto listed = create(list);
  // The feature lists a diameter of 10, hence the radius 5.
  EXPECT_THAT(Stored(listed), Are({20, 30, 4.25, 0, 0, 5}));
  EXPECT_EQ(LinkType(listed), 12U);
  EXPECT_TRUE(listed->IsOwnedByGeneratedDrawing());
  Element support;
  EXPECT_EQ(listed->GetThreadSupport(support), S_OK);
  EXPECT_EQ(support, list);
  bool isPointing = false;
  listed->IsPointingTo(top.Face("Hole"), isPointing);
  EXPECT_TRUE(isPointing);
  listed->IsPointingTo(top.Face("Top"), isPointing);
  EXPECT_FALSE(isPointing);

  // Set up as a center line, it finds its thread radius in its support.
  const VYRIDrwCenterLine_var asCenterLine = Thread(Point(0, 0));
  asCenterLine->SetReferenceFromFace({top.Face("Hole"), top.Body(), top.product}, VYRMathPoint2D(20, 30), 4.25, list);
  EXPECT_THAT(Stored(asCenterLine), Are({20, 30, 4.25, 0, 0, 5}));
  // Without a support there is no thread radius to find. The call raises the assertion expected
  // below and leaves the stored values alone.
  asCenterLine->SetReferenceFromFace({top.Face("Hole"), top.Body(), top.product}, VYRMathO2D, 1, nullptr);
  ExpectAssertion("NULL handler");
  EXPECT_THAT(Stored(asCenterLine), Are({20, 30, 4.25, 0, 0, 5}));

  const auto tapped = create(top.Tool()->AddHoleResult({"Hole"}, 12));
  EXPECT_THAT(Stored(tapped), Are({20, 30, 4.25, 0, 0, 6}));
  EXPECT_EQ(LinkType(tapped), 16U);
  // A hole result without a diameter describes a plain hole, so the thread exists but cannot be
  // computed.
  EXPECT_EQ(create(top.Tool()->AddHoleResult({"Hole"}))->IsGeometryComputed(), E_FAIL);

  // It keeps the connector that it is given again, and now has no support.
  const Element connector = ListReferencesOf(listed)[1];
  // The connector is already the thread's own. Replacing the references must not delete it before
  // it is taken up again, while the support that stood beside it is dropped.
  EXPECT_EQ(listed->SetThreadGeometry(connector, 2, 1, {0, 0}), S_OK);
  EXPECT_FALSE(connector->IsNull());
  SetVersion(listed, 1);
  EXPECT_EQ(listed->IsGeometryComputed(), E_FAIL);
  // Version 1 fails without a support and keeps the values just given, circle radius 1 and thread
  // radius 2.
  EXPECT_THAT(Stored(listed), Are({0, 0, 1, 0, 0, 2}));
  SetVersion(listed, 0);
  // Version 0 falls back on the default step and takes it inwards: 4.25 - 0.53125 - 0.25 =
  // 3.46875.
  EXPECT_THAT(Stored(listed), Are({20, 30, 4.25, 0, 0, 3.46875}));
}

TEST_F(LinesOnSolids, AThreadOnAnExternalLinkHoldsWhileThatResolves) {
  const GeneratedView top(view, Plate(4.25), kTopView);
  const Element target = top.Tool()->AddThreadResult({"Hole"}, 10);
  const VYRIDftTechnoCtor_var link = Instantiate(DfDrwTechnoCtor);
  link->SetPath(VYRMake<VYRIUnknownListImpl>(std::array{target}));
  VYRIDrwThread_var thread;
  ASSERT_EQ(CreateThreadInView(view, thread), S_OK);
  Element found;
  EXPECT_EQ(thread->GetThreadSupport(found), E_FAIL);

  // The link is the reference here and the numbers are given outright, so the thread does not
  // follow the hole: at radius 3 it still stores 8 and 9.
  thread->SetThreadGeometry(link, 9, 8, {1, 2});
  EXPECT_EQ(thread->GetGenExternalLink(found), S_OK);
  EXPECT_EQ(found, link);
  top.Rebuild(Plate(3));
  EXPECT_EQ(thread->IsGeometryComputed(), S_OK);
  EXPECT_THAT(Stored(thread), Are({1, 2, 8, 0, 0, 9}));
  // The link object remains, but what it points to is gone. The next build has to notice this by
  // resolving the link.
  VYRDeleteFeature(target);
  top.Rebuild(Plate(2));
  EXPECT_EQ(thread->IsGeometryComputed(), E_FAIL);
}

TEST_F(LinesOnSolids, AnErrorInTheFirstBuildDoesNotFreezeTheSuppliedGeometry) {
  const GeneratedView top(view, Plate(4), kTopView);
  const auto line = Center(Point(0, 0));
  const VYRCallback callback = AddCallback(view, line, VYRNotificationDispatcher::GetConnexion(),
                                           [](const VYREvent&) { throw std::logic_error("listener"); });
  // The geometry given here holds for the first build only. If the exception left that state in
  // place, the later build would keep the origin and radius 1 instead of taking the hole's values.
  EXPECT_THROW(line->SetReferenceFromFace({top.Face("Hole"), top.Body(), top.product}, VYRMathO2D, 1, nullptr),
               std::logic_error);
  RemoveCallback(line, callback);
  VYRISpecObject_var(line)->Build();
  EXPECT_THAT(Stored(line), Are({20, 30, 4, 0, 0, 0}));
}

TEST_F(LinesOnSolids, AViewWithoutDressUpGetsNoLine) {
  const GeneratedView top(view, Plate(4), kTopView);
  view->SetDressUp(nullptr);
  EXPECT_FALSE(CreateDrwAxisLine(top.Face("Hole"), top.Body(), top.product, view, VYRMathLine2D()));
  EXPECT_FALSE(CreateDrwCenterLine(top.Face("Hole"), top.Body(), top.product, view, {20, 30}, 4));
  EXPECT_FALSE(Thread(top.ItemOf("Hole")));
  // Nothing is left in the container either, so each refused line was removed together with its
  // connector.
  EXPECT_TRUE(container->ListMembers(kIid<VYRIDrwAxisCenterModel>).IsEmpty());
  EXPECT_EQ(CountConnectors(), 0);
}

TEST_F(LinesOnSolids, ValuationMovesAnAxisLineToTheFaceOfAnotherPart) {
  const GeneratedView front(view, Plate(4), kFrontView);
  const auto axis = Axis(front.ItemOf("Hole"));
  const VYRIPrtPart_var other = VYRCreatePart(Plate(4, 70).Build());
  const VYRIDocId_var replacement = VYRCntrUtilities::GetRefDocIdFromPrdInstance(other->GetProduct());
  const VYRIExternalLinkValuate_var valuation(axis);
  VYRUnicodeString text(u"kept");
  // Both text queries answer S_OK without writing anything, which the text set before them makes
  // visible.
  EXPECT_EQ(valuation->GetValuationText(text), S_OK);
  EXPECT_EQ(valuation->GetValuationTextForDocument(replacement, text), S_OK);
  EXPECT_EQ(text, u"kept");
  EXPECT_EQ(valuation->ValuateExternalLinks(replacement), S_OK);
  // The connector is the first reference of the axis, and after the valuation it leads to the
  // other part's product.
  EXPECT_EQ(VYRCntrUtilities::GetProduct(ListReferencesOf(axis)[1]), other->GetProduct());
}

}  // namespace
