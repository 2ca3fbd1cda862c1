#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/interfaces/VYRIDrwAccessContainer.h"
#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "tests/orvane/factories/ElementFactoryTest.h"

namespace {

class DressUpDefault : public ElementFactoryTest {
 protected:
  static void Store(const VYRIDrwDefault_var& element, std::string_view context = "") {
    element->StoreAsDefault(context);
  }

  VYRListValVYRBaseUnknown_var Defaults(VYRLateType type) const {
    VYRIDrwDefaultContainer_var defaults;
    VYRIDrwAccessContainer_var(container)->GetSubContainer(defaults);
    return VYRIContainer_var(defaults)->ListMembersOfType(type);
  }

  // Expects the one default of the type to lack the attributes that the original still has.
  void ExpectStripped(const VYRISpecAttrAccess_var& original, std::initializer_list<const char*> attributes) const {
    const VYRListValVYRBaseUnknown_var stored = Defaults(original->IsA());
    ASSERT_EQ(stored.Size(), 1);
    for (const char* name : attributes) {
      EXPECT_TRUE(original->IsValuated(name)) << name;
      EXPECT_FALSE(VYRISpecAttrAccess_var(stored[1])->IsValuated(name)) << name;
    }
  }
};

TEST_F(DressUpDefault, OfAnAreaFillLosesItsBoundaryAndLeavesTheOriginalFollowingIt) {
  const VYRListValVYRI2DCurve_var sides = Rectangle({0, 0}, {20, 10});
  const VYRIDrwAreaFill_var model = FillInside(sides, {5, 5});
  model->SetPattern(Hatching(kRed));
  Store(model);
  ExpectStripped(model, {"BreakElemList", "ListNbContour", "ListOrderedGeom", "position"});
  EXPECT_EQ(model->GetFirstContourBreakElems().Size(), 4);

  const VYRIDrwAreaFill_var copy = VYRIDrwDefault_var(model)->InstantiateFromDefault({}, container);
  EXPECT_NE(copy->GetPattern(), model->GetPattern());
  EXPECT_EQ(VYRIDrwHatchingPattern_var(copy->GetPattern())->GetColor(), kRed.Pack());

  const VYRIDrwAreaFill_var next = FillInside(Rectangle({50, 0}, {70, 10}), {55, 5});
  VYRDeleteFeature(sides[1]);
  EXPECT_TRUE(model->IsNull());
  EXPECT_FALSE(next->IsNull());
  EXPECT_EQ(Defaults(DfDrwAreaFill).Size(), 1);
}

TEST_F(DressUpDefault, IsOnePerTypeWhateverTheContext) {
  Store(elements->CreateAreaFill(kSquare, Hatching(kRed)), "A");
  Store(elements->CreateAreaFill(kSquare, Hatching(kBlue)), "B");
  ASSERT_EQ(Defaults(DfDrwAreaFill).Size(), 1);
  EXPECT_EQ(VYRISpecAttrAccess_var(Defaults(DfDrwAreaFill)[1])->GetString("Context"), "B");
  EXPECT_EQ(Defaults(DfHatchingPattern).Size(), 1);
}

TEST_F(DressUpDefault, IsCopiedOnlyIntoAContainerOfADrawing) {
  const VYRIDrwDefault_var fill = elements->CreateAreaFill(kSquare, nullptr);
  EXPECT_EQ(fill->InstantiateFromDefault({}, container), nullptr);
  Store(fill);
  for (const VYRBaseUnknown_var& target : {VYRBaseUnknown_var(), VYRBaseUnknown_var(Line({0, 0}, {1, 0}))}) {
    EXPECT_EQ(fill->InstantiateFromDefault({}, target), nullptr);
    ExpectAssertion("VYRDrwDefaultForDressUpObjects");
  }
}

}  // namespace
