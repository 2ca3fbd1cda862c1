/*
 * Records what a fill displays, as lines, dots or polygons, and compares it with known areas,
 * slopes and counts. For a hatching, total line length times pitch approximates the filled area,
 * which checks clipping at holes and arcs without listing lines. Fills are looked at in their own
 * coordinates, on the sheet and inside dittos, where scale and rotation must not alter the pattern
 * on paper. Where a change must reach a display that already exists, the sheet is shown before the
 * change and again after it, and in the tests on shared patterns it is compared with one drawn
 * afresh.
 */
#include <array>
#include <functional>

#include "host/drawing/interfaces/VYRI2DSubstituteColor.h"
#include "host/drawing/interfaces/elements/VYRI2DDetail.h"
#include "host/drawing/interfaces/elements/VYRIDftDittoVisu.h"
#include "host/drawing/toolboxes/VYRDftModelToolbox.h"
#include "host/graphics/visu/VYRIVisProperties.h"
#include "tests/orvane/fills/AreaFillFixture.h"
#include "tests/support/GeneratedView.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class AreaFillDisplay : public AreaFillFixture {
 protected:
  // In degrees from 0 to 180.
  static double SlopeOf(const DrawnItem& line) {
    // std::get throws for an item that is not a polyline, so this serves hatch lines and not dots
    // or polygons.
    const std::vector<VYRMathPoint2D>& ends = std::get<DrawnPolyline>(line.shape).points;
    // Adding 360 keeps the angle positive for fmod, and the remainder by 180 makes both directions
    // of a line equal: -150 becomes 210 and then 30.
    return std::fmod(VYRMathI2D.AngleTo(ends[1] - ends[0]) + 360, 180);
  }

  // Builds the representation for a given placement without placing a ditto. The default version
  // counts as current; 51399 is already treated as old.
  std::vector<DrawnItem> InDitto(const VYR3x3Matrix& placement, int version = 51400) const {
    return VYRRender::Record(*VYRIDftDittoVisu_var(fill)->BuildRepInDitto(nullptr, placement, version));
  }
  VYRIDftViewPositioning_var Positioning() const { return view; }
};

TEST_F(AreaFillDisplay, HatchLengthTimesPitchIsTheArea) {
  struct Case {
    const char* name;
    Curves curves;
    VYRMathPoint2D seed;
    VYRHatch hatch;
    double area;
    double slack;
  };
  const Curves slot{Segment(0, -10, 40, -10), VYRCurve2D::Arc({40, 0}, 10, -VYRPIBY2, VYRPIBY2), Segment(40, 10, 0, 10),
                    VYRCurve2D::Arc({0, 0}, 10, VYRPIBY2, 3 * VYRPIBY2)};
  const Curves nested = Sides(-50, -50, 50, 50) + Sides(-30, -30, 30, 30) + Sides(-10, -10, 10, 10);
  const Curves diamond{Segment(0, -10, 10, 0), Segment(10, 0, 0, 10), Segment(0, 10, -10, 0), Segment(-10, 0, 0, -10)};
  // The expected areas are those of the cell around the seed. The slot is 40 by 20 plus a full
  // circle of radius 10. The nested squares have areas 10000, 3600 and 400, so the outer ring is
  // 6400 and the inner one 3200. The diamond takes 200 from 1600.
  for (const Case& each : std::vector<Case>{
           {"arcs", slot, {20, 0}, Hatch(30, 0.25), 800 + 100 * VYRPI, kAreaSlack},
           {"a hole with an island", nested, {40, 40}, Hatch(45, 0.25), 6400, 1},
           {"around the island", nested, {20, 20}, Hatch(135, 0.25), 3200, 1},
           {"along edges", nested, {40, 40}, Hatch(0, 10), 6400, 1e-3},
           {"along edges, upright", nested, {20, 20}, Hatch(90, 10), 3200, 1e-3},
           {"through vertices", Sides(-20, -20, 20, 20) + diamond, {15, 15}, Hatch(0, 5), 1400, 1e-3},
       }) {
    FillAt(Draw(each.curves), each.seed);
    SetPattern(VYRHatchingPattern(0, {each.hatch}));
    EXPECT_NEAR(InkIn(sheet) * each.hatch.pitch, each.area, each.slack) << each.name;
  }
}

TEST_F(AreaFillDisplay, AViewOnDisplayShowsTheHolesOfANewFillAndTheEndOfAReroute) {
  // Shown before the fill exists, so that the fill has to enter a display that is already built.
  Shown(sheet);
  FillPlate();
  // The pattern is the one the new fill got by itself, so its pitch is read and not assumed.
  const double pitch = VYRPatternAs<VYRHatchingPattern>(Pattern().get())->hatches.at(0).pitch;
  EXPECT_NEAR(InkIn(sheet) * pitch, kPlateArea, 30);

  VYRDrwAreaFillCompute_T4 compute;
  compute.IsThereAClosedAreaFromElements(AFTolType::kCoarse, {hole}, nullptr);
  compute.CreateOrRerouteAreaFill(fill, /*asPoints=*/false);
  // The reroute leaves only the disc of radius 10, so the ink of the old plate must be gone.
  EXPECT_NEAR(InkIn(sheet) * pitch, 100 * VYRPI, 30);
}

TEST_F(AreaFillDisplay, DrawnGeneratedAndMixedBoundariesTakeEveryKindOfPattern) {
  const GeneratedView top(view, PlateWithHoles(1), kTopView);
  const VYRListValVYRBaseUnknown_var generated = VYRQueryAll<VYRBaseUnknown>(top.hlr->GetItems());
  VYRListValVYRBaseUnknown_var mixed = generated;
  // The line cuts the plate at height 16, and the seed at {1, 1} picks the part below it. The hole
  // of radius 3 around the middle ends at 13 and stays whole.
  mixed.Append(Line({-5, 16}, {25, 16}));
  const VYRListValVYRBaseUnknown_var drawn = Draw(Sides(0, 0, 20, 20) + Curves{VYRCurve2D::Circle({10, 10}, 3)});

  for (const auto& [curves, height] : {std::pair(drawn, 20), std::pair(generated, 20), std::pair(mixed, 16)}) {
    FillAt(curves, {1, 1});
    const double area = 20 * height - 9 * VYRPI;
    SetPattern(VYRHatchingPattern(0, {Hatch(45, 0.25), Hatch(135, 0.25)}));
    // Two hatchings cover the area twice, so their joint length times the pitch is twice the area.
    EXPECT_NEAR(InkIn(sheet) * 0.25, 2 * area, kAreaSlack);
    SetPattern(Dots(0.5));
    // Each dot stands for a square of 0.5 by 0.5, so the number of dots times 0.25 approximates
    // the area. Dots near the border make this coarser than hatching, hence a slack of six
    // percent.
    EXPECT_NEAR(static_cast<double>(FillIn(sheet).size()) * 0.25, area, 0.06 * area);

    SetPattern(VYRColoringPattern(0, kRed));
    const DrawnItem solid = FillIn(sheet).at(0);
    EXPECT_THAT(std::get<DrawnPolygon>(solid.shape).contours, SizeIs(2));
    EXPECT_EQ(solid.attributes.GetPackedColor(), kRed);
    EXPECT_EQ(solid.attributes.GetPriority(), DrawPriority::kAreaFill);
    SetPattern(Motif());
    const DrawnPolygon textured = std::get<DrawnPolygon>(FillIn(sheet).at(0).shape);
    EXPECT_THAT(textured.contours, SizeIs(2));
    EXPECT_TRUE(textured.material);
  }
}

TEST_F(AreaFillDisplay, AColoringIsOnePolygonWithoutOutline) {
  FillPlate();
  SetPattern(VYRColoringPattern(0, kRed));
  // A single item means that no outline is drawn beside the polygon.
  ASSERT_THAT(FillIn(sheet), SizeIs(1));
  EXPECT_THAT(std::get<DrawnPolygon>(FillIn(sheet)[0].shape).contours, ElementsAre(SizeIs(4), SizeIs(51)));
  EXPECT_THAT(Box(), ElementsAre(0, 0, 100, 50));
}

TEST_F(AreaFillDisplay, APlateWithFiveThousandHolesIsHatched) {
  constexpr int kHolesASide = 71;
  const AreaScene plate = PlateScene(kHolesASide);
  FillAt(Draw(plate.curves), *plate.seed);
  SetPattern(VYRHatchingPattern(0, {Hatch(45, 1)}));
  // That is 71 times 71, or 5041 holes, each an inner contour of its own.
  EXPECT_EQ(fill->GetNbOfInnerContours(), kHolesASide * kHolesASide);
  // With a pitch of 1 the ink itself is the area. It is measured against the discretised area, so
  // the rounding of the holes does not count as an error.
  EXPECT_NEAR(InkIn(fill) / Area(), 1, 0.001);
}

TEST_F(AreaFillDisplay, TheDefaultHatchingKeepsItsPitchAndAngleOnPaper) {
  Styles()->RemoveStyles("AreaFill");
  FillRectangle();
  EXPECT_FALSE(fill->GetPattern());
  // Across lines at 45 degrees the rectangle measures 150 / sqrt(2), about 106. Scale 2 doubles
  // this on paper while the pitch stays, so 35 lines become 71.
  ASSERT_THAT(FillIn(sheet), SizeIs(35));
  EXPECT_EQ(FillIn(sheet)[0].attributes.GetPackedColor(), 112);
  Positioning()->SetScale(2);
  EXPECT_THAT(FillIn(sheet), SizeIs(71));
  Positioning()->SetAngle(VYRToRadians(10));
  // The view is turned by 10 degrees, so the lines must lie at 35 in the fill's own coordinates to
  // appear at 45 on the sheet.
  EXPECT_NEAR(SlopeOf(FillIn(fill)[30]), 35, 1e-3);
  EXPECT_NEAR(SlopeOf(FillIn(sheet)[30]), 45, 1e-3);
}

TEST_F(AreaFillDisplay, ADittoUndoesItsPlacementAndOnlyAnOldOneThatOfTheView) {
  FillRectangle();
  SetPattern(VYRHatchingPattern(0, {Hatch(30, 4, 1)}));
  Positioning()->SetAngle(VYRToRadians(10));
  const auto slope = [&](const VYR3x3Matrix& placement, int version = 51400) {
    return SlopeOf(InDitto(placement, version).at(5));
  };
  // The view's 10 degrees are undone only for the old version, 30 - 10 = 20. A quarter turn gives
  // 30 - 90 = -60, which is 120 as a slope, and a mirror gives -30, which is 150. A placement with
  // a zero axis is not undone at all.
  EXPECT_NEAR(slope({}), 30, 1e-3);
  EXPECT_NEAR(slope({}, 51399), 20, 1e-3);
  EXPECT_NEAR(slope({{0, 1}, {-1, 0}, {}}), 120, 1e-3);
  EXPECT_NEAR(slope({{1, 0}, {0, -1}, {}}), 150, 1e-3);
  EXPECT_NEAR(slope({{0, 0}, {0, -1}, {}}), 30, 1e-3);

  SetPattern(VYRHatchingPattern(0, {Hatch(0, 10, 2.5)}));
  // Scale 2 halves the pitch to 5 and the offset to 1.25 in the fill's coordinates, so ten lines
  // run from 1.25 to 46.25 within the height of 50.
  EXPECT_THAT(InDitto({{2, 0}, {0, 2}, {}}), SizeIs(10));
  // Without a scale the pitch is 8 and the offset 0.
  EXPECT_THAT(InDitto({{0, 0}, {0, 0}, {}}), SizeIs(7));
}

TEST_F(AreaFillDisplay, APlacedDittoShowsThePatternAsOnPaperAndFollowsItsFill) {
  VYRI2DDetail_var component;
  ASSERT_EQ(factory->Create2DComponent(component, 0), S_OK);
  const VYRI2DCircle_var rim = VYRDrawingTest::Circle({0, 0}, 20, component);
  FillAt({rim}, {0, 0});
  SetPattern(VYRHatchingPattern(0, {Hatch(30, 1)}));
  VYRI2DDitto_var ditto;
  const auto placement = VYRMathTransformation2D::Rotation(1) * VYRMathTransformation2D::Scaling(2);
  ASSERT_EQ(component->PlaceDitto(view, placement, ditto), S_OK);
  EXPECT_NEAR(SlopeOf(FillIn(view).at(5)), 30, 1e-3);
  // The placement doubles the radius of 20, so the disc on paper is 40 squared times pi, while the
  // lines keep their slope and pitch.
  EXPECT_NEAR(InkIn(view), 1600 * VYRPI, 20);

  rim->SetCircleData({0, 0}, 10);
  // A change of geometry reaches the ditto only after the idle run.
  application.RunIdle();
  EXPECT_NEAR(InkIn(view), 400 * VYRPI, 20);

  // A new pattern is a change of the component, which the ditto shows at once.
  SetPattern(VYRHatchingPattern(0, {Hatch(60, 1)}));
  EXPECT_NEAR(SlopeOf(FillIn(view).at(5)), 60, 1e-3);
}

TEST_F(AreaFillDisplay, ShowsItsOutlineWhenNoHatchCrossesItOrThePatternHasNoKind) {
  FillRectangle();
  // The rectangle is 50 high. A line at 500 misses it, and one at 25 crosses it once.
  const VYRHatch missing = Hatch(0, 1000, 500);
  const VYRHatch crossing = Hatch(0, 1000, 25);
  const auto linesWith = [&](const std::vector<VYRHatch>& hatches) {
    SetPattern(VYRHatchingPattern(0, hatches));
    return FillIn(fill).size();
  };
  // The outline is four lines. It appears once for one or two hatches that miss and twice for
  // three, but not when the first hatch already drew a line.
  EXPECT_EQ(linesWith({missing}), 4);
  EXPECT_EQ(linesWith({missing, missing}), 4);
  EXPECT_EQ(linesWith({missing, missing, missing}), 8);
  EXPECT_EQ(linesWith({crossing, missing}), 1);

  fill->SetPattern(Create(&VYRIDrwFactory::CreatePattern));
  // Only the outline is left, 2 * (100 + 50) long.
  EXPECT_DOUBLE_EQ(InkIn(fill), 300);
}

TEST_F(AreaFillDisplay, LeavesOutEmptyContoursAndTakesItsBoxFromTheFirst) {
  const std::vector<VYRMathPoint2D> triangle{{0, 0}, {30, 0}, {0, 20}};
  fill = VYRDrwAreaFillFactory(view).CreateAreaFillFromPoints(triangle, nullptr, AFTolType::kCoarse);
  fill->AddContourOfPoints({});
  Model()->AppendPointContour({50, 0, 60, 0, 60, 30, 50, 30});
  SetPattern(VYRColoringPattern(0, kRed));
  EXPECT_THAT(std::get<DrawnPolygon>(FillIn(fill).at(0).shape).contours, ElementsAre(SizeIs(3), SizeIs(4)));
  // The second filled contour reaches x = 60 and y = 30, yet the box stays that of the triangle.
  EXPECT_THAT(Box(), ElementsAre(0, 0, 30, 20));

  fill->RemoveAllBreakElems();
  fill->AddContourOfPoints({});
  EXPECT_THAT(InDitto({}), IsEmpty());
  ExpectAssertion("ContourDiscretisation");
}

TEST_F(AreaFillDisplay, KeepsOnlyTheNewestMaterialOfAMotif) {
  FillRectangle();
  SetPattern(Motif());
  // Built twice on purpose: the material of the first build must be dropped when the second one
  // adds its own.
  InDitto({});
  const auto material = std::get<DrawnPolygon>(InDitto({}).at(0).shape).material;
  EXPECT_THAT(VYRIGraphicMaterial_var(fill)->GetGraphicMaterials("DraftingMaterial"), ElementsAre(material));

  VYRIDrwMotifPattern_var(fill->GetPattern())->SetPixelImage(nullptr);
  EXPECT_THAT(InDitto({}), IsEmpty());
}

// A fill given the pattern of another refers to it, so a change of its colour through either fill shows in both.
TEST_F(AreaFillDisplay, BothFillsOfOnePatternShowTheColourThatEitherGivesIt) {
  const VYRListValVYRBaseUnknown_var first{Circle({0, 0}, 10)};
  FillAt(first, {0, 0});
  SetPattern(Dots(2));
  const VYRIDrwAreaFill_var owner = fill;
  const VYRListValVYRBaseUnknown_var second{Circle({40, 0}, 10)};
  FillAt(second, {40, 0});
  fill->SetPattern(owner->GetPattern());
  // Brings the display up to date before the change, so that a fill which is not redrawn would
  // still show the old colour below.
  SheetAsShown();
  VYRILineicGraphicProperties_var(fill)->SetColor(200, 10, 0);
  const std::string afterColor = SheetAsShown();
  EXPECT_EQ(afterColor, SheetDrawnAfresh());
  // Replaces the very colour that the other fill set just before, so this step depends on the one
  // above.
  VYRI2DSubstituteColor_var(owner)->SubstituteColor(VYRColor::FromChannels(200, 10, 0, 255),
                                                    VYRColor::FromChannels(0, 128, 0, 255));
  const std::string afterSubstitution = SheetAsShown();
  EXPECT_EQ(afterSubstitution, SheetDrawnAfresh());

  // So does the look that an exploded ditto passes on to either.
  const VYRIDftSetPropAtExplode_var explode(owner);
  const std::array<std::function<void()>, 3> kExplodeLooks{[&] { explode->SetExplodeColor(0, 0, 200); },
                                                           [&] { explode->SetExplodeLineType(3); },
                                                           [&] { explode->SetExplodeThickness(5); }};
  SetPattern(VYRHatchingPattern(0, {Hatch(30, 1, 0, kRed)}));
  // Now the roles are swapped: the second fill holds the pattern and the first, on which the
  // explode calls are made, only refers to it.
  owner->SetPattern(fill->GetPattern());
  for (const auto& setLook : kExplodeLooks) {
    // Refreshed before each setter, so that every one of the three has to bring about its own
    // redraw.
    SheetAsShown();
    setLook();
    const std::string afterExplode = SheetAsShown();
    EXPECT_EQ(afterExplode, SheetDrawnAfresh());
  }
}

// The pattern goes with the fill that holds it, and the fill that was only given it then shows the default hatching.
TEST_F(AreaFillDisplay, AFillGivenThePatternOfAnotherShowsTheDefaultOnceThatOneLetsItGo) {
  const std::array<std::function<void(const VYRIDrwAreaFill_var&)>, 2> kLettingGo{
      [&](const VYRIDrwAreaFill_var& owner) {
        // SetPattern works on the fixture's fill, so the owner has to become that fill first.
        fill = owner;
        SetPattern(Dots(3));
      },
      [](const VYRIDrwAreaFill_var& owner) { VYRDftModelToolbox::DeleteSpec(owner); }};
  for (const auto& letGo : kLettingGo) {
    const VYRListValVYRBaseUnknown_var first{Circle({0, 0}, 10)};
    FillAt(first, {0, 0});
    SetPattern(VYRHatchingPattern(0, {Hatch(30, 1, 0, kRed)}));
    const VYRIDrwAreaFill_var owner = fill;
    const VYRListValVYRBaseUnknown_var second{Circle({40, 0}, 10)};
    FillAt(second, {40, 0});
    // Kept apart because the first way of letting go changes which fill the fixture points to.
    const VYRIDrwAreaFill_var borrower = fill;
    borrower->SetPattern(owner->GetPattern());
    SheetAsShown();
    letGo(owner);
    EXPECT_FALSE(borrower->GetPattern());
    const std::string shown = SheetAsShown();
    EXPECT_EQ(shown, SheetDrawnAfresh());
  }
}

}  // namespace
