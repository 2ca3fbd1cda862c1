// After an undo or redo of the pattern mapping table, the generated items are drawn anew with their restored patterns.

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/interfaces/VYRIDrawing.h"
#include "host/drawing/interfaces/VYRISheet.h"
#include "host/drawing/interfaces/VYRIView.h"
#include "host/drawing/toolboxes/VYRDftEditorToolbox.h"
#include "host/features/undo/VYRUndoVisitor.h"
#include "host/graphics/visu/VYRDfsVisuEventsToolbox.h"
#include "host/projection/interfaces/VYRIHlrView.h"
#include "host/system/VYRRegistration.h"

namespace {

// Component views and views without a projection view are skipped; in the others a modify event
// for each item makes the display draw it again.
void RefreshItemsOf(const VYRIView_var& view) {
  const VYRIHlrView_var hlrView = view->IsComponentView() ? nullptr : VYRGetHlrView(view);
  if (!hlrView) return;
  for (const VYRIDrawItem_var& item : hlrView->GetItems()) VYRDfsVisuEventsToolbox::DispatchModify(item);
}

// Does its work in VisitSynthesis and takes nothing from the synthesis itself: it goes through the
// whole active drawing, sheet by sheet and view by view, rather than looking for the items whose
// pattern changed.
class VYRPatternMappingTableUndoVisitor : public VYRRichUndoVisitor {
 public:
  using VYRRichUndoVisitor::VYRRichUndoVisitor;

  HRESULT VisitSynthesis() override { return RefreshGeneratedViews(); }

 private:
  static HRESULT RefreshGeneratedViews() {
    VYRIDrawing_var drawing;
    // Without an active drawing there is nothing to refresh, so this counts as success and not as
    // a failed undo.
    if (FAILED(VYRDftEditorToolbox::GetActiveWorkingForm(drawing))) return S_OK;
    for (const VYRISheet_var& sheet : VYRQueryAll<VYRISheet>(drawing->GetSheets())) {
      for (const VYRIView_var& view : VYRQueryAll<VYRIView>(sheet->GetViews())) RefreshItemsOf(view);
    }
    return S_OK;
  }
};

// Supplies a new visitor for each request, with the mode passed through, so undo and redo refresh
// the views in the same way.
class VYRPatternMappingTableVisuAppUndo : public VYRRichAppUndoExt {
 public:
  VYRIUndoVisitor_var CreateUndoVisitor(const VYRBaseTransactionSynthesis& synthesis, VYRUndoMode mode) override {
    return VYRMake<VYRPatternMappingTableUndoVisitor>(synthesis, this, mode);
  }
};

const VYRRegistration<VYRPatternMappingTableVisuAppUndo, VYRRichAppUndoExt> registration{VYRClassKind::kDataExtension,
                                                                                         DfPatternMappingTable};

}  // namespace
