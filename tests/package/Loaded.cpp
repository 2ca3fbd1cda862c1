// Links only the host, opens the library as the platform would, and makes a drawing with what that has registered.

#include <dlfcn.h>

#include <iostream>

#include "host/annotation/interfaces/VYRIDrwAnnotationFactory.h"
#include "host/drawing/document/VYRDrawingDocument.h"
#include "host/drawing/interfaces/VYRIDftPublic.h"
#include "host/drawing/interfaces/VYRIDrwFactory.h"
#include "host/drawing/interfaces/VYRISheet.h"
#include "host/drawing/interfaces/VYRIView.h"
#include "host/features/VYRDocument.h"
#include "host/graphics/VYR2DRep.h"
#include "host/graphics/visu/VYRI2DGeoVisu.h"
#include "host/sketch/interfaces/VYRI2DWFFactory.h"
#include "host/system/VYRRegistration.h"

namespace {

// A failed check ends the whole run: the exception goes up to main, which prints the complaint and
// returns 1.
void Require(bool condition, const std::string& complaint) {
  if (!condition) throw std::runtime_error(complaint);
}

void Load(const char* path) {
  // RTLD_NOW resolves the functions that the library needs at once, so a missing one fails here
  // and not at a later call.
  void* library = dlopen(path, RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) throw std::runtime_error(dlerror());
  for (const std::string& conflict : VYRDictionary::ListConflicts()) Require(false, conflict);

  dlclose(library);
  // RTLD_NOLOAD opens nothing new: it gives a handle only if the library is still resident after
  // the close above.
  Require(dlopen(path, RTLD_NOW | RTLD_NOLOAD) != nullptr, "The library was unloaded under its registered classes");
}

// The circle is the host's. The factories, and the center line that follows the circle, are the library's.
void DrawWith(const VYRIDrwFactory_var& factory) {
  VYRIDftDrawing_var drawing;
  VYRIDftSheet_var sheet;
  Require(SUCCEEDED(factory->CreateDrawing(drawing, u"ISO")), "No drawing");
  Require(SUCCEEDED(drawing->AddSheet(sheet, u"Sheet")), "No sheet");

  const VYRIView_var view = VYRISheet_var(sheet)->GetMainView();
  const VYRI2DCircle_var circle = VYRI2DWFFactory_var(view)->CreateCircle({0, 0}, 10);
  const VYRI2DGeoVisu_var centerLine = VYRIDrwAnnotationFactory_var(view)->CreateCenterLine(circle, nullptr);
  circle->SetCircleData({100, 0}, 10);
  const VYR2DBoundingBox box = centerLine->GetRep()->GetBoundingElement();
  // The moved circle spans x from 90 to 110. A minimum above 80 shows that the line has left the
  // old place around 0, and a maximum above 110 that it reaches past the circle's edge.
  Require(box.GetXMin() > 80 && box.GetXMax() > 110, "The center line is not drawn across its circle");
}

}  // namespace

int main(int argc, char** argv) {
  try {
    Require(argc == 2, "Give the path of the library");
    const VYRDocument_var document = VYRCreateDrawingDocument();
    // Asked before the library is loaded, or the drawing made later would not prove that the
    // factory came from it.
    Require(!document->GetRootContainer().Answers<VYRIDrwFactory>(), "The host has a drafting factory of its own");
    Load(argv[1]);
    DrawWith(document->GetRootContainer());
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
  return 0;
}
