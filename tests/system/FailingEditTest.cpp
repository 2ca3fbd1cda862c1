// The edits of drawn geometry and their dress-up, each failing at every change that it makes.

#include "host/annotation/interfaces/VYRIDrwAnnotationFactory.h"
#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/editing/VYRDrwPaste.h"
#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "host/drawing/interfaces/VYRISheet.h"
#include "host/drawing/interfaces/elements/VYRI2DDetail.h"
#include "host/drawing/interfaces/elements/VYRIDrwDimensions.h"
#include "host/drawing/interfaces/elements/VYRIDrwDressUp.h"
#include "host/drawing/interfaces/elements/VYRIDrwPicture.h"
#include "host/drawing/interfaces/elements/VYRIDrwTextProperties.h"
#include "host/features/VYRFeatureInterfaces.h"
#include "host/features/VYRISpecAttrAccess.h"
#include "host/sketch/interfaces/VYRISketch.h"
#include "orvane/axislines/services/VYRDrwAxisLineServices.h"
#include "orvane/fills/feature/VYRIDrwAreaFillModel.h"
#include "orvane/fills/patterns/VYRIDrwPattern.h"
#include "orvane/fills/patterns/VYRPatternVisu.h"
#include "tests/support/Annotations.h"
#include "tests/support/GeneratedView.h"
#include "tests/support/SampleImages.h"
#include "tests/system/FailingEdit.h"

namespace {

// Runs edits of drawn geometry, and of the fills, center lines, dimensions and notes that rest on
// it, through the fixture's failure loop. Each test builds its scene first, which makes the scene
// part of the state that a failure must give back, and then hands over two lambdas: the edit and a
// check of what it did. The edit is run many times, so it must be repeatable from the same scene.
// The check runs after the commit and before the undo.
TEST_F(FailingEdit, CreatingACenterLineOnACircle) {
  const auto circle = Circle({30, 40}, 10);
  VYRIDrwCenterLine_var line;
  ExpectEachFailureUndone([&] { line = VYRIDrwAnnotationFactory_var(view)->CreateCenterLine(circle, nullptr); },
                          [&] { return line && !line->GetCenterLineEnds().ends.empty(); });
}

TEST_F(FailingEdit, CreatingAFillBetweenTwoCircles) {
  // The seed lies 15 from the common centre, between the radii 10 and 20, so the search finds the
  // ring and not the inner disc.
  const auto inner = Circle({50, 25}, 10);
  const auto outer = Circle({50, 25}, 20);
  ExpectEachFailureUndone([&] { FillAt({inner, outer}, {65, 25}); }, [&] { return CountFills() == 1; });
}

TEST_F(FailingEdit, MovingACircleThatAFillAndADimensionFollow) {
  const auto inner = Circle({50, 25}, 10);
  const auto outer = Circle({50, 25}, 20);
  FillAt({inner, outer}, {65, 25});
  const VYRIDrwDimDimension_var radius = AddDimension(view, DimensionType::kRadius, {outer}, {80, 25});
  ExpectEachFailureUndone(
      [&] {
        // The centre stays and the radius goes from 20 to 25, so a dimension that did not follow
        // would still read 20 and fail the check.
        outer->SetCircleData({50, 25}, 25);
      },
      [&] { return radius->GetValue() == 25 && CountFills() == 1; });
}

TEST_F(FailingEdit, DeletingALineThatAFillRestsOn) {
  const auto sides = Rectangle({0, 0}, {100, 50});
  FillAt({sides[1], sides[2], sides[3], sides[4]}, {5, 5});
  // Without this side the outline is open and the fill has to go with it. Undo must bring back
  // both, or the next round would have no side to delete.
  ExpectEachFailureUndone([&] { VYRDeleteFeature(sides[2]); }, [&] { return CountFills() == 0; });
}

TEST_F(FailingEdit, PastingAViewWithItsCircleCenterLineAndFill) {
  const auto inner = Circle({50, 25}, 10);
  const auto outer = Circle({50, 25}, 20);
  VYRIDrwAnnotationFactory_var(view)->CreateCenterLine(inner, nullptr);
  FillAt({inner, outer}, {65, 25});
  VYRListValVYRBaseUnknown_var pasted;
  // Lists count from 1. The one element that came out must convert to a view and differ from the
  // source, so returning the source itself does not pass.
  ExpectEachFailureUndone([&] { pasted = VYRDrwCopyAndPaste({view}, sheet); },
                          [&] { return pasted.Size() == 1 && VYRIView_var(pasted[1]) && pasted[1] != view; });
}

TEST_F(FailingEdit, StoringADimensionAsTheDefault) {
  const VYRIDrwTextProperties_var model = AddDimension(view, DimensionType::kRadius, {Circle({50, 0}, 5)}, {70, 0});
  model->SetFontSize(7);
  const auto circle = Circle({0, 0}, 20);
  ExpectEachFailureUndone(
      [&] { VYRIDrwDefault_var(model)->StoreAsDefault(""); },
      [&] {
        // A default shows only in something made after it, so the check adds a dimension and reads
        // its font size. It does so before the undo, and the snapshot compared afterwards must be
        // free of this dimension too.
        return VYRIDrwTextProperties_var(AddDimension(view, DimensionType::kRadius, {circle}, {5, 5}))->GetFontSize() ==
               7;
      });
}

TEST_F(FailingEdit, DimensioningACircle) {
  const auto circle = Circle({50, 25}, 10);
  VYRIDrwDimDimension_var diameter;
  ExpectEachFailureUndone(
      [&] {
        diameter = AddDimension(view, DimensionType::kDiameter, {circle}, {70, 25});
      },
      [&] { return diameter && diameter->GetValue() == 20; });
}

TEST_F(FailingEdit, IsolatingAnImportedCircleThatACenterLineRestsOn) {
  const auto circle = VYRI2DWFFactory_var(view)->CreateImportedCurve(VYRCurve2D::Circle({5, 5}, 10), nullptr);
  const auto line = VYRIDrwAnnotationFactory_var(view)->CreateCenterLine(circle, nullptr);
  // The edit isolates the circle, but the check asks the center line: the isolation has to pass on
  // to what rests on the curve.
  ExpectEachFailureUndone([&] { VYRIIsolate_var(circle)->Isolate(); },
                          [&] {
                            bool isolated = false;
                            return SUCCEEDED(VYRDrwAxisLineServices::IsIsolated(line, isolated)) && isolated;
                          });
}

TEST_F(FailingEdit, UpdatingAViewWhoseHoleACenterLineAndADimensionFollow) {
  const auto plate = [](double radius) {
    return VYRBodyBuilder::Block(VYRMathO, {100, 60, 10}).Drill({"Hole", "Top", {20, 30, 10}, radius});
  };
  const GeneratedView top(view, plate(4), kTopView);
  const VYRISpecAttrAccess_var line = VYRIDrwAnnotationFactory_var(view)->CreateCenterLine(top.ItemOf("Hole"), nullptr);
  const VYRIDrwDimDimension_var diameter = AddDimension(view, DimensionType::kDiameter, {top.ItemOf("Hole")}, {40, 30});
  // The body with the wider hole takes the id of the one that it replaces. It is set ahead of the
  // baseline, so the edit is only the update that carries the new size into the view.
  top.Tool()->SetBody(plate(6).Build(top.Body()->GetId()));
  // The new radius of 6 stands as it is in entry 3 of the center line's list, and as 2 * 6 = 12 in
  // the dimension, compared with room for rounding.
  ExpectEachFailureUndone(
      [&] { top.Update(); },
      [&] { return line->GetDoubles("CoordVectList")[3] == 6 && std::abs(diameter->GetValue() - 12) < 1e-9; });
}

TEST_F(FailingEdit, MovingACircleThatACenterLineAndAThreadFollow) {
  const auto circle = Circle({30, 40}, 10);
  const VYRISpecAttrAccess_var line = VYRIDrwAnnotationFactory_var(view)->CreateCenterLine(circle, nullptr);
  const VYRISpecAttrAccess_var thread =
      VYRIDrwAnnotationFactory_var(view)->CreateThread(circle, nullptr, ThreadType::kInside, 1);
  ExpectEachFailureUndone(
      [&] {
        // Only x changes, from 30 to 35. Both lists must then hold 35 in entry 1, so a center line
        // that moves without the thread fails the check.
        circle->SetCircleData({35, 40}, 10);
      },
      [&] { return line->GetDoubles("CoordVectList")[1] == 35 && thread->GetDoubles("CoordVectList")[1] == 35; });
}

TEST_F(FailingEdit, DeletingAViewWithAFillACenterLineAndADimension) {
  const auto inner = Circle({50, 25}, 10);
  const auto outer = Circle({50, 25}, 20);
  VYRIDrwAnnotationFactory_var(view)->CreateCenterLine(inner, nullptr);
  FillAt({inner, outer}, {65, 25});
  AddDimension(view, DimensionType::kRadius, {outer}, {80, 25});
  // The same handle serves all the rounds, so Undo has to bring back the feature behind it; the
  // check asks that feature whether it is gone.
  const VYRISpecObject_var deleted = view;
  ExpectEachFailureUndone([&] { VYRDeleteFeature(deleted); }, [&] { return deleted->IsNull(); });
}

TEST_F(FailingEdit, HatchingAFill) {
  const VYRIDrwAreaFill_var fill = FillAt({Circle({50, 25}, 10), Circle({50, 25}, 20)}, {65, 25});
  const VYRHatchingPattern hatching(0, {{.angle = 45, .pitch = 3, .lineType = 1, .thickness = 1, .color = 255}});
  ExpectEachFailureUndone([&] { VYRIDrwAreaFillModel_var(fill)->SetPatternFromValue(&hatching); },
                          [&] {
                            const std::unique_ptr<VYRPatternVisu> pattern =
                                VYRIDrwPattern_var(fill->GetPattern())->GetPatternDefinition();
                            return pattern && hatching.IsEqual(pattern.get(), &hatching);
                          });
}

TEST_F(FailingEdit, InsertingAPicture) {
  VYRIDrwPicture_var picture;
  ExpectEachFailureUndone(
      [&] {
        // Cleared first, so that a picture left in the handle by an earlier try cannot satisfy the
        // check.
        picture = nullptr;
        VYRIDrwAnnotationFactory_var(view)->CreatePixelPicture(MakeSampleImage(40, 20), 10, 20, picture, true);
      },
      [&] { return picture != nullptr; });
}

TEST_F(FailingEdit, PlacingADittoOfAComponent) {
  VYRISpecObject_var component;
  factory->Create2DComponent(component, 0);
  sheet->AddView(component);
  Rectangle({0, 0}, {10, 4}, component);
  VYRI2DDitto_var ditto;
  ExpectEachFailureUndone(
      [&] {
        ditto = nullptr;
        VYRI2DDetail_var(component)->PlaceDitto(view, VYRMathTransformation2D::Translation({30, 0}), ditto);
      },
      [&] { return ditto != nullptr; });
}

TEST_F(FailingEdit, AddingAViewAndASheet) {
  int views = 0;
  ExpectEachFailureUndone(
      [&] {
        AddView();
        AddSheet();
        // Counted within the edit, before the idle work that follows it: the three views that the
        // sheet had and the new one. The sheets are counted in the check, after the idle work.
        views = sheet->GetViews().Size();
      },
      [&] { return views == 4 && drawing->GetSheets().Size() == 2; });
}

TEST_F(FailingEdit, WritingANoteWithALeaderOnACircle) {
  const auto circle = Circle({50, 25}, 10);
  VYRIDrwAnnotation_var note;
  ExpectEachFailureUndone(
      [&] {
        note = AddText(view, {80, 40}, "NOTE");
        // The point (60, 25) is on the circle, 10 to the right of its centre. The note has to
        // exist first, since the leader is added to it.
        AddLeader(note, {60, 25});
      },
      [&] { return VYRIDrwEltWithLeader_var(note)->GetLeaderCount() == 1; });
}

// The store of a sheet answers its own failures by storing nothing, so only what is made from it fails here.
TEST_F(FailingEdit, AddingASheetFromItsStoredDefault) {
  // Set and stored before the baseline, so a new sheet that comes out at 0.5 has taken the scale
  // from the default.
  sheet->SetScale(0.5);
  VYRIDrwDefault_var(sheet)->StoreAsDefault("");
  VYRISheet_var added;
  ExpectEachFailureUndone([&] { added = AddSheet(); },
                          [&] { return added && added->GetScale() == 0.5 && drawing->GetSheets().Size() == 2; });
}

// The view keeps its lines and its ditto; the view made from its default has neither.
TEST_F(FailingEdit, StoringAViewWithADittoAsTheDefaultAndAddingAView) {
  VYRISpecObject_var component;
  factory->Create2DComponent(component, 0);
  sheet->AddView(component);
  Rectangle({0, 0}, {10, 4}, component);
  VYRI2DDitto_var ditto;
  VYRI2DDetail_var(component)->PlaceDitto(view, VYRMathTransformation2D::Translation({30, 0}), ditto);
  // Gives the view a curve of its own; the check that the view keeps its lines needs one to find.
  Circle({0, 0}, 20);
  VYRIView_var added;
  ExpectEachFailureUndone(
      [&] {
        // The default has to be stored before the view is added, for the view to take it. Both
        // fall in one transaction, so a failure while adding must take back the stored default as
        // well.
        VYRIDrwDefault_var(view)->StoreAsDefault("");
        added = AddView();
      },
      [&] {
        return added && VYRISpecAttrAccess_var(added)->HasAttribute("Context") &&
               VYRIDescendants_var(added)->GetChildren(kIid<VYRI2DDitto>).IsEmpty() &&
               added->GetSketch()->GetComponents<VYRI2DCurve>().IsEmpty() &&
               !view->GetSketch()->GetComponents<VYRI2DCurve>().IsEmpty();
      });
}

}  // namespace
