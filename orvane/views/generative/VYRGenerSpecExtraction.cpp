// The options that share one packed attribute: wireframe, 3D points, their symbol and colour inheritance.

#include "host/drawing/catalog/VYRKeySetDraftCatalog.h"
#include "host/drawing/interfaces/VYRIView.h"
#include "host/features/VYRISpecAttrAccess.h"
#include "orvane/views/generative/VYRGenerSpec.h"
#include "orvane/views/generative/ViewStyle.h"
#include "orvane/views/generative/ViewWFMode.h"

namespace {

// Keeps four view options packed in one integer attribute. The getters unpack that word into a
// plain struct, lay the view style over the options whose style flag is raised, and hand out one
// field. The setters first drop the style flag of their option, then unpack, change a field and
// pack everything again. The shared state is the attribute itself, so each call reads it afresh,
// and a view without the attribute gives the defaults below.
struct Extraction {
  int wireframe = kWireframeOff;
  bool points = false;
  bool inheritsColor = false;
  bool isColorAndSymbolSet = false;
  int symbol = 0;
};

// Also false for a null view, so the functions behind this test need no null check of their own.
bool HasPackedOptions(const VYRISpecAttrAccess_var& view) {
  return view && view->HasAttribute(VYRKeySetDraftCatalog::GetKeyViewWFMode());
}

ViewWFMode ReadMode(const VYRISpecAttrAccess_var& view) {
  return ViewWFMode(view->GetInteger(VYRKeySetDraftCatalog::GetKeyViewWFMode()));
}

int SymbolOf(const ViewStyle& style) {
  // Symbol 0 stands both for an inherited symbol and for a style that names none.
  if (style.SaysYes("ViewDressup.3DInheritance.3DPoints.Symbol")) return 0;
  return style.GetIntegerOr("ViewDressup.GeneratedGeometry.3DPoints.Symbol", 0);
}

void OverlayStyle(const ViewStyle& style, ViewWFMode mode, Extraction& values) {
  // Only the options whose style flag is raised are replaced; the others keep what was unpacked
  // from the view.
  if (mode.Has(ViewWFMode::kWireframeFromStyle))
    values.wireframe = style.SaysYes("Generate.Wireframe") ? kWireframeOn : kWireframeOff;
  if (mode.Has(ViewWFMode::kPointsFromStyle)) values.points = style.SaysYes("Generate.3DPoints");
  if (mode.Has(ViewWFMode::kSymbolFromStyle)) values.symbol = SymbolOf(style);
  // Under a style the colours are the style's business, whatever the view stores.
  values.inheritsColor = false;
}

Extraction UnpackViewWFMode(const VYRISpecAttrAccess_var& view) {
  if (!HasPackedOptions(view)) return {};
  const ViewWFMode mode = ReadMode(view);
  Extraction values{
      .wireframe = mode.Has(ViewWFMode::kWireframe) ? kWireframeOn : kWireframeOff,
      .points = mode.Has(ViewWFMode::kPoints),
      .inheritsColor = mode.Has(ViewWFMode::kColorInheritance),
      .isColorAndSymbolSet = mode.Has(ViewWFMode::kColorAndSymbolSet),
      .symbol = mode.GetSymbol(),
  };
  if (IsViewUsingGVS(view)) OverlayStyle(ViewStyle(view), mode, values);
  // This has to follow the style, which can only say on or off. A style that says yes on a view
  // with kWireframeMode2 raised gives kWireframeAlwaysVisible, while a style that says no stays
  // off in spite of that flag.
  if (values.wireframe != kWireframeOff && mode.Has(ViewWFMode::kWireframeMode2))
    values.wireframe = kWireframeAlwaysVisible;
  return values;
}

HRESULT PackViewWFMode(const VYRISpecAttrAccess_var& view, const Extraction& values) {
  if (!HasPackedOptions(view)) return E_FAIL;
  // The stored word is read again so that the bits that Extraction does not carry, such as the
  // style flags, survive the write.
  ViewWFMode mode = ReadMode(view);
  mode.Set(ViewWFMode::kWireframe, values.wireframe != kWireframeOff);
  // The second flag is raised for kWireframeAlwaysVisible alone, so both off and plain on clear
  // it.
  mode.Set(ViewWFMode::kWireframeMode2, values.wireframe == kWireframeAlwaysVisible);
  mode.Set(ViewWFMode::kPoints, values.points);
  mode.Set(ViewWFMode::kColorInheritance, values.inheritsColor);
  mode.Set(ViewWFMode::kColorAndSymbolSet, values.isColorAndSymbolSet);
  mode.SetSymbol(values.symbol);
  return view->SetInteger(VYRKeySetDraftCatalog::GetKeyViewWFMode(), mode.Word());
}

// Makes one value the view's own. Without a style its flag stays as it is.
void ClearStyleFlag(const VYRISpecAttrAccess_var& view, ViewWFMode::Flag styleFlag) {
  if (!HasPackedOptions(view) || !IsViewUsingGVS(view)) return;
  ViewWFMode mode = ReadMode(view);
  mode.Set(styleFlag, false);
  view->SetInteger(VYRKeySetDraftCatalog::GetKeyViewWFMode(), mode.Word());
}

// The other values are written back as they read, so those that come from the style are stored too.
template <class Change>
HRESULT ChangeOption(const VYRISpecAttrAccess_var& view, ViewWFMode::Flag styleFlag, Change change) {
  // The flag must fall before the values are unpacked; otherwise the style would still supply this
  // option, and later reads would ignore the new value.
  ClearStyleFlag(view, styleFlag);
  Extraction values = UnpackViewWFMode(view);
  change(values);
  return PackViewWFMode(view, values);
}

// Without a style the flag is left unwritten. The colour inheritance never counts as the view's own.
void TellOrigin(const VYRISpecAttrAccess_var& view, ViewWFMode::Flag styleFlag, bool* fromView) {
  if (fromView == nullptr || !HasPackedOptions(view) || !IsViewUsingGVS(view)) return;
  *fromView = styleFlag != ViewWFMode::kColorFromStyle && !ReadMode(view).Has(styleFlag);
}

}  // namespace

int VYRGenerSpec::GetWireframeExtractionMode(bool* fromView) {
  TellOrigin(this, ViewWFMode::kWireframeFromStyle, fromView);
  return UnpackViewWFMode(this).wireframe;
}

// The mode is not checked. A value other than kWireframeOff and kWireframeAlwaysVisible reads back
// as kWireframeOn.
void VYRGenerSpec::SetWireframeExtractionMode(int mode) {
  ChangeOption(this, ViewWFMode::kWireframeFromStyle, [mode](Extraction& values) { values.wireframe = mode; });
}

bool VYRGenerSpec::Get3DPointExtractionMode(bool* fromView) {
  TellOrigin(this, ViewWFMode::kPointsFromStyle, fromView);
  return UnpackViewWFMode(this).points;
}

void VYRGenerSpec::Set3DPointExtractionMode(bool extract) {
  ChangeOption(this, ViewWFMode::kPointsFromStyle, [extract](Extraction& values) { values.points = extract; });
}

// The output is filled even when the result is E_FAIL, which tells that neither the colour
// inheritance nor the symbol has been set on the view.
HRESULT VYRGenerSpec::Get3DColorInheritance(bool& inherit, bool* fromView) {
  TellOrigin(this, ViewWFMode::kColorFromStyle, fromView);
  const Extraction values = UnpackViewWFMode(this);
  inherit = values.inheritsColor;
  return values.isColorAndSymbolSet ? S_OK : E_FAIL;
}

HRESULT VYRGenerSpec::Set3DColorInheritance(bool inherit) {
  return ChangeOption(this, ViewWFMode::kColorFromStyle, [inherit](Extraction& values) {
    values.inheritsColor = inherit;
    // One flag covers colour and symbol together, so setting either of them makes both getters
    // succeed.
    values.isColorAndSymbolSet = true;
  });
}

HRESULT VYRGenerSpec::Get3DPointsSymbol(int& symbol, bool* fromView) {
  TellOrigin(this, ViewWFMode::kSymbolFromStyle, fromView);
  const Extraction values = UnpackViewWFMode(this);
  symbol = values.symbol;
  return values.isColorAndSymbolSet ? S_OK : E_FAIL;
}

HRESULT VYRGenerSpec::Set3DPointsSymbol(int symbol) {
  return ChangeOption(this, ViewWFMode::kSymbolFromStyle, [symbol](Extraction& values) {
    values.symbol = symbol;
    values.isColorAndSymbolSet = true;
  });
}
