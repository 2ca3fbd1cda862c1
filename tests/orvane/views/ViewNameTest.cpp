/*
 * Asks a view's name for its parts by attribute name and compares the answers with what its
 * attribute access holds.
 */
#include "host/drawing/interfaces/VYRIView.h"
#include "host/drawing/interfaces/VYRIViewName.h"
#include "host/features/VYRISpecAttrAccess.h"
#include "tests/support/VYRDrawingTest.h"

namespace {

using ViewName = VYRDrawingTest;

TEST_F(ViewName, GivesThePartsThatItHoldsAndNothingForAnyOtherAttribute) {
  const VYRIViewName_var name = view->GetViewName();
  const VYRISpecAttrAccess_var attributes(name);
  // Two nulls would also compare equal below, so Ident must first be seen to hold something.
  ASSERT_TRUE(attributes->GetSpecObject("Ident"));
  attributes->SetSpecObject("Suffix", nullptr);

  EXPECT_EQ(name->GetNamePart("Ident"), attributes->GetSpecObject("Ident"));
  for (const char* attribute : {"Suffix", "PrefixRef", "NoSuchPart"}) {
    SCOPED_TRACE(attribute);
    EXPECT_FALSE(name->GetNamePart(attribute));
  }
}

}  // namespace
