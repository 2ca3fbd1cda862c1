/*
 * Tests the public interfaces of drawings, sheets and views against the internal ones. The fixture
 * holds the same drawing, sheet and view under both kinds of handle, so a test usually changes
 * something through one and reads it back through the other. Result codes are checked as closely
 * as effects, since callers tell failure, "nothing to do" and "not supported" apart by them.
 * Output variables often start with a wrong value, to show that a call really writes them, or
 * leaves them alone.
 */
#include <limits>

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/catalog/VYRKeySetDraftCatalog.h"
#include "host/drawing/document/VYRDrawingDocument.h"
#include "host/drawing/interfaces/VYRIDftPublic.h"
#include "host/drawing/interfaces/VYRIDftViewMakeUp.h"
#include "host/drawing/interfaces/VYRIDrawing.h"
#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "host/drawing/interfaces/VYRIDrwFactory.h"
#include "host/drawing/interfaces/VYRISheet.h"
#include "host/drawing/interfaces/VYRIView.h"
#include "host/drawing/interfaces/elements/VYRIDrwCallout.h"
#include "host/drawing/interfaces/elements/VYRIDrwDressUp.h"
#include "host/drawing/interfaces/elements/VYRIDrwPicture.h"
#include "host/drawing/interfaces/generative/VYRIGenerSpec.h"
#include "host/drawing/toolboxes/VYRDftModelToolbox.h"
#include "host/features/VYRCatalog.h"
#include "host/features/VYRDocument.h"
#include "host/features/VYRFeatureInterfaces.h"
#include "host/features/VYRISpecAttrAccess.h"
#include "host/sketch/interfaces/VYRI2DGeometry.h"
#include "host/system/VYRIUnknownList.h"
#include "host/system/session/VYRTrace.h"
#include "orvane/api/VYRDftDocumentServices.h"
#include "tests/support/GeneratedView.h"
#include "tests/support/Solids.h"
#include "tests/support/VYRDrawingTest.h"

namespace {

using Objects = std::vector<VYRBaseUnknown_var>;

class PublicInterface : public VYRDrawingTest {
 protected:
  // Failure to add is reported but does not stop the test, so the handle may be empty. A null name
  // is allowed, as the third sheet below shows.
  VYRIDftSheet_var AddPublicSheet(const char16_t* name, bool makeCurrent = false) {
    VYRIDftSheet_var added;
    EXPECT_EQ(publicDrawing->AddSheet(added, name, makeCurrent), S_OK);
    return added;
  }

  // These are further handles to the objects of the base fixture, not copies, so a comparison with
  // drawing, sheet or view tests identity.
  VYRIDftDrawing_var publicDrawing = drawing;
  VYRIDftSheet_var publicSheet = sheet;
  VYRIDftView_var publicView = view;
  // Starts empty and is filled by the list calls; each of them replaces what an earlier call left.
  VYRIUnknownList_var list;
};

TEST_F(PublicInterface, MakesASheetWithItsFixedViewsAndOneOfItsOwn) {
  const VYRIDrwFactory_var newFactory = VYRCreateDrawingDocument()->GetRootContainer();
  VYRIDftDrawing_var newDrawing;
  VYRIDftSheet_var one;
  ASSERT_EQ(newFactory->CreateDrawing(newDrawing, nullptr), S_OK);
  ASSERT_EQ(newDrawing->AddSheet(one, u"One"), S_OK);
  VYRIDftViewMakeUp_var makeUp;
  VYRIView_var added;
  // The make-up and its view are created together, but the view is in no sheet until AddView puts
  // it there.
  ASSERT_EQ(newFactory->CreateViewWithMakeUp(makeUp), S_OK);
  makeUp->GetView(added);
  VYRISheet_var(one)->AddView(added);

  EXPECT_EQ(VYRISpecAttrAccess_var(newDrawing)->GetInteger("Version"), 52100);
  std::vector<ViewType> types;
  for (const VYRIView_var& shown : VYRQueryAll<VYRIView>(VYRISheet_var(one)->GetViews()))
    types.push_back(shown->GetViewType());
  // The two fixed views come with the sheet and stand before the added one.
  EXPECT_EQ(types, (std::vector{ViewType::kMain, ViewType::kBackground, ViewType::kPlain}));
  VYRIDftView_var designated;
  one->GetActiveView(designated);
  // Adding a view does not activate it, so the main view is still the active one here.
  EXPECT_EQ(designated, VYRISheet_var(one)->GetMainView());
  one->GetViewMakeUps(list);
  // Only the added view's make-up is listed; the fixed views do not appear.
  EXPECT_EQ(list->Items(), Objects{makeUp});

  bool active = false;
  EXPECT_EQ(VYRIDftView_var(added)->Activate(), S_OK);
  VYRIDftView_var(added)->IsActive(active);
  EXPECT_TRUE(active);
}

TEST_F(PublicInterface, AddsNamesAndRemovesSheets) {
  const VYRIDftSheet_var second = AddPublicSheet(u"Two");
  EXPECT_EQ(VYRIAlias_var(second)->GetAlias(), "Two");
  // A sheet becomes current only if the caller asks for it, as with the third.
  EXPECT_EQ(drawing->GetCurrentSheet(), sheet);
  const VYRIDftSheet_var third = AddPublicSheet(nullptr, true);
  EXPECT_EQ(drawing->GetCurrentSheet(), third);

  EXPECT_EQ(publicDrawing->RemoveSheet(second), S_OK);
  EXPECT_EQ(publicDrawing->RemoveSheet(nullptr), E_FAIL);
  publicDrawing->GetSheets(list);
  EXPECT_EQ(list->Items(), (Objects{sheet, third}));
}

TEST_F(PublicInterface, ListsTheViewsOfTheLastSheetFirst) {
  const VYRISheet_var two = AddPublicSheet(u"Two");

  publicDrawing->GetViews(list);
  // Sheets run from last to first, but inside a sheet the order is main view, background view,
  // then the others.
  EXPECT_EQ(list->Items(), (Objects{two->GetMainView(), two->GetBackgroundView(), sheet->GetMainView(),
                                    sheet->GetBackgroundView(), view}));
  publicSheet->GetViewMakeUps(list);
  // Stops the test here if the list has another length, since the next line reads its first item.
  ASSERT_EQ(list->Count(), 1);
  EXPECT_EQ(VYRISpecAttrAccess_var(list->Item(0))->GetSpecObject("ViewMakeUpView"), view);
}

TEST_F(PublicInterface, ActivatesAViewWithItsSheet) {
  // The new sheet takes over as current, which is enough to make the view on the first sheet
  // inactive.
  AddPublicSheet(u"Two", true);
  bool active = true;
  publicView->IsActive(active);
  EXPECT_FALSE(active);

  // Activating the view also brings its sheet back as the current one; otherwise the drawing would
  // still report a view of the other sheet.
  EXPECT_EQ(publicView->Activate(), S_OK);
  VYRIDftView_var current;
  publicView->IsActive(active);
  publicDrawing->GetActiveView(current);
  EXPECT_TRUE(active);
  EXPECT_EQ(current, view);
}

TEST_F(PublicInterface, CopesWithWhatIsNotPlacedYet) {
  const auto looseView = Create<VYRIDftView>(&VYRIDrwFactory::CreateView);
  bool active = true;
  // Not being placed is no error for the question, only for the attempt to activate.
  EXPECT_EQ(looseView->IsActive(active), S_OK);
  EXPECT_FALSE(active);
  EXPECT_EQ(looseView->Activate(), E_FAIL);

  // Starts filled, to show that a sheet in no drawing succeeds and empties the handle.
  VYRIDftDrawing_var holder = drawing;
  EXPECT_EQ(Create<VYRIDftSheet>(&VYRIDrwFactory::CreateSheet)->GetDrawing(holder), S_OK);
  EXPECT_FALSE(holder);

  VYRIDftView_var current;
  // A current sheet without a current view fails in the same way as a drawing whose only sheet was
  // removed.
  sheet->SetCurrentView(nullptr);
  EXPECT_EQ(publicDrawing->GetActiveView(current), E_FAIL);
  publicDrawing->RemoveSheet(sheet);
  EXPECT_EQ(publicDrawing->GetActiveView(current), E_FAIL);
}

TEST_F(PublicInterface, PassesItsValuesOnToTheSheetAndTheDrawing) {
  using Option = VYRISheet::Option;
  // The three values arrive as display mode 2, orientation 1 and paper size 4, read back together
  // below.
  EXPECT_EQ(publicSheet->ForwardSheetRequest(2), S_OK);
  EXPECT_EQ(publicSheet->ForwardSheetRequestC(1), S_OK);
  EXPECT_EQ(publicSheet->ForwardSheetRequestD(4), S_OK);
  EXPECT_EQ(publicSheet->UnsupportedSheetRequest(10, true), E_NOTIMPL);
  EXPECT_EQ(publicSheet->SetSheetReal(0.5), S_OK);
  // The integer 1 is the projection method and comes back from the internal sheet as third angle.
  EXPECT_EQ(publicSheet->SetSheetInteger(1), S_OK);
  EXPECT_EQ(publicSheet->SetPrintAreaActivation(true), S_OK);
  // The drawing stores these as its unit, 3, and its display mode, 5.
  EXPECT_EQ(publicDrawing->ForwardDrawingRequestA(3), S_OK);
  EXPECT_EQ(publicDrawing->ForwardDrawingRequestB(5), S_OK);
  EXPECT_EQ(publicDrawing->UnsupportedDrawingRequest(), E_NOTIMPL);

  EXPECT_EQ(std::tuple(sheet->GetOption(Option::kDisplayMode), sheet->GetOption(Option::kOrientation),
                       sheet->GetOption(Option::kPaperSize), sheet->GetOption(Option::kGrid)),
            std::tuple(2, 1, 4, 10));
  double scale = 0;
  int method = 0;
  publicSheet->GetSheetReal(scale);
  publicSheet->GetSheetInteger(method);
  EXPECT_EQ(std::tuple(scale, method), std::tuple(0.5, 1));
  EXPECT_EQ(sheet->GetProjectionMethod(), ProjectionMethod::kThirdAngle);
  EXPECT_TRUE(VYRISpecAttrAccess_var(sheet)->GetBoolean(VYRKeySetDraftCatalog::GetKeySheetPrintAreaActivationState()));
  EXPECT_EQ(std::tuple(drawing->GetUnit(), drawing->GetDisplayMode()), std::tuple(3, 5));
}

TEST_F(PublicInterface, AddsAViewToTheSheetAndMakesItCurrent) {
  const VYRIView_var loose = Create(&VYRIDrwFactory::CreateView);
  EXPECT_EQ(publicSheet->ForwardViewRequestA(nullptr), E_FAIL);
  // An object that is no view fails here with E_FAIL, but with E_NOINTERFACE in the second
  // request, so callers cannot treat the two alike.
  EXPECT_EQ(publicSheet->ForwardViewRequestA(drawing), E_FAIL);
  EXPECT_EQ(publicSheet->ForwardViewRequestA(loose), S_OK);
  EXPECT_EQ(loose->GetSheet(), sheet);

  EXPECT_EQ(publicSheet->ForwardViewRequestB(nullptr), E_FAIL);
  EXPECT_EQ(publicSheet->ForwardViewRequestB(drawing), E_NOINTERFACE);
  // The first request put the view in the sheet; this one makes it the current view.
  EXPECT_EQ(publicSheet->ForwardViewRequestB(loose), S_OK);
  EXPECT_EQ(sheet->GetCurrentView(), loose);

  const VYRIDftSheet_var second = AddPublicSheet(u"Two");
  EXPECT_EQ(second->RunSheetAction(), S_OK);
  EXPECT_EQ(drawing->GetCurrentSheet(), second);
}

TEST_F(PublicInterface, StoresOnlyAPrintAreaWithAnExtent) {
  // The first two values may be negative; the last two have to be large enough, so 0.001 is
  // refused as well as -1.
  const double good[] = {-5, 10, 200, 100};
  const double flat[] = {0, 0, 0.001, 100};
  const double negative[] = {0, 0, 200, -1};

  EXPECT_EQ(publicSheet->SetPrintArea(good), S_OK);
  EXPECT_EQ(publicSheet->SetPrintArea(flat), E_INVALIDARG);
  EXPECT_EQ(publicSheet->SetPrintArea(negative), E_INVALIDARG);
  ExpectLogEntry(VYRLogSeverity::kAbend, "Bad argument value");
  // A missing array is logged as a wrong type, unlike the wrong values before it.
  EXPECT_EQ(publicSheet->SetPrintArea(nullptr), E_INVALIDARG);
  ExpectLogEntry(VYRLogSeverity::kAbend, "Bad argument type");
  for (const double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
    // Puts the bad number in each of the four places in turn, for NaN and for infinity, so eight
    // areas are refused. NaN needs a check of its own, because comparisons with it are false.
    for (int position = 0; position < 4; ++position) {
      double area[] = {-5, 10, 200, 100};
      area[position] = bad;
      EXPECT_EQ(publicSheet->SetPrintArea(area), E_INVALIDARG) << position;
      ExpectLogEntry(VYRLogSeverity::kAbend, "Bad argument value");
    }
  }
  // The refused areas left the first one untouched.
  EXPECT_EQ(VYRISpecAttrAccess_var(sheet)->GetDoubles(VYRKeySetDraftCatalog::GetKeySheetPrintAreaData()),
            (VYRRawColldouble{-5, 10, 200, 100}));
}

TEST_F(PublicInterface, ListsGeometryThenDressUp) {
  // A view with nothing in it fails for the general interface but still gives an empty list, and
  // succeeds for callouts.
  EXPECT_EQ(publicView->GetComponents(kIid<VYRISpecObject>, list), E_FAIL);
  EXPECT_EQ(list->Count(), 0);
  EXPECT_EQ(publicView->GetComponents(kIid<VYRIDrwCalloutAccess>, list), S_OK);

  const VYRISpecObject_var arrow = Instantiate(DfDftArrow);
  view->GetDressUp()->AddArrow(arrow);
  const VYRBaseUnknown_var line = Line({0, 0}, {10, 0});
  publicView->GetComponents(kIid<VYRISpecObject>, list);
  // The arrow was made before the line and still comes last, because geometry is listed ahead of
  // dress-up.
  EXPECT_EQ(list->Items().back(), arrow);
  publicView->GetComponents(kIid<VYRI2DLine>, list);
  EXPECT_EQ(list->Items(), Objects{line});

  // An interface that no component answers is no error once the view has content; the list is just
  // empty.
  EXPECT_EQ(publicView->GetComponents(kIid<VYRISheet>, list), S_OK);
  EXPECT_EQ(list->Count(), 0);
}

TEST_F(PublicInterface, ListsThePicturesOfAViewWithoutGeometry) {
  const Objects pictures{Instantiate(DfPicture), Instantiate(DfPicture)};
  // Setting this attribute repeatedly adds to the list instead of replacing the entry, so both
  // pictures come back in order.
  for (const VYRBaseUnknown_var& picture : pictures)
    VYRISpecAttrAccess_var(view)->SetSpecObject("PictureList", picture);

  EXPECT_EQ(publicView->GetComponents(kIid<VYRIDrwPicture>, list), S_OK);
  EXPECT_EQ(list->Items(), pictures);
}

TEST_F(PublicInterface, CreatesTheGenerativeBehaviourOnce) {
  VYRISpecObject_var first;
  VYRISpecObject_var again;
  VYRISheet_var wrongInterface;
  EXPECT_EQ(publicView->GetGenerativeBehavior(first), E_FAIL);

  EXPECT_EQ(publicView->CreateGenerativeBehavior(first), S_OK);
  // The behaviour exists by now, but it cannot answer for a sheet, so the interface error takes
  // precedence over S_FALSE.
  EXPECT_EQ(publicView->CreateGenerativeBehavior(wrongInterface), E_NOINTERFACE);
  // S_FALSE still hands out the existing object, so a caller that needs the behaviour must not
  // take this code for a failure.
  EXPECT_EQ(publicView->CreateGenerativeBehavior(again), S_FALSE);
  EXPECT_EQ(again, first);
  EXPECT_EQ(first->GetFather(), view);
  EXPECT_TRUE(VYRISpecAttrAccess_var(first)->HasAttribute("OnCreation"));
}

TEST_F(PublicInterface, EndsTheIsolationOfAViewThatIsGeneratedAgain) {
  const VYRISpecAttrAccess_var attributes(view);
  // AddAttribute returns the key that SetBoolean needs, so the flag is created and set in one
  // step.
  attributes->SetBoolean(VYRISpecObject_var(view)->AddAttribute("GenViewIsolated", TCKind::kBoolean), true);
  VYRISpecAttrAccess_var hlrView;

  ASSERT_EQ(publicView->CreateGenerativeBehavior(hlrView), S_OK);
  EXPECT_FALSE(attributes->GetBoolean("GenViewIsolated"));
  // The mark of a first creation, present in the test before, is absent when an isolated view is
  // generated again.
  EXPECT_FALSE(hlrView->HasAttribute("OnCreation"));
}

TEST_F(PublicInterface, EndsTheIsolationOfAViewThatIsInNoSheet) {
  const VYRISpecObject_var loose = Create(&VYRIDrwFactory::CreateView);
  VYRISpecAttrAccess_var(loose)->SetBoolean(loose->AddAttribute("GenViewIsolated", TCKind::kBoolean), true);
  VYRISpecObject_var hlrView;

  // The flag is cleared and the behaviour attached to the view even though there is no sheet to go
  // through.
  ASSERT_EQ(VYRIDftView_var(loose)->CreateGenerativeBehavior(hlrView), S_OK);
  EXPECT_EQ(hlrView->GetFather(), loose);
  EXPECT_FALSE(VYRISpecAttrAccess_var(loose)->GetBoolean("GenViewIsolated"));
}

TEST_F(PublicInterface, OfALayoutRefusesWhatOnlyDrawingsHave) {
  const VYRIContainer_var layoutContainer = VYRAddLayoutContainer(VYRDocument::Create("Part"));
  VYRIDftSheet_var added;
  EXPECT_EQ(layoutContainer->ListMembers<VYRIDftDrawing>()[1]->AddSheet(added, u"One"), E_NOTIMPL);
  ExpectAssertion("Method is PVQ deprecated");

  added = VYRCatalog::Instantiate(layoutContainer, DfSheetPVQ);
  // Refused for a layout with an assertion, which has to be expected after each call. The getter
  // below also leaves mode at 5.
  EXPECT_EQ(added->SetGenViewsPosMode(1), E_FAIL);
  ExpectAssertion("SetGenViewsPosMode is PVQ deprecated");
  int mode = 5;
  EXPECT_EQ(added->GetGenViewsPosMode(mode), E_FAIL);
  EXPECT_EQ(mode, 5);
  ExpectAssertion("GetGenViewsPosMode is PVQ deprecated");

  // Unlike the calls above, setting the standard through a layout sheet works and reaches the
  // layout's container.
  DRW_SET_STANDARD(added, "ANSI");
  EXPECT_EQ(VYRIDrawingServices_var(layoutContainer)->GetStandardName(), "ANSI");
}

TEST_F(PublicInterface, NamesAViewAndItsOwner) {
  const VYRIOwner_var owner(view);
  std::u16string name = u"stale";
  // No owner has been set, yet the call succeeds and overwrites the old text with an empty one.
  EXPECT_EQ(owner->GetOwnerName(name), S_OK);
  EXPECT_EQ(name, u"");
  owner->SetOwnerName(u"GenDrw");
  owner->GetOwnerName(name);
  EXPECT_EQ(name, u"GenDrw");

  publicView->SetViewName(u"Vue de côté");
  publicView->GetViewName(name);
  EXPECT_EQ(name, u"Vue de côté");
  // A null name empties the stored one instead of being refused.
  publicView->SetViewName(nullptr);
  publicView->GetViewName(name);
  EXPECT_EQ(name, u"");
}

TEST_F(PublicInterface, KeepsTheOldestDrawingOfADocumentAsItsRoot) {
  const VYRDocument_var other = VYRCreateDrawingDocument();
  const VYRIDftDocumentServices_var services(other);
  VYRIDrawing_var root;
  EXPECT_EQ(services->GetDrawingRootInterface(root), E_FAIL);

  const VYRISpecObject_var oldest = VYRCatalog::Instantiate(other->GetRootContainer(), DfDrawing);
  const VYRISpecObject_var newer = VYRCatalog::Instantiate(other->GetRootContainer(), DfDrawing);
  // The query changes the document: it keeps the first drawing and removes the later one, whose
  // handle then reports itself as null.
  EXPECT_EQ(services->GetDrawingRootInterface(root), S_OK);
  EXPECT_EQ(root, oldest);
  EXPECT_TRUE(newer->IsNull());
}

TEST_F(PublicInterface, AppliesAStandardThroughAnyElement) {
  // Without an element no drawing can be reached, so the standard stays ISO. A line is enough to
  // find the drawing it lies in.
  DRW_SET_STANDARD(nullptr, "ANSI");
  EXPECT_EQ(VYRIDrawingServices_var(drawing)->GetStandardName(), "ISO");
  DRW_SET_STANDARD(Line({0, 0}, {1, 0}), "ANSI");
  EXPECT_EQ(VYRIDrawingServices_var(drawing)->GetStandardName(), "ANSI");
}

TEST_F(PublicInterface, ActivatesOnlyTheSheetOfAViewWithoutMakeUp) {
  const VYRISheet_var second = AddPublicSheet(u"Two");
  const VYRIDftView_var bare = AddView(second);
  // Takes away the make-up of the added view, which is the third of the sheet after its two fixed
  // ones.
  VYRDftModelToolbox::DeleteSpec(VYRISpecAttrAccess_var(second)->GetSpecObject("ViewMU", 3));

  // S_FALSE marks a job half done: the sheet becomes current, but its current view remains the
  // main one.
  EXPECT_EQ(bare->Activate(), S_FALSE);
  EXPECT_TRUE(second->IsCurrent());
  EXPECT_EQ(second->GetCurrentView(), second->GetMainView());
}

TEST_F(PublicInterface, FailsForTheFixedViewsOfASheetThatHasNone) {
  // Instantiated directly from the catalog, not through AddSheet, so it lacks the main and
  // background views.
  const VYRIDftSheet_var empty = Instantiate(DfSheet);
  VYRIDftView_var fixed;
  EXPECT_EQ(empty->GetSheetViewA(fixed), E_FAIL);
  EXPECT_EQ(empty->GetSheetViewB(fixed), E_FAIL);
  EXPECT_EQ(empty->RunSheetObjectAction(), S_OK);
  EXPECT_EQ(publicSheet->RunSheetObjectAction(), S_OK);
  EXPECT_EQ(publicSheet->GetSheetViewB(fixed), S_OK);
  EXPECT_EQ(fixed, sheet->GetBackgroundView());
}

TEST_F(PublicInterface, TellsTheTypeOfEachKindOfView) {
  VYRIDftView_var component;
  factory->Create2DComponent(component, 0);
  const std::pair<VYRIDftView_var, ViewType> cases[] = {{sheet->GetMainView(), ViewType::kMain},
                                                        {sheet->GetBackgroundView(), ViewType::kBackground},
                                                        {publicView, ViewType::kPlain},
                                                        {component, ViewType::kComponent}};
  for (const auto& [shown, expected] : cases) {
    // No view type is -1 here, so a call that succeeds without writing would be noticed.
    int type = -1;
    EXPECT_EQ(shown->GetViewType(type), S_OK);
    EXPECT_EQ(type, static_cast<int>(expected));
  }
}

// A component has no specification, and is none itself.
TEST_F(PublicInterface, GivesTheGenerativeSpecificationOfAViewOrTheViewItself) {
  VYRIGenerSpec_var spec;
  EXPECT_EQ(publicView->GetGenerativeSpec(spec), S_OK);
  EXPECT_EQ(spec, view->GetGenerativeSpec());

  VYRIDftView_var component;
  factory->Create2DComponent(component, 0);
  // The handle still held the specification from above; the failed call has to empty it.
  EXPECT_EQ(component->GetGenerativeSpec(spec), E_NOINTERFACE);
  EXPECT_FALSE(spec);
}

TEST_F(PublicInterface, ListsTheShapesOfAGeneratedView) {
  // The view has no generated shapes yet, which fails instead of giving an empty list.
  EXPECT_EQ(publicView->GetComponents(kIid<VYRIDrwGenDrawShape>, list), E_FAIL);
  const GeneratedView generated(view, Shaft(5, 20), kFrontView);
  EXPECT_EQ(publicView->GetComponents(kIid<VYRIDrwGenDrawShape>, list), S_OK);
  EXPECT_EQ(list->Count(), 1);
}

TEST_F(PublicInterface, ListsTheCalloutsOfAView) {
  const VYRIView_var profile = AddView();
  Circle({0, 0}, 5, profile);
  const VYRIGenerSpec_var detailView = AddView();
  // The clipping ties the detail view to its profile and to the view it is taken from; the callout
  // is then made from the resulting detail feature.
  detailView->AddClipping(profile, view, false);
  VYRISpecObject_var callout;
  ASSERT_EQ(factory->CreateCalloutForView(detailView->GetDetailFeature(), 1, callout), S_OK);
  view->AddCallout(callout);

  EXPECT_EQ(publicView->GetComponents(kIid<VYRIDrwCalloutAccess>, list), S_OK);
  EXPECT_EQ(list->Items(), Objects{callout});
}

TEST_F(PublicInterface, OfAComponentHasGeometryButNoNameParameterPicturesOrGeneration) {
  VYRIDftView_var component;
  factory->Create2DComponent(component, 0);
  // A component does not keep pictures, so this fails, while the query for lines below works as
  // for a view.
  EXPECT_EQ(component->GetComponents(kIid<VYRIDrwPicture>, list), E_FAIL);
  const VYRBaseUnknown_var line = Line({0, 0}, {10, 0}, component);
  EXPECT_EQ(component->GetComponents(kIid<VYRI2DLine>, list), S_OK);
  EXPECT_EQ(list->Items(), Objects{line});
  EXPECT_EQ(VYRIDrwEltInView_var(line)->GetElementView(), component);

  // Starts filled, to show that the call succeeds and yet empties the handle, since a component
  // has no name parameter.
  VYRBaseUnknown_var answer = view;
  EXPECT_EQ(component->GetViewNameParameter(answer), S_OK);
  EXPECT_FALSE(answer);
  EXPECT_EQ(component->CreateGenerativeBehavior(answer), E_UNEXPECTED);
}

TEST_F(PublicInterface, AViewTellsItsTraceOfItsPublicInterface) {
  // Has to start before the new view is queried. The fixture obtained its own public view earlier,
  // so that one leaves no line here.
  const VYRTraceCapture trace("DRWOPX");
  EXPECT_TRUE(VYRIDftView_var(AddView()));
  EXPECT_EQ(trace.GetText(), "VYREDftView - Constructor\n");
}

TEST_F(PublicInterface, EachSheetHasItsOwnPositioningModeForGeneratedViews) {
  const VYRIDftSheet_var second = AddPublicSheet(u"Two");
  EXPECT_EQ(second->SetGenViewsPosMode(1), S_OK);
  int mode = -1;
  EXPECT_EQ(second->GetGenViewsPosMode(mode), S_OK);
  EXPECT_EQ(mode, 1);
  publicSheet->GetGenViewsPosMode(mode);
  // The first sheet keeps its initial mode 0 although the second was set to 1.
  EXPECT_EQ(mode, 0);
}

}  // namespace
