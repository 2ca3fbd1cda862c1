/*
 * Checks how a view's dress-up treats real annotations: dimensions, dimension systems, texts,
 * arrows and axis lines. Dimensions can be held directly or through a system, and the dress-up
 * must list, notify and remove both alike. The tests build small sets of annotations, read them
 * back in order and count graphics and events. The last one does the same on a 2D component, whose
 * lists come in another order.
 */
#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/interfaces/VYRIDftViewMakeUp.h"
#include "host/drawing/interfaces/elements/VYRIDrwDimensions.h"
#include "host/drawing/interfaces/elements/VYRIDrwDressUp.h"
#include "host/features/events/VYRModelEvents.h"
#include "host/graphics/VYR2DRep.h"
#include "host/graphics/visu/VYRI2DGeoVisu.h"
#include "host/system/events/VYRCallbacks.h"
#include "orvane/factories/lines/LineFactories.h"
#include "tests/support/Annotations.h"

namespace {

class DressUpAnnotations : public VYRDrawingTest {
 protected:
  VYRISpecObject_var AddDistance(double y) {
    return AddDimension(view, DimensionType::kDistance, {Line({0, y}, {10, y})}, {5, y + 3});
  }

  // The system is not attached to any view yet; the caller adds it to a dress-up or a component.
  VYRIDrwDimSystem_var NewSystem(const VYRListValVYRISpecObject_var& dimensions) {
    const VYRIDrwDimSystem_var system = Instantiate(DfDrwDimSystem);
    for (const VYRISpecObject_var& dimension : dimensions) system->AddDimension(dimension);
    return system;
  }

  static VYRListValVYRISpecObject_var DimensionsOf(const VYRIDrwDressUp_var& holder) {
    VYRListValVYRISpecObject_var dimensions;
    holder->GetDimensions(dimensions);
    return dimensions;
  }

  VYRIDrwDressUp_var dressUp = view->GetDressUp();
};

TEST_F(DressUpAnnotations, CountTheDimensionsOfASystemAsTheirOwn) {
  const VYRListValVYRISpecObject_var members{AddDistance(0), AddDistance(10), AddDistance(20)};
  const VYRIDrwDimSystem_var system = NewSystem(members);
  dressUp->AddDimSystem(system);
  // The dimensions held directly come first and those of the system after them, although the
  // system was added earlier.
  VYRListValVYRISpecObject_var all{AddDistance(30), AddDistance(40)};
  all.AppendAll(members);
  VYRListValVYRISpecObject_var listed;
  dressUp->ListDressUpElements(kIid<VYRIDrwDimDimension>, listed);
  EXPECT_EQ(DimensionsOf(dressUp), all);
  EXPECT_EQ(listed, all);

  const VYRIDrwArrow_var arrow = Instantiate(DfDrwArrow);
  arrow->SetHead(20, 0, nullptr);
  dressUp->AddArrow(arrow);
  all.Append(arrow);
  all.Append(AddText(view, {0, 60}));
  all.Append(VYRDrwAxisLineFactory(view).CreateAxisLineFromReferences(Line({0, 70}, {9, 70}), Line({0, 80}, {9, 80})));
  // The bag has two single dimensions, the system, the arrow, the text and the axis line, 6 in
  // all. The three members of the system have no child of their own there, although the list above
  // counts 8 elements.
  EXPECT_EQ(std::static_pointer_cast<VYR2DBagRep>(VYRI2DGeoVisu_var(dressUp)->GetRep())->GetChildren().size(), 6U);
  int modifications = 0;
  for (const VYRISpecObject_var& element : all) {
    AddCallback(view, element, VYRNotification::EventNameOf<VYRModify>(),
                [&modifications](const VYREvent&) { ++modifications; });
  }
  // Moving the view sends a modification to 7 of the 8 elements, the members of the system
  // included.
  VYRIDftViewPositioning_var(view)->SetPosition(10, 20);
  EXPECT_EQ(modifications, 7) << "all but the axis line";

  // Removing a member through the dress-up deletes it and also takes it out of its system: 5
  // dimensions become 4, and 3 members become 2.
  EXPECT_EQ(dressUp->RemoveDimension(members[2]), S_OK);
  EXPECT_TRUE(members[2]->IsNull());
  EXPECT_EQ(DimensionsOf(dressUp).Size(), 4);
  EXPECT_EQ(VYRISpecAttrAccess_var(system)->GetListSize("DimensionList"), 2);
}

TEST_F(DressUpAnnotations, SortDimensionsByTheirModelType) {
  VYRListValVYRISpecObject_var ofType;
  for (int type = 0; type <= 10; ++type) {
    ofType.Append(AddDistance(10.0 * type));
    // The list counts from 1 and the types from 0, so the dimension of type 0 is the first entry.
    VYRIDrwDimDimensionMdl_var(ofType[type + 1])->SetModelType(static_cast<DimensionModelType>(type));
  }
  // Turns a group back into type codes by the place of each dimension in the full list, less 1 for
  // the same shift.
  const auto types = [&ofType](const VYRListValVYRISpecObject_var& group) {
    std::vector<int> codes;
    for (const VYRISpecObject_var& dimension : group) codes.push_back(ofType.Locate(dimension) - 1);
    return codes;
  };
  // Goes in with all dimensions and comes out with the distances alone. Types 4 and 10 end up in
  // none of the four groups, so a caller who needs them has to keep the full list.
  VYRListValVYRISpecObject_var distances = ofType;
  VYRListValVYRISpecObject_var lengths;
  VYRListValVYRISpecObject_var angles;
  VYRListValVYRISpecObject_var radial;

  ASSERT_EQ(dressUp->SortDimensionsByType(distances, lengths, angles, radial), S_OK);
  EXPECT_EQ(types(distances), (std::vector{0, 6}));
  EXPECT_EQ(types(lengths), (std::vector{1, 7}));
  EXPECT_EQ(types(angles), std::vector{2});
  EXPECT_EQ(types(radial), (std::vector{3, 5, 8, 9}));
}

TEST_F(DressUpAnnotations, OfAComponentComeInGroupsWithTheLastInterfaceFirst) {
  VYRIDrwDressUp_var component;
  factory->Create2DComponent(component, 0);
  const VYRListValVYRISpecObject_var texts{Instantiate(DfDrwText), Instantiate(DfDrwGDT), Instantiate(DfDrwText)};
  for (const VYRISpecObject_var& text : texts) component->AddText(text);
  const VYRISpecObject_var member = AddDistance(0);
  component->AddDimSystem(NewSystem({member}));

  // The text in the middle has another type and comes first; the two others follow in the order in
  // which they were added.
  EXPECT_EQ(component->GetTexts(), (VYRListValVYRISpecObject_var{texts[2], texts[1], texts[3]}));
  EXPECT_EQ(DimensionsOf(component), VYRListValVYRISpecObject_var{member});
  // The list already holds the three texts when it is handed over, and the call fails.
  VYRListValVYRISpecObject_var listed = texts;
  EXPECT_EQ(component->ListDressUpElements(kIid<VYRIDrwDimDimension>, listed), E_FAIL);
}

}  // namespace
