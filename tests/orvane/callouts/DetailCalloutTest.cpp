/*
 * Checks callouts that mark a detail in a view, then the lines that mark a break. A test marks a
 * detail, changes its profile, scale, layout or breaks, and compares positions from the model with
 * items drawn in the view. The default profile is a circle of radius 10 about (100, 50), so its
 * point at 45 degrees, (107.0711, 57.0711), and steps from there recur in the numbers. Both suite
 * names are aliases of one fixture class.
 */
#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/interfaces/elements/VYRIDrwDressUp.h"
#include "host/drawing/toolboxes/VYRDftModelToolbox.h"
#include "host/system/VYRIUnknownList.h"
#include "host/system/session/VYRSettingRepository.h"
#include "tests/orvane/callouts/CalloutFixture.h"
#include "tests/support/BreakBands.h"

namespace {

using DetailCallout = CalloutFixture;
using BreakCallout = CalloutFixture;

// Leaders are numbered from 1. A text without a leader gives a null handle, which tests use to
// check for presence.
VYRIDrwLeader_var LeaderOf(const VYRIDrwCallout_var& callout) {
  return VYRIDrwEltWithLeader_var(callout->GetText1())->GetLeader(1);
}

// Point 1 of a leader is its tip. The callout must have a leader, for the handle is used
// unchecked.
VYRMathPoint2D TipOf(const VYRIDrwCallout_var& callout) {
  VYRMathPoint2D tip;
  LeaderOf(callout)->GetPoint(1, tip);
  return tip;
}

TEST_F(DetailCallout, CarriesATextOnItsProfile) {
  const VYRIDrwDetailCallout_var callout = Mark(Detail());
  // The text starts 5 below the circle, whose lowest point is (100, 40), and takes the same step
  // (10, 5) as the profile.
  const auto text = AddText(view, {100, 35});
  EXPECT_EQ(text->AttachPosition(callout), S_OK);
  EXPECT_EQ(text->AttachOrientation(callout), S_OK);
  MoveProfile(callout, {10, 5});
  EXPECT_THAT(text->GetPosition(), IsAbout(110, 40));

  VYRDftModelToolbox::DeleteSpec(text);
  EXPECT_TRUE(callout->GetNearestProfileCurve({100, 35}));
}

TEST_F(DetailCallout, CarriesAnArrowThatPointsAtItsProfile) {
  const VYRIDrwDetailCallout_var callout = Mark(Detail());
  const VYRIDrwArrow_var arrow = Instantiate(DfDrwArrow);
  view->GetDressUp()->AddArrow(arrow);
  // The associative position is in place before SetHead names the callout. The reference read back
  // is the profile curve nearest to the head, not the callout itself.
  arrow->SetHeadAssocPos(Instantiate(DfDrwAssociativePosition));
  arrow->SetHead(100, 40, callout);
  EXPECT_EQ(arrow->GetHeadAssocPos()->GetPositionalReference(), callout->GetNearestProfileCurve({100, 40}));

  MoveProfile(callout, {10, 5});
  VYRMathPoint2D head;
  arrow->GetHead(head.x, head.y);
  EXPECT_THAT(head, IsAbout(110, 45));
}

TEST_F(DetailCallout, KeepsTheOffsetOfItsLabelUntilTheLayoutChanges) {
  AddStyle(kDetailCalloutStyle, {{"Type", "Leader text"}, {"Arrows.Head.Type", "Closed arrow"}});
  const VYRIDrwDetailCallout_var callout = Mark(Detail());
  EXPECT_THAT(TextPositions(callout), ElementsAre(IsAbout(146.2132, 74.7132)));
  EXPECT_EQ(VYRIDrwEltWithLeader_var(callout->GetText1())->GetLeaderCount(), 1);
  EXPECT_THAT(TipOf(callout), IsAbout(107.0711, 57.0711));
  EXPECT_EQ(LeaderOf(callout)->GetHeadSymbol(), HeadSymbol::kClosed);
  EXPECT_TRUE(LeaderOf(callout)->GetAssociativeOrientation());
  EXPECT_THAT(ShownStrings(view), ElementsAre("D"));
  EXPECT_THAT(DrawnShaft(callout->GetStartArrow()), IsEmpty());

  // The drag comes before the journal begins, so the undo below takes back the move of the profile
  // but keeps the drag: 146.2132 + 4 = 150.2132.
  MoveAnnotation(callout->GetText1(), TextPositions(callout)[0] + VYRMathVector2D(4, -2));
  Journal().Begin();
  MoveProfile(callout, {10, 5});
  Update();
  Journal().Commit();
  EXPECT_THAT(TextPositions(callout), ElementsAre(IsAbout(160.2132, 77.7132)));
  EXPECT_THAT(TipOf(callout), IsAbout(117.0711, 62.0711));
  EXPECT_THAT(std::get<DrawnArc>(Shown(view).at(0).shape).frame.origin, IsAbout(110, 55));

  const std::string built = Snapshot(document);
  VYRISpecObject_var(callout)->Build();
  EXPECT_EQ(Snapshot(document), built);

  Journal().Undo();
  EXPECT_THAT(TextPositions(callout), ElementsAre(IsAbout(150.2132, 72.7132)));
  EXPECT_THAT(std::get<DrawnArc>(Shown(view).at(0).shape).frame.origin, IsAbout(100, 50));
  Journal().Redo();

  // A new layout drops the dragged offset: the label goes to the tip, which the redo has put back
  // at (117.0711, 62.0711). The leader stays.
  callout->SetVisibilityMode(DetailLayout::kArrowedCircle);
  EXPECT_THAT(TextPositions(callout), ElementsAre(IsAbout(117.0711, 62.0711)));
  EXPECT_TRUE(LeaderOf(callout));
  MoveAnnotation(callout->GetText1(), {1, 2});
  callout->SetVisibilityMode(DetailLayout::kCircle);
  EXPECT_THAT(TextPositions(callout), ElementsAre(IsNear(1, 2)));
}

// Only part of the step from tip to label follows the scale. It is (39.1421, 17.6421) at scale 1
// and (22.0711, 10.5711) at scale 2: the share (34.1421, 14.1421) is halved while (5, 3.5) stays.
TEST_F(DetailCallout, HasALeaderOfOneLengthOnPaper) {
  SetScale(2);
  EXPECT_THAT(TextPositions(Mark(Detail())), ElementsAre(IsAbout(129.1421, 67.6421)));

  VYRISpecAttrAccess_var makeUp;
  VYRDftModelToolbox::FindMakeup(view, makeUp);
  // A scale of 0 cannot divide a length, so the lengths of scale 1 are expected.
  makeUp->SetDouble("Scale", 0);
  EXPECT_THAT(TextPositions(Mark(Detail())), ElementsAre(IsAbout(146.2132, 74.7132)));
}

TEST_F(DetailCallout, CanBeToldToIgnoreTheScale) {
  RunInChildProcess("DRW_GEN_DETAIL_ARROW_LENGTH", "", [this] {
    SetScale(2);
    EXPECT_THAT(TextPositions(Mark(Detail())), ElementsAre(IsAbout(146.2132, 74.7132)));
  });
}

TEST_F(DetailCallout, CanBeToldToLeaveItsLeaderFree) {
  RunInChildProcess("DRW_CALLOUT_LEADER_FREE_ORIENT", "", [this] {
    const VYRIDrwLeader_var leader = LeaderOf(Mark(Detail()));
    // The position stays tied to the profile; only the orientation, tied by default, is let go.
    EXPECT_TRUE(leader->GetAssociativePosition());
    EXPECT_FALSE(leader->GetAssociativeOrientation());
  });
}

TEST_F(DetailCallout, TiesAFreeLeaderToTheNearestSideOfAPolygon) {
  const VYRIDrwDetailCallout_var callout =
      Mark(Detail("D", {{0, 0}, {40, 0}, {40, 40}, {0, 40}}), DetailLayout::kCircle);
  const auto sides = ProfileOf(callout)->GetComponents<VYRI2DCurve>();
  EXPECT_THAT(TextPositions(callout), ElementsAre(IsNear(40, 40)));
  EXPECT_FALSE(LeaderOf(callout));
  // The corner (40, 40) belongs to the right side and the top side alike. Seen from (500, 41) that
  // corner is still the nearest point of both, but the endless line through the top side passes at
  // a distance of 1 and the one through the right side at 460, which settles the choice.
  EXPECT_EQ(callout->GetNearestProfileCurve({40, 40}), sides[2]);
  EXPECT_EQ(callout->GetNearestProfileCurve({500, 41}), sides[3]);

  const VYRMathPoint2D tip(0, 15);
  callout->CreateDetailCalloutLeader(&tip);
  EXPECT_FALSE(LeaderOf(callout)->GetAssociativeOrientation());
  MoveProfile(callout, {5, 0});
  EXPECT_THAT(TipOf(callout), IsAbout(5, 15));

  // A tip that is not a number must not add a second leader.
  const VYRMathPoint2D nowhere(NAN, 0);
  callout->CreateDetailCalloutLeader(&nowhere);
  EXPECT_EQ(VYRIDrwEltWithLeader_var(callout->GetText1())->GetLeaderCount(), 1);
}

TEST_F(DetailCallout, RelinksItsLabelToAnotherDetailAndNeedsNoShapedView) {
  const VYRIDrwDetailCallout_var callout = Mark(Detail());
  const VYRISpecObject_var other = Detail("E");
  callout->SetFeatureDef(other);
  Update();
  EXPECT_THAT(ShownStrings(view), ElementsAre("E"));

  // The label must go on following the profile after its detail is detached: 146.2132 + 10 and
  // 74.7132 + 5.
  other->Detach();
  MoveProfile(callout, {10, 5});
  Update();
  EXPECT_THAT(TextPositions(callout), ElementsAre(IsAbout(156.2132, 79.7132)));
}

TEST_F(DetailCallout, AimsItsArrowsForASimpleText) {
  const VYRIDrwDetailCallout_var callout = CreateCallout(Detail());
  callout->SetText1(Instantiate(DfDrwSimpleText));
  view->AddCallout(callout);
  Update();
  // The second head is (34.1421, 14.1421) from the first, the same step that follows the scale
  // between the tip and the label of a callout with a leader.
  EXPECT_THAT(Heads(callout), ElementsAre(IsAbout(107.0711, 57.0711), IsAbout(141.2132, 71.2132)));
  EXPECT_EQ(callout->GetStartArrow()->GetAngle(), 225);
}

// The circle lies past the band from 60 to 80, which closes to a gap of 5: it and its label move 15 to the left.
TEST_F(DetailCallout, MovesWithItsProfileInABrokenView) {
  BreakAlongX(*this, {{60, 80, 0, -15}});
  const VYRIDrwDetailCallout_var callout = Mark(Detail());
  const auto shownIn = [&](const VYRBaseUnknown_var& object) {
    std::vector<VYRMathPoint2D> origins;
    for (const DrawnItem& item : Shown(object)) {
      if (const auto* arc = std::get_if<DrawnArc>(&item.shape)) origins.push_back(arc->frame.origin);
      if (const auto* text = std::get_if<DrawnText>(&item.shape)) origins.push_back(text->frame.origin);
    }
    return origins;
  };
  // Shown for itself, the text has its unbroken place; the shift of 15 appears only in the view.
  const std::vector<VYRMathPoint2D> label = shownIn(callout->GetText1());
  ASSERT_EQ(label.size(), 1U);
  EXPECT_THAT(shownIn(view), ElementsAre(IsAbout(85, 50), IsAbout(label[0].x - 15, label[0].y)));

  // Given way to its profile, it shows the profile where the view has it.
  callout->SetVisibilityMode(-1);
  EXPECT_THAT(shownIn(view), ElementsAre(IsAbout(85, 50)));
}

TEST_F(BreakCallout, DrawsTheBreakLinesInTheBrokenLayoutAsTheSettingsSay) {
  const VYRISketch_var profile = AddView();
  const VYRIGenerSpec_var broken = view;
  broken->AddBreakView(profile, VYRMathI2D, {Line({10, 0}, {10, 9}, profile)}, {Line({90, 0}, {90, 9}, profile)});
  VYRIUnknownList_var pairs;
  VYRIDrwBreakView_var(broken->GetBreakViewFeature())->GetBrokenLines(pairs);
  // The two lines of the pair have separate steps: the first goes from 10 to 11, the second from
  // 90 to 15.
  VYRIDrwBrokenLines_var(pairs->Item(0))->SetTranslation(1, -75);

  VYRSettingRepository::GetRepository(kDraftingOptions)->WriteSetting("DrwBrokenThickness", 3);
  VYRIDrwBreakViewCallout_var callout;
  ASSERT_EQ(factory->CreateBreakCallout(broken->GetBreakViewFeature(), -1, callout), S_OK);
  callout->SetVisibilityMode(1);
  view->AddCallout(callout);

  const std::vector<DrawnItem> lines = Shown(view);
  ASSERT_EQ(lines.size(), 2U);
  EXPECT_THAT(std::get<DrawnPolyline>(lines[0].shape).points[0], IsAbout(11, 0));
  EXPECT_THAT(std::get<DrawnPolyline>(lines[1].shape).points[0], IsAbout(15, 0));
  EXPECT_EQ(lines[1].attributes.GetLineType(), 4);
  EXPECT_EQ(lines[1].attributes.GetThickness(), 3);

  callout->SetProfileLinetype(2);
  Update();
  EXPECT_EQ(Shown(view).at(1).attributes.GetLineType(), 2);
  VYRIDrwBrokenLines_var(pairs->Item(0))->SetTranslation(1, -70);
  // Built directly, the callout takes up the new step: 90 - 70 = 20.
  VYRISpecObject_var(callout)->Build();
  EXPECT_THAT(std::get<DrawnPolyline>(Shown(view).at(1).shape).points[0], IsAbout(20, 0));
}

}  // namespace
