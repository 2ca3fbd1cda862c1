// For the title block: what two of the library's exported classes measure of the part.

#include <sstream>

#include "examples/flange/Flange.h"
#include "host/drawing/interfaces/generative/VYRIGenerSpec.h"
#include "orvane/brep/VYRDrw3DLinkAnalizer.h"
#include "orvane/brep/VYRDrwFaceAnalyzer.h"

namespace {

// Of everything that the view is generated from.
VYRMathVector MeasureSize(const VYRIView_var& view) {
  const VYRMathBox box = VYRDrw3DLinkAnalizer(view).Get3DEncumbrancy(/*shownOnly=*/true, /*stopAtFirst=*/false);
  return box.GetHigh() - box.GetLow();
}

// The view must look along the axis of the face that the item borders.
double MeasureDiameter(const VYRIView_var& view, const VYRIDrawItem_var& item) {
  const VYRMathPlane plane = view->GetGenerativeSpec()->GetProjectionPlane();
  for (const VYRFace_var& face : item->GetFaces()) {
    double radius = 0;
    if (VYRDrwFaceAnalyzer(face, plane, view, item->GetProduct(), nullptr).GetRadius(radius) == S_OK) return 2 * radius;
  }
  throw VYRError("No face of the item is seen as a circle");
}

}  // namespace

VYRUnicodeString DescribeSize(const FlangeDrawing& flange) {
  const VYRMathVector size = MeasureSize(flange.topView);
  std::ostringstream note;
  note << size.x << " x " << size.y << " x " << size.z << ", bore Ø"
       << MeasureDiameter(flange.topView, FindItem(flange.part, flange.topView, "Bore"));
  return note.str();
}
