/*
 * Checks dimensions of drawing views from the outside: each test draws lines and circles or
 * generates a view of a part, adds dimensions, changes what they measure and compares the result
 * with worked coordinates. PointsOf reads the feet and the dimension line, while LineParts and
 * ExtensionParts read the pieces that are drawn. Two rules run through the tests: a dimension
 * follows its elements, and one that can no longer be measured keeps its last value. Refused
 * dimensions must also leave the number of features unchanged.
 */
#include <limits>

#include "host/annotation/interfaces/VYRIAnnFactory.h"
#include "host/drawing/editing/VYRDrwPaste.h"
#include "host/drawing/interfaces/elements/VYRIDrwDressUp.h"
#include "host/features/early/VYRIEarlySpec.h"
#include "host/features/undo/VYRJournal.h"
#include "host/graphics/visu/VYRIVisProperties.h"
#include "host/projection/VYRAnnServices.h"
#include "tests/support/Annotations.h"
#include "tests/support/BreakBands.h"
#include "tests/support/GeneratedView.h"
#include "tests/support/Near.h"

namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::Field;
using ::testing::IsEmpty;
using Dimension = VYRDrawingTest;

constexpr DimensionType kDistance = DimensionType::kDistance;

// The two feet, then the two ends of the dimension line.
std::vector<VYRMathPoint2D> PointsOf(const VYRIDrwDimDimension_var& dimension) {
  const VYRDimPoints feet = dimension->GetExtensionLines()->GetPoints();
  const VYRDimPoints line = dimension->GetDimensionLine()->GetPoints();
  return {feet.first, feet.second, line.first, line.second};
}

// The number of parts is not asked for: the index is one more than the parts gathered so far, and
// the first failure ends the loop. A dimension with one part is asked for parts 1 and 2.
std::vector<VYRDimPart> LineParts(const VYRIDftGraphicDimension_var& dimension) {
  std::vector<VYRDimPart> parts;
  for (VYRDimPart part; SUCCEEDED(dimension->GetLinePart(static_cast<int>(parts.size()) + 1, part));)
    parts.push_back(part);
  return parts;
}

// The count starts at zero, so a call that does not set it gives an empty list. Parts are numbered
// from one, the vector from zero.
std::vector<VYRDimPart> ExtensionParts(const VYRIDftGraphicDimension_var& dimension) {
  int count = 0;
  dimension->CountExtensionParts(count);
  std::vector<VYRDimPart> parts(count);
  for (int i = 1; i <= count; ++i) dimension->GetExtensionPart(i, parts[i - 1]);
  return parts;
}

// For extension lines the type is 1 or 2, the foot that the part belongs to; for the dimension
// line it is one of the constants of VYRDimPart. An arc must be named as such, since the kind
// defaults to a line.
auto IsPart(int type, const VYRMathPoint2D& start, const VYRMathPoint2D& end,
            DimensionPartKind kind = DimensionPartKind::kLine) {
  return AllOf(Field(&VYRDimPart::type, type), Field(&VYRDimPart::start, IsNear(start.x, start.y)),
               Field(&VYRDimPart::end, IsNear(end.x, end.y)), Field(&VYRDimPart::kind, kind));
}

TEST_F(Dimension, ALengthFollowsItsLineThroughUndoAndOutlivesIt) {
  const auto line = Line({0, -10}, {50, -10});
  // Only the y of the position shows in the points: the dimension line lies at y 0, and its ends
  // stand above the feet whatever the x of 7.
  const auto dimension = AddDimension(view, kDistance, {line}, {7, 0});
  EXPECT_THAT(PointsOf(dimension), ElementsAre(IsNear(0, -10), IsNear(50, -10), IsNear(0, 0), IsNear(50, 0)));
  EXPECT_THAT(ShownStrings(view), ElementsAre("50"));
  const auto changes = VYRMake<ChangeCounter>(dimension);

  VYRTransaction stretch(view);
  line->GetEndPoint()->SetPointData({100.504, -10});
  stretch.Commit();
  // The commit and this build together may send only one model event. The new length of 100.504 is
  // shown as 100.5.
  VYRISpecObject_var(dimension)->Build();
  EXPECT_EQ(changes->modelEvents, 1);
  EXPECT_THAT(ShownStrings(view), ElementsAre("100.5"));
  document->GetJournal().Undo();
  EXPECT_THAT(ShownStrings(view), ElementsAre("50"));

  VYRTransaction deletion(view);
  VYRDeleteFeature(line);
  // The build runs inside the transaction of the deletion, so the dimension is computed once
  // without its line before the undo brings the line back.
  VYRISpecObject_var(dimension)->Build();
  deletion.Commit();
  EXPECT_EQ(dimension->GetValue(), 50);
  document->GetJournal().Undo();
  // This works only if the undo has also restored the link to the line. The dimension line lay 10
  // to the left of the line's direction, at y 0 above y -10; now that the line runs upwards, 10 to
  // the left is x -10.
  line->GetEndPoint()->SetPointData({0, 30});
  EXPECT_THAT(PointsOf(dimension), ElementsAre(IsNear(0, -10), IsNear(0, 30), IsNear(-10, -10), IsNear(-10, 30)));
}

TEST_F(Dimension, ADistanceLeavesLinesAtTheirNearEndsAndCirclesAtTheirCentres) {
  const auto left = Line({0, 0}, {0, 20});
  // The two lines run in opposite directions, so the feet are chosen by nearness and not by start
  // or end: from a dimension line at y 40, the near ends are (0, 20) and (30, 10).
  const auto between = AddDimension(view, kDistance, {left, Line({30, 10}, {30, 0})}, {5, 40});
  EXPECT_THAT(PointsOf(between), ElementsAre(IsNear(0, 20), IsNear(30, 10), IsNear(0, 40), IsNear(30, 40)));
  // The point is a target and not an offset: the line goes from y 40 to y -8. The feet change to
  // the lower ends, and the annotation's position settles midway between 0 and 30.
  MoveAnnotation(between, {0, -8});
  EXPECT_THAT(PointsOf(between), ElementsAre(IsNear(0, 0), IsNear(30, 0), IsNear(0, -8), IsNear(30, -8)));
  EXPECT_THAT(VYRIDrwAnnotation_var(between)->GetPosition(), IsNear(15, -8));

  const auto circle = Circle({30, 60}, 5);
  EXPECT_DOUBLE_EQ(AddDimension(view, kDistance, {circle, left}, {0, 70})->GetValue(), 30);
  // Measures from the end of the left line, (0, 20), to the centre of the circle, (30, 60). The
  // differences are 30 and 40, so the true length is 50.
  const auto measure = [&](DimRepresentation representation) {
    return VYRIAnnFactory_var(view)
        ->CreateDimensionOnTwoElements(kDistance, VYRMake<VYRDimRepresentation>(representation), left, circle, nullptr,
                                       MeasuredPart::kEnd, nullptr, MeasuredPart::kWhole, nullptr, nullptr)
        ->GetValue();
  };
  EXPECT_DOUBLE_EQ(measure(DimRepresentation::kTrueLength), 50);
  EXPECT_DOUBLE_EQ(measure(DimRepresentation::kHorizontal), 30);
  EXPECT_DOUBLE_EQ(measure(DimRepresentation::kVertical), 40);
}

TEST_F(Dimension, AFunnelHasItsSizesOnPaper) {
  VYRIDftViewPositioning_var(view)->SetScale(2);
  const auto dimension = AddDimension(view, kDistance, {Line({0, -10}, {50, -10})}, {0, 0});
  const VYRIDrwDimExtensionLineLinear_var lines = dimension->GetExtensionLines();
  // At scale 2 the sizes on paper are halved in the view: a height of 3 and a width of 2. Counted
  // back from the dimension line, the first extension line is straight from y 0 to -3, then shifts
  // by 2 down to y -5. The main line therefore starts at x -2, and the second side stays straight.
  const VYRDimFunnel funnel{.height = 6, .width = 4, .side = FunnelSide::kFirst};
  ASSERT_EQ(lines->SetFunnel(&funnel), S_OK);
  EXPECT_THAT(ExtensionParts(dimension), ElementsAre(IsPart(1, {0, -10}, {0, -5}), IsPart(1, {0, -5}, {-2, -3}),
                                                     IsPart(1, {-2, -3}, {-2, 0}), IsPart(2, {50, -10}, {50, 0})));
  EXPECT_THAT(LineParts(dimension), ElementsAre(IsPart(VYRDimPart::kMainLine, {-2, 0}, {50, 0})));

  lines->SetFunnel(nullptr);
  EXPECT_EQ(lines->SetSlantAngle(90), E_INVALIDARG);
  // Each extension line rises by 10, from y -10 to 0, so at 45 degrees it also runs 10 to the
  // left: from 0 to -10 and from 50 to 40. No trace of the funnel is left.
  lines->SetSlantAngle(45);
  VYRISpecObject_var(dimension)->Build();
  EXPECT_THAT(ExtensionParts(dimension), ElementsAre(IsPart(1, {0, -10}, {-10, 0}), IsPart(2, {50, -10}, {40, 0})));
}

// A distance that can no longer be measured keeps its feet and its dimension line, and its extension lines still
// leave at the slant that they are given.
TEST_F(Dimension, WithoutItsElementsTakesANewSlant) {
  const auto line = Line({0, -10}, {50, -10});
  const auto dimension = AddDimension(view, kDistance, {line}, {0, 0});
  VYRDeleteFeature(line);
  // The slant is set only after the line is gone, so the build has to work from the feet that were
  // kept. Both ends of the dimension line shift by -10, which leaves its length at the kept value
  // of 50.
  VYRIDrwDimExtensionLineLinear_var(dimension->GetExtensionLines())->SetSlantAngle(45);
  VYRISpecObject_var(dimension)->Build();
  EXPECT_EQ(dimension->GetValue(), 50);
  EXPECT_THAT(ExtensionParts(dimension), ElementsAre(IsPart(1, {0, -10}, {-10, 0}), IsPart(2, {50, -10}, {40, 0})));
  EXPECT_THAT(LineParts(dimension), ElementsAre(IsPart(VYRDimPart::kMainLine, {-10, 0}, {40, 0})));
}

TEST_F(Dimension, AValueWithoutRoomStandsOnALineOfItsOwn) {
  // The measured line is only 2 long. The value line starts where the main line ends, at x 2, and
  // goes on in the same direction for 6.8.
  const auto parts = LineParts(AddDimension(view, kDistance, {Line({0, 0}, {2, 0})}, {0, 10}));
  // A head, a clearance and one character.
  EXPECT_THAT(parts, ElementsAre(IsPart(VYRDimPart::kMainLine, {0, 10}, {2, 10}),
                                 IsPart(VYRDimPart::kValueLine, {2, 10}, {8.8, 10})));
}

TEST_F(Dimension, AnAngleOpensBetweenTheLinesWhicheverWayTheyRun) {
  // The leg runs towards the origin, yet the angle is that of its far side, with tangent 4/3. The
  // arc has radius 20 and ends at 20 times (0.6, 0.8), which is (12, 16). Only the first line
  // needs an extension, from 10 to 20; the leg reaches from 5 to 50 and covers that radius itself.
  const auto leg = Line({30, 40}, {3, 4});
  const auto angle = AddDimension(view, DimensionType::kAngle, {Line({0, 0}, {10, 0}), leg}, {20, 0});
  EXPECT_THAT(ShownStrings(angle), ElementsAre("53.13°"));
  EXPECT_THAT(LineParts(angle), ElementsAre(IsPart(VYRDimPart::kMainLine, {20, 0}, {12, 16}, DimensionPartKind::kArc)));
  EXPECT_THAT(ExtensionParts(angle), ElementsAre(IsPart(1, {10, 0}, {20, 0})));

  // The leg now stands upright at x 3, so the vertex moves along the first line from the origin to
  // (3, 0).
  leg->GetStartPoint()->SetPointData({3, 40});
  EXPECT_DOUBLE_EQ(angle->GetValue(), 90);
  EXPECT_THAT(angle->GetDimensionLine()->GetPoints().center, IsNear(3, 0));
}

TEST_F(Dimension, RadiusAndDiameterFollowTheirCircleAndProlongAnArc) {
  const auto circle = Circle({10, 10}, 20);
  // The position is straight above the centre, which makes the diameter vertical. That direction
  // outlasts the new centre and radius, so the line runs from (0, -30) to (0, 30).
  const auto diameter = AddDimension(view, DimensionType::kDiameter, {circle}, {10, 15});
  circle->SetCircleData({0, 0}, 30);
  EXPECT_DOUBLE_EQ(diameter->GetValue(), 60);
  EXPECT_THAT(LineParts(diameter), ElementsAre(IsPart(VYRDimPart::kMainLine, {0, -30}, {0, 30})));
  EXPECT_THAT(ExtensionParts(diameter), IsEmpty());

  // The arc covers the quarter from (15, 5) to (5, 15). From its centre the position lies along
  // (-0.6, 0.8), which meets the circle at (-1, 13), outside that quarter, so an arc prolongs it
  // from its end at (5, 15).
  const auto radius = AddDimension(view, DimensionType::kRadius, {Arc({5, 5}, 10, 0, VYRPI / 2)}, {-10, 25});
  EXPECT_THAT(ExtensionParts(radius), ElementsAre(IsPart(2, {5, 15}, {-1, 13}, DimensionPartKind::kArc)));
  EXPECT_THAT(radius->GetExtensionLines()->GetPoints().center, IsNear(5, 5));
  EXPECT_THAT(VYRIDrwAnnotation_var(radius)->GetPosition(), IsNear(-10, 25));

  // The position asked for is at x 2, inside a circle of radius 4, but the value ends up on the
  // other side of the centre. Only the side is checked, not the distance.
  const auto fillet = AddDimension(view, DimensionType::kRadius, {Circle({0, 0}, 4)}, {2, 0});
  EXPECT_THAT(ShownStrings(fillet), ElementsAre("R4"));
  EXPECT_LT(VYRIDrwAnnotation_var(fillet)->GetPosition().x, 0);
}

TEST_F(Dimension, OnGeneratedItemsFollowsThePartAndOutlivesItsCells) {
  const GeneratedView front(view, Flange(15), kFrontView);
  const GeneratedView top(AddView(), front.part, kTopView);
  // Counted once the views exist and before the first dimension, so that the last check finds
  // whatever the two dimensions leave behind.
  const int features = CountFeatures(view);
  const auto bore = AddDimension(view, kDistance, {front.ItemsOf("Bore")[1], front.ItemsOf("Bore")[2]}, {0, 50});
  const auto hole = AddDimension(top.view, DimensionType::kDiameter, {top.ItemOf("Bolt6")}, {70, -70});
  // The item belongs to the top view, so a dimension in the front view must not take it.
  EXPECT_THROW(AddDimension(view, DimensionType::kDiameter, {top.ItemOf("Bolt6")}, {0, 0}), VYRError);
  bore->SetPrefix("Ø");

  // Both views show the same part, but the top view needs an update of its own. The bore of radius
  // 18 gives 36, with the prefix kept. With four bolt holes the face of Bolt6 is gone, so its
  // diameter stays at the last measure.
  front.Rebuild(Flange(18, /*boltHoles=*/4));
  top.Update();
  EXPECT_THAT(ShownStrings(bore), ElementsAre("Ø36"));
  EXPECT_THAT(ShownStrings(hole), ElementsAre("Ø10"));

  VYRDeleteFeature(VYRISpecObject_var(bore));
  VYRDeleteFeature(VYRISpecObject_var(hole));
  EXPECT_EQ(CountFeatures(view), features);
}

TEST_F(Dimension, RefusesAnItemThatAViewMadeOfAFaceThatThePartNoLongerHas) {
  const GeneratedView front(view, Flange(15), kFrontView);
  const GeneratedView top(AddView(), front.part, kTopView);
  const VYRBaseUnknown_var hole = top.ItemOf("Bolt6");
  // The top view is deliberately not updated: it still holds the item made from the sixth hole,
  // while the part has only four.
  front.Rebuild(Flange(15, /*boltHoles=*/4));
  const int features = CountFeatures(view);

  VYRDimensionDefinition definition(DimensionType::kDiameter);
  // The definition is used directly to see the answer itself. A refusal must leave the result null
  // and add no feature.
  definition.selections.push_back({top.view, hole});
  VYRIDrwDimDimension_var dimension;
  EXPECT_EQ(VYRIAnnFactory_var(top.view)->CreateDimensionFromDefinition(definition, dimension), E_INVALIDARG);
  EXPECT_FALSE(dimension);
  EXPECT_EQ(CountFeatures(view), features);
}

TEST_F(Dimension, OnAGeneratedItemIsPastedWithAConnectorOfItsOwn) {
  const GeneratedView top(view, Shaft(10, 50), kTopView);
  const auto original = AddDimension(view, DimensionType::kDiameter, {top.ItemOf("Wall|Top")}, {20, 0});
  // The list of pasted elements counts from one. One copy stays in the view of the item, the other
  // goes to a view that does not have it.
  const VYRIDrwDimDimension_var beside = VYRDrwCopyAndPaste({original}, view)[1];
  const VYRIDrwDimDimension_var elsewhere = VYRDrwCopyAndPaste({original}, AddView())[1];
  VYRDeleteFeature(VYRISpecObject_var(original));

  // The radius grows from 10 to 12. The copy beside the original follows to 24 although the
  // original is deleted, so it does not lean on the original's connector; the copy in the other
  // view keeps 20.
  top.Rebuild(Shaft(12, 50));
  VYRISpecObject_var(elsewhere)->Build();
  EXPECT_DOUBLE_EQ(beside->GetValue(), 24);
  EXPECT_DOUBLE_EQ(elsewhere->GetValue(), 20);
}

// A broken view leaves out a band of the part but none of its length: the lines of a dimension are drawn on the items
// as the view shows them, and its value is what the part measures.
TEST_F(Dimension, InABrokenViewIsDrawnOnTheItemsAndMeasuresThePart) {
  // Seen from the side, the shaft runs along x from 0 to 200; the band from 50 to 150 closes to a gap of 10.
  BreakAlongX(*this, {{50, 150, 0, -90}});
  // The first direction of the plane, z, becomes the x of the view, and the shaft's axis runs
  // along it.
  const GeneratedView side(view, Shaft(10, 200), VYRMathPlane(VYRMathO, VYRMathK, VYRMathI));
  const auto length = AddDimension(view, kDistance, {side.ItemOf("Base|Wall"), side.ItemOf("Wall|Top")}, {30, 25});
  // The end of each edge that is nearer to the dimension line is its foot.
  EXPECT_THAT(PointsOf(length), ElementsAre(IsNear(0, 10), IsNear(110, 10), IsNear(0, 25), IsNear(110, 25)));
  // The far end is drawn at 200 - 90 = 110, but the value adds the 90 again.
  EXPECT_THAT(ShownStrings(length), ElementsAre("200"));
  EXPECT_THAT(side.ItemOf("Wall|Top")->GetBox2D().GetLow(), IsNear(110, -10));

  // A line that the view draws across the gap spans the band as well.
  const auto across = AddDimension(view, kDistance, {Line({20, -30}, {100, -30})}, {60, -40});
  // The line is drawn 80 long. Its end at 100 lies past the gap and stands for 190 on the part, so
  // the value is 190 - 20 = 170.
  EXPECT_THAT(PointsOf(across), ElementsAre(IsNear(20, -30), IsNear(100, -30), IsNear(20, -40), IsNear(100, -40)));
  EXPECT_DOUBLE_EQ(across->GetValue(), 170);
  const auto fromEnd = AddDimension(view, kDistance, {side.ItemOf("Base|Wall"), Line({100, 15}, {100, 20})}, {9, 30});
  EXPECT_THAT(PointsOf(fromEnd), ElementsAre(IsNear(0, 10), IsNear(100, 20), IsNear(0, 30), IsNear(100, 30)));
  EXPECT_DOUBLE_EQ(fromEnd->GetValue(), 190);

  VYRIUnknownList_var zones;
  VYRIDrwBreakView_var(view->GetGenerativeSpec()->GetBreakViewFeature())->GetBrokenLines(zones);
  // The new shift replaces -90, so the gap grows from 10 to 20. The edge moves to 120 and still
  // measures 200. The drawn lines stay at x 100, which now stands for 180, so their two values
  // drop by 10.
  VYRIDrwBrokenLines_var(zones->Item(0))->SetTranslation(0, -80);
  side.Update();
  EXPECT_THAT(PointsOf(length), ElementsAre(IsNear(0, 10), IsNear(120, 10), IsNear(0, 25), IsNear(120, 25)));
  EXPECT_THAT(ShownStrings(length), ElementsAre("200"));
  EXPECT_DOUBLE_EQ(across->GetValue(), 160);
  EXPECT_DOUBLE_EQ(fromEnd->GetValue(), 180);
}

// The edge is one line of the part, which the view draws in two pieces: a length on it reaches from the one drawn end
// to the other.
TEST_F(Dimension, ALengthAcrossABreakStandsOnTheEndsOfItsEdgeAsTheyAreDrawn) {
  // Seen from above, the front edge of the block runs along x from 0 to 200; the band from 50 to 150 closes to 10.
  BreakAlongX(*this, {{50, 150, 0, -90}});
  const GeneratedView top(view, BlockWithHoles(200), kTopView);
  const auto length = AddDimension(view, kDistance, {top.ItemOf("Front|Top")}, {100, -20});
  // The feet are the ends of the whole edge as drawn, across both pieces, and not those of the one
  // piece that the item may seem to be.
  EXPECT_THAT(PointsOf(length), ElementsAre(IsNear(0, 0), IsNear(110, 0), IsNear(0, -20), IsNear(110, -20)));
  EXPECT_DOUBLE_EQ(length->GetValue(), 200);

  VYRIUnknownList_var zones;
  VYRIDrwBreakView_var(view->GetGenerativeSpec()->GetBreakViewFeature())->GetBrokenLines(zones);
  VYRIDrwBrokenLines_var(zones->Item(0))->SetTranslation(0, -80);
  top.Update();
  EXPECT_THAT(PointsOf(length), ElementsAre(IsNear(0, 0), IsNear(120, 0), IsNear(0, -20), IsNear(120, -20)));
  EXPECT_DOUBLE_EQ(length->GetValue(), 200);
}

// A shift at the edge of the reals throws what lies past the band beyond them.
TEST_F(Dimension, AcrossABreakThatShiftsBeyondTheRealsIsRefusedOrKeepsItsLastMeasure) {
  BreakAlongX(*this, {{50, 150, 0, -90}});
  const GeneratedView top(view, BlockWithHoles(200), kTopView);
  const auto length = AddDimension(view, kDistance, {top.ItemOf("Front|Top")}, {100, -20});
  const std::vector<VYRMathPoint2D> kept = PointsOf(length);

  VYRIUnknownList_var zones;
  VYRIDrwBreakView_var(view->GetGenerativeSpec()->GetBreakViewFeature())->GetBrokenLines(zones);
  // The break itself must accept the shift, so that the refusal below comes from the dimension.
  ASSERT_EQ(VYRIDrwBrokenLines_var(zones->Item(0))->SetTranslation(0, std::numeric_limits<double>::max()), S_OK);
  top.Update();
  // The points are compared exactly, without a tolerance, since they must be the kept ones and not
  // newly computed.
  EXPECT_EQ(PointsOf(length), kept);
  EXPECT_TRUE(VYRIDrwAnnotation_var(length)->GetPosition().IsFinite());

  const int features = CountFeatures(view);
  VYRDimensionDefinition definition(kDistance);
  definition.selections.push_back({view, top.ItemOf("Front|Top")});
  definition.position = VYRMathPoint2D(100, -30);
  VYRIDrwDimDimension_var refused;
  EXPECT_EQ(VYRIAnnFactory_var(view)->CreateDimensionFromDefinition(definition, refused), E_INVALIDARG);
  EXPECT_FALSE(refused);
  EXPECT_EQ(CountFeatures(view), features);
}

TEST_F(Dimension, WhatCannotBeMeasuredIsRefusedOrKeepsItsLastMeasure) {
  const auto line = Line({0, 0}, {10, 0});
  const auto parallel = Line({0, 5}, {10, 5});
  const auto circle = Circle({0, 0}, 5);
  const auto stranger = Line({0, 0}, {10, 0}, AddView());
  const auto dimension = AddDimension(view, kDistance, {line->GetStartPoint(), line->GetEndPoint()}, {0, 5});

  const int features = CountFeatures(view);
  // A circle alone has no second element to measure to. The centre of the circle and the start of
  // the line are the same point, so their distance is zero. The stranger lies in another view, and
  // parallel lines have no vertex for an angle.
  const std::pair<DimensionType, std::vector<VYRBaseUnknown_var>> refused[] = {
      {kDistance, {}},
      {kDistance, {nullptr}},
      {kDistance, {circle}},
      {kDistance, {circle, line->GetStartPoint()}},
      {kDistance, {stranger}},
      {DimensionType::kAngle, {line, parallel}},
      {DimensionType::kRadius, {line}},
  };
  for (const auto& [type, elements] : refused) EXPECT_THROW(AddDimension(view, type, elements, {3, 3}), VYRError);
  EXPECT_EQ(CountFeatures(view), features);

  // Both measured points now coincide. What would be refused for a new dimension leaves an
  // existing one at its last value of 10.
  line->GetEndPoint()->SetPointData({0, 0});
  EXPECT_EQ(dimension->GetValue(), 10);
  // A chamfer is not refused: the dimension is created, but it has no dimension line.
  EXPECT_FALSE(AddDimension(view, DimensionType::kChamfer, {parallel}, {3, 3})->GetDimensionLine());
}

TEST_F(Dimension, APastedCopyMeasuresTheCopyOfItsLineAndNoLineOfAnotherView) {
  const auto line = Line({0, 0}, {10, 0});
  const auto dimension = AddDimension(view, kDistance, {line}, {0, 5});
  // The copies come in the order given, counted from one: the dimension first, then its line. The
  // second paste leaves the line out.
  const auto together = VYRDrwCopyAndPaste({dimension, line}, AddView());
  const VYRIDrwDimDimension_var alone = VYRDrwCopyAndPaste({dimension}, AddView())[1];

  line->GetEndPoint()->SetPointData({20, 0});
  // Three different lengths tell the links apart: the original follows its own line to 20, the
  // copy follows the copied line to 30, and the copy without a line stays at 10.
  VYRI2DLine_var(together[2])->GetEndPoint()->SetPointData({30, 0});
  EXPECT_EQ(dimension->GetValue(), 20);
  EXPECT_EQ(VYRIDrwDimDimension_var(together[1])->GetValue(), 30);
  EXPECT_EQ(alone->GetValue(), 10);
}

TEST_F(Dimension, HasItsEarlyData) {
  const auto dimension = AddDimension(view, kDistance, {Line({0, 0}, {10, 0})}, {0, 5});
  const VYRIEarlySpec_var data = dimension->GetDimensionLine()->GetEarlyData();
  // A block has to be selected before its values are read, and each selection replaces the one
  // before. The instance leads from the dimension line back to its dimension.
  data->SelectBlock(DimensionLineBlock::kName);
  EXPECT_EQ(data->GetInteger(DimensionLineBlock::kShape), DimensionLineBlock::kStraight);
  data->SelectBlock(DimensionInstanceBlock::kName);
  EXPECT_EQ(data->GetFeature(DimensionInstanceBlock::kInstance), dimension);
}

TEST_F(Dimension, MovesIntoASystemAndKnowsHiddenGeometry) {
  const auto line = Line({0, 0}, {10, 0});
  const auto dimension = AddDimension(view, kDistance, {line}, {0, 5});
  EXPECT_THAT(ShownStrings(view), ElementsAre("10"));
  const VYRIDrwDimSystem_var system = Instantiate("DrwDimSystem");
  view->GetDressUp()->AddDimSystem(system);
  ASSERT_EQ(system->AddDimension(dimension), S_OK);
  line->GetEndPoint()->SetPointData({20, 0});
  // The text appears exactly once, so a dimension in a system is not listed a second time by the
  // view, and it still follows its line.
  EXPECT_THAT(ShownStrings(view), ElementsAre("20"));

  EXPECT_FALSE(VYRAnnServices::IsDimOnHideGeometry(dimension));
  // The measured line is hidden and not the dimension, which is what the service looks at.
  VYRILineicGraphicProperties_var(line)->SetShowMode(ShowMode::kHidden);
  EXPECT_TRUE(VYRAnnServices::IsDimOnHideGeometry(dimension));

  // Removal through the view also reaches a dimension that belongs to a system.
  view->RemoveDimension(dimension);
  EXPECT_THAT(ShownStrings(view), IsEmpty());
}

}  // namespace
