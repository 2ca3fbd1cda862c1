// Turns a fill on curves into one on points, on request or when a curve of its boundary is isolated.

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "host/drawing/interfaces/generative/VYRViewObservers.h"
#include "host/graphics/visu/VYRDfsVisuEventsToolbox.h"
#include "host/system/VYRRegistration.h"
#include "orvane/fills/feature/AreaFillPolygons.h"
#include "orvane/fills/feature/VYRIDrwAreaFillModel.h"
#include "orvane/support/VYRAssert.h"

namespace {

class VYREDrwAreaFillIsolate final : public VYRIIsolate {
 public:
  HRESULT Isolate() override {
    const VYRIDrwAreaFill_var fill(this);
    const VYRIDrwAreaFillModel_var model(this);
    VYR_REQUIRE_HANDLE(fill && model, E_UNEXPECTED);
    model->UnsetType();
    AFType type = AFType::kPoints;
    if (model->GetType(type) != S_OK || type != AFType::kCurves) return model->UnsetOrderedGeometry();
    VYR_RETURN_IF_FAILED(FreezeContours(fill, *model));
    const HRESULT status = model->UnsetOrderedGeometry();
    // The fill now shows its boundary as it is, which its display may not have caught up with: the rebuild that a
    // change of the boundary was waiting for is cancelled with the subscriptions.
    VYRDfsVisuEventsToolbox::DispatchModify(fill);
    return status;
  }

 private:
  // A failure leaves the fill on its curves.
  static HRESULT FreezeContours(const VYRIDrwAreaFill_var& fill, VYRIDrwAreaFillModel& model) {
    AFTolType toleranceType = AFTolType::kCoarse;
    if (FAILED(model.GetToleranceType(toleranceType))) return E_FAIL;
    AreaFillPolygons polygons;
    const HRESULT status = ReadPolygons(fill, polygons);
    VYR_REQUIRE_PLAIN(SUCCEEDED(status), "FAILED to retrieve points contour definition", status);

    fill->RemoveAllBreakElems();
    for (const VYRContours::Contour& contour : polygons.AsContours().Split()) fill->AddContourOfPoints(contour);
    return S_OK;
  }
};

class VYREDrwAreaFillViewElemIsolateObserver final : public VYRIViewElemIsolateObserver {
 public:
  void OnElementIsolated(const VYRBaseUnknown_var& view, const VYRBaseUnknown_var& element) override {
    VYR_REQUIRE_POINTER(view && element);
    // With its subscriptions the fill gives up observing the view.
    if (IsBoundedBy(element)) VYRIIsolate_var(this)->Isolate();
  }

 private:
  bool IsBoundedBy(const VYRBaseUnknown_var& element) {
    const VYRIDrwAreaFill_var fill(this);
    const VYRIDrwAreaFillModel_var model(this);
    VYR_REQUIRE_HANDLE(fill && model, false);
    for (int contour = 1; contour <= fill->GetNbOfInnerContours() + 1; ++contour) {
      VYRListValVYRBaseUnknown_var curves;
      const HRESULT status = model->GetContourCurves(contour, curves);
      if (status == S_FALSE) return false;
      if (VYRCheck(SUCCEEDED(status)) && curves.Contains(element)) return true;
    }
    return false;
  }
};

const VYRRegistration<VYREDrwAreaFillIsolate, VYRIIsolate> isolation{VYRClassKind::kCodeExtension, DfDrwAreaFill};
const VYRRegistration<VYREDrwAreaFillViewElemIsolateObserver, VYRIViewElemIsolateObserver> observer{
    VYRClassKind::kCodeExtension, DfDrwAreaFill};

}  // namespace
