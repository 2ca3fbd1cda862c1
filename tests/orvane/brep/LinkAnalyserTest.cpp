/*
 * Builds small parts, assemblies, views and legacy models in memory and checks what a link
 * analyser answers about them: their tools, members, boxes, time stamps, visualisation and
 * drawability. An analyser keeps much of what it has worked out, such as a box or a listing, so
 * whether a check asks the same object again or makes a new one through Of is part of what it
 * tests. Bodies differ mainly in length, which lets a measured box tell which of them were
 * counted. The last test covers the timer by itself.
 */
#include <thread>

#include "host/drawing/interfaces/generative/VYRIGenerSpec.h"
#include "host/features/VYRDocument.h"
#include "host/solid/legacy/VYRLegacyModel.h"
#include "host/system/session/VYRSettingRepository.h"
#include "host/system/session/VYRTrace.h"
#include "orvane/brep/ModelServices.h"
#include "orvane/brep/VYRDrw3DLinkAnalizer.h"
#include "orvane/brep/VYRDrwTimer.h"
#include "tests/orvane/brep/FaceTest.h"

namespace {

using testing::ElementsAre;

// The low corner has to lie at the origin as well, so a box of the right size in the wrong place
// fails.
MATCHER_P3(ReachesTo, x, y, z, "") {
  *result_listener << testing::PrintToString(arg.GetLow()) << " to " << testing::PrintToString(arg.GetHigh());
  return arg.GetLow().DistanceTo(VYRMathO) < 1e-9 && arg.GetHigh().DistanceTo(VYRMathPoint(x, y, z)) < 1e-9;
}

// Depth and height are fixed and the low corner is the origin, so the x of a measured box names
// the longest body counted: 40 there means that Block(40) was included and a Block(90) was not.
VYRBody_var Block(double length, const VYRTopologyId& id = "Body") {
  return VYRBodyBuilder::Block(VYRMathO, {length, 20, 30}).Build(id);
}

// Of length 50.
VYRBody_var Wire() {
  return VYRMake<VYRBody>(
      VYRBodyDefinition{.id = "Wire", .edges = {{"Edge", VYRMake<VYRLine>(VYRMathO, VYRMathPoint(50, 0, 0))}}});
}

VYRDrw3DLinkAnalizer Of(const VYRILinkableObject_var& linkable) { return VYRDrw3DLinkAnalizer(linkable); }

class LinkAnalyser : public FaceTest {
 protected:
  const VYRIPrtPart_var part = VYRCreatePart(Block(10));
  const VYRIProduct_var assembly = VYRCreateAssembly();
  const VYRIProduct_var first = assembly->AddInstance("First", part);
  // The right-hand factor acts first: the block is turned by 90 degrees about K to x -20..0 and y
  // 0..10, then moved to x 80..100. Together with First the box is (0, 0, 0) to (100, 20, 30). In
  // the other order it would lie at y 100..110 and the box would no longer start at the origin.
  const VYRIProduct_var second = assembly->AddInstance(
      "Second", part,
      VYRMathTransformation(VYRMathVector(100, 0, 0)) * VYRMathTransformation(VYRMathLine(VYRMathO, VYRMathK), 90.0));
  // Starts at a value that no check expects, so that a 0 found later must have been written by the
  // call.
  long stamp = -1;
};

TEST_F(LinkAnalyser, WithoutADocumentEveryAnswerIsEmpty) {
  EXPECT_FALSE(VYRDrw3DLinkAnalizer().IsTerminal());
  EXPECT_FALSE(VYRDrw3DLinkAnalizer(view).IsTerminal());
  // A null link is not the same as no link: this analyser counts as terminal, while the default
  // one and the one on a view with nothing generated do not.
  VYRDrw3DLinkAnalizer nothing = Of(nullptr);
  EXPECT_TRUE(nothing.IsTerminal());
  EXPECT_EQ(nothing.GetDocumentType(), VYRDrw3DLinkType::kNone);
  EXPECT_FALSE(nothing.GetRootContainer() || nothing.GetDocument() || nothing.GetLinkable());
  EXPECT_FALSE(nothing.GetVisu(true) || nothing.GetRootProduct() || nothing.GetMainBody());
  EXPECT_TRUE(nothing.Get3DEncumbrancy(false, false).IsEmpty());
  EXPECT_EQ(nothing.Get3DTimeStamp(stamp), TimeStampResult::kNothingLinked);
  EXPECT_EQ(stamp, 0);
  EXPECT_EQ(nothing.ReleaseVisu(), E_FAIL);
  EXPECT_EQ(nothing.ChangeProductMode(ProductMode::kDesign), E_FAIL);

  // Here something is linked but it has no product to read, hence kFailed and not kNothingLinked.
  const VYRDocument_var rootless = VYRDocument::Create(kPartDocument);
  EXPECT_FALSE(Of(rootless).GetRootProduct());
  EXPECT_EQ(Of(rootless).Get3DTimeStamp(stamp), TimeStampResult::kFailed);
}

TEST_F(LinkAnalyser, AShapeDocumentIsAPartOnlyWhenAskedDirectly) {
  const VYRIPrtPart_var shape = VYRCreatePart(Block(10), kShapeDocument);
  EXPECT_EQ(Of(shape).GetDocumentType(), VYRDrw3DLinkType::kPart);
  EXPECT_EQ(Of(shape).GetDocument(), VYRGetDocumentOf(shape));
  EXPECT_EQ(Of(shape).GetRootContainer(), VYRGetDocumentOf(shape)->GetRootContainer());
  // The same shape gives kPart when it is asked directly and kNone when it is reached through the
  // links of a view.
  EXPECT_EQ(VYRDrw3DLinkAnalizer(GeneratedView(view, shape, kTopView).links).GetDocumentType(),
            VYRDrw3DLinkType::kNone);
}

TEST_F(LinkAnalyser, APartListsItsToolsWithTheirFiniteBodies) {
  // These lists count from 1, so this is the tool that came with the part.
  const VYRIBasicTool_var mainTool = part->GetTools()[1];
  // Copies the definition of a normal block and only sets the flag. With a length of 500, the body
  // would dominate the box below if it were counted.
  VYRBodyDefinition endless = Block(500, "Endless")->GetDefinition();
  endless.isInfinite = true;
  const VYRIBasicTool_var infinite = part->AddTool(VYRMake<VYRBody>(endless));
  const VYRIBasicTool_var longer = part->AddTool(Block(40, "Longer"));

  // Has to exist before the listing, because the scan time is written while the tools are being
  // gathered.
  const VYRTraceCapture trace("GEN_DRW_PERF");
  VYRDrw3DLinkAnalizer analyser = Of(part);
  // The infinite tool itself is listed, but its body is left out; the finite ones are each
  // followed by their body.
  EXPECT_THAT(analyser.GetListOfToolsAndBodies(),
              ElementsAre(mainTool, mainTool->GetBody(), infinite, longer, longer->GetBody()));
  EXPECT_THAT(trace.GetText(), testing::ContainsRegex("Temps scanne de la part : cpu=[0-9]+ ell=[0-9]+"));
  EXPECT_THAT(Of(longer).GetListOfToolsAndBodies(), ElementsAre(longer, longer->GetBody()));
  EXPECT_EQ(analyser.GetMainBody(), mainTool->GetBody());
  EXPECT_EQ(analyser.GetRootProduct(), part->GetProduct());

  // With the second argument true only the main body counts, giving 10; with false the longer tool
  // widens the box to 40. The answers differ on one analyser, so a box is not reused for the other
  // choice.
  EXPECT_THAT(analyser.Get3DEncumbrancy(false, true), ReachesTo(10, 20, 30));
  EXPECT_THAT(analyser.Get3DEncumbrancy(false, false), ReachesTo(40, 20, 30));

  // Without its features, a part is measured as a whole, whichever tool is asked.
  EXPECT_THAT(Of(mainTool).Get3DEncumbrancy(false, false), ReachesTo(10, 20, 30));
  VYRILoadMode_var(VYRGetDocumentOf(part))->SetLoadMode(kBRepLoadMode);
  EXPECT_THAT(Of(mainTool).Get3DEncumbrancy(false, false), ReachesTo(40, 20, 30));
}

TEST_F(LinkAnalyser, OnlyACopyOrANewAnalyserSeesAnEdit) {
  VYRDrw3DLinkAnalizer analyser = Of(part);
  // The result is dropped on purpose: the call makes the analyser keep the box of length 10 that
  // is expected after the edit.
  analyser.Get3DEncumbrancy(false, false);
  const auto shown = analyser.GetVisu(true);
  part->GetTools()[1]->SetBody(Block(70));

  // A copy takes over the link but not the results: it measures the new body of length 70, and it
  // has no visualisation to release, while the source goes on answering 10.
  VYRDrw3DLinkAnalizer copy = analyser;
  EXPECT_THAT(analyser.Get3DEncumbrancy(false, false), ReachesTo(10, 20, 30));
  EXPECT_THAT(copy.Get3DEncumbrancy(false, false), ReachesTo(70, 20, 30));
  EXPECT_EQ(copy.ReleaseVisu(), E_FAIL);
  EXPECT_EQ(analyser.GetVisu(true), shown);

  // Assignment also discards what the target had kept, so the representation is rebuilt from the
  // new body.
  analyser = copy;
  EXPECT_THAT(analyser.GetVisu(true)->GetBox(), ReachesTo(70, 20, 30));
}

TEST_F(LinkAnalyser, StampsChangeWithShapeLookAndPlacement) {
  // Makes a new analyser on each call and leaves the value in the fixture's stamp, which the next
  // call overwrites; results to be compared later must therefore be saved in locals, as below.
  const auto stampOf = [this](const VYRILinkableObject_var& linkable) {
    EXPECT_EQ(Of(linkable).Get3DTimeStamp(stamp), TimeStampResult::kRead);
    return stamp;
  };
  const VYRIBasicTool_var tool = part->GetTools()[1];
  const long ofTool = stampOf(tool);
  const long ofPart = stampOf(part);
  const long ofAssembly = stampOf(assembly);

  // Each change must reach only the stamps that depend on it: a move alters the assembly but not
  // the part, a graphic change alters the part but not its tool, and a new body alters the tool.
  VYRIMovable_var(first)->SetPosition(VYRMathTransformation(VYRMathI));
  EXPECT_NE(stampOf(assembly), ofAssembly);
  EXPECT_EQ(stampOf(part), ofPart);
  part->NoteGraphicChange();
  EXPECT_NE(stampOf(part), ofPart);
  EXPECT_EQ(stampOf(tool), ofTool);
  tool->SetBody(Block(70));
  EXPECT_NE(stampOf(tool), ofTool);
}

TEST_F(LinkAnalyser, AProductIsMeasuredOverItsPlacedMembers) {
  VYRDrw3DLinkAnalizer analyser = Of(assembly);
  EXPECT_EQ(analyser.GetDocumentType(), VYRDrw3DLinkType::kProduct);
  EXPECT_FALSE(analyser.IsTerminal());
  EXPECT_THAT(analyser.GetAllTerminalProduct(false), ElementsAre(first, second));
  // With the second argument true the box is that of First alone, as Second would stretch it to x
  // = 100.
  EXPECT_THAT(analyser.Get3DEncumbrancy(false, true), ReachesTo(10, 20, 30));
  EXPECT_THAT(analyser.Get3DEncumbrancy(false, false), ReachesTo(100, 20, 30));

  // The listing of shown members follows the change on the same analyser, but the box is asked of
  // a new one, because a box already measured is kept.
  VYRIAsmGraphicProperties_var(second)->SetShown(false);
  EXPECT_THAT(analyser.GetAllTerminalProduct(true), ElementsAre(first));
  EXPECT_THAT(Of(assembly).Get3DEncumbrancy(true, false), ReachesTo(10, 20, 30));
  EXPECT_TRUE(Of(first).IsTerminal());
  EXPECT_THAT(Of(first).GetAllProduct(), ElementsAre(first));
}

TEST_F(LinkAnalyser, KeepsTheMembersThatHadAShapeAtFirst) {
  // The members are filtered by loaded shape at the first listing, and that choice then stays:
  // loading Second afterwards is seen only by an analyser made later.
  VYRIProductInSession_var(second)->SetShapeLoaded(false);
  VYRDrw3DLinkAnalizer analyser = Of(assembly);
  EXPECT_THAT(analyser.GetAllTerminalProduct(false), ElementsAre(first));
  VYRIProductInSession_var(second)->SetShapeLoaded(true);
  EXPECT_THAT(analyser.GetAllTerminalProduct(false), ElementsAre(first));
  EXPECT_THAT(Of(assembly).GetAllTerminalProduct(false), ElementsAre(first, second));
}

TEST_F(LinkAnalyser, AnEmptyBoxIsMeasuredAgain) {
  VYRBodyDefinition endless = Block(500, "Endless")->GetDefinition();
  endless.isInfinite = true;
  const VYRIPrtPart_var unbounded = VYRCreatePart(VYRMake<VYRBody>(endless));
  VYRILoadMode_var(VYRGetDocumentOf(unbounded))->SetLoadMode(kBRepLoadMode);
  VYRDrw3DLinkAnalizer analyser = Of(unbounded);
  // An empty box is not kept, unlike a filled one. That is why the same analyser finds the tool of
  // length 40 added next.
  EXPECT_TRUE(analyser.Get3DEncumbrancy(false, false).IsEmpty());
  unbounded->AddTool(Block(40, "Longer"));
  EXPECT_THAT(analyser.Get3DEncumbrancy(false, false), ReachesTo(40, 20, 30));
}

TEST_F(LinkAnalyser, ASubAssemblyPlacesItsMembersInItsOwnSpace) {
  const VYRIProduct_var group =
      assembly->AddInstance("Group", nullptr, VYRMathTransformation(VYRMathVector(0, 500, 0)));
  const VYRIProduct_var inner = group->AddInstance("Inner", part, VYRMathTransformation(VYRMathVector(7, 0, 0)));
  // Members come in depth-first order, with the group itself before what it contains.
  EXPECT_THAT(Of(assembly).GetAllProduct(), ElementsAre(first, second, group, inner));
  // Relative positions add up the placements below the analysed product: (0, 500, 0) and (7, 0, 0)
  // give (7, 500, 0) from the assembly, but only (7, 0, 0) from the group. The absolute position
  // is the full sum, even when the group is asked.
  EXPECT_THAT(Of(assembly).GetRelativePosition(inner).GetVector(), IsNear3D(7, 500, 0));
  EXPECT_THAT(Of(group).GetRelativePosition(inner).GetVector(), IsNear3D(7, 0, 0));
  EXPECT_THAT(Of(group).GetAbsolutePosition(inner).GetVector(), IsNear3D(7, 500, 0));
  EXPECT_TRUE(Of(part).GetAbsolutePosition(inner).IsIdentity());

  // The mode is passed down to the members, and a value outside the enumeration is refused with
  // E_INVALIDARG.
  EXPECT_EQ(Of(group).ChangeProductMode(ProductMode::kVisualization), S_OK);
  EXPECT_EQ(VYRIProductContext_var(inner)->GetWorkMode(), VYRWorkMode::kVisuMode);
  EXPECT_EQ(Of(group).ChangeProductMode(static_cast<ProductMode>(2)), E_INVALIDARG);

  // Only the group is hidden, yet Inner disappears with it.
  VYRIAsmGraphicProperties_var(group)->SetShown(false);
  EXPECT_THAT(Of(assembly).GetAllVisualizedProduct(assembly), ElementsAre(first, second));
}

TEST_F(LinkAnalyser, AProductIsShownAsOneBagForEachMember) {
  for (const char* context : {"", "Unfolded"}) {
    VYRDrw3DLinkAnalizer analyser = Of(assembly);
    analyser.SetContext(context);
    const auto bag = analyser.GetVisu(true);
    ASSERT_EQ(bag->GetChildren().size(), 2U);
    // The children count from 0, so this is Second. The cast is to a reference and throws if the
    // child is not a bag, which fails the test.
    EXPECT_THAT(dynamic_cast<VYR3DBagRep&>(*bag->GetChildren()[1]).GetMatrix().origin, IsNear3D(100, 0, 0));
    EXPECT_THAT(bag->GetBox(), ReachesTo(100, 20, 30));
    EXPECT_EQ(analyser.ReleaseVisu(), S_OK);
    // The first release dropped the representation, so there is nothing left for a second one.
    EXPECT_EQ(analyser.ReleaseVisu(), E_FAIL);
  }
}

TEST_F(LinkAnalyser, AnUnfoldedPartBuildsTheRepresentationsThatItLacks) {
  VYRDrw3DLinkAnalizer analyser = Of(VYRGetDocumentOf(part));
  EXPECT_TRUE(analyser.GetVisu(true)->GetChildren().empty());
  // GetVisu keeps its result, so the empty representation is released before the context changes
  // and another one is asked for.
  analyser.ReleaseVisu();
  analyser.SetContext("Unfolded");
  EXPECT_THAT(analyser.GetVisu(true)->GetBox(), ReachesTo(10, 20, 30));
}

TEST_F(LinkAnalyser, OnAViewTheLinksAnswer) {
  const GeneratedView top(view, assembly, kTopView);
  VYRDrw3DLinkAnalizer analyser(view);
  EXPECT_EQ(analyser.GetRootProduct(), assembly);
  EXPECT_THAT(analyser.GetAllProduct(), ElementsAre(first, second));
  EXPECT_THAT(analyser.Get3DEncumbrancy(false, false), ReachesTo(100, 20, 30));
  EXPECT_THAT(analyser.GetVisu(true)->GetBox(), ReachesTo(100, 20, 30));
  EXPECT_EQ(analyser.ReleaseVisu(), S_OK);
  EXPECT_EQ(analyser.ReleaseVisu(), E_FAIL);

  long before = 0;
  EXPECT_EQ(analyser.Get3DTimeStamp(before), TimeStampResult::kRead);
  VYRIMovable_var(first)->SetPosition(VYRMathTransformation(VYRMathI));
  // The same analyser is asked twice and must notice the move: unlike a box, a stamp is read
  // afresh each time.
  analyser.Get3DTimeStamp(stamp);
  EXPECT_NE(stamp, before);

  // Links that exist but have lost their source count as nothing linked, and the stamp is set back
  // to 0.
  top.links->SetSource(nullptr);
  EXPECT_EQ(VYRDrw3DLinkAnalizer(top.links).Get3DTimeStamp(stamp), TimeStampResult::kNothingLinked);
  EXPECT_EQ(stamp, 0);
}

TEST_F(LinkAnalyser, DrawabilityIsOnlyComputedOnRequest) {
  const VYRIPrtPart_var wires = VYRCreatePart(Wire());
  // While neither variable is set the answer is true without looking at the geometry, even for a
  // part made only of wires. Either variable on its own turns the real check on.
  EXPECT_TRUE(Of(wires).IsDrawable());
  for (const char* variable : {"DrwComputeStartDrafting", "KMB_QRT_IN"}) {
    const VYRScopedEnv request(variable, "1");
    EXPECT_TRUE(Of(assembly).IsDrawable());
    EXPECT_FALSE(Of(wires).IsDrawable());
    EXPECT_FALSE(VYRDrw3DLinkAnalizer().IsDrawable());
  }

  const VYRScopedEnv request("KMB_QRT_IN", "1");
  EXPECT_FALSE(VYRDrw3DLinkAnalizer(GeneratedView(view, wires, kTopView).view).IsDrawable());
  // With wireframe generation on, edges without faces are enough to draw.
  VYRSettingRepository::GetRepository(kDraftingOptions)->WriteSetting("GenWireFrame", kWireframeOn);
  EXPECT_TRUE(Of(wires).IsDrawable());
}

TEST_F(LinkAnalyser, LonePointsAreDrawableOnlyWhenPointsAreProjected) {
  const VYRIPrtPart_var points =
      VYRCreatePart(VYRMake<VYRBody>(VYRBodyDefinition{.id = "Points", .vertices = {{"Point", {1, 2, 3}}}}));
  const VYRScopedEnv request("DrwComputeStartDrafting", "");
  EXPECT_FALSE(Of(points).IsDrawable());
  VYRSettingRepository::GetRepository(kDraftingOptions)->WriteSetting("DrwProject3DPts", 1);
  EXPECT_TRUE(Of(points).IsDrawable());
}

TEST_F(LinkAnalyser, AVgrDocumentHasOnlyABox) {
  VYRDrw3DLinkAnalizer analyser = Of(VYRCreateVgrDocument({VYRMathO, {1, 2, 3}}));
  // The box spans the given points, here the origin and (1, 2, 3). There is no stamp and no
  // representation, so the release has nothing to drop.
  EXPECT_THAT(analyser.Get3DEncumbrancy(false, false), ReachesTo(1, 2, 3));
  EXPECT_EQ(analyser.Get3DTimeStamp(stamp), TimeStampResult::kFailed);
  EXPECT_FALSE(analyser.GetVisu(true));
  EXPECT_EQ(analyser.ReleaseVisu(), E_FAIL);
}

class LegacyModel : public VYRTest {
 protected:
  // The members below are initialised before this body runs, so shown and hidden come first in the
  // model. The solid of length 90 lies on the layer that is then filtered out, and would show up
  // in a box as x = 90.
  LegacyModel() {
    model->AddSolid(*Block(90), {.layer = 2});
    model->SetLayerFiltered(2, false);
  }

  // Must stay declared before the two solids, whose initialisers already use it.
  const KORVAModel_var model = VYRCreateLegacyModel();
  const VYRBody_var shown = model->AddSolid(*Block(10), {.layer = 1});
  const VYRBody_var hidden = model->AddSolid(*Block(40), {.layer = 1, .isShown = false});
};

TEST_F(LegacyModel, ListsTheSolidsThatLayerKindAndDisplayLetThrough) {
  // None of these four may appear in the listing: two are refused for their layer, one for its
  // kind, and the wire because it is not a solid.
  model->AddSolid(*Block(90), {.layer = 255});
  model->AddSolid(*Block(90), {.layer = -1});
  model->AddSolid(*Block(90), {.kind = "VYR_1_1"});
  model->AddSolid(*Wire());

  VYRDrw3DLinkAnalizer analyser = Of(model);
  EXPECT_THAT(analyser.GetSolid(false), ElementsAre(shown, hidden));
  EXPECT_THAT(analyser.GetSolidAndFr(true), ElementsAre(shown, shown->GetDomains()[1]));

  // Added after the listing for true was made, which is kept and so lacks this solid. GetFr(false)
  // is asked here for the first time and finds 3: shown, hidden and the new one.
  model->AddSolid(*Block(5));
  EXPECT_THAT(analyser.GetFr(true), ElementsAre(shown->GetDomains()[1]));
  EXPECT_EQ(analyser.GetFr(false).Size(), 3);
}

TEST_F(LegacyModel, IsMeasuredAndShownWithoutAnEarlierListing) {
  // The new analyser has to gather the solids by itself. The first argument decides whether the
  // hidden one counts: 40 with it, 10 without.
  EXPECT_THAT(Of(model).Get3DEncumbrancy(false, false), ReachesTo(40, 20, 30));
  EXPECT_THAT(Of(model).Get3DEncumbrancy(true, false), ReachesTo(10, 20, 30));
  EXPECT_EQ(Of(model).GetVisu(false)->GetChildren().size(), 1U);

  const VYRIProduct_var assembly = VYRCreateAssembly();
  assembly->AddInstance("Old", model);
  // Within an assembly the rule is the same: the hidden solid counts in the box measured with
  // false, but not in the representation.
  EXPECT_THAT(Of(assembly).Get3DEncumbrancy(false, false), ReachesTo(40, 20, 30));
  EXPECT_THAT(Of(assembly).GetVisu(true)->GetBox(), ReachesTo(10, 20, 30));
}

TEST_F(LegacyModel, KeepsItsStampInADataBlock) {
  long stamp = -1;
  // The first value is 77 in both cases, yet a block of three values is reported as having no
  // stamp and yields 0; with five values, 77 is read.
  model->GetRootContainer()->SetData(248, {77, 0, 0});
  EXPECT_EQ(Of(model).Get3DTimeStamp(stamp), TimeStampResult::kModelHasNoStamp);
  EXPECT_EQ(stamp, 0);
  model->GetRootContainer()->SetData(248, {77, 0, 0, 0, 9});
  EXPECT_EQ(Of(model).Get3DTimeStamp(stamp), TimeStampResult::kRead);
  EXPECT_EQ(stamp, 77);
}

TEST_F(LegacyModel, DuplicatesAllOrAnswersNothing) {
  const KORVAModel_var other = VYRCreateLegacyModel();
  const VYRIContainer_var target = VYRGetDocumentOf(other)->GetRootContainer();
  const VYRListValVYRBaseUnknown_var copies = DuplicateFrFromModel(GetFrFromSolid(shown), target);
  EXPECT_THAT(GetBoundingBox(copies).value(), ReachesTo(10, 20, 30));
  // The middle body belongs to no model, so the answer is empty. The 2 counted next are the copy
  // from the first call and the one of shown made before the failure, which stays in the target.
  EXPECT_TRUE(DuplicateFrFromModel({shown, Block(5), shown}, target).IsEmpty());
  EXPECT_EQ(other->ListShownSolids().Size(), 2);
  EXPECT_TRUE(DuplicateFrFromModel({shown}, nullptr).IsEmpty());

  EXPECT_TRUE(BelongsTo(shown, shown->GetFaces()[1]));
  EXPECT_FALSE(BelongsTo(hidden, shown->GetFaces()[1]));
  EXPECT_TRUE(GetFrFromSolid(Wire()).IsEmpty());
  // The model itself has no box here, so the result is an empty optional and not an empty box.
  EXPECT_FALSE(GetBoundingBox(VYRListValVYRBaseUnknown_var{model}));
}

TEST(Timer, AddsUpItsRunsAndStandsStillBetweenThem) {
  const auto wait = [] { std::this_thread::sleep_for(std::chrono::milliseconds(3)); };
  VYRDrwTimer timer;
  timer.Start();
  wait();
  // A Start during a run must not lose the time already spent, or the first run would fall short
  // of 2.
  timer.Start();
  timer.Stop();
  const int firstRun = timer.GetElapsed();
  // Waits 3 ms but asks for 2, which leaves room for the rounding to whole milliseconds.
  EXPECT_GE(firstRun, 2);
  wait();
  EXPECT_EQ(timer.GetElapsed(), firstRun);
  timer.Start();
  wait();
  EXPECT_GE(timer.GetElapsed(), firstRun + 2);
  timer.Reset();
  EXPECT_EQ(timer.GetElapsed(), 0);
}

}  // namespace
