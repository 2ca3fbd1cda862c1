/*
 * Checks the construction lines that a view shows for the points of another view. They are added
 * and removed per auxiliary view on one object of the active view, drawn through a single bag, and
 * offered in a menu whose command depends on the lines present.
 */
#include "host/drawing/construction/VYRDrwConstructionLines.h"
#include "host/graphics/visu/VYRI2DGeoVisu.h"
#include "orvane/dressup/VYRSubMenuMultiViewDefault.h"
#include "tests/support/VYRDrawingTest.h"

namespace {

class ConstructionLines : public VYRDrawingTest {
 protected:
  static std::string CommandFor(const VYRBaseUnknown_var& object) {
    const auto starter = VYRSubMenuMultiViewDefault::GetMenu(object);
    return starter ? starter->GetCommand() : "";
  }

  VYRDrwActivViewCstrLineEarlyExt_var lines = VYRDrwConstructionLineServices::GetConstructionLines(view);
  VYRIView_var other = AddView();
};

TEST_F(ConstructionLines, AreJoinedByASegmentOnlyWhenSeveralStandUpright) {
  const struct {
    double angle;
    std::size_t points;
    std::size_t shown;
  } cases[] = {{90, 1, 1}, {89.9995, 2, 3}, {-90, 2, 3}, {89.99, 2, 2}, {-45, 2, 2}, {NAN, 2, 0}};

  for (const auto& one : cases) {
    std::vector<VYRMathPoint2D> points{{0, 0}, {10, 0}};
    points.resize(one.points);
    // Lines added again for the same view replace its former ones, so the counts do not add up
    // over the cases.
    lines->AddAuxView(other, one.angle, points);
    EXPECT_EQ(Shown(lines).size(), one.shown) << one.angle;
  }
}

TEST_F(ConstructionLines, AreGreyAndDashedInOneBagThatIsRefilled) {
  const VYRI2DGeoVisu_var visu(lines);
  // There is nothing to modify until GetRep has been called.
  EXPECT_FALSE(visu->ModifyRep(VYRModify(lines)));
  const auto bag = visu->GetRep();

  lines->AddAuxView(other, 0, {{0, 5}});
  ASSERT_EQ(Shown(lines).size(), 1U);
  const VYRGraphicAttributeSet attributes = Shown(lines).front().attributes;
  EXPECT_EQ(attributes.ResolveColor(), (VYRColor{200, 200, 200, 255}));
  EXPECT_EQ(attributes.GetLineType(), 2);
  EXPECT_EQ(attributes.GetPriority(), DrawPriority::kConstruction);

  lines->SetShown(false);
  EXPECT_TRUE(Shown(lines).empty());
  lines->SetShown(true);
  EXPECT_EQ(Shown(lines).size(), 1U);
  // Deleting the view that the lines belong to clears them, but the bag stays the same object.
  VYRDeleteFeature(other);
  EXPECT_TRUE(Shown(lines).empty());
  EXPECT_EQ(visu->GetRep(), bag);
}

TEST_F(ConstructionLines, AreOfferedInTheMenuOfAView) {
  EXPECT_EQ(CommandFor(nullptr), "");
  EXPECT_EQ(CommandFor(view), "");
  EXPECT_EQ(CommandFor(other), "DrwConstrLines");

  lines->AddAuxView(other, 0, {{0, 5}});
  EXPECT_EQ(CommandFor(view), "DrwRmAllConstrLines");
  EXPECT_EQ(CommandFor(other), "DrwRmConstrLines");
  lines->RemoveAuxView(other);
  EXPECT_EQ(CommandFor(other), "DrwConstrLines");

  // Without a current view there is no command, and the lookup raises the assertion that is
  // expected below.
  sheet->SetCurrentView(nullptr);
  EXPECT_EQ(CommandFor(other), "");
  ExpectAssertion("Error occurs");
}

}  // namespace
