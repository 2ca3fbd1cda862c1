/*
 * Checks sheets, views and their make-ups, and the containers, standards and session around them.
 * A make-up holds a view's position, scale and angle on the sheet; the tests look at how it is
 * created, drawn, observed and deleted along with its view. Others cover view names, stored
 * defaults, components and their dittos, and how a profile affects its operator. All suites are
 * aliases of one fixture, which supplies the document, drawing, sheet and view. Tests that compare
 * snapshots, counts or representations record them before the change.
 */
#include <numbers>

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/document/VYRDrwSession.h"
#include "host/drawing/interfaces/VYRIDftFormat.h"
#include "host/drawing/interfaces/VYRIDrwAccessContainer.h"
#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "host/drawing/interfaces/VYRIViewName.h"
#include "host/drawing/interfaces/elements/VYRI2DDetail.h"
#include "host/drawing/interfaces/generative/VYRViewObservers.h"
#include "host/drawing/toolboxes/VYRDftEditorToolbox.h"
#include "host/drawing/toolboxes/VYRDftModelToolbox.h"
#include "host/drawing/toolboxes/VYRDrwCoordConverter.h"
#include "host/features/VYRCatalog.h"
#include "host/features/parameters/VYRICkeParm.h"
#include "host/features/undo/VYRJournal.h"
#include "host/graphics/VYR2DRep.h"
#include "host/graphics/visu/VYRI2DGeoVisu.h"
#include "tests/support/Snapshot.h"
#include "tests/support/VYRDrawingTest.h"

namespace {

using testing::ElementsAre;

// The result of the search is dropped on purpose: without a make-up the handle comes back null,
// and the tests check for that.
VYRIDftViewMakeUp_var MakeUpOf(const VYRIView_var& view) {
  VYRIDftViewMakeUp_var makeUp;
  VYRDftModelToolbox::FindMakeup(view, makeUp);
  return makeUp;
}

// One object serves three kinds of observers. Make-up and plane events go into a single list, so
// their relative order can be checked; isolated elements are kept apart.
struct Recorder : VYRIDftVMUObserver, VYRIViewPlaneObserver, VYRIViewElemIsolateObserver {
  void OnViewMakeUpChange(const VYRIDftViewMakeUp_var& /*makeUp*/, double /*from*/, double /*to*/) override {
    heard.emplace_back("scale");
  }
  void OnViewMakeUpMove(const VYRIDftViewMakeUp_var& /*makeUp*/) override { heard.emplace_back("move"); }
  void OnViewMakeUpRotate(const VYRIDftViewMakeUp_var& /*makeUp*/) override { heard.emplace_back("turn"); }
  HRESULT OnViewPlaneChanged() override {
    heard.emplace_back("plane");
    return S_OK;
  }
  void OnElementIsolated(const VYRBaseUnknown_var& /*view*/, const VYRBaseUnknown_var& element) override {
    isolated.push_back(element);
  }

  std::vector<std::string> heard;
  std::vector<VYRBaseUnknown_var> isolated;
};

using Sheet = VYRDrawingTest;

TEST_F(Sheet, RemovesTheMakeUpWithItsViewAndUndoBringsBothBack) {
  Line({0, 0}, {10, 0});
  // Kept before the deletion, because afterwards the make-up can no longer be reached through its
  // view.
  const VYRIDftViewMakeUp_var makeUp = MakeUpOf(view);
  const std::string before = Snapshot(document);
  ASSERT_EQ(Shown(sheet).size(), 1U);

  VYRTransaction removal(document);
  VYRDftModelToolbox::DeleteSpec(view);
  removal.Commit();
  EXPECT_TRUE(makeUp->IsNull());
  EXPECT_FALSE(sheet->GetCurrentView());
  EXPECT_TRUE(Shown(sheet).empty());

  document->GetJournal().Undo();
  // The snapshot shows that the model is back. The current view and the shown shapes are checked
  // separately, since both had changed with the deletion.
  EXPECT_EQ(Snapshot(document), before);
  EXPECT_TRUE(view->IsCurrent());
  EXPECT_EQ(Shown(sheet).size(), 1U);
}

TEST_F(Sheet, GivesUpAViewAsTheProfileOfAnOperator) {
  const VYRIView_var profile = AddView();
  const VYRIDftElementInView_var line = Line({0, 0}, {10, 0}, profile);
  // The profile is made current first, so that the test can see it lose that role.
  sheet->SetCurrentView(profile);
  ASSERT_EQ(Shown(sheet).size(), 1U);

  VYRISpecObject_var breakOut;
  ASSERT_EQ(factory->CreateBreakOut(profile, breakOut), S_OK);
  // Once the operator is attached to the view, the profile still exists but no longer counts as a
  // view on the sheet: its type changes, it isn't drawn, and its line reports the operated view as
  // its own.
  VYRISpecAttrAccess_var(view)->SetSpecObject("Operator", breakOut);

  EXPECT_FALSE(profile->IsNull());
  EXPECT_EQ(profile->GetViewType(), ViewType::kProfile);
  EXPECT_EQ(line->GetElementView(), view);
  EXPECT_FALSE(sheet->GetCurrentView());
  EXPECT_TRUE(Shown(sheet).empty());
}

TEST_F(Sheet, MakesAMakeUpForABareViewAndRefusesTheViewOfAnother) {
  const auto bare = Create<VYRIView>(&VYRIDrwFactory::CreateView);
  // A view made by the factory alone has no make-up, so there is nothing to hold a scale. Adding
  // it to a sheet creates one; adding it again answers S_FALSE and changes nothing.
  EXPECT_EQ(VYRIDftViewPositioning_var(bare)->SetScale(2), E_FAIL);
  EXPECT_EQ(sheet->AddView(bare), S_OK);
  EXPECT_EQ(sheet->AddView(bare), S_FALSE);
  EXPECT_EQ(VYRISpecAttrAccess_var(sheet)->GetSpecObject("ViewMU", 4), MakeUpOf(bare));

  const VYRISheet_var second = AddSheet();
  // A view belongs to one sheet at a time. The second sheet refuses it both as a view and as its
  // current view, and its main view stays current.
  EXPECT_EQ(second->AddView(bare), E_INVALIDARG);
  EXPECT_EQ(second->SetCurrentView(MakeUpOf(bare)), E_INVALIDARG);
  EXPECT_TRUE(second->GetMainView()->IsCurrent());
}

TEST_F(Sheet, LeavesNothingBehindAndHandsOnBeingCurrent) {
  // Counted before the second sheet exists, so the comparison at the end also covers the view and
  // the circle that are deleted with it.
  const int features = CountFeatures(document);
  const VYRISheet_var second = AddSheet();
  Circle({0, 0}, 5, AddView(second));
  EXPECT_TRUE(sheet->IsCurrent());
  // Adding a sheet doesn't make it current. That takes this call, and deleting the current sheet
  // hands the role back to the remaining one.
  second->MakeCurrent();
  EXPECT_FALSE(sheet->IsCurrent());

  VYRDftModelToolbox::DeleteSpec(second);
  EXPECT_TRUE(sheet->IsCurrent());
  EXPECT_EQ(CountFeatures(document), features);
}

TEST_F(Sheet, SharesTheFormatsOfItsDrawingAlsoBeforeItIsAdded) {
  // This sheet is created but never added to the drawing. It must still get the very same format
  // object as the sheet that was, not an equal copy.
  const auto loose = Create<VYRIDftSheetFormat>(&VYRIDrwFactory::CreateSheet);
  ASSERT_EQ(loose->SetFormat("A2 ISO"), S_OK);
  EXPECT_EQ(loose->SetFormat("Napkin"), E_INVALIDARG);
  VYRIDftSheetFormat_var(sheet)->SetFormat("A2 ISO");

  EXPECT_EQ(VYRIDftSheetFormat_var(sheet)->GetFormat(), loose->GetFormat());
  double width = 0;
  double height = 0;
  loose->GetFormat()->GetSize(width, height);
  // A2 lying on its side. The refused name above has left the format as it was.
  EXPECT_EQ(std::pair(width, height), std::pair(594.0, 420.0));
}

using View = VYRDrawingTest;

TEST_F(View, IsShownScaledAndTurnedAboutItsPosition) {
  Line({10, 0}, {20, 0});
  const VYRI2DGeoVisu_var paper(sheet);
  // The representation is requested once before the view is placed, so the later changes have to
  // reach one that already exists.
  paper->GetRep();
  const VYRIDftViewPositioning_var positioning(view);
  positioning->SetPosition(100, 50);
  positioning->SetScale(2);
  positioning->SetAngle(std::numbers::pi / 2);

  // Scaling by 2 turns x from 10 to 20 into 20 to 40. The quarter turn puts that range on the y
  // axis, and the position (100, 50) shifts it to y from 70 to 90 at x = 100.
  const VYR2DBoundingBox box = paper->GetRep()->GetBoundingElement();
  EXPECT_NEAR(box.GetXMin(), 100, 1e-4);
  EXPECT_NEAR(box.GetXMax(), 100, 1e-4);
  EXPECT_NEAR(box.GetYMin(), 70, 1e-4);
  EXPECT_NEAR(box.GetYMax(), 90, 1e-4);
}

TEST_F(View, KeepsItsRepresentationWhileItsElementsChange) {
  const VYRI2DLine_var line = Line({0, 0}, {10, 0});
  const VYRI2DGeoVisu_var bystander = Circle({0, 0}, 3);
  // Shows everything once, so that the representations remembered next are those in use before the
  // changes.
  Shown(sheet);
  const auto viewRep = VYRI2DGeoVisu_var(view)->GiveRep();
  const auto bystanderRep = bystander->GiveRep();

  const VYRI2DCircle_var added = Circle({0, 0}, 5);
  EXPECT_EQ(Shown(sheet).size(), 3U);
  // The transformation applies to the group, so the line has to be put in it first. The circles
  // stay where they are.
  view->GetSketch()->SetGroup({line});
  view->GetSketch()->TransformGroup(VYRMathTransformation2D::Translation({0, 40}));
  VYRDftModelToolbox::DeleteSpec(added);
  VYRIDftViewPositioning_var(view)->SetPosition(0, 100);

  EXPECT_EQ(Shown(sheet).size(), 2U);
  // The line went up by 40 and the view by 100, which gives 140. The remaining circle reaches only
  // 103.
  EXPECT_FLOAT_EQ(VYRI2DGeoVisu_var(sheet)->GetRep()->GetBoundingElement().GetYMax(), 140);
  // Both handles must still be the same objects: changing, adding or deleting an element may not
  // rebuild the view's representation or those of its neighbours.
  EXPECT_EQ(VYRI2DGeoVisu_var(view)->GiveRep(), viewRep);
  EXPECT_EQ(bystander->GiveRep(), bystanderRep);
}

TEST_F(View, TellsItsObserversOfRealChangesOnly) {
  const auto recorder = VYRMake<Recorder>();
  const VYRIDftViewMakeUp_var makeUp = MakeUpOf(view);
  VYRIDftVMUObservable_var(makeUp)->AddObserver(recorder);
  VYRIViewPlaneObservable_var(view)->AddObserver(recorder);

  // The second round sets the same values again and must not be heard. The same goes for the scale
  // of 0, which is refused.
  for (int round = 0; round < 2; ++round) {
    makeUp->SetScale(2);
    makeUp->SetPosition(1, 2);
    makeUp->SetAngle(1);
    view->GetSketch()->SetAxisData({0, 0, 5}, VYRMathI, VYRMathK);
  }
  EXPECT_EQ(makeUp->SetScale(0), E_INVALIDARG);
  EXPECT_THAT(recorder->heard, ElementsAre("scale", "move", "turn", "plane"));
}

TEST_F(View, ConverterKeepsThePlaneThatItWasMadeOn) {
  // The first axis has length 2 on purpose: the converter has to normalise it, or the coordinates
  // along it would come out wrong.
  view->GetSketch()->SetAxisData({1, 2, 3}, {0, 2, 0}, VYRMathK);
  VYRIDftViewPositioning_var(view)->SetScale(5);
  // Copied by value, so the change of plane on the next line can't reach it.
  const VYRDrwCoordConverter converter = *VYRIDrawingServices_var(drawing)->GetCoordConverter();
  view->GetSketch()->SetAxisData(VYRMathO, VYRMathI, VYRMathJ);

  // Relative to the origin (1, 2, 3) the point is (8, 10, 4). The plane's axes are y and z, which
  // leaves (10, 4), and the scale of 5 plays no part. A vector ignores the origin and gives (12,
  // 7).
  EXPECT_EQ(converter.SpaceToView(VYRMathPoint(9, 12, 7)), VYRMathPoint2D(10, 4));
  EXPECT_EQ(converter.SpaceToView(VYRMathVector(9, 12, 7)), VYRMathVector2D(12, 7));
  // The way back lands on the plane, so x is 1 and not the 9 of the point above: the distance from
  // the plane is lost.
  EXPECT_EQ(converter.ViewToSpace(VYRMathPoint2D(10, 4)), VYRMathPoint(1, 12, 7));
}

TEST_F(View, NameParameterFollowsTheIdent) {
  const VYRICkeParm_var name = view->GetViewNameParameter();
  EXPECT_EQ(name->AsString(), "Untyped view");

  VYRICkeParm_var(view->GetViewName()->GetNamePart("Ident"))->Valuate("A");
  EXPECT_EQ(name->AsString(), "Untyped view A");
  // Asking again returns the same parameter, so a handle kept by a caller stays current.
  EXPECT_EQ(view->GetViewNameParameter(), name);
}

TEST_F(View, NameParameterKeepsWhatItIsGivenUntilAPartChanges) {
  const VYRICkeParm_var name = view->GetViewNameParameter();
  name->Valuate("Coupe B-B");
  const std::string given = Snapshot(view);
  // Asking for the parameter must not compute the name afresh, which would overwrite the given
  // value. Only a change of one of the parts does that.
  EXPECT_EQ(view->GetViewNameParameter(), name);
  EXPECT_EQ(Snapshot(view), given);

  VYRICkeParm_var(view->GetViewName()->GetNamePart("Ident"))->Valuate("A");
  EXPECT_EQ(name->AsString(), "Untyped view A");
}

TEST_F(View, AnnouncesTheIsolationOfImportedGeometry) {
  const auto recorder = VYRMake<Recorder>();
  VYRIViewElemIsolateObservable_var(view)->AddObserver(recorder);
  const VYRI2DImportedGeometry_var imported =
      VYRI2DWFFactory_var(view)->CreateImportedCurve(VYRCurve2D::Circle({5, 5}, 10), Instantiate(MfGeom3DWF));

  EXPECT_EQ(VYRIIsolate_var(imported)->Isolate(), S_OK);
  // Isolating cuts the tie to the 3D source while the curve itself stays, and the observer hears
  // of it once.
  EXPECT_FALSE(imported->GetSource());
  EXPECT_THAT(recorder->isolated, ElementsAre(imported));
}

TEST_F(View, MakeUpIsNotMistakenForItsStoredDefault) {
  const VYRIDftViewMakeUp_var own = MakeUpOf(view);
  VYRIDrwDefault_var(own)->StoreAsDefault("");
  // A second make-up now exists that was created after the default was stored. The search must
  // still return the one that belongs to the view.
  const auto copyOfDefault = Create(&VYRIDrwFactory::CreateViewMakeUp);
  EXPECT_EQ(MakeUpOf(view), own);

  VYRDftModelToolbox::DeleteSpec(copyOfDefault);
  // Deletion works in one direction only: a view takes its make-up along, but a make-up leaves its
  // view in place.
  VYRDftModelToolbox::DeleteSpec(own);
  EXPECT_FALSE(view->IsNull());
  EXPECT_FALSE(MakeUpOf(view));
}

using Containers = VYRDrawingTest;

TEST_F(Containers, FindADefaultByExactTypeAndContext) {
  const VYRIContainer_var defaults = VYRDrwSession::GetSession()->GetDrwDefaultContainer();
  // Defaults live in a container of their own, while the search below starts from the drawing's
  // container.
  ASSERT_NE(defaults, container);
  const auto store = [&](const char* type, const char* context) {
    VYRISpecObject_var stored = VYRCatalog::Instantiate(defaults, type);
    VYRISpecAttrAccess_var(stored)->SetString(stored->AddAttribute("Context", TCKind::kString), context);
    return stored;
  };
  // A pattern without any context attribute, stored first. It must not be returned in place of the
  // one stored for "View".
  VYRCatalog::Instantiate(defaults, DfPattern);
  const VYRISpecObject_var pattern = store(DfPattern, "View");
  const VYRISpecObject_var thread = store(DfDrwThread, "View");

  const VYRIDrwDefaultContainer_var finder(container);
  EXPECT_EQ(finder->FindDefault(DfPattern, "View", ""), pattern);
  EXPECT_FALSE(finder->FindDefault(DfPattern, "", ""));
  EXPECT_FALSE(finder->FindDefault(DfPattern, "View", "Radius"));
  EXPECT_EQ(finder->FindDefault(DfDrwThread, "", ""), thread);
  // No default of this type was stored, and those of other types don't stand in for it.
  EXPECT_FALSE(finder->FindDefault(DfDrwCenterLine, "View", ""));
}

TEST_F(Containers, TellAComponentFromItsDitto) {
  VYRISpecObject_var component;
  ASSERT_EQ(VYRI2DDetailFactory_var(container)->CreateDetail(component, 0), S_OK);
  // Instantiating a component yields a ditto that refers to it. InstanciateForCopy instead yields
  // the same kind as its source, for a component as well as for a ditto.
  const VYRISpecObject_var ditto = component->Instanciate({}, container);

  EXPECT_FALSE(component.Answers<VYRI2DDitto>());
  EXPECT_FALSE(ditto.Answers<VYRI2DDetail>());
  EXPECT_EQ(VYRI2DDitto_var(ditto)->GetDetail(), component);
  EXPECT_TRUE(component->InstanciateForCopy(container).Answers<VYRI2DDetail>());
  EXPECT_TRUE(ditto->InstanciateForCopy(container).Answers<VYRI2DDitto>());
}

TEST_F(Containers, OfALayoutServeItWithoutDrawingDocument) {
  // The layout sits in a part document, so the services must work from the container without a
  // drawing document around it.
  const VYRIContainer_var layout = VYRAddLayoutContainer(VYRDocument::Create("VYRPart"));
  VYRI2DLayout_var root;
  EXPECT_EQ(VYRDftModelToolbox::FindDrawing(layout, root), S_OK);
  // A sketch created in a layout is really a view.
  EXPECT_EQ(VYRISketchFactory_var(layout)->CreateSketch(nullptr)->IsA(), VYRLateType(DfViewPVQ));

  EXPECT_EQ(VYRIDrawingServices_var(layout)->ApplyStandard("ANSI"), S_OK);
  // The standard is set through the container and read through the root. The fixture's drawing
  // keeps its own.
  EXPECT_EQ(VYRIDrawingServices_var(root)->GetStandardName(), "ANSI");
  EXPECT_EQ(VYRIDrawingServices_var(drawing)->GetStandardName(), "ISO");
}

using Session = VYRDrawingTest;

TEST_F(Session, FollowsTheCurrentDrawingUntilItsDocumentCloses) {
  VYRIView_var active;
  EXPECT_EQ(VYRDftEditorToolbox::GetActiveWorkingView(active), S_OK);
  EXPECT_EQ(active, view);
  EXPECT_EQ(VYRDrwSession::GetSession()->GetDrwContainer(), container);

  document->Close();
  EXPECT_EQ(VYRDftEditorToolbox::GetActiveWorkingView(active), E_FAIL);
  // A failed call also clears the handle, which still held the view from the first call.
  EXPECT_FALSE(active);
  EXPECT_FALSE(VYRDrwSession::GetSession()->GetDrwDefaultContainer());

  VYRDrwSession::End();
  // The query has to fail in the same way when there is no session left at all.
  EXPECT_EQ(VYRDftEditorToolbox::GetActiveWorkingView(active), E_FAIL);
}

using Profile = VYRDrawingTest;

TEST_F(Profile, PutsItsOperatorOutOfDateWhenACurveLeavesItForConstruction) {
  const VYRIView_var profile = AddView();
  const VYRI2DProperties_var circle = Circle({0, 0}, 5, profile);
  VYRISpecObject_var breakOut;
  factory->CreateBreakOut(profile, breakOut);
  breakOut->Update();
  // Without this check the last expectation could pass on an operator that was never brought up to
  // date.
  ASSERT_TRUE(breakOut->IsUpToDate());

  // A construction curve no longer counts as part of the profile's outline, so the operator's
  // result is stale although nothing was moved or deleted.
  circle->SetConstruction(true);

  EXPECT_FALSE(breakOut->IsUpToDate());
}

}  // namespace
