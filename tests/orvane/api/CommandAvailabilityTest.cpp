/*
 * Tests when Delete, Cut and Copy are offered for sheets and views. In a drawing the answer
 * depends on the number of sheets; in a layout it depends on the path of active objects in the
 * current editor. LayoutCommands::Edit sets that path, and the tests then ask the availability
 * manager again. Invalid objects still get an answer, but they also raise an assertion that the
 * test must expect.
 */
#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/features/VYRCatalog.h"
#include "host/solid/VYRSolidDocuments.h"
#include "host/ui/VYRFrmEditor.h"
#include "host/ui/VYRICmdAvailabilityMng.h"
#include "tests/support/VYRDrawingTest.h"

namespace {

using DrawingCommands = VYRDrawingTest;

TEST_F(DrawingCommands, KeepOnlyTheLastSheetFromDeletion) {
  const VYRICmdAvailabilityMng_var manager(drawing);
  // The drawing has a single sheet, so Delete is refused for it while Cut and the view's Delete
  // are not. A second sheet lifts the refusal.
  EXPECT_FALSE(manager->IsCommandAvailable(sheet, "Delete"));
  EXPECT_TRUE(manager->IsCommandAvailable(sheet, "Cut"));
  EXPECT_TRUE(manager->IsCommandAvailable(view, "Delete"));
  AddSheet();
  EXPECT_TRUE(manager->IsCommandAvailable(sheet, "Delete"));
}

TEST_F(DrawingCommands, ReportANullObjectAndASheetWithoutDrawing) {
  const VYRICmdAvailabilityMng_var manager(drawing);
  // No object means no objection, so the answer is true, whereas a sheet without a drawing gives
  // false. Both raise an assertion, expected straight after the call.
  EXPECT_TRUE(manager->IsCommandAvailable(nullptr, "Delete"));
  ExpectAssertion("VYRSheetCmdAvailabilityMng");
  EXPECT_FALSE(manager->IsCommandAvailable(Instantiate(DfSheet), "Delete"));
  ExpectAssertion("NULL handler");
}

class LayoutCommands : public VYRDrawingTest {
 protected:
  // Builds the path in the order given, outermost object first, and makes a new editor current,
  // replacing the one of an earlier call. An empty list gives an editor with nothing active.
  static void Edit(std::initializer_list<VYRBaseUnknown_var> objects) {
    VYRPathElement path;
    for (const VYRBaseUnknown_var& object : objects) path.AddChildElement(object);
    const auto editor = VYRMake<VYRFrmEditor>();
    editor->SetUIActiveObject(path);
    VYRFrmEditor::SetCurrentEditor(editor);
  }

  // The order of these members matters: the container is made for the part, and the layout and its
  // sheet are taken from that container.
  const VYRIPrtPart_var part = VYRCreatePart();
  const VYRIContainer_var layoutContainer = VYRAddLayoutContainer(VYRILinkableObject_var(part)->GetDocument());
  const VYRICmdAvailabilityMng_var layout = layoutContainer->ListMembersOfType(DfLayoutPVQ)[1];
  const VYRISpecObject_var layoutSheet = VYRCatalog::Instantiate(layoutContainer, DfSheetPVQ);
};

TEST_F(LayoutCommands, DeleteAndCutFollowWhatIsBeingEdited) {
  // Delete and Cut must agree in each situation, while Copy stays available throughout.
  const auto expectAvailable = [this](bool available, const char* situation) {
    EXPECT_EQ(layout->IsCommandAvailable(layoutSheet, "Delete"), available) << situation;
    EXPECT_EQ(layout->IsCommandAvailable(layoutSheet, "Cut"), available) << situation;
    EXPECT_TRUE(layout->IsCommandAvailable(layoutSheet, "Copy")) << situation;
  };
  const VYRIPrtPart_var otherPart = VYRCreatePart();

  // Has to come before the first call of Edit, which leaves an editor current.
  expectAvailable(false, "no editor");
  Edit({});
  expectAvailable(false, "nothing active");
  Edit({part});
  expectAvailable(true, "its own part");
  Edit({otherPart});
  expectAvailable(false, "another part");
  // The path starts at a foreign part, but it contains the layout itself, and that is enough.
  Edit({otherPart, layout, layoutSheet});
  expectAvailable(true, "a sheet of the layout");
  // The layout's own part is in the path, yet below an assembly, so it does not count as being
  // edited by itself.
  Edit({VYRCreateAssembly(), part});
  expectAvailable(false, "an assembly");
}

TEST_F(LayoutCommands, ReportANullObjectAndOneOutsideAnyPart) {
  Edit({part});
  EXPECT_TRUE(layout->IsCommandAvailable(nullptr, "Delete"));
  ExpectAssertion("VYRSheetPVQCmdAvailabilityMng");
  // This sheet belongs to the fixture's drawing, so no part can be found for it.
  EXPECT_FALSE(layout->IsCommandAvailable(sheet, "Delete"));
  ExpectAssertion("BOOL IS FALSE");
}

}  // namespace
