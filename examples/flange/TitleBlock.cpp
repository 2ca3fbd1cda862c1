// The frame and the title block. Every sheet is born with a background view for them, in the coordinates of the paper.

#include "examples/flange/Flange.h"
#include "host/annotation/interfaces/VYRIDrwAnnotationFactory.h"
#include "host/drawing/interfaces/VYRISheet.h"
#include "host/features/parameters/VYRICkeParm.h"
#include "host/sketch/interfaces/VYRI2DWFFactory.h"

namespace {

constexpr double kFilingMargin = 20;
constexpr double kMargin = 10;
constexpr VYRMathVector2D kTitleBlockSize{180, 36};

// The fields, from the lower left corner of the title block. The logo has the room to their left.
constexpr VYRMathBox2D kTitleField(45, 180, 22, 36);
constexpr VYRMathBox2D kMaterialField(45, 82, 11, 22);
constexpr VYRMathBox2D kSizeField(82, 145, 11, 22);
constexpr VYRMathBox2D kScaleField(45, 62, 0, 11);
constexpr VYRMathBox2D kSheetField(62, 82, 0, 11);
constexpr VYRMathBox2D kUnitsField(82, 145, 0, 11);
constexpr VYRMathBox2D kProjectionField(145, 180, 0, 22);

constexpr double kPadding = 2;
constexpr double kLabelSize = 2;
constexpr double kValueSize = 3.5;
constexpr double kTitleSize = 5;

VYRIView_var GetBackground(const FlangeDrawing& flange) { return VYRISheet_var(flange.sheet)->GetBackgroundView(); }

// A view is a sketch, and so answers the factory of 2D geometry.
void DrawOutline(const VYRI2DWFFactory_var& pen, const std::vector<VYRMathPoint2D>& corners) {
  for (const VYRI2DCurve_var& side : pen->CreateChain(corners, /*closed=*/true)) MakeThick(side);
}

void DrawRectangle(const VYRI2DWFFactory_var& pen, const VYRMathBox2D& box) {
  DrawOutline(pen, {box.GetLow(), {box.GetXMax(), box.GetYMin()}, box.GetHigh(), {box.GetXMin(), box.GetYMax()}});
}

// A setter only stores. The refresh lays the text out again and tells its display.
void Write(const VYRIDrwAnnotationFactory_var& view, const VYRMathPoint2D& place, const VYRUnicodeString& string,
           double fontSize) {
  const VYRIDrwText_var text = view->CreateText(place.x, place.y, string);
  VYRIDrwTextProperties_var(text)->SetFontSize(fontSize);
  text->RefreshGeometry();
}

// A field draws its left and its upper side, unless the outline of the block has.
void AddField(const FlangeDrawing& flange, const VYRMathBox2D& field, const char* label,
              const VYRUnicodeString& value = {}, double fontSize = kValueSize) {
  const VYRMathVector2D origin = flange.titleBlock.GetLow().AsVector();
  const VYRMathPoint2D lowerLeft = field.GetLow() + origin;
  const VYRMathPoint2D upperRight = field.GetHigh() + origin;
  const VYRMathPoint2D upperLeft(lowerLeft.x, upperRight.y);
  const VYRIView_var background = GetBackground(flange);
  const VYRI2DWFFactory_var pen(background);
  pen->CreateLine(lowerLeft, upperLeft);
  if (field.GetYMax() < kTitleBlockSize.y) pen->CreateLine(upperLeft, upperRight);

  Write(background, upperLeft + VYRMathVector2D(kPadding, -kLabelSize - kPadding / 2), label, kLabelSize);
  if (!value.IsEmpty()) Write(background, lowerLeft + VYRMathVector2D(kPadding, kPadding), value, fontSize);
}

// A truncated cone, and to its right the view from its left.
void DrawFirstAngleSymbol(const FlangeDrawing& flange) {
  constexpr double kRadius = 4.5;
  const VYRMathPoint2D tip = flange.titleBlock.GetLow() + VYRMathVector2D(kProjectionField.GetXMin() + 6, 9);
  const VYRMathPoint2D base = tip + VYRMathI2D * (2 * kRadius);
  const VYRMathPoint2D center = base + VYRMathI2D * (2 * kRadius);
  const VYRMathVector2D up = VYRMathJ2D * kRadius;

  const VYRI2DWFFactory_var pen = GetBackground(flange);
  DrawOutline(pen, {tip - up / 2, base - up, base + up, tip + up / 2});
  MakeThick(pen->CreateCircle(center, kRadius / 2));
  const VYRI2DCircle_var outer = pen->CreateCircle(center, kRadius);
  MakeThick(outer);
  VYRIDrwAnnotationFactory_var(pen)->CreateCenterLine(outer, nullptr)->SetOverrunList({kPadding});
}

}  // namespace

void DrawFrame(FlangeDrawing& flange) {
  const double right = flange.paper.GetXMax() - kMargin;
  flange.titleBlock = VYRMathBox2D(right - kTitleBlockSize.x, right, kMargin, kMargin + kTitleBlockSize.y);
  DrawRectangle(GetBackground(flange), VYRMathBox2D(kFilingMargin, right, kMargin, flange.paper.GetYMax() - kMargin));
  DrawRectangle(GetBackground(flange), flange.titleBlock);
}

void FillTitleBlock(const FlangeDrawing& flange) {
  AddField(flange, kTitleField, "Title", "FLANGE, GASKET AND PIPE", kTitleSize);
  AddField(flange, kSizeField, "Size of the flange", DescribeSize(flange));
  AddField(flange, kScaleField, "Scale", "1:1");
  AddField(flange, kSheetField, "Sheet (A3)", "1 of 1");
  AddField(flange, kUnitsField, "Units and general tolerances", "mm, ISO 2768-m");
  AddField(flange, kProjectionField, "First angle projection");
  DrawFirstAngleSymbol(flange);

  // A text can quote a parameter, and then shows whatever value that is given.
  const VYRICkeParmFactory_var parameters = flange.document->GetRootContainer();
  const VYRICkeParm_var material = parameters->CreateString("Material", "not chosen");
  AddField(flange, kMaterialField, "Material", "<" + material->GetLinkName() + ">");
  Check(material->Valuate("Steel S235"));
}
