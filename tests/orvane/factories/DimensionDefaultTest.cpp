/*
 * Checks what a dimension hands on once it is stored as the default of its family. Later
 * dimensions of that family take over its look, such as the font size, but measure their own
 * elements. The tests store a model, then inspect either the default found in the container or the
 * next dimension made from it.
 */
#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/interfaces/VYRIDrwAccessContainer.h"
#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "host/features/early/VYRIEarlySpec.h"
#include "tests/support/Annotations.h"
#include "tests/support/GeneratedView.h"

namespace {

using DimensionDefault = VYRDrawingTest;

// The name block has to be selected first, because GetFeature reads from the block that is
// current.
VYRISpecObject_var InstanceNamedBy(const VYRISpecAttrAccess_var& dimension) {
  const VYRIEarlySpec_var data = dimension->GetSpecObject("DimensionEarly");
  data->SelectBlock(DimensionInstanceBlock::kName);
  return data->GetFeature(DimensionInstanceBlock::kInstance);
}

TEST_F(DimensionDefault, ServesItsOwnFamilyAndNamesNoDimension) {
  const auto circle = Circle({0, 0}, 20);
  const VYRIDrwTextProperties_var model = AddDimension(view, DimensionType::kRadius, {Circle({50, 0}, 5)}, {70, 0});
  model->SetFontSize(7);
  VYRIDrwDefault_var(model)->StoreAsDefault("");
  const VYRUnicodeString family = GetDefaultSubtype(DimensionType::kRadius, false);
  // The default names no dimension, while the model it was stored from still names itself.
  EXPECT_FALSE(InstanceNamedBy(VYRIDrwDefaultContainer_var(container)->FindDefault(DfDrwDimension, {}, family)));
  EXPECT_EQ(InstanceNamedBy(model), model);

  const auto radius = AddDimension(view, DimensionType::kRadius, {circle}, {5, 5});
  EXPECT_EQ(VYRIDrwTextProperties_var(radius)->GetFontSize(), 7);
  EXPECT_EQ(radius->GetMeasuredElements(), VYRListValVYRISpecObject_var{circle});
  EXPECT_EQ(InstanceNamedBy(radius), radius);
  // The same circle measured as a diameter keeps 3.5: the size of 7 was stored for the radius
  // family alone.
  const VYRIDrwTextProperties_var diameter = AddDimension(view, DimensionType::kDiameter, {circle}, {5, 5});
  EXPECT_EQ(diameter->GetFontSize(), 3.5);
}

TEST_F(DimensionDefault, HoldsNoConnectorToTheMeasuredPart) {
  const GeneratedView top(view, Shaft(10, 50), kTopView);
  const VYRIDrwDefault_var model = AddDimension(view, DimensionType::kDiameter, {top.ItemOf("Wall|Top")}, {20, 0});
  // Counted once the model exists, so its own links are included and whatever storing or the next
  // dimension adds would show.
  const int linksToView = VYRISpecObject_var(top.hlr)->ListPointing().Size();
  model->StoreAsDefault("");
  // A circle of radius 4 gives 8, so the new dimension measures its own circle and not the shaft
  // of the model.
  EXPECT_EQ(AddDimension(view, DimensionType::kDiameter, {Circle({0, 0}, 4)}, {20, 0})->GetValue(), 8);
  EXPECT_EQ(VYRISpecObject_var(top.hlr)->ListPointing().Size(), linksToView);
}

TEST_F(DimensionDefault, KeepsOnlyAGenerativeLinkThatLeadsOutOfTheDocument) {
  const VYRISpecObject_var model = AddDimension(view, DimensionType::kDistance, {Line({0, 0}, {10, 0})}, {5, 5});
  const VYRISpecAttrAccess_var attributes(model);
  const VYRISpecObject_var info = Create(&VYRIDrwFactory::CreateGenDimInfo);
  attributes->SetSpecObject(model->AddAttribute("GenDimInfo", TCKind::kOwnedFeature), info);
  const VYRAttrKey link = model->AddAttribute("GenDimDescribedObject", TCKind::kFeatureLink);
  const VYRTestDrawing other;

  // The first round links to a view of the same document, and the default drops the link. The
  // second links to a view of another document, and the default keeps it.
  for (const VYRIView_var& described : {view, other.view}) {
    attributes->SetSpecObject(link, described);
    VYRIDrwDefault_var(model)->StoreAsDefault("");
    const VYRISpecAttrAccess_var stored =
        VYRIDrwDefaultContainer_var(container)->FindDefault(DfDrwDimension, {}, "Distance");
    EXPECT_EQ(stored->IsValuated(link), described == other.view);
    EXPECT_FALSE(stored->GetSpecObject("GenDimInfo"));
    // The default lacks the info, but the feature that the model owns must survive the storing.
    EXPECT_FALSE(info->IsNull());
  }
}

}  // namespace
