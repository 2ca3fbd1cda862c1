/*
 * Checks how an area fill keeps up with its curves after they are moved, deleted, undone or merely
 * touched. A test draws curves, places the fill with one of the fixture's Fill calls, edits a
 * curve and then runs the application's idle work, where the rebuild waits as one subscription.
 * Contours read before that idle run are still the old ones. The helpers pass their state through
 * the fixture members fill, sides and hole; FillAt puts each new fill into fill, so an earlier one
 * must be kept in a variable.
 */
#include <random>

#include "host/annotation/interfaces/VYRIDrwAnnotationFactory.h"
#include "host/features/VYRFeatureInterfaces.h"
#include "host/graphics/visu/VYRDfsVisuEventsToolbox.h"
#include "host/system/VYRFaultPoint.h"
#include "host/ui/VYRFrmEditor.h"
#include "tests/orvane/fills/AreaFillFixture.h"
#include "tests/support/GeneratedView.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AreaFillFollowing : public AreaFillFixture {
 protected:
  // The neighbouring sides are joined to these two points and stretch along, so the outline stays
  // closed. At a height of 50, moving from 100 to 120 adds 20 * 50 = 1000 to the area.
  void MoveRightSideTo(double x) {
    sides[2]->GetStartPoint()->SetPointData({x, 0});
    sides[2]->GetEndPoint()->SetPointData({x, 50});
  }
  static void Recolour(const VYRBaseUnknown_var& curve) {
    VYRDfsVisuEventsToolbox::DispatchModifyVisProperties(curve, VisGeometryType::kLine, VisPropertyType::kColor, {});
  }

  // Replaces the corner (100, 50) by a line that the fill has never seen.
  VYRI2DCurve_var Chamfer() {
    VYRI2DCurve_var chamfer = Line({100, 40}, {90, 50});
    // Both neighbours take over the end points of the chamfer itself, which closes the outline
    // through a fifth line. The lost corner is a triangle of 10 * 10 / 2 = 50.
    sides[2]->SetEndPoint(chamfer->GetStartPoint());
    sides[3]->SetStartPoint(chamfer->GetEndPoint());
    return chamfer;
  }
};

TEST_F(AreaFillFollowing, RebuildsOnAPieceThatPassesTheSeamOfItsCircle) {
  // The first line stops 0.016 outside the circle, close to (10, 0) where the circle starts and
  // ends. The two signs of y put that touch once on either side of the seam.
  for (const double y : {0.016, -0.016}) {
    const auto curves = Draw(
        {Segment(30, y, 10.016, y), VYRCurve2D::Circle({0, 0}, 10), Segment(0, -20, 0, 20), Segment(30, y, 0, 20)});
    FillAt(curves, {5, 5});
    const VYRListValVYRISpecObject_var before = fill->GetFirstContourBreakElems();
    // Lengthening the vertical line from -20 to -25 moves no crossing, as the circle only reaches
    // down to -10. The rebuild makes new break elements for the same half disc, 100π / 2 = 50π.
    VYRI2DCurve_var(curves[3])->GetStartPoint()->SetPointData({0, -25});
    application.RunIdle();
    EXPECT_NE(fill->GetFirstContourBreakElems(), before);
    EXPECT_NEAR(Area(), 50 * VYRPI, kAreaSlack);
  }
}

TEST_F(AreaFillFollowing, RebuildsOnceAtIdleLosesItsHoleAndGoesWithItsOutline) {
  FillPlate();
  const double ink = InkIn(sheet);
  const VYRListValVYRISpecObject_var before = fill->GetFirstContourBreakElems();
  MoveRightSideTo(120);
  Recolour(sides[1]);
  // Two moved points and a recolouring leave the old break elements in place and one subscription
  // in all, not one for each change.
  EXPECT_EQ(fill->GetFirstContourBreakElems(), before);
  EXPECT_EQ(application.CountSubscriptions(), 1);
  application.RunIdle();
  EXPECT_EQ(application.CountSubscriptions(), 0);
  EXPECT_THAT(Box(), ElementsAre(0, 0, 120, 50));
  EXPECT_NEAR(InkIn(sheet) / ink, (kPlateArea + 1000) / kPlateArea, 0.01);

  VYRDeleteFeature(hole);
  application.RunIdle();
  EXPECT_THAT(ContourSizes(), ElementsAre(4));
  EXPECT_EQ(Stored()->GetInteger("position"), 0);
  EXPECT_EQ(Subscriptions(), 4);

  // The hole has to be gone before the outline opens: with it, a closed cell would be left and the
  // fill would move there instead of going.
  VYRDeleteFeature(sides[1]);
  application.RunIdle();
  EXPECT_TRUE(fill->IsNull());
  EXPECT_EQ(CountBreakElems(), 0);
  EXPECT_THAT(FillIn(sheet), IsEmpty());
}

TEST_F(AreaFillFollowing, StillFollowsASideWhoseDeletionFailed) {
  FillRectangle();
  {
    // The fault is disarmed before the transaction leaves its scope, so neither the end of the
    // transaction nor the second deletion meets it. The fill can only go afterwards if it still
    // listens to this side.
    const VYRTransaction aborted(view);
    VYRFaultPoint::Arm(1);
    EXPECT_THROW(VYRDeleteFeature(sides[2]), VYRError);
    VYRFaultPoint::Disarm();
  }
  VYRDeleteFeature(sides[2]);
  application.RunIdle();
  EXPECT_TRUE(fill->IsNull());
}

TEST_F(AreaFillFollowing, IgnoresWhatLeavesTheGeometryAlone) {
  FillPlate();
  Recolour(hole);
  VYRDfsVisuEventsToolbox::DispatchNotification(hole, VYRModifyReloadVisProperties(hole));
  VYRDfsVisuEventsToolbox::DispatchNotification(hole, VYRModifyShowAttribut(hole));
  VYRDfsVisuEventsToolbox::DispatchNotification(hole, VYRModifyBoundingElement(hole));
  VYRDfsVisuEventsToolbox::DispatchNotification(hole, VYRModifyAttribut(hole));
  VYRI2DProperties_var(hole)->SetConstruction(true);
  // Counted without an idle run, which would use up a needless subscription before it could be
  // seen.
  EXPECT_EQ(application.CountSubscriptions(), 0);
}

// The edits carry the crossings past the start of either circle, which renumbers the cells.
TEST_F(AreaFillFollowing, EachFillOfTwoOverlappingCirclesStaysInItsCell) {
  const VYRI2DCircle_var orbiting = Circle({10, 0}, 10);
  const VYRListValVYRBaseUnknown_var both{Circle({0, 0}, 10), orbiting};
  const std::array<double, 3> alongTheCentres{-5, 5, 15};
  std::vector<VYRIDrwAreaFill_var> fills;
  for (const double x : alongTheCentres) {
    FillAt({x, 0});
    fills.push_back(fill);
  }
  for (const double degrees : {15, 78, 170, 260, 0}) {
    const VYRMathVector2D direction = VYRMathVector2D::FromDegrees(degrees);
    // The moved circle covers 2 to 26 along the direction and the fixed one -10 to 10. The
    // distances -5, 5 and 15 therefore still lie in the fixed circle only, in both, and in the
    // moved one only.
    AsOneStep([&] { orbiting->SetCircleData(VYRMathO2D + direction * 14, 12); });
    application.RunIdle();
    for (std::size_t i = 0; i < fills.size(); ++i) {
      fill = fills[i];
      const double expected = AreaAt(both, VYRMathO2D + direction * alongTheCentres[i]).value_or(0);
      EXPECT_NEAR(Area(), expected, 2 * kAreaSlack) << degrees << " " << i;
    }
  }
}

TEST_F(AreaFillFollowing, StaysAboveAChordThatPassesTheCentreAlsoAfterUndo) {
  const VYRI2DCurve_var chord = Line({-20, 5}, {20, 5});
  hole = Circle({0, 0}, 10);
  FillAt({0, 8});
  const double cap = Area();
  for (int attempt = 0; attempt < 2; ++attempt) {
    // The chord passes from 5 above the centre to 5 below it, so the part above grows from a cap
    // of about 61.4 to 314.2 - 61.4 = 252.7. The second attempt starts from the undone state and
    // must give the same.
    AsOneStep([&] { hole->SetCircleData({0, 10}, 10); });
    application.RunIdle();
    EXPECT_NEAR(Area(), 100 * VYRPI - cap, kAreaSlack);
    Undo();
  }

  // A fill that was stored without its sides has only its index.
  VYRIProperty_var(fill)->RemoveProperty("CellSides");
  // A shift along the chord keeps its distance of 5 from the centre, so the cap keeps its area
  // while the crossings move.
  hole->SetCircleData({3, 0}, 10);
  application.RunIdle();
  EXPECT_NEAR(Area(), cap, 1e-6);
}

TEST_F(AreaFillFollowing, StaysInItsPlateWhenAHoleRunsIntoAnotherOrIntoTheOutline) {
  const VYRI2DCircle_var other = Circle({20, 25}, 5);
  FillPlate();
  for (const VYRMathPoint2D centre : {VYRMathPoint2D(40, 25), VYRMathPoint2D(0, 25)}) {
    other->SetCircleData(centre, 5);
    application.RunIdle();
    EXPECT_THAT(Box(), testing::Pointwise(testing::FloatNear(1e-6F), {0, 0, 100, 50}));
  }
}

// The index is stored from a search with a seed and used in one without.
TEST_F(AreaFillFollowing, ARebuildFindsTheSameCellInRandomScenes) {
  // The standard fixes the sequence of mt19937 for a seed but not the results of its
  // distributions, so a plain modulo gives the same scenes everywhere.
  std::mt19937 random(2);
  const auto coordinate = [&] { return static_cast<double>(random() % 100'000) / 1000; };
  for (int round = 0; round < 60; ++round) {
    // Coordinates run from 0 to 99.999, so this frame surrounds every seed and its cell is bounded
    // even where no other curve closes it.
    AreaScene scene{Sides(-1, -1, 101, 101), VYRMathPoint2D{coordinate(), coordinate()}};
    for (int count = 0; count < 2 + round % 10; ++count) {
      // A braced list, unlike the arguments of a call, is evaluated in the same order by every compiler.
      const VYRMathPoint2D points[]{
          {coordinate(), coordinate()}, {coordinate(), coordinate()}, {coordinate(), coordinate()}};
      scene.curves.push_back(VYRCurve2D::Line(points[0], points[1]));
      scene.curves.push_back(VYRCurve2D::Circle(points[2], 1 + coordinate() / 5));
    }
    const VYRListValVYRBaseUnknown_var curves = Draw(scene.curves);
    FillAt(curves, *scene.seed);
    const double area = Area();
    EXPECT_NEAR(area, AreaAt(curves, *scene.seed).value_or(0), 10) << scene;
    // Announces a change of a curve that stayed as it was, so the rebuild meets the same scene and
    // has to return the same area.
    VYRDfsVisuEventsToolbox::DispatchModify(Stored()->GetSpecObject("ListOrderedGeom", 1));
    application.RunIdle();
    EXPECT_NEAR(Area(), area, 1e-6) << scene;
  }
}

TEST_F(AreaFillFollowing, KeepsAsAHoleAnArcThatOnlyRoundingKeepsOpen) {
  // The end angle is about 3.1e-7 short of 2π, which at radius 10 leaves a gap of some 0.000003.
  Draw({VYRCurve2D::Arc({50, 25}, 10, 0, 6.283185)});
  FillRectangle();
  EXPECT_NEAR(Area(), kPlateArea, kAreaSlack);
  MoveRightSideTo(120);
  application.RunIdle();
  EXPECT_NEAR(Area(), kPlateArea + 1000, kAreaSlack);
  FillAt({50, 25});
  EXPECT_NEAR(Area(), 100 * VYRPI, kAreaSlack);
}

TEST_F(AreaFillFollowing, TakesInACurveThatClosesItsBoundaryAgain) {
  FillRectangle();
  const VYRI2DCurve_var chamfer = Chamfer();
  application.RunIdle();
  EXPECT_DOUBLE_EQ(Area(), 5000 - 50);
  EXPECT_TRUE(Stored()->HoldsSpecObject("ListOrderedGeom", chamfer));
  EXPECT_EQ(Subscriptions(), 5);
}

TEST_F(AreaFillFollowing, AnOldFillDoesNotStoreTheCurvesThatItTakesIn) {
  FillRectangle();
  Stored()->SetInteger("version", 1);
  const VYRI2DCurve_var chamfer = Chamfer();
  application.RunIdle();
  EXPECT_DOUBLE_EQ(Area(), 5000 - 50);
  EXPECT_FALSE(Stored()->HoldsSpecObject("ListOrderedGeom", chamfer));
}

TEST_F(AreaFillFollowing, MovesIntoItsHoleWhenItsOutlineOpens) {
  FillPlate();
  VYRDeleteFeature(sides[1]);
  application.RunIdle();
  EXPECT_NEAR(Area(), 100 * VYRPI, kAreaSlack);
}

TEST_F(AreaFillFollowing, WaitsForTheRelimitCommandToEnd) {
  FillRectangle();
  const auto editor = VYRMake<VYRFrmEditor>(document);
  VYRFrmEditor::SetCurrentEditor(editor);
  const auto relimit = VYRMake<VYRCommand>(nullptr, "VYRComDYSRelimit");
  editor->GetCommandSelector().Activate(relimit);
  MoveRightSideTo(120);
  // An idle run during this command must keep the rebuild waiting, neither doing it nor dropping
  // it; the next one after the command does it.
  application.RunIdle();
  EXPECT_EQ(application.CountSubscriptions(), 1);

  editor->GetCommandSelector().Activate(nullptr);
  application.RunIdle();
  EXPECT_DOUBLE_EQ(Area(), 6000);
}

TEST_F(AreaFillFollowing, WithoutAnApplicationRebuildsAtOnceAndNeverOntoADyingCurve) {
  // There is no idle time to wait for now, so results are read right after each edit. Between the
  // two point moves of MoveRightSideTo the outline is a closed trapezium, so a rebuild there finds
  // a cell too.
  VYRApplication::SetMainApplication(nullptr);
  FillPlate();
  MoveRightSideTo(120);
  EXPECT_NEAR(Area(), kPlateArea + 1000, kAreaSlack);
  VYRDeleteFeature(hole);
  EXPECT_DOUBLE_EQ(Area(), 6000);
  VYRDeleteFeature(sides[1]);
  EXPECT_TRUE(fill->IsNull());

  Circle({200, 0}, 5);
  FillAt({200, 0});
  VYRDeleteFeature(view);
  EXPECT_TRUE(fill->IsNull());
}

TEST_F(AreaFillFollowing, ComesBackWithUndoAndListensAgain) {
  FillRectangle();
  const double ink = InkIn(sheet);
  const std::string before = Snapshot(fill);
  AsOneStep([&] { VYRDeleteFeature(sides[3]); });
  application.RunIdle();
  ASSERT_TRUE(fill->IsNull());

  Undo();
  EXPECT_EQ(Snapshot(fill), before);
  EXPECT_EQ(InkIn(sheet), ink);
  Redo();
  EXPECT_TRUE(fill->IsNull());
  Undo();
  AsOneStep([&] { MoveRightSideTo(120); });
  application.RunIdle();
  EXPECT_THAT(Box(), ElementsAre(0, 0, 120, 50));
  // No idle run follows, so undo itself has to bring back the earlier boundary along with the
  // side.
  Undo();
  EXPECT_THAT(Box(), ElementsAre(0, 0, 100, 50));
}

TEST_F(AreaFillFollowing, AnEditThatWasUndoneBeforeIdleIsFollowedWhenItIsRedone) {
  FillRectangle();
  AsOneStep([&] { MoveRightSideTo(120); });
  Undo();
  // This run spends the pending rebuild on the outline at 100. Redo must ask for a new one, or the
  // area would stay 5000 instead of 6000.
  application.RunIdle();
  Redo();
  application.RunIdle();
  EXPECT_DOUBLE_EQ(Area(), 6000);
}

TEST_F(AreaFillFollowing, AnUndoDoesNotCancelTheRebuildForAnEarlierEdit) {
  FillPlate();
  AsOneStep([&] { MoveRightSideTo(120); });
  AsOneStep([&] { VYRDeleteFeature(hole); });
  // Only the deletion is taken back. The move to 120 still waits for its rebuild, and dropping
  // that would leave the boundary at 100.
  Undo();
  application.RunIdle();
  EXPECT_NEAR(Area(), kPlateArea + 1000, kAreaSlack);
}

// A center line that takes the fill for its direction asks the fill to listen again, as any caller may; the rebuild
// that a change of the boundary waits for must still come at idle time.
TEST_F(AreaFillFollowing, AskedToListenAgainItStillRebuildsForTheChangeBefore) {
  // An ASSERT inside a lambda returns from that lambda only, so the loop below goes on after a
  // failed asking.
  const std::vector<std::pair<const char*, std::function<void()>>> askings{
      {"a center line", [&] { ASSERT_TRUE(VYRIDrwAnnotationFactory_var(view)->CreateCenterLine(hole, fill)); }},
      {"the fill itself", [&] { ASSERT_EQ(VYRIDrwSubscriber_var(fill)->Subscribe(), S_OK); }},
  };
  for (const auto& [asker, ask] : askings) {
    SCOPED_TRACE(asker);
    FillPlate();
    Shown(sheet);
    MoveRightSideTo(120);
    ask();
    EXPECT_EQ(application.CountSubscriptions(), 1);
    application.RunIdle();
    EXPECT_NEAR(Area(), kPlateArea + 1000, kAreaSlack);
    EXPECT_THAT(Box(), ElementsAre(0, 0, 120, 50));
    for (const VYRBaseUnknown_var& drawn : {VYRBaseUnknown_var(fill), VYRBaseUnknown_var(hole)})
      VYRDeleteFeature(drawn);
    for (const VYRI2DCurve_var& side : sides) VYRDeleteFeature(side);
  }
}

TEST_F(AreaFillFollowing, APendingRebuildEndsWithTheFill) {
  // Closing the document comes last, because the two other endings still need it open.
  const std::vector<std::function<void()>> ends{[&] { VYRDeleteFeature(fill); }, [&] { Undo(); },
                                                [&] { document->Close(); }};
  hole = Circle({0, 0}, 10);
  for (const auto& end : ends) {
    AsOneStep([&] { FillAt({0, 0}); });
    VYRDfsVisuEventsToolbox::DispatchModify(hole);
    ASSERT_EQ(application.CountSubscriptions(), 1);
    end();
    application.RunIdle();
    EXPECT_EQ(application.CountSubscriptions(), 0);
  }
}

TEST_F(AreaFillFollowing, AThousandRebuildsLeaveTheDocumentNoLarger) {
  FillPlate();
  const auto rebuild = [&](int round) {
    hole->SetCircleData({40.0 + round % 20, 25}, 10);
    application.RunIdle();
  };
  Shown(sheet);
  // Whatever the first display and rebuild create once is in place before the counts are taken.
  // Round 1000 puts the centre back at 40, as round 0 did, so both counts belong to the same
  // geometry.
  rebuild(0);
  const int features = CountFeatures(fill);
  const std::size_t components = VYRBaseUnknown::GetLiveCount();
  for (int round = 1; round <= 1000; ++round) rebuild(round);
  EXPECT_EQ(CountFeatures(fill), features);
  EXPECT_EQ(VYRBaseUnknown::GetLiveCount(), components);
  EXPECT_EQ(Subscriptions(), 5);
}

TEST_F(AreaFillFollowing, AMixedBoundaryFollowsItsDrawnCurvesAndOutlivesTheGeneration) {
  const GeneratedView top(view, BlockWithHoles(), kTopView);
  VYRListValVYRBaseUnknown_var curves = VYRQueryAll<VYRBaseUnknown>(top.hlr->GetItems());
  hole = Circle({10, 50}, 4);
  curves.Append(hole);
  FillAt(curves, {2, 2});
  const double area = Area();

  top.Rebuild(BlockWithHoles(140));
  // Growing the radius from 4 to 6 takes away π * (36 - 16) = 20π, the one difference expected
  // although the view was generated anew in between.
  hole->SetCircleData({10, 50}, 6);
  application.RunIdle();
  EXPECT_NEAR(Area(), area - 20 * VYRPI, kAreaSlack);
}

TEST_F(AreaFillFollowing, AMoveOnCurvesOnlyNotesTheCellThatItLandsIn) {
  FillPlate();
  const VYRIMove2D_var mover(fill);
  EXPECT_EQ(mover->GetMovedElements().Size(), 4);
  const auto positionAfter = [&](const VYRMathTransformation2D& move) {
    mover->Transform(move);
    return Stored()->GetInteger("position");
  };
  AreaFillPolygons polygons;
  ReadPolygons(fill, polygons);
  const VYRMathPoint2D inside = FindInteriorPoint(polygons.AsContours(), kCoarseAreaFillTolerance).value();
  const auto intoTheHole = VYRMathTransformation2D::Translation(VYRMathPoint2D(50, 25) - inside);
  EXPECT_EQ(positionAfter(intoTheHole), 1);
  mover->BeginMove();
  // Scaled by 0.1 about (50, 25), the plate shrinks to 10 by 5 and fits wholly into the hole of
  // radius 10.
  EXPECT_EQ(positionAfter(VYRMathTransformation2D::Scaling(0.1, {50, 25})), 1);
  EXPECT_EQ(positionAfter(intoTheHole), 0);
  EXPECT_EQ(positionAfter(VYRMathTransformation2D::Translation({500, 0})), 0);
  EXPECT_EQ(positionAfter({}), 1);
  mover->EndMove();
  EXPECT_EQ(positionAfter(intoTheHole), 1);
  EXPECT_THAT(ContourSizes(), ElementsAre(4, 1));

  mover->BeginMove();
  mover->Transform(intoTheHole);
  // Transform leaves the contours at outline and hole. It takes a modified curve and an idle run
  // to turn the noted cell into a boundary, here the single circle.
  VYRDfsVisuEventsToolbox::DispatchModify(hole);
  application.RunIdle();
  EXPECT_THAT(ContourSizes(), ElementsAre(1));
}

}  // namespace
