#include <optional>

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/catalog/VYRKeySetDraftCatalog.h"
#include "host/drawing/interfaces/VYRIDftPublic.h"
#include "host/drawing/interfaces/VYRIDftViewMakeUp.h"
#include "host/drawing/interfaces/VYRIDrawing.h"
#include "host/drawing/interfaces/VYRIDrwFactory.h"
#include "host/drawing/interfaces/VYRISheet.h"
#include "host/drawing/interfaces/VYRIView.h"
#include "host/drawing/interfaces/elements/VYRIDrwCallout.h"
#include "host/drawing/interfaces/elements/VYRIDrwDressUp.h"
#include "host/drawing/interfaces/elements/VYRIDrwPicture.h"
#include "host/drawing/interfaces/generative/VYRIGenerSpec.h"
#include "host/drawing/toolboxes/VYRDftModelToolbox.h"
#include "host/features/VYRFeatureInterfaces.h"
#include "host/features/VYRISpecAttrAccess.h"
#include "host/features/events/VYRModelEvents.h"
#include "host/projection/interfaces/VYRIHlrView.h"
#include "host/sketch/interfaces/VYRISketch.h"
#include "host/system/VYRIUnknownList.h"
#include "host/system/VYRRegistration.h"
#include "orvane/support/VYRDrwTraces.h"

namespace {

// Puts the elements that answer the interface into the list, in order, from a position on.
template <class Range>
void InsertAnswering(const Range& elements, const IID& iid, int position, VYRIUnknownList& list) {
  for (const auto& element : elements) {
    if (element && element->Answers(iid)) list.Add(position++, element);
  }
}

struct ViewPosition {
  VYRIDftViewMakeUp_var makeUp;
  double x = 0.0;
  double y = 0.0;
};

// Where the views of a sheet lie, its fixed views apart; none when one of them has no make-up.
std::optional<std::vector<ViewPosition>> CollectViewPositions(const VYRISheet_var& sheet) {
  if (!sheet) return std::nullopt;
  const VYRListValVYRISpecObject_var views = sheet->GetViews();
  std::vector<ViewPosition> positions;
  for (int index = kFixedViewCount + 1; index <= views.Size(); ++index) {
    ViewPosition& position = positions.emplace_back();
    if (FAILED(VYRDftModelToolbox::FindMakeup(views[index], position.makeUp))) return std::nullopt;
    position.makeUp->GetPosition(position.x, position.y);
  }
  return positions;
}

void RestoreViewPositions(const std::vector<ViewPosition>& positions) {
  for (const ViewPosition& position : positions) position.makeUp->SetPosition(position.x, position.y);
}

// A view that was isolated from its 3D is generated again, without moving the views that are placed against it.
void EndIsolation(const VYRIView_var& view, const VYRISpecObject_var& hlrView) {
  const VYRISpecAttrAccess_var attributes(view);
  if (!attributes->HasAttribute("GenViewIsolated")) return;
  hlrView->RemoveAttribute("OnCreation");
  const auto positions = CollectViewPositions(view->GetSheet());
  attributes->SetBoolean("GenViewIsolated", false);
  if (positions) RestoreViewPositions(*positions);
}

class VYREDftView : public VYRIDftView {
 public:
  VYREDftView() { GetDrwOpxTrace().Write("VYREDftView - Constructor"); }
  ~VYREDftView() override { GetDrwOpxTrace().Write("VYREDftView - Destructor"); }

  HRESULT GetViewType(int& type) override {
    type = static_cast<int>(View()->GetViewType());
    return S_OK;
  }

  HRESULT GetViewName(std::u16string& name) override {
    name = VYRIAlias_var(this)->GetAlias().Units();
    return S_OK;
  }

  HRESULT SetViewName(const char16_t* name) override {
    VYRIAlias_var(this)->SetAlias(name);
    return S_OK;
  }

  HRESULT GetViewNameParameter(VYRBaseUnknown_var& parameter) override {
    parameter = View()->GetViewNameParameter();
    return S_OK;
  }

  HRESULT GetComponents(IID iid, VYRIUnknownList_var& components) override;
  HRESULT Activate() override;

  HRESULT IsActive(bool& active) override {
    const VYRISheet_var sheet = View()->GetSheet();
    active = sheet && View()->IsCurrent() && sheet->IsCurrent();
    return S_OK;
  }

  HRESULT GetGenerativeSpec(VYRIGenerSpec_var& spec) override {
    if (!View()) return E_FAIL;
    spec = View()->GetGenerativeSpec();
    return spec ? S_OK : VYROutHandle(spec).Assign(this);
  }

  HRESULT GetGenerativeBehavior(VYROutHandle out) override;
  HRESULT CreateGenerativeBehavior(VYROutHandle out) override;

 private:
  VYRIView_var View() const { return this; }
  // These answer whether the view has any.
  bool ListGeometry(const IID& iid, VYRIUnknownList& list) const;
  bool ListDressUp(const IID& iid, VYRIUnknownList& list) const;
  bool ListPictures(VYRIUnknownList& list) const;
};

const VYRRegistration<VYREDftView, VYRIDftView> registration{VYRClassKind::kCodeExtension,
                                                             {DfView, DfDrwDetail, DfViewPVQ}};

bool VYREDftView::ListGeometry(const IID& iid, VYRIUnknownList& list) const {
  const VYRISketch_var sketch(this);
  if (!sketch) return false;
  const auto geometry = sketch->GetComponents(kIid<VYRI2DWFGeometry>);
  InsertAnswering(geometry, iid, 0, list);
  return !geometry.IsEmpty();
}

bool VYREDftView::ListDressUp(const IID& iid, VYRIUnknownList& list) const {
  VYRListValVYRISpecObject_var elements;
  if (const VYRIDrwDressUp_var dressUp = View()->GetDressUp()) dressUp->ListDressUpElements(iid, elements);
  InsertAnswering(elements, iid, list.Count(), list);
  return !elements.IsEmpty();
}

bool VYREDftView::ListPictures(VYRIUnknownList& list) const {
  const int countBefore = list.Count();
  InsertAnswering(VYRISpecAttrAccess_var(this)->GetSpecObjects("PictureList"), kIid<VYRIDrwPicture>, 0, list);
  return list.Count() > countBefore;
}

HRESULT VYREDftView::GetComponents(IID iid, VYRIUnknownList_var& components) {
  components = VYRMake<VYRIUnknownListImpl>();
  const bool hasGeometry = ListGeometry(iid, *components);
  const int geometryCount = components->Count();
  const bool hasDressUp = ListDressUp(iid, *components);

  if (iid == kIid<VYRIDrwCalloutAccess>) {
    InsertAnswering(View()->GetCallouts(), iid, geometryCount, *components);
    return S_OK;
  }
  VYRIDftGenGeomAccess_var shapes;
  if (iid == kIid<VYRIDrwGenDrawShape> && SUCCEEDED(GetGenerativeBehavior(shapes)))
    return shapes->GetAllGeneratedShapes(iid, components);
  const bool hasPictures = iid == kIid<VYRIDrwPicture> && ListPictures(*components);
  return hasGeometry || hasDressUp || hasPictures ? S_OK : E_FAIL;
}

HRESULT VYREDftView::Activate() {
  const VYRISheet_var sheet = View()->GetSheet();
  const VYRIDrawing_var drawing = sheet ? sheet->GetDrawing() : nullptr;
  if (!drawing) return E_FAIL;
  drawing->SetCurrentSheet(sheet);

  VYRIDftViewMakeUp_var makeUp;
  if (FAILED(VYRDftModelToolbox::FindMakeup(this, makeUp))) return S_FALSE;
  sheet->SetCurrentView(makeUp);
  return S_OK;
}

HRESULT VYREDftView::GetGenerativeBehavior(VYROutHandle out) {
  const VYRISpecAttrAccess_var attributes(this);
  const VYRAttrKey key = VYRKeySetDraftCatalog::GetKeyViewHlrViewattr();
  if (!attributes->HasAttribute(key)) return E_UNEXPECTED;
  const VYRISpecObject_var hlrView = attributes->GetSpecObject(key);
  return hlrView ? out.Assign(hlrView) : E_FAIL;
}

HRESULT VYREDftView::CreateGenerativeBehavior(VYROutHandle out) {
  // Only a view that can hold an HLR view and has none gets one: a second would lose the links and options of the
  // first.
  const HRESULT existing = GetGenerativeBehavior(out);
  if (existing != E_FAIL) return SUCCEEDED(existing) ? S_FALSE : existing;

  const VYRIDrwFactory_var factory = VYRISpecObject_var(this)->GetFeatContainer();
  VYRISpecObject_var hlrView;
  if (FAILED(factory->CreateGenerativeViewSpec(hlrView))) return E_UNEXPECTED;
  VYRISpecAttrAccess_var(this)->SetSpecObject(VYRKeySetDraftCatalog::GetKeyViewHlrViewattr(), hlrView);
  EndIsolation(this, hlrView);

  VYRIModelEvents_var(this)->ConnectTo(hlrView);
  VYRIModelEvents_var(hlrView)->Dispatch(VYRCreate(hlrView, this));
  return out.Assign(hlrView);
}

}  // namespace
