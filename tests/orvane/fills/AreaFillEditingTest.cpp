// Isolation, moves, and copy and paste.

#include "host/drawing/editing/VYRDrwPaste.h"
#include "tests/orvane/fills/AreaFillFixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AreaFillEditing : public AreaFillFixture {
 protected:
  bool IsOnPoints() const { return fill->GetAreaFillType() == 1; }

  // Makes the copy the fill under test; null when none is left.
  void PasteOnto(const VYRBaseUnknown_var& target, VYRListValVYRBaseUnknown_var along = {},
                 const VYRFormat& format = VYRFormat::Direct()) {
    // The fill goes in front of the curves that are copied with it; the list is a copy, so the
    // caller's own stays unchanged.
    along.InsertAt(1, fill);
    const auto copies = VYRQueryAll<VYRIDrwAreaFill>(VYRDrwCopyAndPaste(along, target, format));
    // Lists count from 1, so this is the first copy. An empty result must give null, since the
    // tests read it as a paste that left nothing.
    fill = copies.IsEmpty() ? nullptr : copies[1];
  }

  VYRI2DCurve_var Import(const VYRMathPoint2D& center, double radius) {
    return VYRI2DWFFactory_var(view)->CreateImportedCurve(VYRCurve2D::Circle(center, radius), nullptr);
  }
};

TEST_F(AreaFillEditing, AnIsolatedFillKeepsItsPointsAndMovesThem) {
  FillPlate();
  hole->SetCircleData({40, 25}, 10);
  EXPECT_EQ(VYRIIsolate_var(fill)->Isolate(), S_OK);
  EXPECT_THAT(ContourSizes(), ElementsAre(4, 51));
  EXPECT_EQ(CountBreakElems(), 55);
  // An isolated fill follows nothing: neither its former curves nor the application may still have
  // a subscription.
  EXPECT_EQ(Subscriptions() + application.CountSubscriptions(), 0);
  EXPECT_FALSE(Stored()->IsValuated("ListOrderedGeom"));
  // A second isolation succeeds and changes nothing.
  EXPECT_EQ(VYRIIsolate_var(fill)->Isolate(), S_OK);
  EXPECT_THAT(Box(), ElementsAre(0, 0, 100, 50));

  AsOneStep([&] { VYRIMove2D_var(fill)->Transform(VYRMathTransformation2D::Translation({10, 5})); });
  EXPECT_THAT(Box(), ElementsAre(10, 5, 110, 55));
  EXPECT_THAT(VYRIMove2D_var(fill)->GetMovedElements().Items(), IsEmpty());
  Undo();
  EXPECT_THAT(Box(), ElementsAre(0, 0, 100, 50));
}

// Isolated before the idle rebuild, the fill keeps its boundary as it is now, and shows it so: the rebuild that would
// have redrawn it is given up.
TEST_F(AreaFillEditing, AnIsolationBeforeTheRebuildShowsTheBoundaryThatItKeeps) {
  FillPlate();
  SetPattern(VYRHatchingPattern(0, {Hatch(45, 0.25)}));
  Shown(sheet);
  // The rebuild for this change is still waiting when the fill is isolated, so the ink must
  // already show radius 5, a hole of 25 pi, and not the old 100 pi.
  hole->SetCircleData({50, 25}, 5);
  EXPECT_EQ(VYRIIsolate_var(fill)->Isolate(), S_OK);
  EXPECT_NEAR(InkIn(sheet) * 0.25, 100 * 50 - 25 * VYRPI, kAreaSlack);
}

TEST_F(AreaFillEditing, AnIsolationThatFailsOrIsUndoneLeavesTheFillOnItsCurves) {
  FillPlate();
  AsOneStep([&] { VYRIIsolate_var(fill)->Isolate(); });
  Undo();
  // Five curves are followed again, the four sides and the hole.
  EXPECT_EQ(Subscriptions(), 5);

  // Until the rebuild, the stored pieces no longer meet.
  sides[1]->GetEndPoint()->SetPointData({120, -10});
  // Taken after the edit, so that it shows whether the failed isolation itself left a trace.
  const std::string before = Snapshot(fill);
  EXPECT_EQ(VYRIIsolate_var(fill)->Isolate(), E_FAIL);
  ExpectAssertion("Curves are not continuous");
  ExpectAssertion("FAILED to retrieve points contour definition");
  EXPECT_EQ(Snapshot(fill), before);
  application.RunIdle();
  // The fill still follows its curves, so the idle run takes in the corner moved to {120, -10}.
  EXPECT_THAT(Box(), ElementsAre(0, -10, 120, 50));
}

TEST_F(AreaFillEditing, IsIsolatedWithAnImportedCurveOfItsBoundary) {
  const VYRI2DCurve_var outline = Import({0, 0}, 20);
  const VYRI2DCurve_var stranger = Import({100, 0}, 5);
  FillAt({0, 15});
  // The imported circle at {100, 0} is no part of the boundary, so its isolation must leave the
  // fill on its curves.
  VYRIIsolate_var(stranger)->Isolate();
  EXPECT_FALSE(IsOnPoints());
  VYRIIsolate_var(outline)->Isolate();
  EXPECT_TRUE(IsOnPoints());
}

TEST_F(AreaFillEditing, StillHearsOfIsolationsAfterLosingOneImportedCurve) {
  const VYRI2DCurve_var outline = Import({0, 0}, 20);
  const VYRI2DCurve_var bore = Import({0, 0}, 5);
  FillAt({0, 15});
  // The rebuild after the loss of the inner circle must keep the link to the outer one, which the
  // next isolation relies on.
  VYRDeleteFeature(bore);
  application.RunIdle();
  VYRIIsolate_var(outline)->Isolate();
  EXPECT_TRUE(IsOnPoints());
}

TEST_F(AreaFillEditing, ACopyFollowsTheCurvesOfItsViewAndIsIsolatedFromOthers) {
  FillPlate();
  const double ink = InkIn(sheet);
  PasteOnto(view);
  // In the same view the copy follows the original curves, four sides and the hole, and takes no
  // points.
  EXPECT_EQ(Subscriptions(), 5);
  EXPECT_EQ(InkIn(sheet), ink);

  const VYRIView_var other = AddView();
  PasteOnto(other);
  EXPECT_TRUE(IsOnPoints());
  EXPECT_EQ(InkIn(other), ink);

  sheet->SetCurrentView(other);
  PasteOnto(sheet);
  // The sheet hands the paste on to its current view, which already holds the copy pasted before;
  // hence two fills.
  EXPECT_EQ(other->GetDressUp()->GetAreaFills().Size(), 2);
}

TEST_F(AreaFillEditing, ACopyThatBringsItsCurvesFollowsTheirCopies) {
  hole = Circle({0, 0}, 10);
  FillAt({0, 0});
  const auto expectToFollowIn = [&](const VYRIView_var& copy, float radius) {
    // The circle in the copied sketch is changed, not the original, so the right edge of the box
    // equals the new radius only if the copy follows its own circle.
    copy->GetSketch()->GetComponents<VYRI2DCircle>()[1]->SetCircleData({0, 0}, radius);
    EXPECT_EQ(application.CountSubscriptions(), 1);
    application.RunIdle();
    EXPECT_EQ(Box()[2], radius);
  };
  const VYRIView_var other = AddView();
  PasteOnto(other, {hole});
  expectToFollowIn(other, 20);

  const VYRIView_var wholeView = VYRDrwCopyAndPaste({other}, sheet)[1];
  fill = wholeView->GetDressUp()->GetAreaFills()[1];
  expectToFollowIn(wholeView, 30);
}

TEST_F(AreaFillEditing, PastedOntoACurveItFillsThatCurvesLoop) {
  FillPlate();
  PasteOnto(Circle({0, 0}, 20, AddView()));
  EXPECT_THAT(ContourSizes(), ElementsAre(1));
  // The slack is doubled because the circle has twice the usual radius and its discretisation
  // loses more area.
  EXPECT_NEAR(Area(), 400 * VYRPI, 2 * kAreaSlack);

  const VYRIView_var other = AddView();
  const VYRListValVYRI2DCurve_var loop = Rectangle({0, 0}, {10, 20}, other);
  PasteOnto(loop[2]);
  VYRListValVYRBaseUnknown_var curves;
  Model()->GetContourCurves(1, curves);
  // The loop starts with the curve that was pasted onto and then runs against the order of
  // drawing: 2, 1, 4, 3.
  EXPECT_THAT(curves, ElementsAre(loop[2], loop[1], loop[4], loop[3]));
  loop[1]->GetEndPoint()->SetPointData({20, 0});
  application.RunIdle();
  // Moving the lower right corner to x = 20 gives a trapezoid with sides of 20 and 10 and a height
  // of 20, so 300.
  EXPECT_DOUBLE_EQ(Area(), 300);
  EXPECT_GT(InkIn(other), 0);
}

TEST_F(AreaFillEditing, ACopyWithoutAPlaceLeavesNothingBehind) {
  FillRectangle();
  const VYRIDrwAreaFill_var original = fill;
  const VYRListValVYRI2DCurve_var open = Rectangle({200, 0}, {210, 10});
  VYRDeleteFeature(open[3]);
  const int features = CountFeatures(view);
  // Three ways to have no place: a curve whose loop is open, a target that is the whole drawing,
  // and a format that is not accepted for this paste. The feature count shows that no half-made
  // copy stays.
  for (const auto& [target, format] : std::vector<std::pair<VYRBaseUnknown_var, VYRFormat>>{
           {open[1], VYRFormat::Direct()}, {drawing, VYRFormat::Direct()}, {view, VYRFormat::Native()}}) {
    fill = original;
    PasteOnto(target, {}, format);
    EXPECT_FALSE(fill);
    EXPECT_EQ(CountFeatures(view), features);
  }
}

TEST_F(AreaFillEditing, ComingFromALayoutItIsIsolatedEvenWithItsCurves) {
  const VYRIContainer_var layout = VYRAddLayoutContainer(VYRDocument::Create("VYRPart"));
  const VYRIView_var inLayout = VYRISketchFactory_var(layout)->CreateSketch(nullptr);
  VYRIDrwDressUp_var dressUp;
  VYRIDrwFactory_var(layout)->CreateDressUp(dressUp);
  inLayout->SetDressUp(dressUp);
  hole = Circle({0, 0}, 10, inLayout);
  // The curves are passed explicitly, because the seed-only form looks in the fixture's own view
  // and the circle is in the layout.
  FillAt({hole}, {0, 0});

  PasteOnto(view, {hole}, VYRFormat::LayoutToDrawing());
  // Within a drawing a copy that brings its curve follows it; from a layout it gets points all the
  // same.
  EXPECT_TRUE(IsOnPoints());
  EXPECT_THAT(ContourSizes(), ElementsAre(51));
  EXPECT_GT(InkIn(sheet), 0);
}

}  // namespace
