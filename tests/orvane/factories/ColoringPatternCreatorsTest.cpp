/*
 * Checks that the coloring pattern creator falls back on the container of the current drawing, and
 * that an explicit container needs the session too: with no current drawing the creator throws,
 * with no session it returns null.
 */
#include "host/drawing/document/VYRDrwSession.h"
#include "orvane/factories/elements/ColoringPatternCreators.h"
#include "tests/support/VYRDrawingTest.h"

namespace {

using ColoringPatternCreator = VYRDrawingTest;

TEST_F(ColoringPatternCreator, TakesItsStartUpFromTheSession) {
  const VYRTestDrawing current;
  EXPECT_EQ(VYRISpecObject_var(CreateDrwColoringPattern())->GetFeatContainer(), current.container);
  EXPECT_EQ(VYRISpecObject_var(CreateDrwColoringPattern(container))->GetFeatContainer(), container);

  VYRDrwSession::GetSession()->SetCurrentDrawing(nullptr);
  EXPECT_FALSE(CreateDrwColoringPattern());
  EXPECT_THROW(CreateDrwColoringPattern(container), VYRError);
  VYRDrwSession::End();
  EXPECT_FALSE(CreateDrwColoringPattern(container));
}

}  // namespace
