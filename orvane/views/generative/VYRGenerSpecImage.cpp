// The options that lie on the HLR view feature of a view: pixel image, resolutions, culling and limits.

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "host/drawing/catalog/VYRKeySetDraftCatalog.h"
#include "host/drawing/interfaces/generative/VYRIDrwResult.h"
#include "host/features/VYRISpecAttrAccess.h"
#include "host/projection/interfaces/VYRIHlrView.h"
#include "orvane/views/generative/VYRGenerSpec.h"

namespace {

using Keys = VYRKeySetDraftCatalog;

// An image mode is stored negated while the image is switched off.
constexpr int kNoImage = 0;
// Reads and writes the image and culling options on the HLR view feature behind a view, not on the
// view itself. Most methods fetch that feature through OptionsOf and fail with E_FAIL when there
// is none. Image modes carry their on or off state in the sign of the stored number, and
// resolution modes are turned into bit flags and back by two ResolutionFlags tables. Switching to
// an image also changes the representation mode of the view, which is why it is refused once the
// view has operators.
constexpr std::array kImageModes{1, 3, 32};

bool IsImageMode(int mode) { return std::ranges::find(kImageModes, mode) != kImageModes.end(); }

// The flags that tell how the resolution of one device, screen or printer, is chosen: one for each of three modes.
struct ResolutionFlags {
  // These values are indexes into flagOfMode, and kUnknown is one past its end, which is also what
  // a search without a hit gives.
  static constexpr int kAutomatic = 1;
  static constexpr int kUnknown = 3;
  // Stands for kAutomatic on both devices.
  static constexpr int kBothAutomatic = 0x1;

  // A mode outside 0 to 2 raises no flag and so decodes as kUnknown. For the printer, mode 2 gives
  // 0x40.
  int Encode(int mode) const { return mode >= 0 && mode < kUnknown ? flagOfMode[mode] : 0; }

  int Decode(int flags) const {
    // Automatic is tested first, so it wins when flags of several modes are raised.
    if ((flags & (kBothAutomatic | flagOfMode[kAutomatic])) != 0) return kAutomatic;
    const auto isRaised = [flags](int flag) { return (flags & flag) != 0; };
    // The position of the first raised flag is the mode: 0x8 gives 2 for the screen. With none
    // raised the search ends at 3, kUnknown.
    return static_cast<int>(std::ranges::find_if(flagOfMode, isRaised) - flagOfMode.begin());
  }

  std::array<int, kUnknown> flagOfMode;
};

// The bits of the two devices must not overlap each other or kBothAutomatic, as both share one
// integer.
constexpr ResolutionFlags kScreen{{0x2, 0x4, 0x8}};
constexpr ResolutionFlags kPrinter{{0x10, 0x20, 0x40}};

// Strictly positive, and finite, since the store keeps only finite reals.
bool IsResolution(double dpi) { return dpi > 0 && std::isfinite(dpi); }

// Null for a view without generative behaviour.
VYRISpecAttrAccess_var OptionsOf(const VYRGenerSpec* view) { return VYRGetHlrView(view); }

}  // namespace

// Empty when there is no HLR view or when it cannot give its box.
std::optional<VYRMathBox2D> VYRGenerSpec::GetBBoxOf2DGeneratedGeom() {
  const VYRIHlrView_var hlrView = VYRIDrwResult_var(this)->GetHlrView();
  VYRMathBox2D box;
  if (!hlrView || FAILED(hlrView->GetBox2D(box))) return std::nullopt;
  return box;
}

HRESULT VYRGenerSpec::Get3DMgt(VYROutHandle out) {
  const VYRIHlrView_var hlrView = VYRGetHlrView(this);
  return hlrView ? hlrView->Get3DMgt(out) : E_FAIL;
}

HRESULT VYRGenerSpec::GetImageMode(int& mode, bool* on) {
  const VYRISpecAttrAccess_var options = OptionsOf(this);
  if (!options) return E_FAIL;
  const int stored = options->GetInteger(Keys::GetKeyHlrViewFeatGenPixelImage());
  // The value is widened before the sign is dropped, because the lowest int has no positive
  // counterpart. A stored -3 gives mode 3 with on set to false, and a number that is not in
  // kImageModes gives kNoImage.
  const auto found = std::ranges::find(kImageModes, std::abs(static_cast<long long>(stored)));
  mode = found == kImageModes.end() ? kNoImage : *found;
  if (on) *on = stored >= 0;
  return S_OK;
}

HRESULT VYRGenerSpec::SetImageMode(int mode, bool on) {
  if (mode != kNoImage && !IsImageMode(mode)) return E_INVALIDARG;
  const VYRISpecAttrAccess_var options = OptionsOf(this);
  if (!options) return E_FAIL;
  // Only a real image needs a view without operators and tessellated geometry. Removing the image
  // is allowed with operators present and leaves the representation mode as it is.
  if (mode != kNoImage) {
    if (!GetOperatorList().IsEmpty()) return E_FAIL;
    SetRepresentationMode(RepresentationMode::kTessellated);
  }
  // With mode 32 and on set to false, -32 is stored, so the mode is remembered for when the image
  // is switched on again.
  return options->SetInteger(Keys::GetKeyHlrViewFeatGenPixelImage(), on ? mode : -mode);
}

HRESULT VYRGenerSpec::GetImageDPIPrecision(int& screenMode, int& printMode, double& screenDpi, double& printDpi) {
  int flags = 0;
  VYR_RETURN_IF_FAILED(GetImageDPIPrecision(flags, screenDpi, printDpi));
  screenMode = kScreen.Decode(flags);
  printMode = kPrinter.Decode(flags);
  return S_OK;
}

HRESULT VYRGenerSpec::GetImageDPIPrecision(int& automaticFlags, double& screenDpi, double& printDpi) {
  const VYRISpecAttrAccess_var options = OptionsOf(this);
  if (!options) return E_FAIL;
  automaticFlags = options->GetInteger(Keys::GetKeyHlrViewFeatGenImageAutoDPI());
  screenDpi = options->GetDouble(Keys::GetKeyHlrViewFeatGenImageVisuDPI());
  printDpi = options->GetDouble(Keys::GetKeyHlrViewFeatGenImagePrintDPI());
  return S_OK;
}

HRESULT VYRGenerSpec::SetImageDPIPrecision(int screenMode, int printMode, double screenDpi, double printDpi) {
  int flags = kScreen.Encode(screenMode) | kPrinter.Encode(printMode);
  // Two automatic devices raise the shared bit as well as their own: 0x4 | 0x20 | 0x1 makes 0x25.
  if (screenMode == ResolutionFlags::kAutomatic && printMode == screenMode) flags |= ResolutionFlags::kBothAutomatic;
  return SetImageDPIPrecision(flags, screenDpi, printDpi);
}

HRESULT VYRGenerSpec::SetImageDPIPrecision(int automaticFlags, double screenDpi, double printDpi) {
  // Both resolutions are checked before anything is written, so a bad one leaves the view
  // unchanged.
  if (!IsResolution(screenDpi) || !IsResolution(printDpi)) return E_INVALIDARG;
  const VYRISpecAttrAccess_var options = OptionsOf(this);
  if (!options) return E_FAIL;
  const VYRAttrKey screenKey = Keys::GetKeyHlrViewFeatGenImageVisuDPI();
  const VYRAttrKey flagsKey = Keys::GetKeyHlrViewFeatGenImageAutoDPI();
  // The screen resolution and the flags are written only when they differ from what is stored. The
  // print resolution is written on each call, and its result is the one returned.
  if (options->GetDouble(screenKey) != screenDpi) options->SetDouble(screenKey, screenDpi);
  if (options->GetInteger(flagsKey) != automaticFlags) options->SetInteger(flagsKey, automaticFlags);
  return options->SetDouble(Keys::GetKeyHlrViewFeatGenImagePrintDPI(), printDpi);
}

HRESULT VYRGenerSpec::GetOcclusionCullingMode(bool& on) {
  const VYRISpecAttrAccess_var options = OptionsOf(this);
  if (!options) return E_FAIL;
  on = options->GetBoolean(Keys::GetKeyHlrViewFeatGenOcclusionCulling());
  return S_OK;
}

HRESULT VYRGenerSpec::SetOcclusionCullingMode(bool on) {
  const VYRISpecAttrAccess_var options = OptionsOf(this);
  return options ? options->SetBoolean(Keys::GetKeyHlrViewFeatGenOcclusionCulling(), on) : E_FAIL;
}

HRESULT VYRGenerSpec::GetLimitBoundingBox(double& smallestDimension) {
  const VYRISpecAttrAccess_var options = OptionsOf(this);
  if (!options) return E_FAIL;
  smallestDimension = options->GetDouble(Keys::GetKeyHlrViewFeatGenSmallestDimForPart());
  // A negative stored limit means that there is none. It is still handed out, but with E_FAIL.
  return smallestDimension >= 0 ? S_OK : E_FAIL;
}

HRESULT VYRGenerSpec::SetLimitBoundingBox(double smallestDimension) {
  // A limit that is not a number or infinitely large would be stored as such; one infinitely low is negative, as none.
  if (std::isnan(smallestDimension) || (std::isinf(smallestDimension) && smallestDimension > 0)) return E_INVALIDARG;
  const VYRISpecAttrAccess_var options = OptionsOf(this);
  if (!options) return E_FAIL;
  // A negative limit is stored as 0, so -5 reads back as 0 with S_OK.
  return options->SetDouble(Keys::GetKeyHlrViewFeatGenSmallestDimForPart(), std::max(0.0, smallestDimension));
}

HRESULT VYRGenerSpec::GetHRVparameters(int& parameter) {
  const VYRISpecAttrAccess_var options = OptionsOf(this);
  if (!options) return E_FAIL;
  parameter = options->GetInteger(Keys::GetKeyHlrViewFeatHRVparm());
  return S_OK;
}

HRESULT VYRGenerSpec::SetHRVparameters(int parameter) {
  const VYRISpecAttrAccess_var options = OptionsOf(this);
  return options ? options->SetInteger(Keys::GetKeyHlrViewFeatHRVparm(), parameter) : E_FAIL;
}
