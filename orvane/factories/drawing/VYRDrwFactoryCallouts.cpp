// The creation of callouts. The caller adds the new callout to its view and builds it.
#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/interfaces/VYRIDftPublic.h"
#include "host/drawing/interfaces/VYRIDftStyle.h"
#include "host/drawing/interfaces/VYRIDrawing.h"
#include "host/drawing/interfaces/VYRIDrwPropTBManager.h"
#include "host/drawing/interfaces/elements/VYRIDrwAnnotations.h"
#include "host/drawing/interfaces/elements/VYRIDrwCallout.h"
#include "host/drawing/interfaces/generative/VYRIDrwOperators.h"
#include "host/drawing/standard/VYRDftStandardToolbox.h"
#include "host/drawing/toolboxes/VYRDftEditorToolbox.h"
#include "host/features/VYRCatalog.h"
#include "host/features/VYRDocument.h"
#include "host/graphics/VYRLineLooks.h"
#include "host/graphics/visu/VYRIVisProperties.h"
#include "host/system/session/VYRSettingRepository.h"
#include "orvane/factories/drawing/VYRDrwFactoryImpl.h"

namespace {

// Used just for the fallback look; a detail callout with a stored default or a style does not get
// this angle from here.
constexpr double kDetailHeadAngle = 45;
// A detail callout compares its whole mode, which must therefore hold nothing but the layout.
constexpr int kDetailFlags = 0x0F;

// Null when the session has none, or when the user has blocked it.
VYRIDrwPropTBManager_var GetUsableToolbar() {
  VYRIDrwPropTBManager_var toolbar;
  VYRDftEditorToolbox::GetActiveWorkingForm(toolbar);
  return toolbar && !toolbar->IsBlocked() ? toolbar : nullptr;
}

// The style is that of the active drawing, and counts as applied whatever the callout makes of it.
HRESULT ApplyDefaultStyle(const VYRIDftElementWithStyle_var& callout) {
  // Any failure before the style is applied makes the caller use the fallback values instead.
  VYRIDrawing_var drawing;
  if (!callout || FAILED(VYRDftEditorToolbox::GetActiveWorkingForm(drawing))) return E_FAIL;
  std::vector<VYRUnicodeString> types;
  // The style is searched by a single type. A callout that reports none or several gives no clear
  // choice and goes to the fallback.
  if (FAILED(callout->GetStyleObjectTypes(types)) || types.size() != 1) return E_FAIL;
  const VYRIDftStyle_var style = VYRDftStandardToolbox::FindStyle(drawing->GetCurrentSheet(), types.front());
  if (!style) return E_FAIL;
  callout->ApplyStyle(style, DftStyleApplyMode::kAll, DftStyleApplyContext::kCreation);
  return S_OK;
}

// A callout whose document or drawing cannot be reached counts as outside the family. The
// comparison is with the exact names, so a standard with any other name counts as outside too.
bool FollowsAnsiFamily(const VYRBaseUnknown_var& callout) {
  const VYRIDftDocumentServices_var document = VYRGetDocumentOf(callout);
  VYRIDrawingServices_var drawing;
  if (!document || FAILED(document->GetDrawingRootInterface(drawing))) return false;
  const VYRUnicodeString standard = drawing->GetStandardName();
  return standard == "ANSI" || standard == "JIS" || standard == "ASME";
}

// A section callout gets a thin chain line with thick corners, the others a thin solid line. The
// corner and arrow settings apply just to callouts that answer VYRIDrwLineCallout.
void ApplyFallbackLines(const VYRIDrwArrowCallout_var& callout) {
  const bool isSection = callout.Answers<VYRIDrwSectionCallout>();
  const VYRIDrwLineCallout_var line(callout);
  // The value is the reverse of the family test: under "JIS" it is false, under "ISO" true.
  if (line) line->SetArrowsAttachement(!FollowsAnsiFamily(callout));
  callout->SetProfileLinetype(isSection ? kChainLine : kSolidLine);
  callout->SetProfileThickness(kThinLine);
  if (line) line->SetCornerThickness(isSection ? kThickLine : kThinLine);
}

void ApplyToolbarColor(const VYRIVisProperties_var& callout) {
  if (!callout) return;
  const VYRIDrwPropTBManager_var toolbar = GetUsableToolbar();
  // Without a usable toolbar, or with one that has no current colour, the default-constructed
  // VYRColor is used, so the callout gets a defined colour in each case.
  const VYRColor color = toolbar ? toolbar->GetCurrentColor().value_or(VYRColor()) : VYRColor();
  VYRVisPropertiesValues values;
  values.SetColor(color.red, color.green, color.blue);
  // Only the colour is written, so the line type and thickness set by ApplyFallbackLines are not
  // touched by these otherwise unfilled values.
  callout->SetPropertiesAtt(values, VisPropertyType::kColor, VisGeometryType::kLine);
}

// The look of a callout for which there is neither a stored default nor a style.
void ApplyFallbackValues(const VYRIDrwArrowCallout_var& callout, int visibilityFlags) {
  ApplyFallbackLines(callout);
  callout->SetVisibilityMode(visibilityFlags);
  ApplyToolbarColor(callout);
  for (const VYRIDrwMarkupArrow_var& arrow : {callout->GetStartArrow(), callout->GetEndArrow()}) {
    // A callout may lack one arrow or both; each is handled on its own.
    if (!arrow) continue;
    arrow->SetArrowStyle(static_cast<int>(HeadSymbol::kSimple));
    if (callout.Answers<VYRIDrwDetailCallout>()) arrow->SetArrowAngle(kDetailHeadAngle);
  }
}

}  // namespace

// Picks the callout type from the interface that the operator answers. The tests run in order and
// the first match wins; an operator that answers none of them yields E_FAIL and leaves the output
// unset.
HRESULT VYRDrwFactoryImpl::CreateCalloutForView(const VYRISpecObject_var& viewOperator, int visibilityFlags,
                                                VYROutHandle out) {
  // The size flag is added before the branch, so it goes through the same mask as the caller's
  // flags on the way to a detail callout.
  if (VYRReadDraftingOption("DrwCalloutSize", 0) != 0) visibilityFlags |= CalloutMode::kSizedOnPaper;
  // The mask keeps the low four bits: flags of 0x13 arrive as 0x03.
  if (viewOperator.Answers<VYRIDetail>()) return CreateDetailCallout(viewOperator, visibilityFlags & kDetailFlags, out);
  if (viewOperator.Answers<VYRISection>()) return CreateSectionCallout(viewOperator, visibilityFlags, out);
  if (viewOperator.Answers<VYRIProjection>()) return CreateProjectionCallout(viewOperator, visibilityFlags, out);
  return E_FAIL;
}

// Passes the flags on unmasked, so a direct caller has to limit them to kDetailFlags, as
// CreateCalloutForView does.
HRESULT VYRDrwFactoryImpl::CreateDetailCallout(const VYRISpecObject_var& detail, int visibilityFlags,
                                               VYROutHandle out) {
  return CreateCalloutOfType(DfDrwDetailCallout, detail, visibilityFlags, out);
}

HRESULT VYRDrwFactoryImpl::CreateProjectionCallout(const VYRISpecObject_var& projection, int visibilityFlags,
                                                   VYROutHandle out) {
  return CreateCalloutOfType(DfDrwProjectionCallout, projection, visibilityFlags, out);
}

HRESULT VYRDrwFactoryImpl::CreateSectionCallout(const VYRISpecObject_var& section, int visibilityFlags,
                                                VYROutHandle out) {
  return CreateCalloutOfType(DfDrwSectionCallout, section, visibilityFlags, out);
}

// The flags count only where neither a stored default nor a style gives the mode.
HRESULT VYRDrwFactoryImpl::CreateCalloutOfType(VYRLateType type, const VYRISpecObject_var& viewOperator,
                                               int visibilityFlags, VYROutHandle out) const {
  // The start-up of the type serves as the key to its stored default. Null means that there is
  // none, and a bare callout is then instantiated and dressed by style or fallback.
  VYRIDrwArrowCallout_var callout = CopyStoredDefault(FindStartUp(Container(), type), Container());
  if (!callout) {
    callout = Instantiate(type);
    if (!callout) return E_FAIL;
    if (FAILED(ApplyDefaultStyle(callout))) ApplyFallbackValues(callout, visibilityFlags);
  } else if (const VYRIDrwPropTBManager_var toolbar = GetUsableToolbar()) {
    // The toolbar is laid over a stored default only. A callout dressed by a style keeps the
    // style's values, and the fallback reads the toolbar colour itself.
    toolbar->ApplyCurrentProperties(callout, VisGeometryType::kLine, VisPropertyType::kAll);
  }
  // The link to the operator is set on both paths, after the look is settled and before the
  // callout is handed back.
  callout->SetFeatureDef(viewOperator);
  return HandBackOnLayerZero(callout, out);
}

// Unlike the other callouts, this one asks for neither a stored default nor a style: the flags
// always give the mode, and the lines come from the drafting options.
HRESULT VYRDrwFactoryImpl::CreateBreakCallout(const VYRISpecObject_var& breakView, int visibilityFlags,
                                              VYROutHandle out) {
  const VYRIDrwBreakViewCallout_var callout = Instantiate(DfDrwBreakCallout);
  if (!callout) return E_FAIL;
  callout->SetVisibilityMode(visibilityFlags);
  callout->SetFeatureDef(breakView);
  // On failure the function ends here, before the lines are set.
  VYR_RETURN_IF_FAILED(HandBackOnLayerZero(callout, out));
  // The chain line and the thin line are only the values for options that are not set.
  callout->SetProfileLinetype(VYRReadDraftingOption("BrokenLinetype", kChainLine));
  callout->SetProfileThickness(VYRReadDraftingOption("DrwBrokenThickness", kThinLine));
  return S_OK;
}
