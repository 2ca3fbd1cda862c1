// The options that have an attribute of their own. Under a generative view style, a value that the view holds wins,
// and the others are read from the style.

#include <algorithm>

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/catalog/VYRKeySetDraftCatalog.h"
#include "host/drawing/interfaces/VYRIView.h"
#include "host/drawing/interfaces/generative/VYRIDrwResult.h"
#include "host/drawing/standard/VYRDftGVSToolbox.h"
#include "host/features/VYRISpecAttrAccess.h"
#include "host/projection/interfaces/VYRIHlrView.h"
#include "host/system/VYRRegistration.h"
#include "orvane/views/generative/GenerationMode.h"
#include "orvane/views/generative/VYRGenerSpec.h"
#include "orvane/views/generative/ViewStyle.h"
#include "orvane/views/generative/ViewWFMode.h"

namespace {

// Registers VYRGenerSpec as the extension of drawing views that answers VYRIGenerSpec, and handles
// the options that have their own attribute. Reading depends on three states: the attribute is
// missing, present without a value, or valuated. Under a style, a present attribute without a
// value sends the getter to the style, and a setter gives it a value that wins from then on.
// InitViewAttributes puts a view into that middle state before the drafting settings are applied.
const VYRRegistration<VYRGenerSpec, VYRIGenerSpec> registration{VYRClassKind::kCodeExtension, DfView};

constexpr const char* kRepresentationModeAttribute = "GenerativeParameters";

// In the order of the values of FilletRep.
constexpr std::array kFilletRepNames{"None", "Boundaries", "Symbolic", "OriginalEdges", "ProjectedOriginalEdges"};

// Ties the interface name by which callers ask for a dress-up to the view attribute and the style
// parameter that answer for it.
struct DressUpKind {
  std::string_view interfaceName;
  const char* attribute;
  const char* styleParameter;
};

constexpr std::array<DressUpKind, 3> kDressUpKinds{{
    {"VYRIDrwCenterLine", "GenCenterLine", "Generate.CenterLines"},
    {"VYRIDrwAxisLine", "GenAxisLine", "Generate.AxisLines"},
    {"VYRIDrwThread", "GenThread", "Generate.Threads"},
}};

// The name must match exactly; null for one that is not in the table.
const DressUpKind* FindDressUpKind(std::string_view interfaceName) {
  const auto* found = std::ranges::find(kDressUpKinds, interfaceName, &DressUpKind::interfaceName);
  return found == kDressUpKinds.end() ? nullptr : found;
}

void Tell(bool* fromView, bool value) {
  if (fromView != nullptr) *fromView = value;
}

HRESULT ReadFilletRep(const ViewStyle& style, FilletRep& representation) {
  if (!style.IsReachable()) return E_FAIL;
  // A style without this parameter counts as Boundaries.
  const VYRUnicodeString name = style.GetText("Generate.Fillets").value_or("Boundaries");
  const auto* found = std::find(kFilletRepNames.begin(), kFilletRepNames.end(), name);
  // The position in the table is the enum value, so "Symbolic" gives 2. A name that is not in the
  // table leaves the caller's value and still returns S_OK.
  if (found != kFilletRepNames.end()) representation = static_cast<FilletRep>(found - kFilletRepNames.begin());
  return S_OK;
}

// Without the attribute the answer is 0 and fromView stays unwritten, so callers should preset it.
// Otherwise fromView is true only when a style is in use and the view overrides it.
int GetSwitch(const VYRISpecAttrAccess_var& view, VYRAttrKey key, const char* styleParameter, bool* fromView) {
  if (!view || !view->HasAttribute(key)) return 0;
  const bool usesStyle = IsViewUsingGVS(view);
  const bool isHeld = view->IsValuated(key);
  Tell(fromView, usesStyle && isHeld);
  // Without a style the attribute is read even if it was never valuated, as there is nothing else
  // to ask.
  if (!usesStyle || isHeld) return view->GetInteger(key);
  return ViewStyle(view).SaysYes(styleParameter) ? 1 : 0;
}

// A new view has no HLR view yet; the factory names the style when it makes one.
void ChooseDefaultStyle(const VYRIDrwResult_var& view) {
  // The question is put without a view, so the answer does not depend on this one.
  if (!view || !IsViewUsingGVS(nullptr)) return;
  if (const VYRIHlrView_var hlrView = view->GetHlrView()) hlrView->SetStyleName(kDefaultGenerativeStyle);
}

void ForgetOwnOptions(const VYRISpecAttrAccess_var& view) {
  for (const DressUpKind& kind : kDressUpKinds) {
    // The attribute must exist for Unset to leave it present without a value. GetDressUpGeneration
    // answers true where it is missing and turns to the style only where it is present.
    VYRISpecObject_var(view)->AddAttribute(kind.attribute, TCKind::kBoolean);
    view->Unset(kind.attribute);
  }
  for (const VYRAttrKey key :
       {VYRKeySetDraftCatalog::GetKeyViewHiddenLinesMode(), VYRKeySetDraftCatalog::GetKeyViewFilletRep(),
        VYRKeySetDraftCatalog::GetKeyViewCutUncut(), VYRAttrKey("DrwGenFilConfigure")}) {
    // Once unset, the key no longer counts as held, and the getters go to the style again.
    view->Unset(key);
  }
}

}  // namespace

HRESULT VYRGenerSpec::GetFilletRep(FilletRep& representation, bool* fromView) {
  const VYRISpecAttrAccess_var view(this);
  const VYRAttrKey key = VYRKeySetDraftCatalog::GetKeyViewFilletRep();
  if (!view || !view->HasAttribute(key)) return E_FAIL;

  const bool isHeld = view->IsValuated(key);
  Tell(fromView, isHeld);
  if (!isHeld && IsViewUsingGVS(view)) return ReadFilletRep(ViewStyle(view), representation);
  // With neither a value of its own nor a style, a view shows boundaries.
  representation = isHeld ? static_cast<FilletRep>(view->GetInteger(key)) : FilletRep::kBoundaries;
  return S_OK;
}

// The value is stored unchecked, and from then on the view holds it, so the style is no longer
// asked.
HRESULT VYRGenerSpec::SetFilletRep(FilletRep representation) {
  return VYRISpecAttrAccess_var(this)->SetInteger(VYRKeySetDraftCatalog::GetKeyViewFilletRep(),
                                                  static_cast<int>(representation));
}

int VYRGenerSpec::GetHiddenLinesMode(bool* fromView) {
  return GetSwitch(this, VYRKeySetDraftCatalog::GetKeyViewHiddenLinesMode(), "Generate.HiddenLines", fromView);
}

void VYRGenerSpec::SetHiddenLinesMode(int mode) {
  VYRISpecAttrAccess_var(this)->SetInteger(VYRKeySetDraftCatalog::GetKeyViewHiddenLinesMode(), mode);
}

int VYRGenerSpec::GetUse3DSpec(bool* fromView) {
  return GetSwitch(this, VYRKeySetDraftCatalog::GetKeyViewCutUncut(), "Generate.Using3Dspec", fromView);
}

void VYRGenerSpec::SetUse3DSpec(int use) {
  VYRISpecAttrAccess_var(this)->SetInteger(VYRKeySetDraftCatalog::GetKeyViewCutUncut(), use);
}

// Here generate is input as well as output, so it must be initialised before the call. Under a
// style and without a value of the view's own, a preset of true stays true whatever the style
// says.
HRESULT VYRGenerSpec::GetDressUpGeneration(std::string_view kind, bool& generate, bool* fromView) {
  const DressUpKind* dressUp = FindDressUpKind(kind);
  const VYRISpecAttrAccess_var view(this);
  if (dressUp == nullptr || !view) return E_FAIL;

  const bool usesStyle = IsViewUsingGVS(view);
  const bool isHeld = view->IsValuated(dressUp->attribute);
  Tell(fromView, usesStyle && isHeld);
  // A view that never got the attribute generates the dress-up, with or without a style.
  if (!view->HasAttribute(dressUp->attribute)) {
    generate = true;
  } else if (!usesStyle || isHeld) {
    generate = view->GetBoolean(dressUp->attribute);
  } else {
    // A style that does not say yes leaves the caller's preset.
    generate = generate || ViewStyle(view).SaysYes(dressUp->styleParameter);
  }
  return S_OK;
}

HRESULT VYRGenerSpec::SetDressUpGeneration(std::string_view kind, bool generate) {
  const DressUpKind* dressUp = FindDressUpKind(kind);
  if (dressUp == nullptr) return E_FAIL;
  // The attribute may be missing on a view that was not initialised, so it is added before the
  // value is set.
  VYRISpecObject_var(this)->AddAttribute(dressUp->attribute, TCKind::kBoolean);
  return SUCCEEDED(VYRISpecAttrAccess_var(this)->SetBoolean(dressUp->attribute, generate)) ? S_OK : E_FAIL;
}

HRESULT VYRGenerSpec::GetRepresentationMode(RepresentationMode& mode) {
  const VYRISpecAttrAccess_var view(this);
  if (!view) return E_FAIL;
  const auto stored = static_cast<RepresentationMode>(view->GetInteger(kRepresentationModeAttribute));
  // A stored number that is neither of these two reads as exact, so a view without a usable value
  // has a valid mode.
  const bool isKnown = stored == RepresentationMode::kTessellated || stored == RepresentationMode::kApproximate;
  mode = isKnown ? stored : RepresentationMode::kExact;
  return S_OK;
}

HRESULT VYRGenerSpec::SetRepresentationMode(RepresentationMode mode) {
  const VYRISpecAttrAccess_var view(this);
  if (!view) return E_FAIL;
  // The range test leans on kExact and kApproximate being the lowest and highest values of the
  // enum; a mode added outside them would be refused.
  if (mode < RepresentationMode::kExact || mode > RepresentationMode::kApproximate) return E_INVALIDARG;

  // A detail needs the exact geometry, which a quick detail does not, and tessellated views cannot be cut.
  const VYRISpecObject_var detail = GetDetailFeature();
  if (mode != RepresentationMode::kExact && detail && detail->IsAKindOf(DfDetail)) return E_FAIL;
  // Sections and breakouts block only the tessellated mode; an approximate view may have them.
  if (mode == RepresentationMode::kTessellated && (GetSectionFeature() || GetBreakOutFeature())) return E_FAIL;

  return SUCCEEDED(view->SetInteger(kRepresentationModeAttribute, static_cast<int>(mode))) ? S_OK : E_FAIL;
}

HRESULT VYRGenerSpec::InitViewAttributes() {
  const VYRISpecAttrAccess_var view(this);
  if (!view) return E_FAIL;
  ChooseDefaultStyle(view);
  // This has to come before the settings are applied, since it would unset the options that they
  // put on the view.
  ForgetOwnOptions(view);

  // The word is worked on as a copy and written once at the end, which replaces anything stored
  // under that key in the meantime.
  ViewWFMode mode(view->GetInteger(VYRKeySetDraftCatalog::GetKeyViewWFMode()));
  mode.LeaveToStyle();
  // Without the settings repository the view is simply left to its style, and the call still
  // succeeds.
  if (const VYRSettingRepository* options = VYRSettingRepository::GetRepository(kDraftingOptions)) {
    ApplyGenerationMode(ReadGenerationMode(*options), *this);
    // A missing setting counts as kWireframeOn and clears the flag; only kWireframeAlwaysVisible
    // raises it.
    mode.Set(ViewWFMode::kWireframeMode2,
             options->ReadSettingOr("GenWireFrameMod", kWireframeOn) == kWireframeAlwaysVisible);
  }
  view->SetInteger(VYRKeySetDraftCatalog::GetKeyViewWFMode(), mode.Word());
  return S_OK;
}
