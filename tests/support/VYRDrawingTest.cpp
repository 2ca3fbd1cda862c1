/*
 * Makes a drawing document ready for use and gives tests short calls to draw in it and to see the
 * result. Construction goes from the document down to the view, each step using the one before.
 * The drawing calls go through a sketch factory on the view or on a given sketch, and the display
 * calls turn representations into recorded items or SVG text.
 */
#include "tests/support/VYRDrawingTest.h"

#include "host/drawing/document/VYRDrwSession.h"
#include "host/drawing/standard/VYRDftStandardToolbox.h"
#include "host/features/VYRCatalog.h"
#include "host/features/events/VYRModelEvents.h"
#include "host/graphics/VYR2DRep.h"
#include "host/graphics/render/VYRSvgWriter.h"
#include "host/graphics/visu/VYRI2DGeoVisu.h"

// The container is taken from the document and the factory from the container, so these members
// must stay declared in this order.
VYRTestDrawing::VYRTestDrawing(const char16_t* standardName)
    : document(VYRCreateDrawingDocument()), container(document->GetRootContainer()), factory(container) {
  factory->CreateDrawing(drawing, standardName);
  VYRDrwSession::Begin().SetCurrentDrawing(drawing);
  // AddSheet needs the drawing, and AddView without an argument needs this sheet, so the order
  // matters.
  sheet = AddSheet();
  view = AddView();
  sheet->SetCurrentView(view);
}

VYRISheet_var VYRTestDrawing::AddSheet() const {
  VYRISheet_var added = Create<VYRISheet>(&VYRIDrwFactory::CreateSheet);
  drawing->AddSheet(added);
  return added;
}

VYRIView_var VYRTestDrawing::AddView(const VYRISheet_var& onSheet) const {
  VYRIView_var added;
  // The factory creates the make-up of a view, and the view itself is then asked from it.
  Create<VYRIDftViewMakeUp>(&VYRIDrwFactory::CreateViewWithMakeUp)->GetView(added);
  (onSheet ? onSheet : sheet)->AddView(added);
  return added;
}

VYRI2DLine_var VYRTestDrawing::Line(const VYRMathPoint2D& start, const VYRMathPoint2D& end,
                                    const VYRISketch_var& in) const {
  return Pen(in)->CreateLine(start, end);
}

VYRI2DCircle_var VYRTestDrawing::Circle(const VYRMathPoint2D& center, double radius, const VYRISketch_var& in) const {
  return Pen(in)->CreateCircle(center, radius);
}

VYRI2DCircle_var VYRTestDrawing::Arc(const VYRMathPoint2D& center, double radius, double from, double to,
                                     const VYRISketch_var& in) const {
  return Pen(in)->CreateCurve(VYRCurve2D::Arc(center, radius, from, to));
}

VYRListValVYRI2DCurve_var VYRTestDrawing::Polygon(const std::vector<VYRMathPoint2D>& corners,
                                                  const VYRISketch_var& in) const {
  return Pen(in)->CreateChain(corners, /*closed=*/true);
}

VYRListValVYRI2DCurve_var VYRTestDrawing::Rectangle(const VYRMathPoint2D& low, const VYRMathPoint2D& high,
                                                    const VYRISketch_var& in) const {
  // Runs from the low corner along x first, so counterclockwise when `low` is below and to the
  // left of `high`.
  return Polygon({low, {high.x, low.y}, high, {low.x, high.y}}, in);
}

VYRISpecObject_var VYRTestDrawing::Instantiate(VYRLateType type) const {
  return VYRCatalog::Instantiate(container, type);
}

VYRIDftStandard_var VYRTestDrawing::Standard() const { return VYRDftStandardToolbox::GetStandard(container); }

std::vector<DrawnItem> VYRTestDrawing::Shown(const VYRBaseUnknown_var& object) {
  const std::shared_ptr<VYR2DRep> rep = VYRI2DGeoVisu_var(object)->GetRep();
  // An object without a representation shows as an empty list.
  return rep ? VYRRender::Record(*rep) : std::vector<DrawnItem>();
}

std::string VYRTestDrawing::SheetAsShown() const { return VYRSvgWriter::ToSvg(Shown(sheet)); }

std::string VYRTestDrawing::SheetDrawnAfresh() const {
  // Displays in all containers lose their representations, not just those on the sheet. To compare
  // the two texts, take SheetAsShown first: after this call the cached representations are the new
  // ones.
  for (const VYRIContainer_var& each : document->ListContainers()) {
    for (const VYRIModelDisplay_var& display : each->ListMembers<VYRIModelDisplay>()) display->DropRep();
  }
  return SheetAsShown();
}
