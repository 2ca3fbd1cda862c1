// The flange as a 3D part, and the views that are generated from it.

#include <string>

#include "examples/flange/Flange.h"
#include "host/drawing/interfaces/generative/VYRIGenerSpec.h"
#include "host/projection/interfaces/VYRIDftGenViewLinks.h"
#include "host/projection/interfaces/VYRIHlrView.h"
#include "host/sketch/interfaces/VYRISketch.h"
#include "host/solid/VYRSolidDocuments.h"
#include "host/solid/builders/VYRBodyBuilder.h"

namespace {

constexpr double kDiscThickness = 10;
constexpr double kHubRadius = 22;
constexpr double kFilletRadius = 3;
constexpr double kChamfer = 1.5;

// The core of an M6 thread, between two bolts.
constexpr VYRMathPoint kTappedHoleCenter{0, -36, kDiscThickness};
constexpr double kTappedHoleRadius = 2.5;
// Less than the disc's thickness of 10, so the hole is blind and leaves 3 of material under it.
constexpr double kTappedHoleDepth = 7;
constexpr double kThreadDiameter = 6;

// The front and top views share x = 95, which keeps the top view straight below the front view.
constexpr VYRMathPoint2D kFrontPosition{95, 217};
constexpr VYRMathPoint2D kTopPosition{95, 143};
constexpr VYRMathPoint2D kIsometricPosition{350, 92};

void UpdateView(const VYRISpecObject_var& view) { Check(view->Update()); }

}  // namespace

VYRBody_var BuildFlangeBody(double height) {
  // Each side of the profile, in (radius, height), names the face that it sweeps.
  const double filletFoot = kHubRadius + kFilletRadius;
  // The fillet runs from (25, 10) on the shoulder to (22, 13) on the hub.
  const double filletTop = kDiscThickness + kFilletRadius;
  // The height must exceed 14.5, the fillet's top at 13 plus the chamfer of 1.5, or the hub's side
  // would run downwards. With 32 the hub ends at 30.5 and the chamfer at radius 20.5. Other topics
  // look up faces and edges by these names, so a renamed side must be renamed there too.
  VYRBodyBuilder builder =
      VYRBodyBuilder::Revolve(VYRRevolveProfile({kBoreRadius, 0})
                                  .LineTo("Base", {kRimRadius, 0})
                                  .LineTo("Rim", {kRimRadius, kDiscThickness})
                                  .LineTo("Shoulder", {filletFoot, kDiscThickness})
                                  .FilletTo("Fillet", {filletFoot, filletTop}, {kHubRadius, filletTop})
                                  .LineTo("Hub", {kHubRadius, height - kChamfer})
                                  .LineTo("Chamfer", {kHubRadius - kChamfer, height})
                                  .LineTo("Top", {kBoreRadius, height})
                                  .Close("Bore"));
  for (int bolt = 0; bolt < kBoltCount; ++bolt) {
    const VYRMathPoint2D place = Polar(kBoltCircleRadius, 360.0 * bolt / kBoltCount);
    // Names count from 1: Bolt1 is at 0 degrees, Bolt2 at 60 and Bolt4 at 180.
    builder.Drill({"Bolt" + std::to_string(bolt + 1), "Shoulder", {place.x, place.y, kDiscThickness}, kBoltHoleRadius});
  }
  return builder.Drill({"Tapped", "Shoulder", kTappedHoleCenter, kTappedHoleRadius, kTappedHoleDepth}).Build();
}

VYRIView_var AddGeneratedView(const FlangeDrawing& flange, const char16_t* name, const VYRMathPoint2D& position,
                              const VYRMathPlane& plane, double scale) {
  VYRIView_var view = AddView(flange, name, position, scale);
  VYRIDftGenView_var behavior;
  VYRIDftGenViewLinks_var links;
  Check(VYRIDftView_var(view)->CreateGenerativeBehavior(behavior));
  Check(behavior->GetLinks(links));
  // The part must exist by now, as the view is linked to it as its source.
  Check(links->SetSource(flange.part));
  Check(view->GetSketch()->SetAxisData(plane.GetOrigin(), plane.GetFirstDirection(), plane.GetSecondDirection()));
  return view;
}

void GenerateViews(FlangeDrawing& flange) {
  flange.part = VYRCreatePart(BuildFlangeBody());
  // The solid has only the core of radius 2.5. The thread's diameter is recorded beside it, for
  // the generation of the top view's thread.
  flange.part->GetTools()[1]->AddHoleResult({"Tapped"}, kThreadDiameter);

  flange.frontView = AddGeneratedView(flange, u"Front view", kFrontPosition, {VYRMathO, VYRMathI, VYRMathK});
  flange.frontView->GetGenerativeSpec()->SetHiddenLinesMode(1);
  flange.topView = AddGeneratedView(flange, u"Top view", kTopPosition, {VYRMathO, VYRMathI, VYRMathJ});
  // The directions are perpendicular, since -1 + 1 + 0 = 0, and their cross product is (2, -2, 2).
  // It leans equally on all three axes, which makes the view isometric.
  flange.isometricView = AddGeneratedView(flange, u"Isometric view", kIsometricPosition,
                                          {VYRMathO, VYRMathVector(1, 1, 0), VYRMathVector(-1, 1, 2)});
  // The update comes last, so that the front view is computed with its hidden lines mode already
  // set.
  for (const VYRIView_var& view : {flange.frontView, flange.topView, flange.isometricView}) UpdateView(view);
}

VYRIDrawItem_var FindItem(const VYRIPrtPart_var& part, const VYRIView_var& view, const VYRTopologyId& cell) {
  const VYRCell_var found = part->GetTools()[1]->GetBody()->FindCell(cell);
  const VYRIHlrView_var generated = VYRGetHlrView(view);
  const VYRIProduct_var product = part->GetProduct();
  // Faces and edges are asked for through different calls, so the kind of the cell found decides.
  // These lists count from 1, and [1] is the first item. The view must have been updated, or it
  // has no items to give.
  return (found.Answers<VYRFace>() ? generated->GetItemsOfFace(found, product)
                                   : generated->GetItemsOfEdge(found, product))[1];
}
