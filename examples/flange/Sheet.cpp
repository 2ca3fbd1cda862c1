// A document, its drawing, a sheet and views.

#include "examples/flange/Flange.h"
#include "host/drawing/document/VYRDrawingDocument.h"
#include "host/drawing/document/VYRDrwSession.h"
#include "host/drawing/interfaces/VYRIDftFormat.h"
#include "host/drawing/interfaces/VYRIDftViewMakeUp.h"
#include "host/drawing/interfaces/VYRIDrawing.h"
#include "host/drawing/interfaces/VYRISheet.h"
#include "host/graphics/visu/VYRIVisProperties.h"

FlangeDrawing CreateDrawing() {
  FlangeDrawing flange;
  flange.document = VYRCreateDrawingDocument();
  // Making a handle from an object is the query. This one is answered by the library.
  flange.factory = flange.document->GetRootContainer();

  // A creator hands back the interface of whichever handle it is given.
  VYRIDftDrawing_var drawing;
  Check(flange.factory->CreateDrawing(drawing, u"ISO"));
  VYRDrwSession::Begin().SetCurrentDrawing(drawing);
  Check(drawing->AddSheet(flange.sheet, u"Flange"));
  VYRISheet_var(flange.sheet)->SetProjectionMethod(ProjectionMethod::kFirstAngle);

  const VYRIDftSheetFormat_var format(flange.sheet);
  Check(format->SetFormat("A3 ISO"));
  double width = 0;
  double height = 0;
  format->GetFormat()->GetSize(width, height);
  flange.paper = VYRMathBox2D(0, width, 0, height);
  return flange;
}

VYRIView_var AddView(const FlangeDrawing& flange, const char16_t* name, const VYRMathPoint2D& position, double scale) {
  // A view has coordinates of its own; its make-up says where on the sheet it is shown, and at what scale.
  VYRIDftViewMakeUp_var makeUp;
  Check(flange.factory->CreateViewWithMakeUp(makeUp));
  Check(makeUp->SetPosition(position.x, position.y));
  Check(makeUp->SetScale(scale));

  VYRIView_var view;
  Check(makeUp->GetView(view));
  Check(VYRISheet_var(flange.sheet)->AddView(view));

  const VYRIDftView_var publicView(view);
  Check(publicView->SetViewName(name));
  Check(publicView->Activate());
  return view;
}

void MakeThick(const VYRBaseUnknown_var& curve) {
  constexpr int kThickLine = 3;
  Check(VYRILineicGraphicProperties_var(curve)->SetThickness(kThickLine));
}
