/*
 * Translates public sheet requests into calls on the internal sheet of the same object. A view
 * that is asked for and not there becomes E_FAIL, while plain values are copied or cast and
 * reported with S_OK. The print area and the list of make-ups do not go through the internal sheet
 * but through the attributes of the feature.
 */
#include "orvane/api/VYREDftSheetAdapter.h"

#include <algorithm>
#include <cmath>

#include "host/drawing/catalog/VYRKeySetDraftCatalog.h"
#include "host/drawing/interfaces/VYRIDftViewMakeUp.h"
#include "host/drawing/interfaces/VYRIView.h"
#include "host/features/VYRISpecAttrAccess.h"
#include "host/math/VYRTolerances.h"
#include "host/system/VYRIUnknownList.h"
#include "host/system/session/VYRSysLog.h"
#include "orvane/support/VYRAssert.h"

namespace {

constexpr int kPrintAreaSize = 4;

// Turns a missing view into a result code; the caller's handle is then left as it was.
HRESULT HandBack(const VYRIView_var& found, VYRIDftView_var& view) {
  return found ? VYROutHandle(view).Assign(found) : E_FAIL;
}

}  // namespace

HRESULT VYREDftSheetAdapter::GetDrawing(VYRIDftDrawing_var& drawing) {
  // S_OK says nothing about the handle, which has to be tested before use.
  drawing = Sheet()->GetDrawing();
  return S_OK;
}

HRESULT VYREDftSheetAdapter::RunSheetAction() { return Sheet()->MakeCurrent(); }

HRESULT VYREDftSheetAdapter::RunSheetObjectAction() {
  // A sheet without a background view has nothing to build, which counts as success.
  if (const VYRISpecObject_var background = Sheet()->GetBackgroundView()) background->Build();
  return S_OK;
}

HRESULT VYREDftSheetAdapter::GetSheetReal(double& scale) {
  scale = Sheet()->GetScale();
  return S_OK;
}

HRESULT VYREDftSheetAdapter::SetSheetReal(double scale) {
  Sheet()->SetScale(scale);
  return S_OK;
}

HRESULT VYREDftSheetAdapter::GetSheetInteger(int& projectionMethod) {
  projectionMethod = static_cast<int>(Sheet()->GetProjectionMethod());
  return S_OK;
}

HRESULT VYREDftSheetAdapter::SetSheetInteger(int projectionMethod) {
  Sheet()->SetProjectionMethod(static_cast<ProjectionMethod>(projectionMethod));
  return S_OK;
}

HRESULT VYREDftSheetAdapter::GetSheetViewA(VYRIDftView_var& view) { return HandBack(Sheet()->GetMainView(), view); }

HRESULT VYREDftSheetAdapter::GetSheetViewB(VYRIDftView_var& view) {
  return HandBack(Sheet()->GetBackgroundView(), view);
}

HRESULT VYREDftSheetAdapter::GetActiveView(VYRIDftView_var& view) { return HandBack(Sheet()->GetCurrentView(), view); }

HRESULT VYREDftSheetAdapter::ForwardViewRequestA(const VYRBaseUnknown_var& view) {
  if (!view.Answers<VYRIView>()) return E_FAIL;
  Sheet()->AddView(view);
  return S_OK;
}

HRESULT VYREDftSheetAdapter::ForwardViewRequestB(const VYRBaseUnknown_var& view) {
  // Null gives E_FAIL, and an object that is no view gives E_NOINTERFACE.
  if (!view) return E_FAIL;
  if (!view.Answers<VYRIView>()) return E_NOINTERFACE;
  Sheet()->SetCurrentView(view);
  return S_OK;
}

HRESULT VYREDftSheetAdapter::GetViewMakeUps(VYRIUnknownList_var& makeUps) {
  makeUps = VYRMake<VYRIUnknownListImpl>();
  const VYRListValVYRISpecObject_var stored = VYRISpecAttrAccess_var(this)->GetSpecObjects("ViewMU");
  // Positions in the stored list count from 1, so the loop starts right after the first
  // kFixedViewCount entries. A list no longer than that gives an empty result.
  for (int position = kFixedViewCount + 1; position <= stored.Size(); ++position) {
    // Adding at the current count leaves no gaps: if the second of three entries is no make-up,
    // the other two get 0 and 1.
    if (stored[position].Answers<VYRIDftViewMakeUp>()) makeUps->Add(makeUps->Count(), stored[position]);
  }
  return S_OK;
}

HRESULT VYREDftSheetAdapter::ForwardSheetRequest(int displayMode) {
  return Sheet()->SetOption(VYRISheet::Option::kDisplayMode, displayMode);
}

HRESULT VYREDftSheetAdapter::ForwardSheetRequestC(int orientation) {
  VYR_REQUIRE_HANDLE(Sheet(), E_UNEXPECTED);
  return Sheet()->SetOption(VYRISheet::Option::kOrientation, orientation);
}

HRESULT VYREDftSheetAdapter::ForwardSheetRequestD(int paperSize) {
  VYR_REQUIRE_HANDLE(Sheet(), E_UNEXPECTED);
  return Sheet()->SetOption(VYRISheet::Option::kPaperSize, paperSize);
}

HRESULT VYREDftSheetAdapter::UnsupportedSheetRequest(int grid, bool shown) {
  // A hidden grid is stored as 0, whatever number was passed.
  Sheet()->SetOption(VYRISheet::Option::kGrid, shown ? grid : 0);
  return E_NOTIMPL;
}

// Expects four numbers: a corner, then the width at index 2 and the height at index 3. The caller
// must provide all four, since a bare pointer does not tell its length.
HRESULT VYREDftSheetAdapter::SetPrintArea(const double* area) {
  if (area == nullptr) {
    VYRSysLogAbend(">>> FATAL ERROR in VYREDftSheetAdapter::SetPrintArea - Bad argument type.\n");
    return E_INVALIDARG;
  }
  const double width = area[2];
  const double height = area[3];
  // A corner or an extent that is not finite would be stored as it is.
  const bool isFinite = std::all_of(area, area + kPrintAreaSize, [](double value) { return std::isfinite(value); });
  if (!isFinite || !(width >= 0 && height >= 0)) {
    VYRSysLogAbend(">>> FATAL ERROR in VYREDftSheetAdapter::SetPrintArea - Bad argument value.\n");
    return E_INVALIDARG;
  }
  // Catches what the test above lets through: 297 by 0 is finite and not negative, but its smaller
  // side does not exceed the tolerance. This refusal is not logged.
  if (std::min(width, height) <= LengthTolerance()) return E_INVALIDARG;

  const VYRRawColldouble values(area, area + kPrintAreaSize);
  // Whatever code the store fails with, the caller sees E_FAIL.
  return SUCCEEDED(VYRISpecAttrAccess_var(this)->SetDoubles(VYRKeySetDraftCatalog::GetKeySheetPrintAreaData(), values))
             ? S_OK
             : E_FAIL;
}

HRESULT VYREDftSheetAdapter::SetPrintAreaActivation(bool active) {
  // The flag has an attribute of its own, so switching it off leaves the stored numbers of the
  // area in place.
  return SUCCEEDED(VYRISpecAttrAccess_var(this)->SetBoolean(
             VYRKeySetDraftCatalog::GetKeySheetPrintAreaActivationState(), active))
             ? S_OK
             : E_FAIL;
}
