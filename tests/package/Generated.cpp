// Links the installed layer of the workbench, and lets the generation of a view mark the centre of a hole.

#include <iostream>

#include "host/drawing/document/VYRDrawingDocument.h"
#include "host/drawing/interfaces/VYRIDftPublic.h"
#include "host/drawing/interfaces/VYRIDrwFactory.h"
#include "host/drawing/interfaces/VYRISheet.h"
#include "host/drawing/interfaces/VYRIView.h"
#include "host/drawing/interfaces/elements/VYRIDrwDressUp.h"
#include "host/drawing/interfaces/generative/VYRIGenerSpec.h"
#include "host/features/VYRDocument.h"
#include "host/projection/interfaces/VYRIDftGenViewLinks.h"
#include "host/projection/interfaces/VYRIHlrView.h"
#include "host/solid/VYRSolidDocuments.h"
#include "host/solid/builders/VYRBodyBuilder.h"

// Exit code 1 stands for a failed step as well as for a wrong count. The printed count tells them
// apart, as it appears only after the checked steps have succeeded.
int main() {
  const VYRDocument_var document = VYRCreateDrawingDocument();
  const VYRIDrwFactory_var factory = document->GetRootContainer();
  VYRIDftDrawing_var drawing;
  VYRIDftSheet_var sheet;
  // The test stops at the first failure, so AddSheet is not called on a drawing that was not
  // created.
  if (FAILED(factory->CreateDrawing(drawing, u"ISO")) || FAILED(drawing->AddSheet(sheet, u"Plate"))) return 1;

  const VYRIView_var view = VYRISheet_var(sheet)->GetMainView();
  VYRIDftGenView_var generated;
  VYRIDftGenViewLinks_var links;
  if (FAILED(VYRIDftView_var(view)->CreateGenerativeBehavior(generated)) || FAILED(generated->GetLinks(links)))
    return 1;
  const VYRBody_var plate =
      VYRBodyBuilder::Block(VYRMathO, {60, 40, 10}).Drill({"Hole", "Top", {20, 20, 10}, 5}).Build();
  if (FAILED(links->SetSource(VYRCreatePart(plate)))) return 1;
  // Center lines are switched on before the update, since the update is what generates the view.
  view->GetGenerativeSpec()->SetDressUpGeneration("VYRIDrwCenterLine", true);
  if (FAILED(VYRISpecObject_var(view)->Update())) return 1;

  const int lines = view->GetDressUp()->GetCenterAxisLines().Size();
  std::cout << "generated lines " << lines << '\n';
  // One drilled hole must give one line, so a missing mark and a doubled one both fail.
  return lines == 1 ? 0 : 1;
}
