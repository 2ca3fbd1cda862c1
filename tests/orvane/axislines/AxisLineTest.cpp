/*
 * Checks axis lines, which are computed from one reference or between two and rebuilt when these
 * change. For an axis line, Stored gives six numbers: the origin, the unit direction and the
 * parameters of both ends. Drawn gives the end points with the overruns added, a tenth of the
 * length by default. The cases take such lines through changes, deletion and undo of their
 * references, isolation, transformation, a broken view, queries as a curve, and refusals. Losing
 * one of its two references deletes the line, so CountLines tells whether one is gone or was never
 * made.
 */
#include "host/drawing/interfaces/VYRISearch.h"
#include "host/drawing/interfaces/generative/VYRIDrwOperators.h"
#include "host/drawing/interfaces/generative/VYRIGenerSpec.h"
#include "host/graphics/render/VYRPickPath.h"
#include "host/graphics/visu/VYRDfsVisuEventsToolbox.h"
#include "host/graphics/visu/VYRPathElement.h"
#include "host/graphics/visu/VYRVisuNotifications.h"
#include "host/system/VYRIUnknownList.h"
#include "tests/orvane/axislines/LineTest.h"

namespace {

using AxisLine = LineTest;

TEST_F(AxisLine, FollowsTwoLinesAndGoesWithOneThroughUndo) {
  const auto first = Line({0, 0}, {100, 0});
  const auto second = Line({0, 20}, {100, 20});
  const auto axis = Axis(first, second);
  EXPECT_THAT(Stored(axis), Are({0, 10, 1, 0, 0, 100}));
  EXPECT_THAT(Drawn(axis), Are({-10, 10, 110, 10}));
  EXPECT_EQ(LineTypeOf(axis, 0), 4);

  // Only the second line moves, so the axis goes to (0 + 40) / 2 = 20.
  second->SetLineData({0, 40}, {1, 0});
  EXPECT_THAT(Drawn(axis), Are({-10, 20, 110, 20}));

  Transact([&] { VYRDeleteFeature(first); });
  EXPECT_EQ(CountLines(), 0);
  // The undo must revive the subscriptions along with the line, or the next change would not give
  // (20 + 40) / 2 = 30.
  Undo();
  EXPECT_EQ(CountLines(), 1);
  first->SetLineData({0, 20}, {1, 0});
  EXPECT_THAT(Drawn(axis), Are({-10, 30, 110, 30}));
}

TEST_F(AxisLine, ReachesAcrossTwoCirclesAndMovesOnceIsolated) {
  const auto circle = Circle({0, 0}, 5);
  const auto axis = Axis(circle, Circle({30, 40}, 3));
  const auto doubling = VYRMathTransformation2D::Scaling(2);
  // An axis that still rests on its references ignores the transformation. The centres are 50
  // apart, so it runs from -5 to 50 + 3 = 53. The length of 58 gives overruns of 5.8, and the
  // drawn ends lie at -10.8 and 58.8 along (0.6, 0.8).
  VYRIMove2D_var(axis)->Transform(doubling);
  EXPECT_THAT(Stored(axis), Are({0, 0, 0.6, 0.8, -5, 53}));
  EXPECT_THAT(Drawn(axis), Are({-6.48, -8.64, 35.28, 47.04}));

  VYRIIsolate_var(axis)->Isolate();
  const VYRIMove2D_var move(axis);
  EXPECT_EQ(move->BeginMove(), S_OK);
  // Once isolated, the line takes the scaling: parameters and overruns double, to -10, 106 and
  // 11.6, and the change of the circle below no longer matters.
  move->Transform(doubling);
  EXPECT_EQ(move->EndMove(), S_OK);
  EXPECT_TRUE(move->GetMovedElements().IsEmpty());
  circle->SetCircleData({9, 9}, 1);
  EXPECT_THAT(Stored(axis), Are({0, 0, 0.6, 0.8, -10, 106}));
  EXPECT_THAT(Overruns(axis), Are({11.6, 11.6}));
  VYRDrwFaceReference face;
  std::optional<VYRMathLine2D> line;
  axis->GetAxisGeometry(face, line);
  // The scale is the parameter of the end, 106, and not the length of 116.
  EXPECT_DOUBLE_EQ(line.value().GetScale(), 106);

  // Scaling by 0 leaves no direction to normalize, so the x axis takes its place.
  VYRIMove2D_var(axis)->Transform(VYRMathTransformation2D::Scaling(0));
  EXPECT_THAT(Stored(axis), Are({0, 0, 1, 0, 0, 0}));
}

TEST_F(AxisLine, TheOldestVersionHasItsOverrunsInItsParameters) {
  const auto between = Axis(Circle({0, 0}, 5), Circle({30, 0}, 3));
  const auto single = Axis(Ellipse({0, 0}, {40, 0}, 0.5));
  EXPECT_THAT(Stored(single), Are({0, 0, 1, 0, 0, 40}));
  // In version 0 a line between two circles stores its overruns in its parameters, 0.3 of each
  // radius: -5 - 1.5 = -6.5 and 33 + 0.9 = 33.9. The line of the single ellipse is still drawn
  // with a tenth of its length, 4 on 40.
  SetVersion(between, 0);
  SetVersion(single, 0);
  EXPECT_THAT(Stored(between), Are({0, 0, 1, 0, -6.5, 33.9}));
  EXPECT_THAT(Drawn(single), Are({-4, 0, 44, 0}));
}

TEST_F(AxisLine, RunsBetweenAnyTwoLinesOrPoints) {
  const auto segment = [](double x1, double y1, double x2, double y2) {
    return ReferenceGeometry{.line = VYRMathLine2D(VYRMathPoint2D(x1, y1), VYRMathPoint2D(x2, y2))};
  };
  const auto point = [](double x, double y) { return ReferenceGeometry{.center = VYRMathPoint2D(x, y)}; };
  // Two lines are joined through the middles of their paired ends, and the pairing does not depend
  // on how a line is directed: the first two rows agree. From version 4 on, parallel lines give an
  // axis towards +x, or +y if vertical, where version 3 kept the first line's direction. A point
  // and a line give the perpendicular to its foot; a point on the line gets a stub of 0.1 instead
  // of no length. Points 0.001 apart, or a missing second reference, give no axis.
  const struct {
    ReferenceGeometry first, second;
    int version;
    std::vector<double> ends;
  } cases[] = {
      {segment(0, 0, 10, 0), segment(0, 0, 0, 10), 6, {0, 0, 5, 5}},
      {segment(10, 0, 0, 0), segment(0, 0, 0, 10), 6, {0, 0, 5, 5}},
      {segment(10, 0, 0, 0), segment(0, 2, 10, 2), 3, {10, 1, 0, 1}},
      {segment(10, 0, 0, 0), segment(0, 2, 10, 2), 4, {0, 1, 10, 1}},
      {segment(0, 10, 0, 0), segment(2, 10, 2, 0), 4, {1, 0, 1, 10}},
      {point(3, 4), segment(0, 0, 10, 0), 6, {3, 4, 3, 0}},
      {point(3, 0), segment(0, 0, 10, 0), 6, {3, 0, 3, 0.1}},
      {segment(0, 0, 10, 0), point(3, 0), 6, {3, 0.1, 3, 0}},
      {point(0, 0), point(0.001, 0), 6, {}},
      {point(1, 1), {}, 6, {}},
  };
  for (const auto& test : cases) {
    std::vector<double> ends;
    if (const auto axis = ComputeAxisBetween(test.first, test.second, test.version)) {
      ends = {axis->GetOrigin().x, axis->GetOrigin().y, axis->GetEnd().x, axis->GetEnd().y};
    }
    EXPECT_THAT(ends, Are(test.ends)) << "case " << &test - cases;
  }
}

TEST_F(AxisLine, IsComputedOnTheUnbrokenView) {
  // The foot of the perpendicular from (5, 20) is (21, 4), at a distance of 16 * sqrt(2) = 22.627.
  const auto unbroken = Axis(Point(5, 20), Line({17, 0}, {27, 10}));
  EXPECT_THAT(Stored(unbroken), Are({5, 20, 0.707107, -0.707107, 0, 22.627417}));

  const VYRIGenerSpec_var specification = view->GetGenerativeSpec();
  const VYRIView_var profile = AddView();
  specification->AddBreakView(profile, {1, 0}, {Line({10, -50}, {10, 50}, profile)},
                              {Line({20, -50}, {20, 50}, profile)});
  VYRIUnknownList_var zones;
  VYRIDrwBreakView_var(specification->GetBreakViewFeature())->GetBrokenLines(zones);
  // What lies beyond the band from x 10 to 20 is shown moved by -8. Unbroken, the line starts at
  // (25, 0), which is also the foot from (5, 20). Moved back, the axis ends at (17, 0), 23.324
  // away.
  VYRIDrwBrokenLines_var(zones->Item(0))->SetTranslation(0, -8);
  VYRISpecObject_var(unbroken)->Build();
  EXPECT_THAT(Stored(unbroken), Are({5, 20, 0.514496, -0.857493, 0, 23.323808}));
  // The oldest version leaves the axis where it lies in the full projection, which ends at (25, 0).
  SetVersion(unbroken, 0);
  EXPECT_THAT(Stored(unbroken), Are({5, 20, 0.707107, -0.707107, 0, 28.284271}));

  // This line lies inside the band, so its end lands on the border at x 10. Its direction must
  // survive that.
  VYRMathLine2D inBand(VYRMathPoint2D(12, 3), VYRMathPoint2D(11, 3));
  Services::GetLineAfterBreak(unbroken, inBand);
  EXPECT_THAT(inBand.GetEnd(), IsNear(10, 3));
  EXPECT_THAT(inBand.GetDirection(), IsNear(-1, 0));
}

TEST_F(AxisLine, IsACurveFromEndToEnd) {
  // As a curve the line includes its overruns: parameter 0 is (11, 0), parameter 1 is (-1, 0), and
  // the length is 12.
  const IDMCurve2D_var curve = Axis(Point(10, 0), Point(0, 0));
  VYRMathPoint2D low;
  VYRMathPoint2D high;
  curve->GetBox(low, high);
  EXPECT_THAT(low, IsNear(-1, 0));
  EXPECT_THAT(high, IsNear(11, 0));
  double value = 0;
  // The length is signed and its parameters are limited to the curve: -3 counts as 0, and (0 -
  // 0.75) * 12 = -9. The projection is not limited, (11 - 17) / 12 = -0.5, while a distance past
  // the end stops at 1.
  curve->GetLength(0.75, -3, value);
  EXPECT_DOUBLE_EQ(value, -9);
  curve->ProjectPoint({17, 4}, value);
  EXPECT_DOUBLE_EQ(value, -0.5);
  curve->GetParameterAtDistance(0.5, 100, value);
  EXPECT_EQ(value, 1);
  VYRMathVector2D normal;
  curve->EvaluateNormal(0, normal);
  EXPECT_THAT(normal, IsNear(0, -1));

  // What a straight curve answers, whatever it holds.
  IID type = kIid<IDMCurve2D>;
  double start = 5;
  double end = 5;
  int continuity = 0;
  bool isPeriodic = true;
  int segments = 0;
  EXPECT_EQ(curve->GetCurveType(type), S_OK);
  EXPECT_EQ(type, kIid<IDMLine2D>);
  EXPECT_EQ(curve->GetParameterRange(start, end), S_OK);
  EXPECT_EQ(std::pair(start, end), std::pair(0.0, 1.0));
  EXPECT_EQ(curve->GetContinuity(continuity), S_OK);
  EXPECT_EQ(continuity, 2);
  EXPECT_EQ(curve->GetPeriod(start, end, isPeriodic), S_OK);
  EXPECT_EQ(std::tuple(start, end, isPeriodic), std::tuple(0.0, 0.0, false));
  EXPECT_EQ(curve->GetSegmentCount(segments), S_OK);
  EXPECT_EQ(segments, 1);

  // Overruns of -5 shrink the line of length 10 to the point (5, 0). Every parameter then
  // evaluates to it, but a distance has no parameter any more.
  VYRIDrwAxisLine_var(curve)->SetAxisLineOverruns(-5, -5);
  EXPECT_EQ(curve->EvaluatePoint(7, low), S_OK);
  EXPECT_THAT(low, IsNear(5, 0));
  EXPECT_EQ(curve->GetParameterAtDistance(0, 1, value), E_FAIL);
  EXPECT_EQ(IDMCurve2D_var(Instantiate(DfDrwAxisLine))->GetEndPoints(low, high), E_FAIL);
}

TEST_F(AxisLine, TwoThatRestOnEachOtherComeToAnEnd) {
  const auto base = Line({0, 0}, {10, 0});
  const auto first = Axis(base, Line({0, 8}, {10, 8}));
  const auto second = Axis(first, Line({0, 12}, {10, 12}));
  first->RemoveReferences();
  first->AddReference(base);
  first->AddReference(second);
  // The first goes to (-8 + 8) / 2 = 0 and then the second to (0 + 12) / 2 = 6. Another round
  // would take the first to -1, so each is computed once.
  base->SetLineData({0, -8}, {1, 0});
  EXPECT_DOUBLE_EQ(Stored(first)[1], 0);
  EXPECT_DOUBLE_EQ(Stored(second)[1], 6);
  VYRDeleteFeature(base);
  EXPECT_EQ(CountLines(), 0);
}

TEST_F(AxisLine, IsRebuiltOnlyWhenItsReferenceChangesAndGoesOnlyWithIt) {
  const auto first = Point(0, 0);
  const auto axis = Axis(first, Point(10, 0));
  int rebuilt = 0;
  AddCallback(view, axis, VYRNotificationDispatcher::GetConnexion(), [&](const VYREvent& event) {
    if (event.notification.IsAKindOf<VYRModify>()) ++rebuilt;
  });
  VYRDfsVisuEventsToolbox::DispatchNotification(first, VYRModifyShowAttribut(first));
  VYRDfsVisuEventsToolbox::DispatchNotification(first, VYRModifyBoundingElement(first));
  // What is told of a deletion that is no loss of a connector comes again as the feature's own deletion event.
  VYRDfsVisuEventsToolbox::DispatchNotification(first, VYRDelete(first));
  // These values do not fit the references, so a rebuild would overwrite them and show itself.
  VYRISpecAttrAccess_var(axis)->SetDoubles("CoordVectList", {1, 1, 1, 0, 0, 1});
  EXPECT_EQ(VYRISpecObject_var(axis)->Update(), S_OK);
  EXPECT_THAT(Stored(axis), Are({1, 1, 1, 0, 0, 1}));
  EXPECT_EQ(rebuilt, 0);
  EXPECT_EQ(CountLines(), 1);
  VYRDfsVisuEventsToolbox::DispatchNotification(first, VYRModify(first));
  EXPECT_EQ(rebuilt, 1);
}

TEST_F(AxisLine, AThirdReferenceIsOnlyStored) {
  const auto axis = Axis(Point(0, 0), Point(5, 0));
  const auto third = Point(9, 9);
  axis->AddReference(third);
  // Subscribing again must not add the third reference to those whose deletion takes the line
  // along.
  EXPECT_EQ(VYRIDrwSubscriber_var(axis)->Subscribe(), S_OK);
  EXPECT_EQ(ListReferencesOf(axis).Size(), 3);
  VYRDeleteFeature(third);
  EXPECT_EQ(CountLines(), 1);
}

TEST_F(AxisLine, RestsOnAPieceOfACenterLine) {
  const auto circle = Circle({0, 0}, 10);
  const auto axis = Axis(Piece(Center(circle), u"FirstAxis"), Line({-13, 20}, {13, 20}));
  // The piece spans x -13 to 13 like the line, and midway between y 4 and 20 is 12. Deleting the
  // circle then removes the center line, the axis and the connector in turn.
  circle->SetCircleData({0, 4}, 10);
  EXPECT_THAT(Stored(axis), Are({-13, 12, 1, 0, 0, 26}));
  VYRDeleteFeature(circle);
  EXPECT_EQ(CountLines(), 0);
  EXPECT_EQ(CountConnectors(), 0);
}

TEST_F(AxisLine, APickNamesTheLineAsAReferenceForAnother) {
  const auto point = Point(10, 0);
  const VYRI2DGeoVisu_var axis = Axis(Point(0, 0), point);
  VYRPathElement path;
  axis->DecodeGraphic(VYRPickPath(0), path);
  const auto center = Center(Circle({50, 50}, 5), path.FindElement<VYRIPathObject>());
  // The picked axis now points along (0.6, 0.8). The center line stores this direction times its
  // radius of 5, which makes (3, 4).
  point->SetPointData({6, 8});
  EXPECT_THAT(Stored(center), Are({50, 50, 3, 4, 0, 0}));
}

TEST_F(AxisLine, IsRefusedWithoutAnAxisOrAcrossViews) {
  // A single reference has to have an axis of its own, which neither a circle nor a line offers,
  // and concentric circles give no direction from centre to centre.
  EXPECT_FALSE(Axis(Circle({0, 0}, 5)));
  EXPECT_FALSE(Axis(Line({0, 0}, {5, 0})));
  EXPECT_FALSE(Axis(Circle({0, 0}, 5), Circle({0, 0}, 8)));
  EXPECT_FALSE(Axis(Line({0, 0}, {5, 0}), Line({0, 1}, {5, 1}, AddView())));
  ExpectAssertion("Reference element isn't in correct view");
  EXPECT_EQ(CountLines(), 0);

  // Far enough off, the distance between two references is no longer a real, and no line is stored on them.
  EXPECT_FALSE(Axis(Circle({25, 30}, 4.4), Line({18.9, 1e300}, {115.9, 1e300})));
  EXPECT_EQ(CountLines(), 0);
}

TEST_F(AxisLine, IsNeitherDrawnNorFoundOnceTheGenerationDeletedItAndGoesWhenIsolated) {
  const auto axis = Axis(Point(0, 0), Point(10, 0));
  EXPECT_EQ(VYRISearch_var(axis)->GetHiddenState(), S_FALSE);
  // The mark hides the line without deleting it. Isolating a marked line then removes it for good,
  // where an unmarked one would live on without references.
  VYRIGenDrwDelete_var(axis)->SetGenDeleted(true);
  EXPECT_EQ(Rep(axis)->GetGPSize(), 0);
  EXPECT_EQ(VYRISearch_var(axis)->GetHiddenState(), S_OK);
  EXPECT_EQ(VYRIIsolate_var(axis)->Isolate(), S_OK);
  EXPECT_EQ(CountLines(), 0);
}

TEST_F(AxisLine, AReflectionKeepsEachOverrunAtItsEnd) {
  const auto axis = Axis(Point(10, 5), Point(30, 5));
  axis->SetAxisLineOverruns(1, 3);
  VYRIIsolate_var(axis)->Isolate();
  const VYRIMove2D_var move = axis;
  EXPECT_EQ(move->BeginMove(), S_OK);
  // Mirroring at the y axis turns the direction to (-1, 0). The overrun of 1 stays at the start,
  // -10 + 1 = -9, and the 3 at the end, -30 - 3 = -33.
  move->Transform(VYRMathTransformation2D::Symmetry({VYRMathO2D, VYRMathJ2D}));
  EXPECT_EQ(move->EndMove(), S_OK);
  EXPECT_THAT(Drawn(axis), Are({-9, 5, -33, 5}));

  VYRMathPoint2D origin;
  VYRMathVector2D direction;
  // The line data leaves out the overruns: the origin is the mirrored point (-10, 5), not the
  // drawn end at -9.
  EXPECT_EQ(IDMLine2D_var(axis)->GetLineData(origin, direction), S_OK);
  EXPECT_THAT(origin, IsNear(-10, 5));
  EXPECT_THAT(direction, IsNear(-1, 0));
  VYRMathVector2D tangent;
  EXPECT_EQ(IDMCurve2D_var(axis)->EvaluateTangent(0.5, tangent), S_OK);
  EXPECT_THAT(tangent, IsNear(-1, 0));
}

}  // namespace
