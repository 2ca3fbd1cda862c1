// Center lines, axis lines and threads. The generation of a view makes those of its holes and turned faces, as the
// view's options ask, and keeps them on their faces from one update to the next. The draughtsman deletes the ones that
// only repeat another, which then stay deleted, and draws his own where the drawing means more: the gasket's, and the
// center lines of the bolt holes along their circle.

#include <string>

#include "examples/flange/Flange.h"
#include "host/annotation/interfaces/VYRIDrwAnnotationFactory.h"
#include "host/drawing/interfaces/elements/VYRIDrwDressUp.h"
#include "host/drawing/interfaces/generative/VYRIGenerSpec.h"
#include "host/solid/topology/VYRCell.h"

namespace {

// Beyond the outline. The standard's own overruns grow with the line, which is too much for the large ones.
constexpr double kOverrun = 3;

constexpr const char* kCenterLines = "VYRIDrwCenterLine";
constexpr const char* kAxisLines = "VYRIDrwAxisLine";
constexpr const char* kThreads = "VYRIDrwThread";

void AskForDressUp(const VYRIView_var& view, std::initializer_list<const char*> kinds) {
  for (const char* kind : kinds) Check(view->GetGenerativeSpec()->SetDressUpGeneration(kind, true));
  Check(VYRISpecObject_var(view)->Update());
}

VYRTopologyId FaceOf(const VYRDrwFaceReference& reference) {
  const VYRFace_var face = reference.face;
  return face ? face->GetId() : VYRTopologyId();
}

// The center line, or else the axis line, that the generation made on a face. A thread is neither.
VYRBaseUnknown_var FindLine(const VYRIView_var& view, const VYRTopologyId& face) {
  for (const VYRISpecObject_var& line : view->GetDressUp()->GetCenterAxisLines()) {
    VYRDrwFaceReference reference;
    if (const VYRIDrwAxisLine_var axis = line) {
      std::optional<VYRMathLine2D> geometry;
      axis->GetAxisGeometry(reference, geometry);
    } else if (const VYRIDrwCenterLine_var center = line; center && !line.Answers<VYRIDrwThread>()) {
      std::optional<VYRMathPoint2D> point;
      std::optional<double> radius;
      center->GetReferenceData(reference, point, radius);
    }
    if (FaceOf(reference) == face) return line;
  }
  throw VYRError("The generation made no line on the face", face);
}

void DeleteLines(const VYRIView_var& view, std::initializer_list<std::string> faces) {
  for (const std::string& face : faces) Check(VYRDeleteFeature(FindLine(view, face)));
}

void ShortenAxes(const VYRIView_var& view, std::initializer_list<std::string> faces, double overrun = kOverrun) {
  for (const std::string& face : faces)
    VYRIDrwAxisLine_var(FindLine(view, face))->SetAxisLineOverruns(overrun, overrun);
}

std::string Bolt(int number) { return "Bolt" + std::to_string(number); }

// With a circle around the pattern's centre as direction, the second axis curves along the bolt circle.
void MarkBoltHole(const VYRIDrwAnnotationFactory_var& view, const VYRBaseUnknown_var& hole,
                  const VYRBaseUnknown_var& bore) {
  Check(view->CreateCenterLine(hole, bore)->IsGeometryComputed());
}

void MarkGasket(const FlangeDrawing& flange) {
  const VYRIDrwAnnotationFactory_var view(flange.gasketView);
  view->CreateCenterLine(flange.gasketRim, nullptr)->SetOverrunList({kOverrun});
  for (const VYRI2DCircle_var& hole : flange.gasketHoles) MarkBoltHole(view, hole, flange.gasketBore);
}

// The part knows that one hole is tapped, and with which diameter: the generation gives it its thread.
void MarkTopView(const FlangeDrawing& flange) {
  const VYRIView_var& view = flange.topView;
  AskForDressUp(view, {kCenterLines, kThreads});
  // The rim's center line crosses the hub and the bore too, and the tapped hole's thread draws its own cross.
  DeleteLines(view, {"Hub", "Bore", "Tapped"});
  VYRIDrwCenterLine_var(FindLine(view, "Rim"))->SetOverrunList({kOverrun});
  for (int bolt = 1; bolt <= kBoltCount; ++bolt) {
    DeleteLines(view, {Bolt(bolt)});
    MarkBoltHole(view, FindItem(flange.part, view, Bolt(bolt)), FindItem(flange.part, view, "Bore"));
  }
}

// Seen from the side, the rim, hub and chamfer have the bore's axis, bolts 5 and 6 lie behind 3 and 2, and the
// tapped hole behind the bore.
void MarkFrontView(const FlangeDrawing& flange) {
  const VYRIView_var& view = flange.frontView;
  AskForDressUp(view, {kAxisLines});
  DeleteLines(view, {"Rim", "Hub", "Chamfer", Bolt(5), Bolt(6), "Tapped"});
  ShortenAxes(view, {"Bore", Bolt(1), Bolt(2), Bolt(3), Bolt(4)});
}

// The section shows the bore and the two bolt holes that it cuts.
void MarkSection(const FlangeDrawing& flange) {
  AskForDressUp(flange.sectionView, {kAxisLines});
  DeleteLines(flange.sectionView, {"Rim", "Hub", "Chamfer"});
  ShortenAxes(flange.sectionView, {"Bore", Bolt(1), Bolt(4)});
  AskForDressUp(flange.detailView, {kAxisLines});
  ShortenAxes(flange.detailView, {Bolt(1)}, kOverrun / 2);
}

void MarkPipe(const FlangeDrawing& flange) {
  AskForDressUp(flange.pipeView, {kAxisLines});
  DeleteLines(flange.pipeView, {"Wall"});
  ShortenAxes(flange.pipeView, {"Bore"});
}

}  // namespace

void AddAxisLines(const FlangeDrawing& flange) {
  MarkGasket(flange);
  MarkTopView(flange);
  MarkFrontView(flange);
  MarkSection(flange);
  MarkPipe(flange);
}
