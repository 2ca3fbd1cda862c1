/*
 * Checks how patterns are read from the drawing standard, found by name, listed in a table, named
 * by a style and handed out in turn to new fills. Each test fills an emptied standard through
 * numbered occurrences of its attributes and then calls the tool boxes. The occurrence ties the
 * attributes of one pattern together, so a name and its pitch must be written with the same
 * number. The handing out in turn keeps its place between calls, so the order of those calls is
 * part of what is tested.
 */
#include <limits>

#include "host/drawing/document/VYRDrwSession.h"
#include "orvane/fills/chooser/VYRPatternTable.h"
#include "orvane/fills/patterns/VYRDftGenPatternsToolbox.h"
#include "orvane/fills/patterns/VYRDftPatternToolBox.h"
#include "tests/support/VYRDrawingTest.h"

namespace {

using testing::ElementsAre;
using testing::Pair;
using ToolBox = VYRDftPatternToolBox;

// Starts from a standard without patterns.
class StandardPattern : public VYRDrawingTest {
 protected:
  StandardPattern() { Standard()->RemoveValues("Patterns"); }

  // Occurrences count from 1, so the second name in the list belongs to the attributes that a test
  // writes with occurrence 2 in the same group.
  void Name(const VYRUnicodeString& group, const std::vector<const char*>& names) const {
    int occurrence = 0;
    for (const char* name : names) Standard()->SetString("Patterns." + group + ".Name", ++occurrence, name);
  }

  template <class Kind>
  Kind Read(const char* name) const {
    // The pointer starts out null, so the search is not bound to one group and the tool box makes
    // the value. If none is found, the default value of the kind comes back; if one of another
    // kind is found, the cast throws.
    std::unique_ptr<VYRPatternVisu> pattern;
    EXPECT_EQ(ToolBox::GetStdPattern(name, pattern, view), S_OK);
    Kind value;
    if (pattern) value = dynamic_cast<const Kind&>(*pattern);
    return value;
  }

  static std::vector<std::pair<VYRUnicodeString, double>> Next(const VYRIView_var& target, std::size_t count) {
    // The name starts as "Stale", so a call that leaves its output untouched shows up in the
    // result. The calls run one after another, and each moves the rotation on by one.
    std::vector<std::pair<VYRUnicodeString, double>> turns(count, {"Stale", 0});
    for (auto& [name, angle] : turns) VYRDftGenPatternsToolbox::GetNextPatternToUse(target, name, angle);
    return turns;
  }
};

// Numbers run on through the groups: the two hatchings are 1 and 2, so the first dotting is 3. A
// hatching without a hatch count has no hatches, and attributes that are not set fall back to
// defaults such as a pitch of 1.
TEST_F(StandardPattern, IsNumberedAcrossTheGroupsAndHasDefaults) {
  Name("hatching", {"H1", "A name of 20 letters"});
  Name("dotting", {"D1"});
  Name("motif", {"M1"});
  Standard()->SetInteger("Patterns.hatching.nb hatch", 2, 2);
  Standard()->SetDouble("Patterns.hatching.pitch1", 2, 2.5);
  Standard()->SetDouble("Patterns.hatching.angle2", 2, 30);
  Standard()->SetInteger("Patterns.hatching.linetype2", 2, 4);

  EXPECT_TRUE(Read<VYRHatchingPattern>("H1").hatches.empty());
  // The search takes the full name, although the value keeps just its first 16 bytes.
  const auto hatching = Read<VYRHatchingPattern>("A name of 20 letters");
  EXPECT_EQ(hatching.name.GetText(), "A name of 20 let");
  EXPECT_THAT(hatching.hatches, ElementsAre(VYRHatch{.pitch = 2.5}, VYRHatch{.angle = 30, .pitch = 1, .lineType = 4}));
  const auto dotting = Read<VYRDottingPattern>("D1");
  EXPECT_EQ(dotting.number, 3);
  EXPECT_EQ(dotting.pitch, 1);
  VYRIDrwPattern_var feature;
  ASSERT_EQ(ToolBox::CreatePatternFromPatternVisu(factory, &dotting, feature), S_OK);
  EXPECT_EQ(feature->GetPatternDefinition()->type, PatternType::kDotting);
  EXPECT_EQ(Read<VYRMotifPattern>("M1").fileName, "Motif1.bmp");
  EXPECT_EQ(Read<VYRMotifPattern>("M1").scale, 1);

  VYRPatternTable table;
  table.InitDynamicPrjFromStdr(view);
  // Four patterns make five entries, since the table has one entry even when the standard gives
  // none. With that entry at position 0, the second hatching is at position 2, and its long name
  // keeps what the short one loses.
  EXPECT_EQ(table.GetCount(), 5);
  EXPECT_EQ(table.GetPattern(2)->longName.GetText(), "A name of 20 letters");
}

// A pattern holds its reals in single precision: a larger one takes the largest that it can hold, and never becomes
// infinite, whether it comes from the standard or from a stored hatching that a new fill copies.
TEST_F(StandardPattern, KeepsARealBeyondSinglePrecisionFinite) {
  // Far above the largest float, which is about 3.4e38. Converting such a double straight to float
  // is undefined in C++, so the limit has to be applied before the conversion.
  constexpr double kHuge = 1e300;
  constexpr float kLargest = std::numeric_limits<float>::max();
  Name("hatching", {"Huge"});
  Name("dotting", {"Huge dots"});
  Standard()->SetInteger("Patterns.hatching.nb hatch", 1, 1);
  Standard()->SetDouble("Patterns.hatching.pitch1", 1, kHuge);
  // The sign is kept: a huge negative offset becomes the lowest finite float.
  Standard()->SetDouble("Patterns.hatching.offset1", 1, -kHuge);
  Standard()->SetDouble("Patterns.dotting.pitch", 1, kHuge);
  const auto hatching = Read<VYRHatchingPattern>("Huge");
  EXPECT_THAT(hatching.hatches, ElementsAre(VYRHatch{.offset = -kLargest, .pitch = kLargest}));
  EXPECT_EQ(Read<VYRDottingPattern>("Huge dots").pitch, kLargest);

  VYRIDrwPattern_var stored;
  ASSERT_EQ(ToolBox::CreatePatternFromPatternVisu(factory, &hatching, stored), S_OK);
  // Here the huge value goes in through the feature, so the limit has to hold when the definition
  // is read back as well.
  VYRIDrwHatchingPattern_var(stored)->SetAngle(kHuge);
  const std::unique_ptr<VYRPatternVisu> back = stored->GetPatternDefinition();
  EXPECT_THAT(dynamic_cast<const VYRHatchingPattern&>(*back).hatches,
              ElementsAre(VYRHatch{.offset = -kLargest, .angle = kLargest, .pitch = kLargest}));
  const VYRDottingPattern dotting;
  ASSERT_EQ(ToolBox::CreatePatternFromPatternVisu(factory, &dotting, stored), S_OK);
  VYRIDrwDottingPattern_var(stored)->SetPitch(kHuge);
  EXPECT_EQ(dynamic_cast<const VYRDottingPattern&>(*stored->GetPatternDefinition()).pitch, kLargest);
}

// Two patterns share a name, and the value passed in decides between them. A null pointer finds
// the hatching, whose group comes first; a dotting leads to the dotting group. A coloring fails
// because its group has no such name, and a value without a kind fails too.
TEST_F(StandardPattern, IsLookedUpInTheGroupOfTheValueThatIsGiven) {
  Name("hatching", {"Twin"});
  Name("dotting", {"Twin"});
  Standard()->SetString("Patterns.dotting.Comment", 1, "Dots");

  VYRListValVYRUnicodeString names;
  VYRList<PatternListType> types;
  // Without a view the standard of the session's current drawing is used.
  EXPECT_EQ(ToolBox::GetStdPatternList(names, types, nullptr), S_OK);
  EXPECT_THAT(types.Items(), ElementsAre(PatternListType::kHatching, PatternListType::kDotting));
  EXPECT_EQ(ToolBox::GetStdPatternList(names, PatternListType{4}, view), E_FAIL);
  EXPECT_EQ(Read<VYRHatchingPattern>("Twin").number, 1);

  std::unique_ptr<VYRPatternVisu> given = std::make_unique<VYRDottingPattern>();
  EXPECT_EQ(ToolBox::GetStdPattern("Twin", given, view), S_OK);
  given = std::make_unique<VYRColoringPattern>();
  EXPECT_EQ(ToolBox::GetStdPattern("Twin", given, view), E_FAIL);
  given = std::make_unique<VYRPatternVisu>();
  EXPECT_EQ(ToolBox::GetStdPattern("Twin", given, view), E_FAIL);

  VYRUnicodeString comment;
  // The comment search goes on past the hatching, which has the same name but no comment, and
  // finds that of the dotting. Names are compared with regard to case, so "twin" is not found.
  EXPECT_EQ(ToolBox::GetStdPatternComment("Twin", comment, view), S_OK);
  EXPECT_EQ(comment, "Dots");
  EXPECT_EQ(ToolBox::GetStdPatternComment("twin", comment, view), E_FAIL);
}

// A negative count is read as no hatches and still succeeds, whereas 65,536 makes the whole read
// fail.
TEST_F(StandardPattern, RefusesAnAbsurdHatchCount) {
  Name("hatching", {"Negative", "Huge"});
  Standard()->SetInteger("Patterns.hatching.nb hatch", 1, -3);
  Standard()->SetInteger("Patterns.hatching.nb hatch", 2, 65'536);
  EXPECT_TRUE(Read<VYRHatchingPattern>("Negative").hatches.empty());

  const VYRHatchingPattern before(0, {{.pitch = 7}});
  std::unique_ptr<VYRPatternVisu> given = before.Clone();
  EXPECT_EQ(ToolBox::GetStdPattern("Huge", given, view), E_FAIL);
  // A failed read must leave the given value alone. The name is checked separately because the
  // hatching comparison passes over it.
  EXPECT_TRUE(before.IsEqual(&before, given.get()));
  EXPECT_TRUE(given->name.IsEmpty());
}

TEST_F(StandardPattern, NeedsAStandard) {
  // With no current drawing, a null view has no standard to fall back on. The lookup then fails,
  // while the table still gets its one entry.
  VYRDrwSession::GetSession()->SetCurrentDrawing(nullptr);
  std::unique_ptr<VYRPatternVisu> pattern;
  EXPECT_EQ(ToolBox::GetStdPattern("H1", pattern, nullptr), E_FAIL);
  VYRPatternTable table;
  table.InitDynamicPrjFromStdr(nullptr);
  EXPECT_EQ(table.GetCount(), 1);

  // A document in place of a view fails as well and also raises an assertion.
  EXPECT_EQ(ToolBox::GetStdPattern("H1", pattern, document), E_FAIL);
  ExpectAssertion("NULL handler");
}

TEST_F(StandardPattern, IsWhatAStyleNames) {
  Name("hatching", {"H1", "H2"});
  Name("coloring", {"Red"});
  // The color does not fit a signed int, so the attribute holds the same bits as -16776961, and
  // reading has to turn them back into 0xFF0000FF.
  Standard()->SetInteger("Patterns.coloring.color", 1, static_cast<int>(0xFF0000FF));
  const VYRIDftStyle_var style = Styles()->AddStyle("Mine", "AreaFill");
  // The style itself is used as a pattern. It looks up the name it holds when asked for its
  // definition, so it gives null while the name is missing or differs in case.
  const VYRIDrwPattern_var pattern(style);
  EXPECT_FALSE(pattern->GetPatternDefinition());
  style->SetString("Pattern", kStyleOccurrence, "red");
  EXPECT_FALSE(pattern->GetPatternDefinition());

  style->SetString("Pattern", kStyleOccurrence, "Red");
  const VYRColoringPattern red(0, 0xFF0000FF);
  // Equality passes over the number: the expected value has 0, while the one read is 3, after the
  // two hatchings.
  EXPECT_TRUE(red.IsEqual(&red, pattern->GetPatternDefinition().get()));
  EXPECT_EQ(pattern->GetPatternDefinition()->number, 3);
}

// A hatching goes through the whole angle list before the next one takes over, and after the last
// it starts again with the first. An angle of -30 comes out as 150, which gives the same lines.
// Another view begins again at the first hatching and angle.
TEST_F(StandardPattern, RotatesThroughTheAnglesOfEachHatchingUntilTheViewChanges) {
  Name("hatching", {"X", "Y"});
  Standard()->SetDouble("Patterns.AngleList.Angle", 1, 45);
  Standard()->SetDouble("Patterns.AngleList.Angle", 2, -30);
  EXPECT_THAT(Next(view, 5), ElementsAre(Pair("X", 45), Pair("X", 150), Pair("Y", 45), Pair("Y", 150), Pair("X", 45)));
  EXPECT_THAT(Next(AddView(), 1), ElementsAre(Pair("X", 45)));

  // Occurrence 3 is left out and counts as 45, so the list reads 45, 150, 45, 10.
  Standard()->SetDouble("Patterns.AngleList.Angle", 4, 10);
  EXPECT_THAT(Next(view, 4), ElementsAre(Pair("X", 45), Pair("X", 150), Pair("X", 45), Pair("X", 10)));
}

TEST_F(StandardPattern, RotatesThroughTheBuiltInAnglesWithoutAList) {
  // Without any hatching the name is cleared, but the angles still move on.
  EXPECT_THAT(Next(view, 2), ElementsAre(Pair("", 45), Pair("", 315)));
  Name("hatching", {"X", "Y"});
  // The change of target starts the rotation again. Turn 26 is still X and turn 27 is Y at 45, so
  // there are 26 built-in angles for each hatching.
  const auto turns = Next(nullptr, 27);
  EXPECT_THAT(turns[25], Pair("X", 100));
  EXPECT_THAT(turns[26], Pair("Y", 45));
}

}  // namespace
