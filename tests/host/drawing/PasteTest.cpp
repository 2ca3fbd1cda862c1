#include "host/drawing/editing/VYRDrwPaste.h"
#include "host/drawing/toolboxes/VYRDftModelToolbox.h"
#include "host/features/undo/VYRJournal.h"
#include "tests/support/VYRDrawingTest.h"

namespace {

using DrawingPaste = VYRDrawingTest;

TEST_F(DrawingPaste, ACutMovesGeometryToAnotherViewAndIsUndoneAsOneStep) {
  const VYRIView_var other = AddView();
  const VYRI2DCircle_var circle = Circle({10, 20}, 5);
  const std::size_t drawn = Shown(view).size();
  const std::string before = Snapshot(document);

  VYRTransaction cut(document);
  const VYRListValVYRBaseUnknown_var pasted = VYRDrwCutAndPaste({circle}, other);
  cut.Commit();
  ASSERT_EQ(pasted.Size(), 1);
  EXPECT_EQ(VYRISpecObject_var(pasted[1])->GetFather(), other);
  EXPECT_TRUE(circle->IsNull());
  EXPECT_EQ(Shown(other).size(), drawn);

  document->GetJournal().Undo();
  EXPECT_EQ(Snapshot(document), before);
  EXPECT_EQ(Shown(view).size(), drawn);
}

TEST_F(DrawingPaste, AViewGoesToAnotherDrawingWithItsContentAndItsScale) {
  Rectangle({0, 0}, {40, 30});
  VYRIDftViewMakeUp_var makeUp;
  VYRDftModelToolbox::FindMakeup(view, makeUp);
  makeUp->SetScale(2);
  const VYRTestDrawing other;

  const VYRListValVYRBaseUnknown_var pasted = VYRDrwCopyAndPaste({view}, other.sheet);
  ASSERT_EQ(pasted.Size(), 1);
  EXPECT_TRUE(other.sheet->GetViews().Contains(pasted[1]));
  EXPECT_EQ(Shown(pasted[1]).size(), Shown(view).size());
  ASSERT_EQ(VYRDftModelToolbox::FindMakeup(pasted[1], makeUp), S_OK);
  double scale = 0;
  makeUp->GetScale(scale);
  EXPECT_EQ(scale, 2);
}

TEST_F(DrawingPaste, AViewPastedIntoAViewLeavesNothingBehind) {
  const VYRIView_var other = AddView();
  const std::string before = Snapshot(document);
  EXPECT_TRUE(VYRDrwCutAndPaste({view}, other).IsEmpty());
  EXPECT_EQ(Snapshot(document), before);
}

}  // namespace
