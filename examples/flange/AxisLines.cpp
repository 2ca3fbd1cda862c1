// Center lines, axis lines and a thread. Each rests on the geometry that it is made on, and follows it.

#include <string>

#include "examples/flange/Flange.h"
#include "host/annotation/interfaces/VYRIDrwAnnotationFactory.h"

namespace {

// Beyond the outline. The standard's own overruns grow with the line, which is too much for the large ones.
constexpr double kOverrun = 3;
constexpr int kThreadGapQuadrant = 1;

void MarkCenter(const VYRIDrwAnnotationFactory_var& view, const VYRBaseUnknown_var& circle) {
  view->CreateCenterLine(circle, nullptr)->SetOverrunList({kOverrun});
}

// With a circle around the pattern's centre as direction, the second axis curves along the bolt circle.
void MarkBoltHole(const VYRIDrwAnnotationFactory_var& view, const VYRBaseUnknown_var& hole,
                  const VYRBaseUnknown_var& bore) {
  Check(view->CreateCenterLine(hole, bore)->IsGeometryComputed());
}

// On a silhouette of a turned face.
void MarkAxis(const VYRIDrwAnnotationFactory_var& view, const VYRIDrawItem_var& silhouette, double overrun = kOverrun) {
  view->CreateAxisLine(silhouette, nullptr)->SetAxisLineOverruns(overrun, overrun);
}

std::string Bolt(int number) { return "Bolt" + std::to_string(number); }

void MarkTopView(const FlangeDrawing& flange) {
  const auto item = [&](const std::string& cell) { return FindItem(flange.part, flange.topView, cell); };
  MarkCenter(flange.topView, item("Rim"));
  for (int bolt = 1; bolt <= kBoltCount; ++bolt) MarkBoltHole(flange.topView, item(Bolt(bolt)), item("Bore"));
  // The part knows that this hole is tapped, and with which diameter.
  const VYRIDrwAnnotationFactory_var factory(flange.topView);
  Check(factory->CreateThread(item("Tapped"), nullptr, ThreadType::kOutside, kThreadGapQuadrant)->IsGeometryComputed());
}

void MarkSideViews(const FlangeDrawing& flange) {
  const auto mark = [&](const VYRIView_var& view, const std::string& face, double overrun = kOverrun) {
    MarkAxis(view, FindItem(flange.part, view, face), overrun);
  };
  for (const std::string& face : {std::string("Bore"), Bolt(1), Bolt(2), Bolt(3), Bolt(4)})
    mark(flange.frontView, face);
  for (const std::string& face : {std::string("Bore"), Bolt(1), Bolt(4)}) mark(flange.sectionView, face);
  mark(flange.detailView, Bolt(1), kOverrun / 2);
  MarkAxis(flange.pipeView, FindItem(flange.pipe, flange.pipeView, "Bore"));
}

}  // namespace

void AddAxisLines(const FlangeDrawing& flange) {
  MarkCenter(flange.gasketView, flange.gasketRim);
  for (const VYRI2DCircle_var& hole : flange.gasketHoles) MarkBoltHole(flange.gasketView, hole, flange.gasketBore);
  MarkTopView(flange);
  MarkSideViews(flange);
}
