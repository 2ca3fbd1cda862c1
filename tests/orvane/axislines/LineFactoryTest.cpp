/*
 * Checks what a new line is given, such as version, owner, graphic properties and references, and
 * what the different ways of making one leave behind when they fail. The fixture listens for
 * creations on the view's dress-up and counts them in announced, while CountAll counts the line
 * models in the container, also one that the dress-up does not list. Read together, the two tell a
 * line that was refused from one that was made without being announced.
 */
#include "host/features/events/VYRModelEvents.h"
#include "orvane/factories/lines/GeneratedLines.h"
#include "tests/orvane/axislines/LineTest.h"

namespace {

class LineFactory : public LineTest {
 protected:
  LineFactory() {
    // Bound to the dress-up that the view has at this moment, before a test can take it away.
    AddCallback(view, view->GetDressUp(), VYRNotification::EventNameOf<VYRCreate>(),
                [this](const VYREvent&) { ++announced; });
  }

  int CountAll() const { return container->ListMembers(kIid<VYRIDrwAxisCenterModel>).Size(); }

  int announced = 0;
};

TEST_F(LineFactory, GivesAPlainCenterLineTheCurrentVersionAndThinBlackChainLines) {
  const auto line = Center(Circle({30, 40}, 10));
  EXPECT_THAT(Stored(line), Are({30, 40, 10, 0, 0, 0}));
  EXPECT_EQ(GetModelVersion(line), 6);
  EXPECT_TRUE(GetOwnerOf(line).IsEmpty());
  VYRVisPropertiesValues values;
  VYRIVisProperties_var(line)->GetPropertiesAtt(values, VisPropertyType::kAll, VisGeometryType::kLine);
  int width = 0;
  int lineType = 0;
  // The colours start at 1, so a sum of 0 shows that GetColor has written all three; unsigned
  // parts cannot cancel out.
  unsigned red = 1;
  unsigned green = 1;
  unsigned blue = 1;
  values.GetWidth(width);
  values.GetLineType(lineType);
  values.GetColor(red, green, blue);
  EXPECT_EQ(width, 1);
  EXPECT_EQ(lineType, 4);
  EXPECT_EQ(red + green + blue, 0U);
  // The ends go around the centre: the start of the first axis, the start of the second, then
  // their far ends. Each lies 10 + 3 = 13 away.
  EXPECT_THAT(line->GetCenterLineEnds().ends,
              testing::ElementsAre(IsNear(43, 40), IsNear(30, 53), IsNear(17, 40), IsNear(30, 27)));

  EXPECT_THAT(Stored(Center(Circle({30, 40}, 10), Point(30, 10))), Are({30, 40, 0, 10, 30, 0}));
}

TEST_F(LineFactory, MakesBareLinesOfTheGenerationAndAnnouncesTheAxesAndThreads) {
  VYRIDrwAxisLine_var axis;
  VYRIDrwCenterLine_var center;
  VYRIDrwThread_var thread;
  EXPECT_EQ(CreateAxisLineInView(view, axis), S_OK);
  EXPECT_EQ(CreateCenterLineInView(view, center), S_OK);
  EXPECT_EQ(CreateThreadInView(view, thread), S_OK);
  EXPECT_EQ(announced, 2);
  EXPECT_EQ(CountLines(), 3);
  for (const Element& line : {Element(axis), Element(center), Element(thread)}) {
    EXPECT_EQ(GetOwnerOf(line), u"GenDrw");
    EXPECT_EQ(GetModelVersion(line), 6);
  }

  // The variable still holds the thread made above. A filled output is refused, and the count
  // shows that no fourth line was made.
  EXPECT_EQ(CreateThreadInView(view, thread), E_FAIL);
  EXPECT_EQ(CountAll(), 3);
}

TEST_F(LineFactory, OnlyTheAxisLineIsMadeInAViewWithoutDressUp) {
  view->SetDressUp(nullptr);
  VYRIDrwAxisLine_var axis;
  VYRIDrwCenterLine_var center;
  VYRIDrwThread_var thread;
  // E_FAIL does not mean here that nothing was made: the axis line is handed out, but without
  // owner name and father. The other two outputs stay null.
  EXPECT_EQ(CreateAxisLineInView(view, axis), E_FAIL);
  EXPECT_EQ(CreateCenterLineInView(view, center), E_FAIL);
  EXPECT_EQ(CreateThreadInView(view, thread), E_FAIL);
  ASSERT_TRUE(axis);
  EXPECT_FALSE(center || thread);
  EXPECT_EQ(CountAll(), 1);
  EXPECT_TRUE(GetOwnerOf(axis).IsEmpty());
  EXPECT_FALSE(VYRISpecObject_var(axis)->GetFather());
}

TEST_F(LineFactory, TheExportedCreatorsRefuseAFullOutputAndOnlyTheRequestedCenterLineIsAnnounced) {
  const GeneratedView top(view, VYRBodyBuilder::Block(VYRMathO, {100, 60, 10}).Drill({"Hole", "Top", {20, 30, 10}, 4}),
                          kTopView);
  const VYRMathLine2D given(VYRMathPoint2D(1, 2), VYRMathVector2D(0, 7));
  VYRIDrwAxisLine_var axis;
  ASSERT_EQ(CreateDrwAxisLine(axis, view, top.product, top.Tool(), given, top.Body(), nullptr), S_OK);
  EXPECT_THAT(ListReferencesOf(axis), testing::ElementsAre(Element(top.Tool()), Element(top.product)));
  // Refused because axis is already filled, and before a second line is made.
  EXPECT_EQ(CreateDrwAxisLine(axis, view, top.product, top.Tool(), given, top.Body(), nullptr), E_INVALIDARG);
  EXPECT_EQ(CountAll(), 1);

  announced = 0;
  EXPECT_TRUE(CreateDrwCenterLine(top.Face("Hole"), top.Body(), top.product, view, {20, 30}, 4));
  EXPECT_EQ(announced, 0);
  VYRIDrwCenterLine_var center;
  EXPECT_EQ(CreateDrwCenterLine(view, top.product, top.Tool(), {20, 30}, 4, center), S_OK);
  EXPECT_EQ(announced, 1);
  EXPECT_FALSE(VYRDrwThreadFactory::CreateDrwThreadFromSR(view, nullptr, 4, 5, {20, 30}));
  // The axis line and two centre lines; the thread without a support added nothing.
  EXPECT_EQ(CountAll(), 3);
}

}  // namespace
