/*
 * Reads generative style parameters through an access object that is bound once, in the
 * constructor, to the style of the view's HLR view. Without that object, reads give nullopt or the
 * caller's preset.
 */
#include "orvane/views/generative/ViewStyle.h"

#include "host/drawing/interfaces/generative/VYRIDrwResult.h"
#include "host/drawing/standard/VYRDftGVSToolbox.h"
#include "host/projection/interfaces/VYRIHlrView.h"

namespace {

// A null view gives a null HLR view and so no access, which is why hlrView can be used freely
// after the test.
VYRIDftGenParamAccess_var GetViewStyleAccess(const VYRIDrwResult_var& view) {
  const VYRIHlrView_var hlrView = view ? view->GetHlrView() : nullptr;
  const VYRIDftGenParamAccess_var access(hlrView);
  if (!access) return nullptr;

  VYRUnicodeString styleName;
  // A view that cannot name its style falls back on the default one, so the access does not stay
  // without a style.
  if (FAILED(hlrView->GetStyleName(styleName))) styleName = kDefaultGenerativeStyle;
  access->UseStyle(styleName);
  return access;
}

}  // namespace

bool IsViewUsingGVS(const VYRIView_var& view) {
  bool usesStyle = false;
  // A setting that cannot be read counts as no.
  return SUCCEEDED(VYRDftGVSToolbox::GetUseGVSSetting(usesStyle, view)) && usesStyle;
}

ViewStyle::ViewStyle(const VYRIView_var& view) : access_(GetViewStyleAccess(view)) {}

std::optional<VYRUnicodeString> ViewStyle::GetText(const VYRUnicodeString& parameter) const {
  VYRUnicodeString text;
  if (!access_ || FAILED(VYRDftGVSToolbox::GetGVSAttribute(parameter, text, access_))) return std::nullopt;
  return text;
}

int ViewStyle::GetIntegerOr(const VYRUnicodeString& parameter, int preset) const {
  // The preset doubles as the output argument, so without access it comes back unchanged.
  if (access_) VYRDftGVSToolbox::GetGVSAttribute(parameter, preset, access_);
  return preset;
}
