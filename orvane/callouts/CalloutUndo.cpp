// Has a callout drawn again after an undo or a redo, which restore its attributes in silence.
#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/interfaces/elements/VYRIDrwCallout.h"
#include "host/features/undo/VYRUndoVisitor.h"
#include "host/graphics/visu/VYRDfsVisuEventsToolbox.h"
#include "host/system/VYRRegistration.h"

namespace {

HRESULT AnnounceReturn(const VYRISpecObject_var& callout) {
  if (!callout) return E_FAIL;
  if (const VYRISpecObject_var view = callout->GetFather()) VYRDfsVisuEventsToolbox::DispatchCreate(callout, view);
  return S_OK;
}

// Only section and projection callouts have parts to announce.
HRESULT AnnounceParts(const VYRIDrwCallout_var& callout) {
  if (!callout) return E_FAIL;
  const VYRIDrwLineCallout_var line(callout);
  if (!line) return S_OK;
  const VYRBaseUnknown_var parts[] = {line->GetStartArrow(), line->GetEndArrow(), line->GetText1(), line->GetText2()};
  for (const VYRBaseUnknown_var& part : parts) {
    if (part) VYRDfsVisuEventsToolbox::DispatchModify(part);
  }
  return S_OK;
}

class VYRDrwCalloutUndoVisitor final : public VYRRichUndoVisitor {
 public:
  using VYRRichUndoVisitor::VYRRichUndoVisitor;

  // Each state counts as the callout's own, whichever of its parts it is about.
  HRESULT VisitSynthesis() override {
    HRESULT status = S_OK;
    for (const VYRSpecState& state : GetSynthesis()) {
      if (FAILED(Visit(state))) status = E_FAIL;
    }
    return status;
  }

 private:
  HRESULT Visit(const VYRSpecState& state) const {
    if (state.IsBack(GetUndoMode())) return AnnounceReturn(GetUndoObject());
    return state.IsModified() ? AnnounceParts(GetUndoObject()) : S_OK;
  }
};

class VYRDrwCalloutVisuAppUndo final : public VYRRichAppUndoExt {
 public:
  VYRIUndoVisitor_var CreateUndoVisitor(const VYRBaseTransactionSynthesis& synthesis, VYRUndoMode mode) override {
    return VYRMake<VYRDrwCalloutUndoVisitor>(synthesis, this, mode);
  }
};

const VYRRegistration<VYRDrwCalloutVisuAppUndo, VYRRichAppUndoExt> registration{VYRClassKind::kDataExtension,
                                                                                DfDrwCallout};

}  // namespace
