/*
 * Checks the items that a view generates from a solid: what they come from, their exact curves,
 * how they are shown and when they have to be made again. A test sets up a part or an assembly,
 * generates a view, changes an input, calls Update and looks the items up afresh by the names of
 * their cells. The later cases turn to the links between a view and its source, which measure just
 * what is linked and follow the instance when it moves. Expected coordinates follow from the size
 * and place of the test bodies.
 */
#include "tests/support/GeneratedView.h"

#include <gmock/gmock.h>

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "host/drawing/interfaces/generative/VYRIGenerSpec.h"
#include "host/features/events/VYRModelEvents.h"
#include "host/features/undo/VYRJournal.h"
#include "host/graphics/VYR3DRep.h"
#include "host/projection/VYRAnnViewContAccessTool.h"
#include "host/projection/links/VYRDftGenContextToolbox.h"
#include "host/sketch/interfaces/IDMGeometry2D.h"
#include "host/solid/geometry/VYRPCurve.h"
#include "host/system/events/VYRCallbacks.h"
#include "tests/support/Near.h"
#include "tests/support/VYRDrawingTest.h"

namespace {

using HlrView = VYRDrawingTest;
using ViewLinks = VYRDrawingTest;

ViewUpdateStatus StatusOf(const VYRIView_var& view) {
  // Starts with a status that no test here expects, so a call that leaves it unset cannot pass for
  // an answer.
  ViewUpdateStatus status = ViewUpdateStatus::kUpdating;
  EXPECT_EQ(VYRDfuDSVToolbox::GetViewUpdateStatus(view, status), S_OK);
  return status;
}

// The same shaft twice; the second instance is moved by (100, 0, 0).
struct TwoShafts {
  // Members are initialised in the order of their declaration, so the part and the root have to
  // stand before the instances made from them. The shaft has radius 10 and height 50 and stands at
  // (30, 20, 0).
  VYRIPrtPart_var part = VYRCreatePart(Shaft(10, 50, {30, 20, 0}).Build());
  VYRIProduct_var root = VYRCreateAssembly();
  VYRIProduct_var first = root->AddInstance("Shaft.1", part);
  VYRIProduct_var second = root->AddInstance("Shaft.2", part, VYRMathTransformation(VYRMathVector(100, 0, 0)));
};

TEST_F(HlrView, ItemsTellWhereTheyComeFrom) {
  const GeneratedView front(view, BlockWithHoles(), kFrontView);
  const VYRListValVYRIDrawItem items = front.ItemsOf("Blind");
  ASSERT_EQ(items.Size(), 4);
  const VYRIDrawItem_var silhouette = items[1];
  // In the front view the blind hole lies inside the block, so its sides are hidden. A silhouette
  // belongs to a face and has no edge of its own.
  EXPECT_EQ(silhouette->GetKindLetter(), ItemKind::kHidden);
  EXPECT_EQ(silhouette->GetFaces(), VYRListPtrVYRFace{front.Face("Blind")});
  EXPECT_TRUE(silhouette->GetEdges().IsEmpty());
  EXPECT_EQ(silhouette->GetProduct(), front.part->GetProduct());
  EXPECT_EQ(silhouette->GetFeature(), front.Tool());
  EXPECT_EQ(VYRIDrwEltInView_var(silhouette)->GetElementView(), view);
  EXPECT_TRUE(silhouette.Answers<IDMLine2D>() && !silhouette.Answers<IDMCircle2D>());
  // The id of an edge joins the names of its two faces, and an edge's item is listed under each of
  // them.
  EXPECT_TRUE(front.ItemsOf("Top").Contains(front.ItemOf("Top|Blind")));

  const GeneratedView top(AddView(), front.part, kTopView);
  const VYRPCircle_var circle = top.ItemOf("Blind")->GetCurve();
  EXPECT_THAT(circle->GetCenter(), IsNear(70, 30));
  EXPECT_EQ(top.ItemOf("Blind")->GetCurve(), circle);

  VYRBaseUnknown_var result;
  // No result names this face yet. Once one is added, the item finds it without an update of the
  // view, so the lookup takes place at the call.
  EXPECT_EQ(silhouette->GetTechnoObject(result), E_FAIL);
  const VYRISpecObject_var hole = front.Tool()->AddHoleResult({"Blind"});
  EXPECT_EQ(silhouette->GetTechnoObject(result), S_OK);
  EXPECT_EQ(result, hole);
}

// The view looks along (-1, 1, -1): circles square to z become ellipses of ratio 1 / sqrt 3, whose major axes lie in
// the view's first direction, and the silhouettes of a cylinder about z lie 45 degrees round from that direction.
TEST_F(HlrView, DrawsExactEllipsesAndSilhouettesObliquely) {
  const GeneratedView flange(view, Flange(), kIsometricView);
  const GeneratedView block(AddView(), BlockWithHoles(), kIsometricView);
  const VYRMathPlane& plane = kIsometricView;
  struct Circle {
    const GeneratedView& in;
    VYRTopologyId edge;
    VYRMathPoint center;
    double radius;
  };
  const std::vector<Circle> circles{
      {flange, "Top|Bore", {0, 0, 40}, 15},    {flange, "Base|Rim", {0, 0, 0}, 60},
      {flange, "Hub|Chamfer", {0, 0, 38}, 25}, {flange, "Shoulder|Bolt1", {45, 0, 12}, 5},
      {block, "Top|Through", {25, 30, 20}, 8}, {block, "Blind|Blind.Bottom", {70, 30, 8}, 5},
  };
  for (const Circle& circle : circles) {
    SCOPED_TRACE(circle.edge);
    const VYRListValVYRIDrawItem items = circle.in.ItemsOf(circle.edge);
    // Without this check an empty list would pass, as the loop below would not run and the sizes
    // compared after it would both be 0.
    ASSERT_FALSE(items.IsEmpty());
    for (const IDMEllipse2D_var& ellipse : VYRQueryAll<IDMEllipse2D>(items)) {
      VYRMathPoint2D center;
      VYRMathVector2D majorAxis;
      double ratio = 0;
      ASSERT_EQ(ellipse->GetEllipseData(center, majorAxis, ratio), S_OK);
      const VYRMathPoint2D expected = plane.Project(circle.center);
      EXPECT_THAT(center, IsNear(expected.x, expected.y));
      // An axis may point either way, so its size is compared. Its length is the true radius, as
      // that direction is not foreshortened.
      EXPECT_NEAR(std::abs(majorAxis.x), circle.radius, 1e-9);
      EXPECT_NEAR(majorAxis.y, 0, 1e-9);
      EXPECT_NEAR(ratio, 1 / std::sqrt(3.0), 1e-9);
    }
    // The query leaves out items that are no ellipses, so the loop alone would not notice a curve
    // drawn as something else.
    EXPECT_EQ(VYRQueryAll<IDMEllipse2D>(items).Size(), items.Size());
  }

  // Silhouettes come first, then the ellipses of the face's edges.
  int silhouettes = 0;
  for (const VYRIDrawItem_var& item : flange.ItemsOf("Hub")) {
    // The first item without a rank ends the silhouettes, and the ellipses after it would not
    // answer as lines.
    if (item->GetSilhouetteRank() == kNoSilhouette) break;
    ++silhouettes;
    VYRMathPoint2D origin;
    VYRMathVector2D direction;
    ASSERT_EQ(IDMLine2D_var(item)->GetLineData(origin, direction), S_OK);
    // The hub has radius 25 about the z axis, so its two sides lie at x = -25 and x = 25 and run
    // straight up in the view.
    EXPECT_NEAR(std::abs(origin.x), 25, 1e-9);
    EXPECT_NEAR(direction.x, 0, 1e-9);
  }
  // At least two, one for each side, since a side that is partly covered may be cut into several
  // pieces.
  EXPECT_GE(silhouettes, 2);
}

TEST_F(HlrView, HiddenItemsAreDashedOrNotDrawn) {
  const GeneratedView front(view, BlockWithHoles(), kFrontView);
  const auto countDashed = [&] {
    return std::ranges::count_if(Shown(view), [](const DrawnItem& item) { return item.attributes.GetLineType() == 2; });
  };
  EXPECT_EQ(countDashed(), 5);
  // E_FAIL here means that the item is not excluded from the drawing, S_OK that it is.
  EXPECT_EQ(front.ItemOf("Through")->QueryExcluded(), E_FAIL);

  // Held across the update to show that an item taken earlier keeps its kind and its faces after
  // the view has replaced it.
  const VYRIDrawItem_var replaced = front.ItemOf("Through");
  view->GetGenerativeSpec()->SetHiddenLinesMode(0);
  front.Update();
  EXPECT_EQ(countDashed(), 0);
  EXPECT_FALSE(Shown(view).empty());
  // The item is still made and can be looked up; it is only left out of what is shown.
  EXPECT_EQ(front.ItemOf("Through")->GetKindLetter(), ItemKind::kNotDrawn);
  EXPECT_EQ(front.ItemOf("Through")->QueryExcluded(), S_OK);
  EXPECT_EQ(replaced->GetKindLetter(), ItemKind::kHidden);
  EXPECT_EQ(replaced->GetFaces().Size(), 1);
}

TEST_F(HlrView, GoesStaleWithEachInputAndRegeneratesOnce) {
  EXPECT_EQ(StatusOf(view), ViewUpdateStatus::kUpToDate);
  const GeneratedView front(view, BlockWithHoles(), kFrontView);
  int modifications = 0;
  AddCallback(view, front.hlr, VYRNotification::EventNameOf<VYRModify>(), [&](const VYREvent&) { ++modifications; });
  // Each edit alters one input. Clearing the source has to come last, because it leaves the view
  // nothing to generate from and the checks after the loop rely on that.
  const std::vector<std::function<void()>> edits{
      [&] { front.Tool()->SetBody(BlockWithHoles(120).Build()); },
      [&] { view->GetSketch()->SetAxisData(VYRMathO, VYRMathI, VYRMathJ); },
      [&] { view->GetGenerativeSpec()->SetFilletRep(FilletRep::kSymbolic); },
      [&] {
        VYRTransaction transaction(view);
        view->GetGenerativeSpec()->SetHiddenLinesMode(0);
        front.Update();
        transaction.Commit();
        // The update inside the transaction has already been counted. Clearing the count leaves
        // just what comes from the undo and from the updates in the loop.
        modifications = 0;
        // Undoing takes back a setting together with the items made from it, and the view has to
        // count as out of date afterwards.
        document->GetJournal().Undo();
      },
      [&] { front.links->SetSource(nullptr); },
  };
  for (const auto& edit : edits) {
    modifications = 0;
    EXPECT_EQ(StatusOf(view), ViewUpdateStatus::kUpToDate);
    edit();
    EXPECT_EQ(StatusOf(view), ViewUpdateStatus::kOutOfDate);
    front.Update();
    // The second update finds nothing to do, so the two together give one notification.
    front.Update();
    EXPECT_EQ(modifications, 1);
  }
  VYRMathBox2D flat;
  VYRMathBox box(VYRMathO, VYRMathO);
  EXPECT_EQ(front.hlr->GetBox2D(flat), E_FAIL);
  // Without a source the flat box fails, while the spatial one succeeds and is empty. It starts as
  // a box around the origin, so the emptiness comes from the call.
  EXPECT_EQ(front.hlr->GetBox3D(box), S_OK);
  EXPECT_TRUE(box.IsEmpty());
}

TEST_F(HlrView, KeepsTheInstancesOfOnePartApart) {
  const TwoShafts shafts;
  const GeneratedView top(view, shafts.root, kTopView);
  EXPECT_THAT(top.ItemOf("Wall", shafts.first)->GetBox2D().GetCenter(), IsNear(30, 20));
  const VYRIDrawItem_var item = top.ItemOf("Wall", shafts.second);
  // Both instances share one part and the same cells. The second one's centre is 30 + 100 = 130 in
  // x.
  EXPECT_THAT(item->GetBox2D().GetCenter(), IsNear(130, 20));
  EXPECT_THAT(VYRAnnViewContAccessTool::GetASMTransfo(item) * VYRMathO, IsNear3D(100, 0, 0));
  EXPECT_EQ(VYRIDrawItemSource_var(item->GetItemSource())->GetSourceInstanceName(), "Shaft.2");
  EXPECT_EQ(top.hlr->GetItemsOfProduct(shafts.second).Size(), 2);
  // A null product asks for the face in each instance: two items for each of the two shafts.
  EXPECT_EQ(top.hlr->GetItemsOfFace(top.Face("Wall"), nullptr).Size(), 4);
  // A face of an unrelated body that bears the same name finds nothing, so the match is by cell
  // and not by name.
  const VYRBody_var namesake = Shaft(1, 1).Build();
  EXPECT_TRUE(top.hlr->GetItemsOfFace(namesake->FindCell("Wall"), shafts.first).IsEmpty());

  VYRMathBox2D box;
  ASSERT_EQ(top.hlr->GetBox2D(box), S_OK);
  // The far edge is at 100 + 30 + 10 = 140 in x and 20 + 10 = 30 in y.
  EXPECT_THAT(box.GetHigh(), IsNear(140, 30));
  VYRIAsmGraphicProperties_var(shafts.second)->SetShown(false);
  top.Update();
  EXPECT_TRUE(top.ItemsOf("Wall", shafts.second).IsEmpty());
}

TEST_F(HlrView, ExtractsWiresAndPointsOnRequest) {
  const GeneratedView top(view, BlockWithHoles(), kTopView);
  VYRBodyDefinition marks{.id = "Marks"};
  // The wire lies below the block and runs from x = -10 to 10. The block starts at x = 0, so half
  // of the wire is covered when seen from above.
  marks.edges.push_back({"Wire", VYRMake<VYRLine>(VYRMathPoint(-10, 5, -1), VYRMathPoint(10, 5, -1))});
  marks.vertices.push_back({"Point", {3, 4, 50}});
  const VYREdge_var wire = top.part->AddTool(VYRMake<VYRBody>(marks))->GetBody()->FindCell("Wire");
  const auto countWirePieces = [&](int mode) {
    // The mode is an input of the generation, so it shows in the items only after an update.
    view->GetGenerativeSpec()->SetWireframeExtractionMode(mode);
    top.Update();
    return top.hlr->GetItemsOfEdge(wire, top.product).Size();
  };
  EXPECT_EQ(countWirePieces(kWireframeOff), 0);
  // Cut where the block begins to cover it, the wire gives a visible and a hidden piece. When it
  // counts as visible throughout, it stays in one.
  EXPECT_EQ(countWirePieces(kWireframeOn), 2);
  EXPECT_EQ(countWirePieces(kWireframeAlwaysVisible), 1);

  // Wires are being extracted at this stage, yet the point is still missing: points have a switch
  // of their own.
  EXPECT_TRUE(VYRQueryAll<IDMPoint2D>(top.hlr->GetItems()).IsEmpty());
  view->GetGenerativeSpec()->Set3DPointExtractionMode(true);
  top.Update();
  const IDMPoint2D_var point = VYRQueryAll<IDMPoint2D>(top.hlr->GetItems())[1];
  EXPECT_THAT(*VYRGetPoint2D(point), IsNear(3, 4));
  EXPECT_FALSE(point.Answers<IDMCurve2D>());
  EXPECT_EQ(Shown(point).size(), 1U);
}

TEST_F(ViewLinks, MeasureOnlyWhatIsLinked) {
  const TwoShafts shafts;
  const GeneratedView top(view, shafts.root, kTopView);
  // The part's own product is not one of the instances under the root, so it is refused even
  // though both shafts are made from it.
  EXPECT_EQ(top.links->AddLink(shafts.part->GetProduct()), E_INVALIDARG);
  ASSERT_EQ(top.links->AddLink(shafts.second, top.Body()), S_OK);
  const VYRIDftGenViewLinksAnalyzer_var analyzer = top.links;
  const VYRDftGenContext context = VYRDftGenContextToolbox::CreateContextAccordingToViewOptions(view);
  VYRMathBox box;
  // The analyzer answers for a context only once an analysis has been set up for it, as is done
  // next.
  EXPECT_EQ(analyzer->GetBox(context, box), E_FAIL);

  const VYRDftGenAnalysis analysis(analyzer, context);
  ASSERT_EQ(analyzer->GetBox(context, box), S_OK);
  // Just the second shaft is linked: 100 + 30 - 10 = 120. With the first one included, x would
  // start at 20.
  EXPECT_THAT(box.GetLow(), IsNear3D(120, 10, 0));
  std::shared_ptr<VYR3DBagRep> bag;
  ASSERT_EQ(analyzer->GetVisu(context, bag), S_OK);
  EXPECT_THAT(bag->GetBox().GetHigh(), IsNear3D(140, 30, 50));
  EXPECT_EQ(analyzer->ReleaseVisu(context), S_OK);
  // One release uses up the one GetVisu above, so a second release has nothing to give back.
  EXPECT_EQ(analyzer->ReleaseVisu(context), E_FAIL);
  std::vector<VYRDocument_var> documents;
  analyzer->ListDocumentIds(context, documents);
  EXPECT_THAT(documents, testing::ElementsAre(VYRGetDocumentOf(shafts.root), VYRGetDocumentOf(shafts.part)));

  long before = 0;
  long after = 0;
  analyzer->GetTimeStamp(context, before);
  VYRIMovable_var(shafts.second)->SetPosition({});
  analyzer->GetTimeStamp(context, after);
  // Moving an instance leaves the part itself unchanged, yet the stamp has to differ, or the view
  // would not learn of the move.
  EXPECT_NE(before, after);
}

TEST_F(ViewLinks, AxisSystemAndSketchLinkFollowTheirInstance) {
  const TwoShafts shafts;
  const VYRIDftAxisSysteme_var axis = Instantiate(DfDrwAxisSysteme);
  ASSERT_EQ(axis->SetReference(shafts.second, VYRMake<VYRPoint>(VYRMathPoint(1, 2, 3))), S_OK);
  const VYRIDftTechnoCtor_var link = Instantiate(DfDrwTechnoCtor);
  const VYRBaseUnknown_var element = shafts.part->GetTools()[1];
  // The path leads from the root through the instance to the element, as the element alone would
  // not tell the two shafts apart.
  ASSERT_EQ(
      link->SetPath(VYRMake<VYRIUnknownListImpl>(VYRListValVYRBaseUnknown_var{shafts.root, shafts.second, element})),
      S_OK);

  VYRIMovable_var(shafts.second)->SetPosition(VYRMathTransformation(VYRMathVector(0, 7, 0)));
  VYRMathPoint origin;
  ASSERT_EQ(axis->GetOrigin(origin), S_OK);
  // The reference point is kept relative to the instance. The new position replaces the shift of
  // 100, so (1, 2, 3) comes out as (1, 2 + 7, 3).
  EXPECT_THAT(origin, IsNear3D(1, 9, 3));
  VYRIUnknownList_var path;
  VYRMathTransformation placement;
  ASSERT_EQ(link->ListPathElements(path), S_OK);
  // The first element of the path carries the instance's placement, which already reflects the
  // move made after the path was set.
  VYRIDftGenPersistentTransfo_var(path->Item(0))->GetTransformation(placement);
  EXPECT_THAT(placement * VYRMathO, IsNear3D(0, 7, 0));

  const TwoShafts others;
  VYRBaseUnknown_var linked;
  // Given the document of another assembly with the same structure, the link finds the matching
  // instance there and ends at that assembly's own part.
  EXPECT_EQ(link->Valuate(VYRGetDocumentOf(others.root)->GetDocId()), S_OK);
  link->GetLinkedElement(linked);
  EXPECT_EQ(linked, others.part->GetTools()[1]);
}

}  // namespace
