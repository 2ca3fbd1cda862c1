/*
 * Checks what cutting, copying and pasting do to geometry, constraints and whole views. Each test
 * selects some elements, pastes them into a view, a sheet or another drawing, and then looks at
 * the returned list, the parents of the copies and what was left behind. The list counts from 1
 * and follows the order of the selection; it is empty when nothing could be pasted. Snapshots
 * taken before and after show that a refused or undone paste leaves no trace.
 */
#include "host/drawing/editing/VYRDrwPaste.h"
#include "host/drawing/interfaces/VYRIViewName.h"
#include "host/drawing/toolboxes/VYRDftModelToolbox.h"
#include "host/features/parameters/VYRICkeParm.h"
#include "host/features/undo/VYRJournal.h"
#include "host/sketch/interfaces/VYRI2DConstraint.h"
#include "tests/support/Snapshot.h"
#include "tests/support/VYRDrawingTest.h"

namespace {

using DrawingPaste = VYRDrawingTest;

TEST_F(DrawingPaste, ACutMovesGeometryToAnotherViewAndIsUndoneAsOneStep) {
  const VYRIView_var other = AddView();
  const VYRI2DCircle_var circle = Circle({10, 20}, 5);
  const std::size_t drawn = Shown(view).size();
  const std::string before = Snapshot(document);

  // The cut creates a copy and removes the original. One transaction around both lets the single
  // Undo below restore the whole document.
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

TEST_F(DrawingPaste, GeometryAndItsConstraintPastedOntoASheetJoinItsCurrentView) {
  const VYRListValVYRI2DCurve_var sides = Rectangle({0, 0}, {40, 30});
  const VYRISpecObject_var square =
      VYRI2DConstraintFactory_var(view)->CreateConstraint({{{sides[1]}, {sides[2]}}}, ConstraintType::kPerpendicular);
  const VYRISheet_var other = AddSheet();
  const VYRIView_var current = AddView(other);
  // A sheet holds no geometry itself, so its current view receives the paste. Without a current
  // view the paste has no target and returns an empty list.
  other->SetCurrentView(current);

  const VYRListValVYRBaseUnknown_var pasted = VYRDrwCopyAndPaste({square, sides[1], sides[2]}, other);
  ASSERT_EQ(pasted.Size(), 3);
  for (const VYRISpecObject_var& copy : VYRQueryAll<VYRISpecObject>(pasted)) EXPECT_EQ(copy->GetFather(), current);
  EXPECT_EQ(current->GetSketch()->GetComponents<VYRI2DLine>().Size(), 2);

  other->SetCurrentView(nullptr);
  EXPECT_TRUE(VYRDrwCopyAndPaste({sides[3]}, other).IsEmpty());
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
  // The scale belongs to the make-up, a separate object from the view. The copy's make-up has to
  // be looked up again, or the test would read the original's scale.
  ASSERT_EQ(VYRDftModelToolbox::FindMakeup(pasted[1], makeUp), S_OK);
  double scale = 0;
  makeUp->GetScale(scale);
  EXPECT_EQ(scale, 2);
}

// The copy's name parameter keeps the value that the original's was given, follows the copy's parts from the paste
// on, and a read of it changes nothing.
TEST_F(DrawingPaste, APastedViewNameKeepsItsValueAndFollowsItsPartsBeforeAnyRead) {
  VYRICkeParm_var(view->GetViewNameParameter())->Valuate("");
  const VYRIView_var read = VYRDrwCopyAndPaste({view}, sheet)[1];
  const VYRIView_var renamed = VYRDrwCopyAndPaste({view}, sheet)[1];
  // Taken after both pastes, so that a difference found below can only come from the read.
  const std::string pasted = Snapshot(document);

  EXPECT_EQ(VYRICkeParm_var(read->GetViewNameParameter())->AsString(), "");
  EXPECT_EQ(Snapshot(document), pasted);
  // Nothing has read this copy's name parameter yet, so the link to its parts must already exist
  // from the paste.
  VYRICkeParm_var(renamed->GetViewName()->GetNamePart("Ident"))->Valuate("B");
  EXPECT_EQ(VYRICkeParm_var(renamed->GetViewNameParameter())->AsString(), "Untyped view B");
}

TEST_F(DrawingPaste, AViewPastedIntoAViewLeavesNothingBehind) {
  const VYRIView_var other = AddView();
  const std::string before = Snapshot(document);
  // The original has to survive as well: a cut that pastes nothing must not delete its source.
  EXPECT_TRUE(VYRDrwCutAndPaste({view}, other).IsEmpty());
  EXPECT_EQ(Snapshot(document), before);
}

TEST_F(DrawingPaste, ACutLineLeavesItsNeighboursTheirCorners) {
  const VYRListValVYRI2DCurve_var sides = Rectangle({0, 0}, {40, 30});
  const VYRIView_var other = AddView();

  VYRDrwCutAndPaste({sides[1]}, other);

  // Neighbouring sides meet at corner points. Cutting one side must leave the other three with
  // their ends, while the pasted line brings two points of its own to the new view.
  EXPECT_EQ(view->GetSketch()->GetComponents<VYRI2DLine>().Size(), 3);
  EXPECT_TRUE(sides[2]->GetStartPoint());
  EXPECT_EQ(other->GetSketch()->GetComponents<VYRI2DPoint>().Size(), 2);
}

TEST_F(DrawingPaste, AConstraintComesAlongOnlyWithAllItsGeometry) {
  const VYRListValVYRI2DCurve_var sides = Rectangle({0, 0}, {40, 30});
  const VYRISpecObject_var square =
      VYRI2DConstraintFactory_var(view)->CreateConstraint({{{sides[1]}, {sides[2]}}}, ConstraintType::kPerpendicular);

  // The constraint refers to two sides but only one is selected, so just that line is pasted.
  EXPECT_EQ(VYRDrwCopyAndPaste({square, sides[1]}, AddView()).Size(), 1);

  const VYRListValVYRBaseUnknown_var pasted = VYRDrwCopyAndPaste({square, sides[1], sides[2]}, AddView());
  ASSERT_EQ(pasted.Size(), 3);
  // The copied constraint must refer to the copied lines, which stand second and third like their
  // originals in the selection.
  EXPECT_EQ(VYRI2DConstraint_var(pasted[1])->GetConstrainedElements(),
            (VYRListValVYRBaseUnknown_var{pasted[2], pasted[3]}));
}

TEST_F(DrawingPaste, TheNameOfAPastedViewFollowsItsOwnIdent) {
  const VYRIView_var pasted = VYRDrwCopyAndPaste({view}, sheet)[1];
  // The handle is taken before the ident changes, so the test shows that the same parameter is
  // updated in place. The original view keeps its own name.
  const VYRICkeParm_var name = pasted->GetViewNameParameter();

  VYRICkeParm_var(pasted->GetViewName()->GetNamePart("Ident"))->Valuate("B");

  EXPECT_EQ(name->AsString(), "Untyped view B");
  EXPECT_EQ(view->GetName(), "Untyped view");
}

}  // namespace
