/*
 * Tests that user input reaches callbacks only through widgets that can be reached and graphics
 * that are shown. The Dialog tests press buttons and select lines in a small widget tree; the
 * Viewer fixture places two manipulators in a viewer and moves a pointer over them. In both,
 * callbacks append to a list called heard, whose exact content proves which events were sent and
 * in what order.
 */
#include "host/graphics/VYR2DSimpleReps.h"
#include "host/ui/dialog/VYR2DViewer.h"
#include "host/ui/dialog/VYRDlgControls.h"
#include "tests/support/VYRTest.h"

namespace {

using testing::ElementsAre;

using Dialog = VYRTest;

TEST_F(Dialog, SendsNothingFromAWidgetThatTheUserCannotReach) {
  const auto root = VYRMake<VYRFrmDialog>(nullptr, "Root");
  const auto frame = VYRMake<VYRDlgFrame>(root, "Frame");
  const auto button = VYRMake<VYRDlgPushButton>(frame, "Go");
  const auto combo = VYRMake<VYRDlgCombo>(frame, "Kinds");
  combo->SetLine("Lines");
  combo->SetLine("Dots");
  EXPECT_EQ(root->Find("Kinds"), combo);
  EXPECT_FALSE(root->Find("Stop"));

  std::vector<std::string> heard;
  const auto listener = VYRMake<VYRCommand>();
  AddCallback(listener, button, VYRDlgPushButton::GetActivationEvent(),
              [&](const VYREvent&) { heard.push_back("Go"); });
  AddCallback(listener, combo, VYRDlgCombo::GetSelectionEvent(),
              [&](const VYREvent&) { heard.push_back(std::to_string(combo->GetSelectedLine())); });

  button->Press();
  combo->Select(1);
  combo->Select(2);
  combo->Select(-1);
  // Only the frame changes. The button still reports itself as sensitive, yet sends nothing,
  // because its parent cannot be reached. The refused selection does not change the combo either.
  frame->SetSensitivity(DialogSensitivity::kInsensitive);
  EXPECT_EQ(button->GetSensitivity(), DialogSensitivity::kSensitive);
  button->Press();
  combo->Select(0);
  EXPECT_THAT(heard, ElementsAre("Go", "1"));
  EXPECT_EQ(combo->GetSelectedLine(), 1);
}

// Two squares of side 10, side by side.
class Viewer : public VYRTest {
 protected:
  Viewer() {
    // A covers x from 0 to 10 and B from 20 to 30, which leaves a gap between them inside the 40
    // by 20 viewer.
    for (const auto& [name, left] : {std::pair("A", 0.F), {"B", 20.F}}) {
      auto bag = std::make_shared<VYR2DBagRep>();
      bag->AddChild(std::make_shared<VYR2DLineRep>(VYRMathPoint2Df(left, 0), VYRMathPoint2Df(left + 10, 10)));
      const auto manipulator = VYRMake<VYR2DManipulator>(nullptr, name, bag);
      for (const auto& [event, verb] : {std::pair(VYR2DManipulator::GetVYRPreactivate(), "enters "),
                                        {VYR2DManipulator::GetVYREndPreactivate(), "leaves "},
                                        {VYR2DManipulator::GetVYRActivate(), "clicks "}}) {
        // The text is built and captured by value, because name and verb end with the loop while
        // the callback lives on.
        AddCallback(listener, manipulator, event,
                    [this, text = verb + std::string(name)](const VYREvent&) { heard.push_back(text); });
      }
      viewer->AddRep(bag);
      viewer->AddManipulator(manipulator);
      bags.push_back(std::move(bag));
      manipulators.push_back(manipulator);
    }
  }

  // These initialisers run before the constructor body, which already uses the viewer and the
  // listener.
  VYR2DViewer_var viewer = VYRMake<VYR2DViewer>(nullptr, "Viewer2D", kPlainViewerStyle, 40, 20);
  VYRCommand_var listener = VYRMake<VYRCommand>();
  std::vector<std::shared_ptr<VYR2DBagRep>> bags;
  std::vector<VYR2DManipulator_var> manipulators;
  std::vector<std::string> heard;
};

TEST_F(Viewer, TellsEachManipulatorWhenThePointerEntersLeavesAndClicks) {
  viewer->MovePointer({5, 5});
  // Still inside A, so no second entry is reported. The move to B then reports leaving A before
  // entering B.
  viewer->MovePointer({6, 6});
  viewer->MovePointer({25, 5});
  viewer->MovePointer({15, 5});
  // A click brings the pointer along, so it first reports the entry; the second click at the same
  // place reports only itself.
  viewer->Click({5, 5});
  viewer->Click({5, 5});
  EXPECT_THAT(heard, ElementsAre("enters A", "leaves A", "enters B", "leaves B", "enters A", "clicks A", "clicks A"));
}

TEST_F(Viewer, IgnoresWhatItNoLongerShowsAndThePointerWhileInsensitive) {
  viewer->RemoveRep(*bags[1]);
  viewer->Click({25, 5});
  // The bag of A is still shown, but its manipulator has ended, so the click finds nobody to tell.
  manipulators[0]->RequestDelayedDestruction();
  viewer->Click({5, 5});
  EXPECT_TRUE(heard.empty());

  viewer->AddRep(bags[1]);
  viewer->SetSensitivity(DialogSensitivity::kInsensitive);
  viewer->Click({25, 5});
  EXPECT_TRUE(heard.empty());
  viewer->SetSensitivity(DialogSensitivity::kSensitive);
  // The entry is reported only now, which shows that the click on the insensitive viewer was not
  // remembered as one.
  viewer->Click({25, 5});
  EXPECT_THAT(heard, ElementsAre("enters B", "clicks B"));
}

}  // namespace
