#include "host/drawing/editing/VYRDrwPaste.h"

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "host/drawing/interfaces/VYRISheet.h"
#include "host/drawing/interfaces/VYRIView.h"
#include "host/drawing/interfaces/elements/VYRIDrwCallout.h"
#include "host/drawing/toolboxes/VYRDftModelToolbox.h"
#include "host/features/VYRISpecAttrAccess.h"
#include "host/features/paste/VYRPaste.h"
#include "host/system/VYRRegistration.h"

namespace {

// Connectors have no father, so those of a view's elements are not copied with it unless they are named.
void AppendConnectorsUnder(const VYRISpecObject_var& feature, VYRListValVYRBaseUnknown_var& toCopy) {
  const VYRISpecAttrAccess_var attributes(feature);
  for (const VYRAttrInfo& attribute : attributes->ListAttributes()) {
    if (!attribute.HoldsLinks()) continue;
    for (const VYRISpecObject_var& target : attributes->GetSpecObjects(attribute.key)) {
      if (target->GetFather() == feature) {
        AppendConnectorsUnder(target, toCopy);
      } else if (target->GetType() == DfDrwConnector) {
        toCopy.Append(target);
      }
    }
  }
}

// A view travels with its make-up, which the target sheet adopts together with it.
class VYRViewPaste final : public ObjectCCP_SPEC, public VYRIPasteAggregation {
 public:
  bool BoundaryExtract(VYRListValVYRBaseUnknown_var& toCopy, const VYRListValVYRBaseUnknown_var& selection,
                       const VYRFormat* format) override {
    ObjectCCP_SPEC::BoundaryExtract(toCopy, selection, format);
    if (VYRISpecObject_var makeUp; SUCCEEDED(VYRDftModelToolbox::FindMakeup(this, makeUp))) toCopy.Append(makeUp);
    AppendConnectorsUnder(this, toCopy);
    return true;
  }

  HRESULT AggregateInto(const VYRBaseUnknown_var& target) override {
    const VYRISheet_var sheet(target);
    return sheet ? sheet->AddView(this) : E_INVALIDARG;
  }
};

class VYRCalloutAggregation final : public VYRIPasteAggregation {
 public:
  HRESULT AggregateInto(const VYRBaseUnknown_var& target) override {
    const VYRIView_var view = VYRGetPasteView(target);
    if (!view) return E_INVALIDARG;
    view->AddCallout(this);
    return S_OK;
  }
};

// What cannot live on a sheet goes into its current view.
class VYRSheetPasteDelegation final : public VYRIPasteDelegation {
 public:
  VYRBaseUnknown_var GetPasteDelegate() override { return VYRISheet_var(this)->GetCurrentView(); }
};

const VYRRegistration<VYRSheetPasteDelegation, VYRIPasteDelegation> sheets{VYRClassKind::kCodeExtension,
                                                                           {DfSheet, DfSheetPVQ}};
const VYRRegistration<VYRViewPaste, VYRICutAndPastable, VYRIPasteAggregation> views{VYRClassKind::kCodeExtension,
                                                                                    {DfView, DfViewPVQ}};
const VYRRegistration<VYRCalloutAggregation, VYRIPasteAggregation> callouts{VYRClassKind::kCodeExtension, DfDrwCallout};

VYRListValVYRBaseUnknown_var Settle(VYRPaste& paste, const VYRBaseUnknown_var& target) {
  for (const VYRIDrwElement_var& element : VYRQueryAll<VYRIDrwElement>(paste.ListSelectedCopies())) {
    if (!element->IsNull()) element->AdjustForPaste(target);
  }
  if (paste.ListSelectedCopies().IsEmpty()) paste.DeleteCopies();
  for (const VYRIDrwSubscriber_var& subscriber : VYRQueryAll<VYRIDrwSubscriber>(paste.ListCopies())) {
    if (!subscriber->IsNull() && subscriber->IsSubscribed() == 0) subscriber->Subscribe();
  }
  return paste.ListSelectedCopies();
}

}  // namespace

VYRIView_var VYRGetPasteView(const VYRBaseUnknown_var& target) { return VYRFindPasteTarget<VYRIView>(target); }

VYRListValVYRBaseUnknown_var VYRDrwCopyAndPaste(const VYRListValVYRBaseUnknown_var& selection,
                                                const VYRBaseUnknown_var& target, const VYRFormat& format) {
  VYRPaste paste(selection, target, format);
  if (FAILED(paste.Copy())) return {};
  paste.Place();
  return Settle(paste, target);
}

VYRListValVYRBaseUnknown_var VYRDrwCutAndPaste(const VYRListValVYRBaseUnknown_var& selection,
                                               const VYRBaseUnknown_var& target, const VYRFormat& format) {
  VYRPaste paste(selection, target, format);
  if (FAILED(paste.Copy())) return {};
  paste.Place();
  // A callout goes before the copies settle, or its copy would take it for a duplicate. Anything else goes once its
  // copy has settled, since a copy that cannot live in the target deletes itself, and its original must then stay.
  const auto deleteOriginals = [&paste](bool ofCallouts) {
    for (const VYRBaseUnknown_var& copy : paste.ListSelectedCopies()) {
      if (copy.Answers<VYRIDrwCallout>() == ofCallouts) {
        VYRDeleteFeature(paste.GetAssociations().WasAssociatedTo(copy));
      }
    }
  };
  deleteOriginals(/*ofCallouts=*/true);
  Settle(paste, target);
  deleteOriginals(/*ofCallouts=*/false);
  return paste.ListSelectedCopies();
}
