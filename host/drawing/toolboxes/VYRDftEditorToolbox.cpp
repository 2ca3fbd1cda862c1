/*
 * Answers what the user is working on by asking the drafting session at the moment of the call, so
 * nothing is kept between calls. The view query builds on the form query and then goes from
 * drawing to current sheet to current view.
 */
#include "host/drawing/toolboxes/VYRDftEditorToolbox.h"

#include "host/drawing/document/VYRDrwSession.h"
#include "host/drawing/interfaces/VYRIDrawing.h"
#include "host/drawing/interfaces/VYRISheet.h"

HRESULT VYRDftEditorToolbox::GetActiveWorkingForm(VYROutHandle out) {
  out.Clear();
  const VYRDrwSession* session = VYRDrwSession::GetSession();
  if (session == nullptr) return E_FAIL;
  // The output's interface decides: the toolbar is tried only when the drawing could not be
  // assigned.
  const bool found =
      SUCCEEDED(out.Assign(session->GetCurrentDrawing())) || SUCCEEDED(out.Assign(session->GetPropertiesToolbar()));
  return found ? S_OK : E_FAIL;
}

HRESULT VYRDftEditorToolbox::GetActiveWorkingView(VYROutHandle out) {
  out.Clear();
  VYRIDrawing_var drawing;
  // Passing a drawing handle rules out the toolbar, so a success here means that `drawing` is set.
  VYR_RETURN_IF_FAILED(GetActiveWorkingForm(drawing));
  const VYRISheet_var sheet = drawing->GetCurrentSheet();
  const VYRIView_var view = sheet ? sheet->GetCurrentView() : nullptr;
  return view ? out.Assign(view) : E_FAIL;
}
