/*
 * Checks that a style, when it is used as a pattern, gives out the pattern it names but ignores
 * attempts to redefine it or comment on it.
 */
#include "host/drawing/interfaces/VYRIDftStyle.h"
#include "orvane/fills/patterns/VYRIDrwPattern.h"
#include "tests/support/VYRDrawingTest.h"

namespace {

using StylePattern = VYRDrawingTest;

// A style only names a pattern of the standard, so what would change the pattern itself does nothing.
TEST_F(StylePattern, HasNoCommentAndTakesNoDefinition) {
  Standard()->RemoveValues("Patterns");
  Standard()->SetString("Patterns.coloring.Name", 1, "Red");
  // The value is too large for a positive int; the cast keeps its bits and stores a negative
  // number.
  Standard()->SetInteger("Patterns.coloring.color", 1, static_cast<int>(0xFF0000FF));
  const VYRIDftStyle_var style = Styles()->AddStyle("Mine", "AreaFill");
  style->SetString("Pattern", kStyleOccurrence, "Red");
  const VYRIDrwPattern_var pattern(style);

  const VYRColoringPattern blue(1, 0x0000FFFF);
  pattern->SetPatternDefinition(&blue);
  pattern->SetComment("A comment");

  EXPECT_EQ(pattern->GetComment(), "");
  const VYRColoringPattern red(1, 0xFF0000FF);
  // The blue definition had no effect: what is read back still equals the red of the standard.
  EXPECT_TRUE(red.IsEqual(&red, pattern->GetPatternDefinition().get()));
  VYRUnicodeString name;
  style->GetString("Pattern", kStyleOccurrence, name);
  EXPECT_EQ(name, "Red");
}

}  // namespace
