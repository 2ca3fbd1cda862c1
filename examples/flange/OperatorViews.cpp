// Views that an operator shapes: a section of the flange, a detail of that section, and the pipe, broken to fit.

#include "examples/flange/Flange.h"
#include "host/drawing/interfaces/generative/VYRIDrwOperators.h"
#include "host/drawing/interfaces/generative/VYRIGenerSpec.h"
#include "host/graphics/visu/VYRIVisProperties.h"
#include "host/projection/interfaces/VYRIDftGenViewLinks.h"
#include "host/sketch/interfaces/VYRI2DWFFactory.h"
#include "host/sketch/interfaces/VYRISketch.h"
#include "host/solid/VYRSolidDocuments.h"
#include "host/solid/builders/VYRBodyBuilder.h"
#include "host/system/VYRIUnknownList.h"

namespace {

constexpr VYRMathPoint2D kSectionPosition{220, 217};
constexpr double kCuttingLineReach = kRimRadius + 8;

// Around the fillet and a bolt hole, in the section.
constexpr VYRMathPoint2D kDetailCenter{30, 7};
constexpr double kDetailRadius = 12;
constexpr double kDetailScale = 2;
constexpr int kThinLine = 1;
constexpr VYRMathPoint2D kDetailPaperCenter{220, 135};

constexpr VYRMathPoint2D kPipePosition{50, 42};
constexpr double kPipeLength = 600;
constexpr double kPipeRadius = 19;
constexpr double kWeldBevel = 2;
// What is shown of each end, and the gap between the two.
constexpr double kPipeEndLength = 65;
constexpr double kBreakGap = 5;

// A profile is drawn as a view that lies on another. The operator then takes it off the sheet.
VYRI2DWFFactory_var StartProfileOn(const FlangeDrawing& flange, const VYRIView_var& parent) {
  const VYRIView_var profile = AddView(flange, u"Profile", {});
  profile->GetGenerativeSpec()->SetProjectionPlane(parent->GetGenerativeSpec()->GetProjectionPlane());
  return profile;
}

// Cuts along the x axis of the top view and looks up the sheet.
void CutThroughAxis(const FlangeDrawing& flange, const VYRIGenerSpec_var& view) {
  const VYRI2DWFFactory_var profile = StartProfileOn(flange, flange.topView);
  profile->CreateLine({-kCuttingLineReach, 0}, {kCuttingLineReach, 0});
  Check(view->AddSection(profile, /*unfold=*/false, /*type=*/0, VYRMathJ, flange.topView, /*sectionMode=*/0,
                         /*sketch3D=*/nullptr, /*product=*/nullptr));
  view->SetProjectionPlane(VYRIDrwProjectionDriver_var(view->GetSectionFeature())->ComputeViewPlane());
}

VYRBody_var BuildPipeBody() {
  return VYRBodyBuilder::Revolve(VYRRevolveProfile({kBoreRadius, 0})
                                     .LineTo("Start", {kPipeRadius - kWeldBevel, 0})
                                     .LineTo("StartBevel", {kPipeRadius, kWeldBevel})
                                     .LineTo("Wall", {kPipeRadius, kPipeLength - kWeldBevel})
                                     .LineTo("EndBevel", {kPipeRadius - kWeldBevel, kPipeLength})
                                     .LineTo("End", {kBoreRadius, kPipeLength})
                                     .Close("Bore"))
      .Build();
}

}  // namespace

void AddSectionView(FlangeDrawing& flange) {
  flange.sectionView = AddGeneratedView(flange, u"Section", kSectionPosition, {});
  CutThroughAxis(flange, flange.sectionView);
  Check(flange.sectionView->Update(nullptr));
}

void AddDetailView(FlangeDrawing& flange) {
  const VYRMathPoint2D position = kDetailPaperCenter - kDetailCenter.AsVector() * kDetailScale;
  flange.detailView = AddGeneratedView(flange, u"Detail", position, {}, kDetailScale);
  CutThroughAxis(flange, flange.detailView);

  const VYRI2DWFFactory_var profile = StartProfileOn(flange, flange.sectionView);
  profile->CreateCircle(kDetailCenter, kDetailRadius);
  Check(flange.detailView->GetGenerativeSpec()->AddClipping(profile, flange.sectionView, /*quick=*/false));

  // The profile itself is not shown, so the border of the detail is drawn in it.
  const VYRILineicGraphicProperties_var border =
      VYRI2DWFFactory_var(flange.detailView)->CreateCircle(kDetailCenter, kDetailRadius);
  Check(border->SetThickness(kThinLine));
  Check(flange.detailView->Update(nullptr));
}

void AddBrokenView(FlangeDrawing& flange) {
  flange.pipeView = AddGeneratedView(flange, u"Pipe", kPipePosition, {VYRMathO, VYRMathK, VYRMathI});
  const VYRIGenerSpec_var pipe = flange.pipeView;
  VYRIDftGenViewLinks_var links;
  Check(pipe->Get3DMgt(links));
  flange.pipe = VYRCreatePart(BuildPipeBody());
  Check(links->SetSource(flange.pipe));
  pipe->SetHiddenLinesMode(1);

  const VYRI2DWFFactory_var profile = StartProfileOn(flange, flange.pipeView);
  const auto lineAcross = [&](double x) { return profile->CreateLine({x, -kPipeRadius - 3}, {x, kPipeRadius + 3}); };
  const VYRISpecObject_var first = lineAcross(kPipeEndLength);
  const VYRISpecObject_var second = lineAcross(kPipeLength - kPipeEndLength);
  pipe->AddBreakView(profile, VYRMathI2D, {first}, {second});

  // What lies before the break stays, and what lies after it moves up to the gap.
  VYRIUnknownList_var breaks;
  Check(VYRIDrwBreakView_var(pipe->GetBreakViewFeature())->GetBrokenLines(breaks));
  Check(VYRIDrwBrokenLines_var(breaks->Item(0))->SetTranslation(0, 2 * kPipeEndLength + kBreakGap - kPipeLength));
  Check(flange.pipeView->Update(nullptr));
}
