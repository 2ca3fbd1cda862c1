/*
 * Answers the public drawing interface by passing requests to the internal drawing of the same
 * object. A new sheet comes from the factory of the feature's container and is then named, added
 * and, if asked, made current, in that order. The lists of sheets and views are filled anew for
 * each request, so a list handed out earlier does not follow later changes.
 */
#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/interfaces/VYRIDftPublic.h"
#include "host/drawing/interfaces/VYRIDrawing.h"
#include "host/drawing/interfaces/VYRIDrwFactory.h"
#include "host/drawing/interfaces/VYRISheet.h"
#include "host/features/VYRFeatureInterfaces.h"
#include "host/system/VYRIUnknownList.h"
#include "host/system/VYRRegistration.h"
#include "orvane/support/VYRAssert.h"

namespace {

class VYREDftDrawing : public VYRIDftDrawing {
 public:
  HRESULT AddSheet(VYRIDftSheet_var& sheet, const char16_t* name, bool makeCurrent) override {
    const VYRIDrwFactory_var factory = VYRISpecObject_var(this)->GetFeatContainer();
    VYRISheet_var created;
    // On failure the method ends before anything is named or added, and the caller's handle is not
    // set.
    VYR_RETURN_IF_FAILED(factory->CreateSheet(created));

    const VYRIAlias_var alias(created);
    // A null name leaves the sheet with whatever alias its creation gave it.
    if (name != nullptr && alias) alias->SetAlias(name);
    Drawing()->AddSheet(created);
    if (makeCurrent) created->MakeCurrent();
    return VYROutHandle(sheet).Assign(created);
  }

  HRESULT RemoveSheet(const VYRBaseUnknown_var& sheet) override {
    // Two codes tell the cases apart: E_FAIL for null, E_NOINTERFACE for an object that is no
    // feature.
    if (!sheet) return E_FAIL;
    const VYRISpecObject_var feature(sheet);
    if (!feature) return E_NOINTERFACE;
    VYRISpecObject_var(this)->Remove(feature, VYRISpecObject::kDeleteChild);
    return S_OK;
  }

  HRESULT GetActiveSheet(VYRIDftSheet_var& sheet) override {
    // No drawing and no current sheet end alike, with E_FAIL and the caller's handle left as it
    // was.
    const VYRISheet_var current = Drawing() ? Drawing()->GetCurrentSheet() : nullptr;
    return current ? VYROutHandle(sheet).Assign(current) : E_FAIL;
  }

  HRESULT GetActiveView(VYRIDftView_var& view) override {
    VYRIDftSheet_var sheet;
    VYR_RETURN_IF_FAILED(GetActiveSheet(sheet));
    return sheet->GetActiveView(view);
  }

  HRESULT GetSheets(VYRIUnknownList_var& sheets) override {
    sheets = VYRMake<VYRIUnknownListImpl>(VYRQueryAll<VYRIDftSheet>(Drawing()->GetSheets()));
    return S_OK;
  }

  HRESULT GetViews(VYRIUnknownList_var& views) override {
    views = VYRMake<VYRIUnknownListImpl>();
    for (const VYRISheet_var& sheet : VYRQueryAll<VYRISheet>(Drawing()->GetSheets())) {
      // Callers rely on the positions starting again with each sheet.
      int position = 0;
      // Two sheets with three and two views pass the positions 0, 1, 2, 0, 1.
      for (const VYRIDftView_var& view : VYRQueryAll<VYRIDftView>(sheet->GetViews())) views->Add(position++, view);
    }
    return S_OK;
  }

  HRESULT ForwardDrawingRequestA(int unit) override {
    VYR_REQUIRE_HANDLE(Drawing(), E_UNEXPECTED);
    return Drawing()->SetUnit(unit);
  }

  HRESULT ForwardDrawingRequestB(int displayMode) override {
    VYR_REQUIRE_HANDLE(Drawing(), E_UNEXPECTED);
    return Drawing()->SetDisplayMode(displayMode);
  }

  HRESULT UnsupportedDrawingRequest() override { return E_NOTIMPL; }

 private:
  // Asks this object for its internal drawing interface at each call; no handle is stored.
  VYRIDrawing_var Drawing() const { return this; }
};

const VYRRegistration<VYREDftDrawing, VYRIDftDrawing> registration{VYRClassKind::kCodeExtension,
                                                                   {DfDrawing, DfLayoutPVQ}};

}  // namespace
