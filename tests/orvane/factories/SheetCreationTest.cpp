/*
 * Pins what the drafting factory delivers when it creates drawings and sheets: return codes, fixed
 * views, and the scale a new sheet starts with. The scale can come from a stored default or from
 * the sheet style of the standard, and the tests give the two different values to tell which was
 * used. The choice depends on a setting, on the version of the standard and on whether the sheet
 * is the first. Failures are covered too, both those returned as codes and those reported as
 * assertions while creation goes on.
 */
#include "host/drawing/document/VYRDrawingDocument.h"
#include "host/drawing/interfaces/VYRIDftFormat.h"
#include "host/drawing/interfaces/VYRIDftStandard.h"
#include "host/drawing/interfaces/VYRIDftViewMakeUp.h"
#include "host/drawing/interfaces/VYRIDrawing.h"
#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "host/drawing/interfaces/VYRIDrwFactory.h"
#include "host/drawing/interfaces/VYRISheet.h"
#include "host/drawing/interfaces/VYRIView.h"
#include "host/drawing/standard/VYRDftStandardToolbox.h"
#include "host/drawing/toolboxes/VYRDftModelToolbox.h"
#include "host/features/VYRDocument.h"
#include "host/features/VYRISpecAttrAccess.h"
#include "host/system/session/VYRSettingRepository.h"
#include "tests/support/VYRDrawingTest.h"

namespace {

class SheetCreation : public VYRDrawingTest {
 protected:
  VYRISheet_var NewSheet() { return Create<VYRISheet>(&VYRIDrwFactory::CreateSheet); }

  static void AskForSheetStyle() {
    VYRSettingRepository::GetRepository(kDraftingOptions)->WriteSetting("VYRDrwSheetFromStyle", 1);
  }

  static void SetScaleOfSheetStyle(const VYRBaseUnknown_var& inDrawing, double scale) {
    VYRDftStandardToolbox::FindStyle(inDrawing, "Sheet")->SetDouble("Scale", 1, scale);
  }
};

TEST_F(SheetCreation, StampsTheDrawingWithItsVersion) {
  EXPECT_EQ(VYRISpecAttrAccess_var(drawing)->GetInteger("Version"), 52100);
}

TEST_F(SheetCreation, LeavesNoDrawingBehindAFailure) {
  const VYRIContainer_var empty = VYRCreateDrawingDocument()->GetRootContainer();
  VYRIDrawing_var created;
  VYRIView_var wrongInterface;

  // One call names an unknown standard, the other asks for an interface that a drawing does not
  // have. The list is read after both, so neither may leave a drawing in the container.
  EXPECT_EQ(VYRIDrwFactory_var(empty)->CreateDrawing(created, u"no such standard"), E_FAIL);
  EXPECT_EQ(VYRIDrwFactory_var(empty)->CreateDrawing(wrongInterface, nullptr), E_NOINTERFACE);
  EXPECT_TRUE(empty->ListMembers<VYRIDrawing>().IsEmpty());
}

TEST_F(SheetCreation, GivesASheetItsTwoFixedViewsAtTheOrigin) {
  const VYRISheet_var created = NewSheet();

  const auto views = VYRQueryAll<VYRIView>(created->GetViews());
  ASSERT_EQ(views.Size(), 2);
  // The collection counts from 1, so the two views are views[1] and views[2].
  EXPECT_EQ(views[1]->GetViewType(), ViewType::kMain);
  EXPECT_EQ(views[2]->GetViewType(), ViewType::kBackground);
  EXPECT_EQ(created->GetCurrentView(), views[1]);
  EXPECT_EQ(created->GetOption(VYRISheet::Option::kPickMode), 1);
  // Creation alone does not tie the sheet to the drawing: it has its views already but names no
  // drawing.
  EXPECT_FALSE(created->GetDrawing());
  for (const VYRIDftViewPositioning_var positioning : views) {
    // The start values differ from the expected 0, 0, 1 and 0, so a getter that writes nothing
    // makes the comparison fail.
    double x = 1;
    double y = 1;
    double scale = 0;
    double angle = 1;
    positioning->GetPosition(x, y);
    positioning->GetScale(scale);
    positioning->GetAngle(angle);
    EXPECT_EQ(std::tuple(x, y, scale, angle), std::tuple(0.0, 0.0, 1.0, 0.0));
  }
}

TEST_F(SheetCreation, TakesTheSheetStyleInsteadOfTheDefaultUnderAnOldStandard) {
  // The stored default gets 0.5 and the style 4, so the scale of a new sheet names its source. The
  // style is there from the beginning but counts only once the setting asks for it, and no longer
  // when the standard is set to version 60.
  sheet->SetScale(0.5);
  VYRIDrwDefault_var(sheet)->StoreAsDefault("");
  SetScaleOfSheetStyle(sheet, 4);
  EXPECT_EQ(NewSheet()->GetScale(), 0.5);

  AskForSheetStyle();
  EXPECT_EQ(NewSheet()->GetScale(), 4);

  VYRDftStandardToolbox::GetStandard(sheet)->SetVersion(60);
  EXPECT_EQ(NewSheet()->GetScale(), 0.5);
}

TEST_F(SheetCreation, NeverStylesTheFirstSheet) {
  AskForSheetStyle();
  SetScaleOfSheetStyle(sheet, 4);
  // With the fixture's sheet deleted the next one counts as the first, so the scale stays 1
  // although both the setting and a style with 4 are in place.
  VYRDftModelToolbox::DeleteSpec(sheet);

  EXPECT_EQ(NewSheet()->GetScale(), 1);
}

// Without a drawing to ask, the sheet is taken for one that is not the first.
TEST_F(SheetCreation, StylesASheetOfAContainerWithoutDrawing) {
  AskForSheetStyle();
  const VYRIDrwFactory_var bare = VYRCreateDrawingDocument()->GetRootContainer();
  SetScaleOfSheetStyle(bare, 4);
  // A sheet in no drawing has no formats to choose from.
  VYRDftStandardToolbox::FindStyle(bare, "Sheet")->RemoveValues("Format");
  VYRISheet_var created;
  EXPECT_EQ(bare->CreateSheet(created), S_OK);
  // The failed search is reported through these two messages and not through the return code:
  // CreateSheet still answers S_OK and the style is applied.
  ExpectAssertion("Search of drawing in the container failed");
  ExpectAssertion("Failed to determine if this is the first");
  EXPECT_EQ(created->GetScale(), 4);
}

TEST_F(SheetCreation, ReportsAMissingRepositoryAndGoesOn) {
  // Creation has no settings to read from here on. The sheet must still be made, with the missing
  // pointer reported.
  VYRSettingRepository::RemoveRepository(kDraftingOptions);

  EXPECT_TRUE(NewSheet());
  ExpectAssertion("ON POINTER");
}

using SheetCreationSwitch = VYRTest;

TEST_F(SheetCreationSwitch, LeavesTheMakeUpsToTheSheetWhenAsked) {
  RunInChildProcess("DI_MU_ON_APPEND", "1", [] {
    const VYRIDrwFactory_var factory = VYRCreateDrawingDocument()->GetRootContainer();
    VYRIDrawing_var drawing;
    // Asking for the sheet by its attribute interface lets the list be counted directly. It must
    // hold 2 entries, as many as a new sheet has fixed views.
    VYRISpecAttrAccess_var sheet;
    factory->CreateDrawing(drawing, nullptr);
    ASSERT_EQ(factory->CreateSheet(sheet), S_OK);
    EXPECT_EQ(sheet->GetListSize("ViewMU"), 2);
  });
}

}  // namespace
