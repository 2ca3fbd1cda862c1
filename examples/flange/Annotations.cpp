// Texts and dimensions: the title block, and the sizes of the gasket.

#include "examples/flange/Flange.h"
#include "host/annotation/interfaces/VYRIDrwAnnotationFactory.h"
#include "host/drawing/interfaces/VYRISheet.h"
#include "host/features/parameters/VYRICkeParm.h"
#include "host/system/VYRIUnknownList.h"

namespace {

constexpr double kTitleSize = 7;
// From the lower left corner of the title block.
constexpr VYRMathVector2D kTitlePlace{51, 23.5};
constexpr VYRMathVector2D kMaterialPlace{51, 7};

// A setter only stores. The build lays the text out again and tells its display.
void Write(const VYRIDrwText_var& text, double fontSize) {
  VYRIDrwTextProperties_var(text)->SetFontSize(fontSize);
  text->RefreshGeometry();
}

void Dimension(const VYRIDrwAnnotationFactory_var& annotations, DimensionType type,
               const std::vector<VYRBaseUnknown_var>& elements, const VYRMathPoint2D& through) {
  VYRIDrwDimDimension_var dimension;
  Check(annotations->CreateDimensionFromDefinition(VYRMake<VYRIUnknownListImpl>(elements), /*picks=*/{}, type,
                                                   /*options=*/nullptr, dimension, &through, /*cumulated=*/false));
}

VYRMathPoint2D Polar(double radius, double degrees) {
  return VYRMathO2D + VYRMathVector2D::FromDegrees(degrees) * radius;
}

}  // namespace

void FillTitleBlock(const FlangeDrawing& flange) {
  const VYRIDrwAnnotationFactory_var annotations = VYRISheet_var(flange.sheet)->GetBackgroundView();
  const VYRMathPoint2D title = flange.titleBlock.GetLow() + kTitlePlace;
  Write(annotations->CreateText(title.x, title.y, "FLANGE AND GASKET"), kTitleSize);

  // A text can quote a parameter, and then shows whatever value that is given.
  const VYRICkeParmFactory_var parameters = flange.document->GetRootContainer();
  const VYRICkeParm_var material = parameters->CreateString("Material", "not chosen");
  const VYRMathPoint2D line = flange.titleBlock.GetLow() + kMaterialPlace;
  annotations->CreateText(line.x, line.y, "Material: <" + material->GetLinkName() + ">");
  Check(material->Valuate("steel S235"));
}

void DimensionGasket(const FlangeDrawing& flange) {
  const VYRIDrwAnnotationFactory_var annotations = flange.gasketView;
  const std::vector<VYRI2DCircle_var>& holes = flange.gasketHoles;
  const VYRBaseUnknown_var rightHole = holes.front();
  const VYRBaseUnknown_var leftHole = holes[kBoltCount / 2];

  Dimension(annotations, DimensionType::kDiameter, {flange.gasketBore}, Polar(kBoreRadius / 2, 30));
  Dimension(annotations, DimensionType::kDiameter, {flange.gasketRim}, Polar(kRimRadius + 10, 150));
  Dimension(annotations, DimensionType::kDistance, {leftHole, rightHole}, {0, -kRimRadius - 10});

  const VYRMathPoint2D tip = Polar(kBoltCircleRadius + kBoltHoleRadius, 60);
  const VYRMathPoint2D note = Polar(kRimRadius + 10, 60) + VYRMathVector2D(5, 0);
  annotations->CreateText(TextAnchorPoint::kLowerLeft, &tip, note.x, note.y, "6 x Ø9");
}
