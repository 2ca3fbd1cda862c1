// The creation of drawings and sheets.

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/interfaces/VYRIDftStandard.h"
#include "host/drawing/interfaces/VYRIDftViewMakeUp.h"
#include "host/drawing/interfaces/VYRIDrawing.h"
#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "host/drawing/interfaces/VYRISheet.h"
#include "host/drawing/interfaces/VYRIView.h"
#include "host/drawing/standard/VYRDftStandardToolbox.h"
#include "host/drawing/toolboxes/VYRDftModelToolbox.h"
#include "host/drawing/toolboxes/VYRFactoryAdapterToolbox.h"
#include "host/features/VYRCatalog.h"
#include "host/features/VYRISpecAttrAccess.h"
#include "host/sketch/interfaces/VYRISketch.h"
#include "host/system/session/VYREnvironment.h"
#include "host/system/session/VYRSettingRepository.h"
#include "orvane/factories/drawing/VYRDrwFactoryImpl.h"
#include "orvane/support/VYRAssert.h"

namespace {

constexpr int kCurrentDrawingVersion = 52100;
// From this version of the standard on, the factory leaves the sheet style alone.
constexpr int kSheetStyleSkippedSinceStandard = 60;
constexpr int kPickable = 1;

HRESULT SetDrawingVersion(const VYRISpecAttrAccess_var& drawing, int version) {
  VYR_REQUIRE_HANDLE(drawing && drawing->HasAttribute("Version"), E_UNEXPECTED);
  VYR_REQUIRE(SUCCEEDED(drawing->SetInteger("Version", version)), "", E_UNEXPECTED);
  return S_OK;
}

HRESULT GetDefaultStandard(const VYRIDftStandardManager_var& standards, int& version) {
  VYR_REQUIRE_PLAIN(standards, "Failed to get the standard manager interface on the container", E_FAIL);
  VYRIDftStandard_var standard;
  VYR_REQUIRE_PLAIN(SUCCEEDED(standards->GetDefaultStandard(standard)), "Failed to get the default standard.", E_FAIL);
  // The version is written only on success; both failures above return without touching it.
  version = standard->GetVersion();
  return S_OK;
}

HRESULT FindDrawingInContainer(const VYRIContainer_var& container, bool& hasSheet) {
  VYR_REQUIRE_PLAIN(container, "Can't retrieve the VYRIContainer interface on the container", E_FAIL);
  VYRIDrawing_var drawing;
  VYR_REQUIRE_PLAIN(SUCCEEDED(VYRDftModelToolbox::FindDrawing(container, drawing)),
                    "Search of drawing in the container failed", E_FAIL);
  // A drawing must be found for this to be set. On failure the caller keeps its initial value.
  hasSheet = !drawing->GetSheets().IsEmpty();
  return S_OK;
}

// Whether the next sheet takes the sheet style of the standard. The first sheet of a drawing never does.
bool ReadSheetFromStyleSetting(const VYRIContainer_var& container) {
  const VYRSettingRepository* options = VYRSettingRepository::GetRepository(kDraftingOptions);
  VYR_REQUIRE_POINTER(options, false);
  // A missing setting counts as 0, so sheets take the style of the standard only where this was
  // asked for.
  if (options->ReadSettingOr("VYRDrwSheetFromStyle", 0) == 0) return false;

  // Starts as true so that a failed search does not make the sheet pass for the first one; the
  // decision then rests on the version of the standard.
  bool hasSheet = true;
  if (FAILED(FindDrawingInContainer(container, hasSheet)))
    VYRReportAssertion("Failed to determine if this is the first sheet or not.");
  if (!hasSheet) return false;

  int version = 0;
  VYR_REQUIRE_PLAIN(SUCCEEDED(GetDefaultStandard(container, version)), "Failed to get the embedded standard version",
                    true);
  // With version 59 the sheet takes the style, with version 60 it does not. If the version cannot
  // be read, the answer is true.
  return version < kSheetStyleSkippedSinceStandard;
}

// With tryDefault the stored default is copied, and a plain instance is made only if there is no
// copy. Unlike CopyStoredDefault, a start-up that does not answer the default interface is an
// error here, not a reason to fall back.
HRESULT InstantiateSheet(const VYRIContainer_var& container, bool tryDefault, VYRISheet_var& sheet) {
  VYRISpecObject_var startUp;
  VYR_REQUIRE(SUCCEEDED(VYROsmSUHandler(DfSheet, kDraftCatalog).RetrieveSU(container, startUp)), "", E_UNEXPECTED);
  VYR_REQUIRE_HANDLE(startUp, E_UNEXPECTED);

  VYRISpecObject_var feature;
  if (tryDefault) {
    const VYRIDrwDefault_var defaults(startUp);
    VYR_REQUIRE_HANDLE(defaults, E_UNEXPECTED);
    feature = defaults->InstantiateFromDefault({}, container);
  }
  if (!feature) feature = startUp->Instanciate({}, container);
  VYR_REQUIRE_POINTER(feature, E_UNEXPECTED);
  // The assignment asks the feature for its sheet interface, and the check that follows catches a
  // feature without one.
  sheet = feature;
  VYR_REQUIRE_HANDLE(sheet, E_UNEXPECTED);
  return S_OK;
}

void CheckInternal(HRESULT status) { VYRCheck(SUCCEEDED(status), "Internal error"); }

HRESULT CreateFixedView(VYRIDrwFactory& factory, VYRIView_var& view) {
  // Read once for the process. When the variable is set, only the bare view is created here;
  // otherwise the view comes with its make-up.
  static const bool sheetMakesMakeUps = VYRIsEnvSet("DI_MU_ON_APPEND");
  if (sheetMakesMakeUps) {
    VYR_REQUIRE(SUCCEEDED(factory.CreateView(view)), "", E_UNEXPECTED);
    return S_OK;
  }
  VYRIDftViewMakeUp_var makeUp;
  VYR_REQUIRE(SUCCEEDED(factory.CreateViewWithMakeUp(makeUp)), "", E_UNEXPECTED);
  // CreateViewWithMakeUp hands back the make-up, so the view has to be fetched from it.
  CheckInternal(makeUp->GetView(view));
  return S_OK;
}

// Adds the view at the origin of the sheet, unscaled and unturned.
void PlaceFixedView(const VYRISheet_var& sheet, const VYRIView_var& view, ViewType type) {
  VYR_REQUIRE_HANDLE(view);
  view->SetViewType(type);

  const VYRISketch_var sketch(view);
  VYR_REQUIRE_HANDLE(sketch);
  // The arguments are the origin and the directions of the two axes, here along X and Y of the
  // sheet. They are set before the view joins the sheet, and the position, scale and angle after
  // it.
  CheckInternal(sketch->SetAxisData({0, 0, 0}, {1, 0, 0}, {0, 1, 0}));
  sheet->AddView(view);

  const VYRIDftViewPositioning_var positioning(view);
  VYR_REQUIRE_HANDLE(positioning);
  CheckInternal(positioning->SetPosition(0.0, 0.0));
  CheckInternal(positioning->SetScale(1.0));
  CheckInternal(positioning->SetAngle(0.0));
}

// Creates the main view and then the background view, and stops at the first that cannot be
// created.
HRESULT AddFixedViews(VYRIDrwFactory& factory, const VYRISheet_var& sheet) {
  VYRIView_var mainView;
  for (const ViewType type : {ViewType::kMain, ViewType::kBackground}) {
    VYRIView_var view;
    VYR_RETURN_IF_FAILED(CreateFixedView(factory, view));
    PlaceFixedView(sheet, view, type);
    // The main view is kept because the loop ends with the background view, and the main one is to
    // be current.
    if (type == ViewType::kMain) mainView = view;
  }
  VYR_REQUIRE_HANDLE(mainView, E_UNEXPECTED);
  sheet->SetCurrentView(mainView);
  return S_OK;
}

}  // namespace

HRESULT VYRDrwFactoryImpl::CreateDrawing(VYROutHandle out, const char16_t* standardName) {
  const VYRISpecObject_var drawing = Instantiate(DfDrawing);
  if (!drawing) return E_FAIL;
  SetDrawingVersion(drawing, kCurrentDrawingVersion);

  // Finishing and handing back count as one step: if either fails, the drawing is deleted below,
  // so that no unfinished drawing stays in the container.
  const bool finished = SUCCEEDED(VYRFactoryAdapterToolbox::FinishDrawing(Container(), drawing, standardName));
  const HRESULT status = finished ? out.Assign(drawing) : E_FAIL;
  if (FAILED(status)) VYRDftModelToolbox::DeleteSpec(drawing);
  return status;
}

HRESULT VYRDrwFactoryImpl::CreateSheet(VYROutHandle out) {
  const VYRIContainer_var container = Container();
  VYR_REQUIRE_HANDLE(container, E_UNEXPECTED);
  // Asked before the sheet is created, because the answer depends on whether the drawing already
  // has sheets.
  const bool fromStyle = ReadSheetFromStyleSetting(container);

  VYRISheet_var sheet;
  // The stored default and the style of the standard exclude each other. With the setting at 1, a
  // sheet already present and a standard of version 59, fromStyle is true: the sheet is a plain
  // instance and gets the style below. For the first sheet fromStyle is false and the stored
  // default is tried.
  VYR_RETURN_IF_FAILED(InstantiateSheet(container, !fromStyle, sheet));
  VYR_RETURN_IF_FAILED(AddFixedViews(*this, sheet));
  // The style is applied when both fixed views are already on the sheet.
  if (fromStyle) VYR_REQUIRE(SUCCEEDED(VYRDftStandardToolbox::ApplyStyle(sheet, "Sheet")), "", E_UNEXPECTED);
  VYR_REQUIRE(SUCCEEDED(VYRDfsViewActivationToolbox::SetPickMode(sheet, kPickable)), "", E_UNEXPECTED);
  // The handle is filled last, so a caller that gets an error from an earlier step has received no
  // sheet.
  VYR_REQUIRE(SUCCEEDED(out.Assign(sheet)), "", E_UNEXPECTED);
  return S_OK;
}
