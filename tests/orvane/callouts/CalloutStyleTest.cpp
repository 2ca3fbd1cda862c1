/*
 * Applies styles to section, projection and detail callouts and reads them back. Apply pushes a
 * style's values into a callout, ReadBack has the callout write its present state into a new
 * style, and StringOf picks one string out of a style, so a test can go from style to callout to
 * style and compare the ends. Other tests watch what undo, redo and a change of standard do to the
 * styles and the display.
 */
#include <functional>
#include <map>

#include "host/drawing/interfaces/VYRIDrawing.h"
#include "host/drawing/standard/VYRDftStandardToolbox.h"
#include "host/graphics/visu/VYRI2DGeoVisu.h"
#include "tests/orvane/callouts/CalloutFixture.h"

namespace {

class CalloutStyleHooks : public CalloutFixture {
 protected:
  static HRESULT Apply(const VYRIDftStyle_var& style, const VYRIDftElementWithStyle_var& callout) {
    return callout->ApplyStyle(style, DftStyleApplyMode::kAll, DftStyleApplyContext::kUpgrade);
  }

  static VYRIDftStyle_var ReadBack(const VYRIDftElementWithStyle_var& callout) {
    VYRIDftStyle_var style;
    EXPECT_EQ(callout->CreateStyle("Read back", style), S_OK);
    return style;
  }

  static std::string StringOf(const VYRIDftStyle_var& style, const char* parameter) {
    // Stays as it is if GetString writes nothing, so a parameter that was not set is told apart
    // from one that was.
    VYRUnicodeString value = "missing";
    style->GetString(parameter, kStyleOccurrence, value);
    return value.ConvertToChar();
  }
};

TEST_F(CalloutStyleHooks, NameTheLayoutsOfEachKind) {
  struct Case {
    const VYRIDrwCallout_var& callout;
    const char* name;
    int mode;
    const char* readBack;
  };
  const VYRIDrwCallout_var detail = Mark(Detail());
  const VYRIDrwCallout_var section = Mark(Section(), 0x10);
  const VYRIDrwCallout_var projection = Mark(Projection());
  // Modes are numbered per kind: 1 reads back under a different name for each of the three. A name
  // that a kind does not know gives 1, even after a row that set 2 or 4 on the same callout, so
  // the order of the rows matters for those.
  const Case cases[] = {
      {detail, "Circle", 3, "Circle"},
      {detail, "Arrowed circle", 2, "Arrowed circle"},
      {detail, "Unknown", 1, "Leader text"},
      {section, "Corners ans arrows", 2, "Corners ans arrows"},
      {section, "Lines, corners and arrows", 1, "Lines and arrows"},
      {projection, "All corners", 2, "All corners"},
      {projection, "Corners ans arrows", 3, "Corners ans arrows"},
      {projection, "Only one arrow", 4, "Only one arrow"},
      {projection, "Unknown", 1, "Lines, corners and arrows"},
  };
  for (const Case& each : cases) {
    Apply(AddStyle("Any", {{"Type", each.name}}), each.callout);
    EXPECT_EQ(each.callout->GetVisibilityMode(), each.mode) << each.name;
    EXPECT_EQ(StringOf(ReadBack(each.callout), "Type"), each.readBack);
  }
  section->SetVisibilityMode(0x29);
  EXPECT_EQ(StringOf(ReadBack(section), "Type"), "");
  EXPECT_EQ(StringOf(ReadBack(section), "ViewScaleDependant"), "No");
}

TEST_F(CalloutStyleHooks, CarryEveryValueBothWays) {
  const std::map<std::string, double> reals{{"Corners.Length", 6.5},
                                            {"Arrows.Length", 15},
                                            {"Arrows.Head.Length", 4.5},
                                            {"Arrows.Head.Angle", 33},
                                            {"Text.Font.Size", 7}};
  const std::map<std::string, int> integers{{"Profile.LineType", 5}, {"Profile.Thickness", 2}, {"Corners.Thickness", 6},
                                            {"Arrows.Position", 20}, {"Arrows.Thickness", 3},  {"Text.Frame", 1}};
  const VYRIDftStyle_var style = AddStyle("Any", {{"Attachment", "Head"}, {"Arrows.Head.Type", "Blanked arrow"}});
  for (const auto& [name, value] : reals) style->SetDouble(name, kStyleOccurrence, value);
  for (const auto& [name, value] : integers) style->SetInteger(name, kStyleOccurrence, value);
  style->SetIntegers("Color", kStyleOccurrence, std::array{10, 20, 30});

  const VYRIDrwSectionCallout_var callout = Mark(Section());
  EXPECT_EQ(Apply(style, callout), S_OK);
  // Looked up on the callout itself, so that a value lost on the way in is not mistaken for one
  // lost on the way out.
  EXPECT_EQ(callout->GetCornerThickness(), 6);
  EXPECT_EQ(callout->GetEndArrow()->GetArrowStyle(), 16);
  EXPECT_EQ(VYRIDrwTextProperties_var(callout->GetText2())->GetFontSize(), 7);

  const VYRIDftStyle_var readBack = ReadBack(callout);
  for (const auto& [name, value] : reals) {
    // None of the expected values is 0, here or among the integers, so a parameter that is not
    // read back shows up as a difference.
    double read = 0;
    readBack->GetDouble(name, kStyleOccurrence, read);
    EXPECT_EQ(read, value) << name;
  }
  for (const auto& [name, value] : integers) {
    int read = 0;
    readBack->GetInteger(name, kStyleOccurrence, read);
    EXPECT_EQ(read, value) << name;
  }
  std::vector<int> color;
  readBack->GetIntegers("Color", kStyleOccurrence, color);
  EXPECT_THAT(color, ElementsAre(10, 20, 30));
  EXPECT_EQ(StringOf(readBack, "Attachment"), "Head");
  EXPECT_EQ(StringOf(readBack, "Arrows.Head.Type"), "Blanked arrow");
}

TEST_F(CalloutStyleHooks, ReadBackIsUndoneWithItsStyleAndRedone) {
  const VYRIDrwSectionCallout_var callout = Mark(Section());
  const VYRIDftStyle_var style = AddStyle("SectionCallout", {{"Type", "Only one arrow"}});
  const std::string before = Snapshot(view);

  VYRTransaction transaction(view);
  // Writes the callout's values into the given style, the opposite of Apply, so Only one arrow is
  // replaced by Lines and arrows. It shares one transaction with ReadBack, and a single Undo has
  // to take back both the changed values and the new style.
  VYRIDftElementWithStyle_var(callout)->GetStyleValues(style, DftStyleApplyMode::kAll, DftStyleApplyContext::kCreation);
  const VYRIDftStyle_var created = ReadBack(callout);
  transaction.Commit();
  EXPECT_EQ(StringOf(style, "Type"), "Lines and arrows");
  EXPECT_EQ(StringOf(created, "Type"), "Lines and arrows");
  const std::string after = Snapshot(view);

  Journal().Undo();
  EXPECT_EQ(Snapshot(view), before);
  EXPECT_EQ(StringOf(style, "Type"), "Only one arrow");
  EXPECT_FALSE(VYRDftStandardToolbox::FindStyle(view, "SectionCallout", "Read back"));
  Journal().Redo();
  EXPECT_EQ(Snapshot(view), after);
  EXPECT_EQ(VYRDftStandardToolbox::FindStyle(view, "SectionCallout", "Read back"), created);
}

// A callout reads the standard when it is drawn, and links to none of it.
TEST_F(CalloutStyleHooks, AreDrawnAgainAtEachChangeOfTheStandard) {
  const VYRI2DGeoVisu_var callout = Mark(Section());
  const std::vector<std::pair<const char*, std::function<void()>>> steps{
      {"made",
       [&] {
         VYRTransaction transaction(view);
         VYRIDrawingServices_var(drawing)->ApplyStandard("ISO");
         transaction.Commit();
       }},
      {"undone", [&] { ASSERT_EQ(Journal().Undo(), S_OK); }},
      {"redone", [&] { ASSERT_EQ(Journal().Redo(), S_OK); }},
  };
  for (const auto& [step, change] : steps) {
    SCOPED_TRACE(step);
    // GetRep on the sheet draws it again after the previous step. GiveRep only hands out what is
    // there, so an empty result after the change means that the callout's drawing was dropped.
    ASSERT_TRUE(VYRI2DGeoVisu_var(sheet)->GetRep());
    ASSERT_TRUE(callout->GiveRep());
    change();
    EXPECT_FALSE(callout->GiveRep());
  }
}

TEST_F(CalloutStyleHooks, KeepOnlyTheTailsOfASectionOnItsLine) {
  const VYRIDftStyle_var style = AddStyle("Any", {});
  style->SetDouble("Arrows.Length", kStyleOccurrence, 15);
  const VYRIDrwLineCallout_var byTail = Mark(Section());
  const VYRIDrwLineCallout_var byHead = Mark(Section());
  const VYRIDrwLineCallout_var projection = Mark(Projection());
  // The style is given no attachment, so this setting outlasts Apply and the two section callouts
  // differ in it alone.
  byHead->SetArrowsAttachement(true);
  for (const VYRIDrwLineCallout_var& callout : {byTail, byHead, projection}) Apply(style, callout);
  // With length 15 the tail stays on the section's line at (120, 30) and the head lands at y 30 +
  // 15 = 45. Attached by its head, the arrow keeps the head on the line instead. The projection's
  // head is 10 off its line at x 20, not 15, so there the length does not set the head.
  EXPECT_THAT(Heads(byTail)[1], IsNear(120, 45));
  EXPECT_THAT(Heads(byHead)[1], IsNear(120, 30));
  EXPECT_THAT(Heads(projection)[1], IsNear(30, 110));
}

TEST_F(CalloutStyleHooks, TakeAnUnknownSymbolAsFilledExceptOnALeader) {
  const VYRIDrwDetailCallout_var callout = Mark(Detail());
  Apply(AddStyle("Any", {{"Arrows.Head.Type", "Dot"}}), callout);
  EXPECT_EQ(callout->GetEndArrow()->GetArrowStyle(), 17);
  EXPECT_EQ(StringOf(ReadBack(callout), "Arrows.Head.Type"), "Simple arrow");

  EXPECT_EQ(Apply(nullptr, callout), E_INVALIDARG);
  // Reading back needs the start arrow: without it CreateStyle throws instead of returning a
  // failure code.
  VYRDeleteFeature(callout->GetStartArrow());
  EXPECT_THROW(ReadBack(callout), VYRError);
}

}  // namespace
