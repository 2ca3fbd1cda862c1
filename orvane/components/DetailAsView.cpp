/*
 * Answers the view interface from the component's own feature and keeps no state. The sheet is the
 * father of that feature, an update is passed on to it, and sketch and dress-up are the same
 * object asked for another interface. Where a component has nothing to offer, the getter answers
 * null or empty and the matching setter does nothing, so a value that was set cannot be read back.
 */
#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/catalog/VYRKeySetDraftCatalog.h"
#include "host/drawing/interfaces/VYRISheet.h"
#include "host/drawing/views/VYRViewAdapter.h"
#include "host/features/VYRISpecAttrAccess.h"
#include "host/sketch/interfaces/VYRISketch.h"
#include "host/system/VYRRegistration.h"

namespace {

// Lets the drafting commands treat a 2D component as a view: one without name, callouts or 3D source, that is its own
// dress-up.
class DetailAsView final : public VYRViewAdapter {
 public:
  VYRISheet_var GetSheet() override { return Feature()->GetFather(); }
  VYRISketch_var GetSketch() override { return this; }
  VYRIDrwDressUp_var GetDressUp() override { return this; }
  ViewType GetViewType() override { return ViewType::kComponent; }
  bool IsComponentView() override { return true; }
  HRESULT Update(const VYRBaseUnknown_var& context) override { return Feature()->Update(context); }

  // Without a sheet the answer is no. On a sheet that has no current view the component counts as
  // current, so several components there can answer yes at once.
  bool IsCurrent() override {
    const VYRISheet_var sheet = GetSheet();
    return sheet && (!sheet->GetCurrentView() || IsEqual(sheet->GetCurrentView().get()));
  }

  Features GetOleSites() override {
    return VYRISpecAttrAccess_var(this)->GetSpecObjects(VYRKeySetDraftCatalog::GetKeyViewOLESiteList());
  }

  VYRUnicodeString GetName() override { return {}; }
  VYRIGenerSpec_var GetGenerativeSpec() override { return nullptr; }
  VYRILinkableObject_var GetLinkedObject() override { return nullptr; }
  VYRIContainer_var Get3DContainer() override { return nullptr; }
  VYRIViewName_var GetViewName() override { return nullptr; }
  VYRISpecObject_var GetViewNameParameter() override { return nullptr; }
  Features GetCallouts() override { return {}; }

  void SetDressUp(const VYRIDrwDressUp_var& /*dressUp*/) override {}
  void SetViewType(ViewType /*type*/) override {}
  void SetViewName(const VYRIViewName_var& /*name*/) override {}
  void AddCallout(const VYRISpecObject_var& /*callout*/) override {}

 private:
  VYRISpecObject_var Feature() const { return this; }
};

const VYRRegistration<DetailAsView, VYRIView> registration{VYRClassKind::kCodeExtension, DfDrwDetail};

}  // namespace
