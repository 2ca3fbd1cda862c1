#include "host/drawing/interfaces/elements/VYRIDrwDressUp.h"
#include "host/drawing/interfaces/generative/VYRIGenerSpec.h"
#include "host/graphics/visu/VYRIVisProperties.h"
#include "orvane/dressup/VYRIDrwDressUpMediator.h"
#include "tests/support/Annotations.h"
#include "tests/support/GeneratedView.h"
#include "tests/support/Solids.h"
#include "tests/support/VYRDrawingTest.h"

namespace {

void SetShow(const VYRIVisProperties_var& element, ShowMode mode) {
  VYRVisPropertiesValues values;
  values.SetShow(mode);
  element->SetPropertiesAtt(values, VisPropertyType::kShow, VisGeometryType::kWhole);
}

void Hide(const VYRIVisProperties_var& element) { SetShow(element, ShowMode::kHidden); }

bool IsShown(const VYRILineicGraphicProperties_var& element) { return element->GetShowMode() == ShowMode::kShown; }

class Mediator : public VYRDrawingTest {
 protected:
  VYRIDrwDimDimensionMdl_var AddHiddenDimension(const VYRMathPoint2D& at, DimensionModelType type) {
    measured = Line(at + VYRMathVector2D(-5, -5), at + VYRMathVector2D(5, -5));
    VYRIDrwDimDimensionMdl_var dimension = AddDimension(view, DimensionType::kDistance, {measured}, at);
    dimension->SetModelType(type);
    Hide(dimension);
    return dimension;
  }

  VYRIDrwAnnotation_var AddHiddenTextOn(const VYRIDrwAnnotation_var& dimension) const {
    VYRIDrwAnnotation_var text = AddText(view, dimension->GetPosition());
    EXPECT_EQ(text->AttachPosition(dimension, {.mode = VYRAssProjectingMode::kDimensionLine}), S_OK);
    Hide(text);
    return text;
  }

  void Mediate() const { EXPECT_EQ(VYRIDrwDressUpMediator_var(view->GetDressUp())->MediateDressUpVisibility(), S_OK); }

  VYRI2DLine_var measured;
};

TEST_F(Mediator, ShowsWhatLiesInsideTheClippingWithItsTexts) {
  const GeneratedView top(view, Flange(), kTopView);
  const VYRIView_var profile = AddView();
  Circle({0, 0}, 50, profile);
  ASSERT_EQ(VYRIGenerSpec_var(view)->AddClipping(profile, view, false), S_OK);

  const auto inside = AddHiddenDimension({10, 10}, DimensionModelType::kDistance);
  Hide(measured);
  const auto outside = AddHiddenDimension({80, 0}, DimensionModelType::kDistance);
  const auto clipDriven = AddHiddenDimension({80, 20}, DimensionModelType::kLength);
  clipDriven->SetClipDriven(true);
  const auto drivenByGeometry = AddHiddenDimension({80, 40}, DimensionModelType::kLength);
  const auto insideText = AddHiddenTextOn(inside);
  const auto outsideText = AddHiddenTextOn(outside);

  Mediate();

  EXPECT_TRUE(IsShown(inside) && IsShown(insideText) && IsShown(drivenByGeometry));
  EXPECT_FALSE(IsShown(outside) || IsShown(outsideText) || IsShown(clipDriven));
}

TEST_F(Mediator, WaitsForHiddenGeometryAndShowsOnlyTheTextsOfWhatItShows) {
  const auto shownBefore = AddHiddenDimension({0, 0}, DimensionModelType::kLength);
  const auto oldText = AddHiddenTextOn(shownBefore);
  SetShow(shownBefore, ShowMode::kShown);
  const auto dimension = AddHiddenDimension({30, 0}, DimensionModelType::kLength);
  const auto aligned = AddText(view, {30, 10});
  ASSERT_EQ(aligned->AttachOrientation(dimension, VYRAssProjectingMode::kDimensionLine), S_OK);
  Hide(aligned);

  Hide(measured);
  Mediate();
  EXPECT_FALSE(IsShown(dimension) || IsShown(aligned));

  SetShow(measured, ShowMode::kShown);
  Mediate();
  EXPECT_TRUE(IsShown(dimension) && IsShown(aligned));
  EXPECT_FALSE(IsShown(oldText));
}

}  // namespace
