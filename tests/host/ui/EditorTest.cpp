/*
 * Tests two parts of the editor's surface: the selector, which forgets a command once it has
 * ended, and the properties toolbar, which is reached through the session and applies its current
 * values to a drawn line.
 */
#include "host/drawing/document/VYRDrwSession.h"
#include "host/drawing/toolboxes/VYRDftEditorToolbox.h"
#include "host/graphics/visu/VYRIVisProperties.h"
#include "host/ui/VYRDrwPropertiesToolbar.h"
#include "host/ui/VYRFrmEditor.h"
#include "tests/support/VYRDrawingTest.h"

namespace {

using Editor = VYRDrawingTest;

TEST_F(Editor, ForgetsACommandThatHasEnded) {
  VYRFrmEditor::SetCurrentEditor(VYRMake<VYRFrmEditor>(document));
  VYRCommandSelector& selector = VYRFrmEditor::GetCurrentEditor()->GetCommandSelector();
  const auto command = VYRMake<VYRCommand>(nullptr, "Trim");
  selector.Activate(command);
  EXPECT_EQ(selector.GetActivatedCommand(), command);

  // The test still holds a handle, so the command object is alive; the selector has to react to
  // its end, not to its destruction.
  command->RequestDelayedDestruction();
  EXPECT_FALSE(selector.GetActivatedCommand());
}

TEST_F(Editor, ToolbarIsOptionalAndAppliesOnlyWhatItHolds) {
  VYRIDrwPropTBManager_var manager;
  // Without a toolbar in the session the call fails, so callers have to check the result before
  // they use the manager.
  EXPECT_EQ(VYRDftEditorToolbox::GetActiveWorkingForm(manager), E_FAIL);
  const auto toolbar = VYRMake<VYRDrwPropertiesToolbar>();
  VYRDrwSession::GetSession()->SetPropertiesToolbar(toolbar);
  ASSERT_EQ(VYRDftEditorToolbox::GetActiveWorkingForm(manager), S_OK);

  const VYRILineicGraphicProperties_var line = Line({0, 0}, {1, 0});
  line->SetThickness(5);
  // The toolbar holds no values yet, so even a request for all properties leaves the thickness at
  // 5. After a line type is set, only that property changes.
  manager->ApplyCurrentProperties(line, VisGeometryType::kLine, VisPropertyType::kAll);
  toolbar->CurrentValues().SetLineType(LineType::kDashed);
  manager->ApplyCurrentProperties(line, VisGeometryType::kLine, VisPropertyType::kAll);
  EXPECT_EQ(line->GetThickness(), 5);
  EXPECT_EQ(line->GetLineType(), 2);
}

}  // namespace
