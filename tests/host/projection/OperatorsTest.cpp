// The view reads the library's operators through their interfaces, and goes stale with them.
#include <gmock/gmock.h>

#include "host/drawing/interfaces/generative/VYRIDrwOperators.h"
#include "host/drawing/interfaces/generative/VYRIGenerSpec.h"
#include "host/projection/VYRAnnViewContAccessTool.h"
#include "tests/support/GeneratedView.h"
#include "tests/support/VYRDrawingTest.h"

namespace {

using ViewOperators = VYRDrawingTest;

// Compares only the horizontal extent of an item's box, to within 1e-6; its height is not looked
// at.
MATCHER_P2(SpansX, low, high, "") {
  return std::abs(arg->GetBox2D().GetXMin() - low) < 1e-6 && std::abs(arg->GetBox2D().GetXMax() - high) < 1e-6;
}

TEST_F(ViewOperators, AlignedSectionNamesTheLineThatUnfoldsAnItem) {
  const GeneratedView cut(view, Flange(), kFrontView);
  const VYRIView_var profile = AddView();
  // The second leg is 70 long and rises at 60 degrees, through the bolt hole centred at radius 45.
  // Turned into the plane, that hole spans 45 - 5 to 45 + 5; projected straight it would span 17.5
  // to 27.5.
  const std::vector<VYRMathPoint2D> corners{{-70, 0}, {0, 0}, {35, 35 * std::sqrt(3.0)}};
  const VYRListValVYRI2DCurve_var lines = VYRI2DWFFactory_var(profile)->CreateChain(corners, false);
  view->GetGenerativeSpec()->AddSection(profile, true, 0, VYRMathJ, AddView(), 0, nullptr, nullptr);
  EXPECT_EQ(cut.hlr->GetUpdateStatus(), ViewUpdateStatus::kOutOfDate);
  cut.Update();

  EXPECT_EQ(cut.hlr->GetUpdateStatus(), ViewUpdateStatus::kUpToDate);
  EXPECT_THAT(cut.ItemOf("Shoulder|Bolt2"), SpansX(40, 50));
  EXPECT_EQ(cut.ItemOf("Bolt2")->GetKindLetter(), ItemKind::kVisible);
  // The list counts from 1: lines[1] is the leg from (-70, 0) to the centre, on which Bolt4 lies.
  EXPECT_EQ(cut.ItemOf("Bolt2")->GetGeneratingElement(), lines[2]);
  EXPECT_EQ(cut.ItemOf("Bolt4")->GetGeneratingElement(), lines[1]);
}

TEST_F(ViewOperators, DetailFollowsItsProfile) {
  const GeneratedView top(view, BlockWithHoles(), kTopView);
  const VYRIView_var profile = AddView();
  const VYRI2DCircle_var circle = Circle({25, 3}, 5, profile);
  view->GetGenerativeSpec()->AddClipping(profile, AddView(), false);
  top.Update();
  // The edge runs 3 below the circle's centre, so half the chord is sqrt(25 - 9) = 4 on either
  // side of x = 25.
  EXPECT_THAT(top.ItemOf("Front|Top"), SpansX(21, 29));

  // Only the profile is edited here, and that alone has to make the view stale. With its centre on
  // the edge, the circle cuts out its full width of 10.
  circle->SetCircleData({50, 0}, 5);
  EXPECT_EQ(top.hlr->GetUpdateStatus(), ViewUpdateStatus::kOutOfDate);
  top.Update();
  EXPECT_THAT(top.ItemOf("Front|Top"), SpansX(45, 55));
}

TEST_F(ViewOperators, ItemsLieInTheBrokenLayout) {
  const GeneratedView top(view, BlockWithHoles(), kTopView);
  VYRMathPoint2D converted;
  EXPECT_EQ(VYRAnnViewContAccessTool::ComputeCoordsInBrokenView(view, {70, 30}, converted), E_FAIL);
  const VYRIView_var profile = AddView();
  const VYRISpecObject_var first = Line({40, -5}, {40, 65}, profile);
  const VYRISpecObject_var second = Line({60, -5}, {60, 65}, profile);
  view->GetGenerativeSpec()->AddBreakView(profile, VYRMathI2D, {first}, {second});
  VYRIUnknownList_var zones;
  VYRIDrwBreakView_var(view->GetGenerativeSpec()->GetBreakViewFeature())->GetBrokenLines(zones);
  // The band from 40 to 60 drops out and what lies beyond it moves by -15, so 60 to 100 becomes 45
  // to 85.
  VYRIDrwBrokenLines_var(zones->Item(0))->SetTranslation(0, -15);
  top.Update();

  EXPECT_THAT(top.ItemsOf("Front|Top").Items(), testing::UnorderedElementsAre(SpansX(0, 40), SpansX(45, 85)));
  EXPECT_EQ(VYRAnnViewContAccessTool::ComputeCoordsInBrokenView(view, {70, 30}, converted), S_OK);
  EXPECT_LT(converted.DistanceTo(top.ItemOf("Blind")->GetBox2D().GetCenter()), 1e-9);
  // A point inside the dropped band has no place of its own: S_FALSE comes with the band's edge at
  // 60, which now lies at 45.
  EXPECT_EQ(VYRAnnViewContAccessTool::ComputeCoordsInBrokenView(view, {58, 3}, converted), S_FALSE);
  EXPECT_EQ(converted, VYRMathPoint2D(45, 3));
}

}  // namespace
