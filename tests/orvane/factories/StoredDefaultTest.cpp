/*
 * Pins how an element is stored as the default of its type and what a new element takes from it. A
 * default is kept per type and context; creating an element, or calling InstantiateFromDefault,
 * copies it back out. The tests therefore set up an element, store it, make another and compare
 * the two. Look, scale and format are expected to travel, while place, anchors, content and links
 * to other features stay behind, and the original keeps what it had. One test also breaks the
 * store off at successive changes to show that no half-stored default remains.
 */
#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/catalog/VYRKeySetDraftCatalog.h"
#include "host/drawing/document/VYRDrwSession.h"
#include "host/drawing/interfaces/VYRIDftFormat.h"
#include "host/drawing/interfaces/VYRIDftViewMakeUp.h"
#include "host/drawing/interfaces/VYRIDrwAccessContainer.h"
#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "host/drawing/interfaces/VYRIDrwFactory.h"
#include "host/drawing/interfaces/VYRISheet.h"
#include "host/drawing/interfaces/VYRIView.h"
#include "host/drawing/interfaces/elements/VYRI2DDetail.h"
#include "host/drawing/interfaces/elements/VYRIDrwDressUp.h"
#include "host/drawing/interfaces/generative/VYRIDrwOperators.h"
#include "host/drawing/interfaces/generative/VYRIGenerSpec.h"
#include "host/drawing/toolboxes/VYRDftModelToolbox.h"
#include "host/features/VYRCatalog.h"
#include "host/features/VYRFeatureInterfaces.h"
#include "host/features/VYRISpecAttrAccess.h"
#include "host/graphics/visu/VYRIVisProperties.h"
#include "host/sketch/interfaces/VYRISketch.h"
#include "host/system/VYRFaultPoint.h"
#include "tests/support/Annotations.h"
#include "tests/support/GeneratedView.h"
#include "tests/support/Solids.h"

namespace {

class StoredDefault : public VYRDrawingTest {
 protected:
  VYRISpecAttrAccess_var Make(const char* type) { return Instantiate(type); }
  static void Store(const VYRIDrwDefault_var& element, const char* context = "") { element->StoreAsDefault(context); }

  // Gives the stored default itself, or null when there is none, whereas CopyOfDefault makes a new
  // feature from it.
  VYRISpecAttrAccess_var Find(const char* type, const char* context = "") {
    return VYRIDrwDefaultContainer_var(container)->FindDefault(type, context, "");
  }

  // The start-up of the type is asked for the copy, so a test needs no element of that type in the
  // drawing. A null target leaves the container to be found through the session.
  VYRISpecAttrAccess_var CopyOfDefault(const char* type, const VYRBaseUnknown_var& target) {
    return VYRIDrwDefault_var(FindStartUp(container, type))->InstantiateFromDefault("", target);
  }
};

TEST_F(StoredDefault, KeepsTheLookOfAnAnnotationAndDropsItsPlace) {
  const VYRISpecAttrAccess_var balloon = Make(DfDrwBalloon);
  balloon->SetString(VYRKeySetDraftCatalog::GetKeyDrwAnnotationDrwAliasName(), "item 4");
  balloon->SetSpecObject(VYRKeySetDraftCatalog::GetKeyDrwAnnotationAssocPos(), Make(DfDrwAssociativePosition));
  VYRILineicGraphicProperties_var(balloon)->SetThickness(5);
  // Nothing is stored yet, which shows that the copy made below owes its existence to Store.
  EXPECT_FALSE(CopyOfDefault(DfDrwBalloon, container));
  Store(balloon);

  const VYRISpecAttrAccess_var copy = CopyOfDefault(DfDrwBalloon, container);
  EXPECT_EQ(VYRISpecObject_var(copy)->GetFeatContainer(), container);
  EXPECT_EQ(VYRILineicGraphicProperties_var(copy)->GetThickness(), 5);
  EXPECT_FALSE(copy->IsValuated(VYRKeySetDraftCatalog::GetKeyDrwAnnotationDrwAliasName()));
  EXPECT_FALSE(copy->IsValuated(VYRKeySetDraftCatalog::GetKeyDrwAnnotationAssocPos()));
  // The context attribute comes along with the copy, even though the context is empty here.
  EXPECT_TRUE(copy->HasAttribute("Context"));
  // Only the copy loses its position; the balloon that was stored must still have its own.
  EXPECT_TRUE(balloon->IsValuated(VYRKeySetDraftCatalog::GetKeyDrwAnnotationAssocPos()));
}

TEST_F(StoredDefault, KeepsItsLeadersWithoutTheirAnchors) {
  const VYRIDrwEltWithLeader_var balloon = Make(DfDrwBalloon);
  view->GetDressUp()->AddText(balloon);
  const VYRISpecAttrAccess_var leader = AddLeader(balloon, {5, 5});
  // The leader gets an anchor first, because without one the check on the copied leader would hold
  // whether or not the store dropped it.
  leader->SetSpecObject(VYRKeySetDraftCatalog::GetKeyDrwLeaderPointAssoc(), Make(DfDrwAssociativePosition));
  Store(balloon);

  const VYRIDrwEltWithLeader_var copy = CopyOfDefault(DfDrwBalloon, container);
  ASSERT_EQ(copy->GetLeaderCount(), 1);
  EXPECT_FALSE(
      VYRISpecAttrAccess_var(copy->GetLeader(1))->IsValuated(VYRKeySetDraftCatalog::GetKeyDrwLeaderPointAssoc()));
}

TEST_F(StoredDefault, IsOnePerContext) {
  Store(Make(DfPattern));
  Store(Make(DfPattern), "DrwAreaFill");
  // Keeps a handle on the first default without context. The next store in that context must
  // destroy this feature, which IsNull shows, while the default under DrwAreaFill stays.
  const VYRISpecAttrAccess_var replaced = Find(DfPattern);
  Store(Make(DfPattern));

  EXPECT_TRUE(replaced->IsNull());
  EXPECT_TRUE(Find(DfPattern));
  EXPECT_TRUE(Find(DfPattern, "DrwAreaFill"));
}

TEST_F(StoredDefault, OfAnElementWithAFatherIsThatOfTheFathersTypeOnly) {
  const VYRIDrwDefault_var pattern = Make(DfPattern);
  // The area fill becomes the father of the pattern, and the lookup then goes by the type of the
  // father. So the default stored under the empty context is not found, the one stored under
  // DrwAreaFill is, and the context passed to InstantiateFromDefault plays no part.
  Make(DfDrwAreaFill)->SetSpecObject(VYRKeySetDraftCatalog::GetKeyDrwAreaFillAreaFillPattern(), pattern);
  Store(pattern);
  EXPECT_FALSE(pattern->InstantiateFromDefault("", container));

  Store(pattern, "DrwAreaFill");
  EXPECT_TRUE(pattern->InstantiateFromDefault("ignored", container));
}

TEST_F(StoredDefault, ReplacesTheOneKeptUnderTheOtherNameOfItsType) {
  VYRIDrwDefaultContainer_var defaults;
  VYRIDrwAccessContainer_var(container)->GetSubContainer(defaults);
  // This default is built by hand under the other type name, with the context View. Storing with
  // an empty context must leave it alone; storing with View must remove it, although the two type
  // names differ.
  const VYRISpecObject_var older = VYRCatalog::Instantiate(defaults, DfDftGDT);
  VYRISpecAttrAccess_var(older)->SetString(older->AddAttribute("Context", TCKind::kString), "View");

  Store(Make(DfDrwGDT));
  EXPECT_FALSE(older->IsNull());
  Store(Make(DfDrwGDT), "View");
  EXPECT_TRUE(older->IsNull());
}

TEST_F(StoredDefault, GoesToTheCurrentDrawingWhenNoContainerIsGiven) {
  Store(Make(DfPattern));
  VYRDrwSession::GetSession()->SetCurrentDrawing(drawing);
  // A null target falls back on the current drawing of the session, while a view is refused as a
  // target with an exception. Without a current drawing, and likewise after the session has ended,
  // the result is null and nothing is thrown.
  EXPECT_TRUE(CopyOfDefault(DfPattern, nullptr));
  EXPECT_THROW(CopyOfDefault(DfPattern, view), VYRError);

  VYRDrwSession::GetSession()->SetCurrentDrawing(nullptr);
  EXPECT_FALSE(CopyOfDefault(DfPattern, nullptr));
  VYRDrwSession::End();
  EXPECT_FALSE(CopyOfDefault(DfPattern, nullptr));
}

TEST_F(StoredDefault, OfADetailTakesTheNewProfileAndServesNoQuickDetail) {
  VYRIDetail_var detail;
  // The stored detail has a profile of its own and no callout view. A detail made from the default
  // must take both from its arguments, so that only the clipping comes from the default.
  factory->CreateDetailOperator(AddView(), nullptr, detail);
  detail->SetClipping();
  Store(detail);

  const VYRIView_var profile = AddView();
  ASSERT_EQ(factory->CreateDetailOperator(profile, view, detail), S_OK);
  // IsClipping answers yes with S_OK and no with S_FALSE. Both are success codes, so the exact
  // value has to be compared.
  EXPECT_EQ(detail->IsClipping(), S_OK);
  EXPECT_EQ(detail->GetSketch(), profile);
  EXPECT_EQ(detail->GetCalloutView(), view);

  // The default with clipping is still stored at this point, but a quick detail must not start
  // from it.
  ASSERT_EQ(factory->CreateQuickDetailOperator(AddView(), view, detail), S_OK);
  EXPECT_EQ(detail->IsClipping(), S_FALSE);
}

TEST_F(StoredDefault, OfASheetWithoutFormatCarriesItsScaleAndNoView) {
  // The sheet is stored without a format. Its scale must still travel, and the new sheet must have
  // just its own two views, with none added from the stored one.
  VYRISpecAttrAccess_var(sheet)->Unset(VYRKeySetDraftCatalog::GetKeySheetFormatSheet());
  sheet->SetScale(0.5);
  Store(sheet);

  const auto created = Create<VYRISheet>(&VYRIDrwFactory::CreateSheet);
  EXPECT_EQ(created->GetScale(), 0.5);
  EXPECT_EQ(created->GetViews().Size(), 2);
  EXPECT_FALSE(VYRISpecAttrAccess_var(created)->IsValuated(VYRKeySetDraftCatalog::GetKeySheetProjectionMethod()));
}

TEST_F(StoredDefault, OfASheetCarriesItsFormatAndProjectionMethod) {
  VYRIDftSheetFormat_var(sheet)->SetFormat("A2 ISO");
  sheet->SetProjectionMethod(ProjectionMethod::kThirdAngle);
  Store(sheet);

  const auto created = Create<VYRISheet>(&VYRIDrwFactory::CreateSheet);
  EXPECT_EQ(VYRIDftSheetFormat_var(created)->GetFormat()->GetFormatName(), "A2 ISO");
  EXPECT_EQ(created->GetProjectionMethod(), ProjectionMethod::kThirdAngle);
}

// A store that breaks off at any change of the document leaves the earlier default or none, never a part of the new.
TEST_F(StoredDefault, OfASheetIsStoredWholeOrNotAtAll) {
  // Stores a known default of 0.25 with A4 ISO, then tries to replace it by 0.5 with A2 ISO while
  // one change is set to fail. The fault is armed after the sheet has been edited, so those edits
  // don't count towards it. A count from Disarm of at least failing is taken to mean that the
  // fault was reached.
  const auto storeAfterChange = [this](int failing) {
    sheet->SetScale(0.25);
    VYRIDftSheetFormat_var(sheet)->SetFormat("A4 ISO");
    Store(sheet);
    sheet->SetScale(0.5);
    VYRIDftSheetFormat_var(sheet)->SetFormat("A2 ISO");
    VYRFaultPoint::Arm(failing);
    Store(sheet);
    return VYRFaultPoint::Disarm() >= failing;
  };

  int failing = 1;
  // The fault moves one change further each round, until the store finishes before reaching it.
  // With a store of 5 changes, rounds 1 to 5 would break off and round 6 would end the loop,
  // leaving failing at 6.
  for (; storeAfterChange(failing); ++failing) {
    const VYRISpecAttrAccess_var stored = Find(DfSheet);
    // No default at all is allowed after a broken store. One that is there must be the earlier one
    // in both scale and format, as a mix of old and new would be a partial store.
    if (!stored) continue;
    EXPECT_EQ(VYRISheet_var(stored)->GetScale(), 0.25) << failing;
    EXPECT_EQ(VYRIDftSheetFormat_var(stored)->GetFormat()->GetFormatName(), "A4 ISO") << failing;
  }
  // More than 2 means that at least two rounds broke off; a loop that ended sooner would have
  // shown next to nothing.
  EXPECT_GT(failing, 2);
  // The round that ended the loop ran without a fault, so the new default must now be in place as
  // a whole.
  const VYRISpecAttrAccess_var stored = Find(DfSheet);
  EXPECT_EQ(VYRISheet_var(stored)->GetScale(), 0.5);
  EXPECT_EQ(VYRIDftSheetFormat_var(stored)->GetFormat()->GetFormatName(), "A2 ISO");
}

TEST_F(StoredDefault, OfAViewLosesItsContentAndLeavesTheOriginalWhole) {
  // The view gets lines, an arrow and a picture, none of which may reach a new view, and an option
  // whose value is followed into the default.
  Line({0, 0}, {10, 0});
  Line({0, 5}, {10, 5});
  view->GetDressUp()->AddArrow(Make(DfDftArrow));
  VYRISpecAttrAccess_var(view)->SetSpecObject("PictureList", Make(DfPicture));
  VYRIGenerSpec_var(view)->SetHiddenLinesMode(1);
  Store(view);

  const auto created = Create<VYRIView>(&VYRIDrwFactory::CreateView);
  EXPECT_TRUE(VYRISpecAttrAccess_var(created)->HasAttribute("Context"));
  EXPECT_TRUE(created->GetSketch()->GetComponents<VYRI2DWFGeometry>().IsEmpty());
  EXPECT_TRUE(created->GetSketch()->GetAbsoluteAxis());
  EXPECT_TRUE(created->GetDressUp()->GetArrows().IsEmpty());
  EXPECT_FALSE(VYRISpecAttrAccess_var(created)->IsValuated("PictureList"));
  EXPECT_NE(created->GetViewName(), view->GetViewName());
  // The default holds the mode with 1, yet the new view reads 0, so this option is stored but not
  // handed on to a view created in this way.
  EXPECT_EQ(VYRIGenerSpec_var(created)->GetHiddenLinesMode(), 0);
  EXPECT_EQ(VYRIGenerSpec_var(Find(DfView))->GetHiddenLinesMode(), 1);
  // The make-up of the view is stored beside it, as a default of its own type.
  EXPECT_TRUE(Find(DfViewMakeUp));

  VYRISpecObject_var makeUp;
  VYRDftModelToolbox::FindMakeup(view, makeUp);
  // The original must still hang together after the store: its make-up belongs to the sheet, and
  // its lines and arrow are there.
  EXPECT_EQ(makeUp->GetFather(), sheet);
  EXPECT_EQ(view->GetSketch()->GetComponents<VYRI2DLine>().Size(), 2);
  EXPECT_EQ(view->GetDressUp()->GetArrows().Size(), 1);
}

TEST_F(StoredDefault, OfAViewKeepsTheScaleOfItsMakeUpButNotItsReferenceView) {
  VYRIDftViewMakeUp_var makeUp;
  VYRDftModelToolbox::FindMakeup(view, makeUp);
  // The position link and the scale both sit on the make-up. Only the scale may travel, as a
  // copied link would tie each new view to the reference view of the original.
  makeUp->SetPositionLink(AddView(), nullptr);
  makeUp->SetScale(2);
  Store(view);

  VYRIView_var created = AddView();
  VYRDftModelToolbox::FindMakeup(created, makeUp);
  VYRIDftPositionLink_var link;
  VYRBaseUnknown_var relation;
  double scale = 0;
  makeUp->GetScale(scale);
  // E_FAIL is the wanted answer here: it tells that the make-up has no link.
  EXPECT_EQ(makeUp->GetPositionLink(link, relation), E_FAIL);
  EXPECT_EQ(scale, 2);

  // The main view of a new sheet gets its make-up by another path, through the creation of the
  // sheet, and must have no link either.
  VYRDftModelToolbox::FindMakeup(AddSheet()->GetMainView(), makeUp);
  EXPECT_EQ(makeUp->GetPositionLink(link, relation), E_FAIL);
}

TEST_F(StoredDefault, OfAGeneratedViewTakesNothingFromTheOriginalAndGivesAnEmptyView) {
  const GeneratedView generated(view, Flange(), kTopView);
  const VYRIView_var profile = AddView();
  Circle({45, 0}, 12, profile);
  ASSERT_EQ(VYRIGenerSpec_var(view)->AddClipping(profile, AddView(), false), S_OK);
  AddDimension(view, DimensionType::kDistance, {Line({40, 0}, {50, 0})}, {45, 5});
  generated.Update();
  // Both counts are taken after the update and before the first store, so a difference later on
  // can only come from storing.
  const std::size_t shown = Shown(view).size();
  const int features = container->ListMembers<VYRISpecObject>().Size();

  // The second store also has to replace the default left by the first. A feature that either of
  // them left behind in the container would raise the count.
  Store(view);
  Store(view);

  EXPECT_EQ(container->ListMembers<VYRISpecObject>().Size(), features);
  EXPECT_EQ(Shown(view).size(), shown);
  const VYRIView_var created = AddView();
  EXPECT_TRUE(Shown(created).empty());
  EXPECT_FALSE(VYRGetHlrView(created));
  EXPECT_TRUE(VYRIGenerSpec_var(created)->GetOperatorList().IsEmpty());
}

}  // namespace

TEST_F(StoredDefault, OfAViewKeepsNoDittoOfItsOwnAndGivesANewViewNone) {
  VYRISpecObject_var component;
  factory->Create2DComponent(component, 0);
  // The component is added to the sheet as a view, and the rectangle is drawn in it, so that its
  // ditto has something to show.
  sheet->AddView(component);
  Rectangle({0, 0}, {10, 4}, component);
  VYRI2DDitto_var ditto;
  ASSERT_EQ(VYRI2DDetail_var(component)->PlaceDitto(view, VYRMathTransformation2D::Translation({30, 0}), ditto), S_OK);
  Store(view);

  const auto dittosOf = [](const VYRBaseUnknown_var& feature) {
    return VYRIDescendants_var(feature)->GetChildren(kIid<VYRI2DDitto>).Size();
  };
  // The ditto must be missing from the default itself and not only from the view made of it. The
  // original still has its one ditto at the end, so only the copy was stripped.
  EXPECT_EQ(dittosOf(Find(DfView)), 0);
  const VYRIView_var created = AddView();
  EXPECT_EQ(dittosOf(created), 0);
  EXPECT_TRUE(Shown(created).empty());
  EXPECT_EQ(dittosOf(view), 1);
  EXPECT_FALSE(Shown(view).empty());
}
