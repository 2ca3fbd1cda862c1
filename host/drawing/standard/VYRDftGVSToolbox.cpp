#include "host/drawing/standard/VYRDftGVSToolbox.h"

#include <charconv>
#include <cmath>
#include <sstream>

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/catalog/VYRKeySetDraftCatalog.h"
#include "host/drawing/interfaces/VYRIDrawing.h"
#include "host/drawing/interfaces/VYRISheet.h"
#include "host/drawing/interfaces/generative/VYRIDrwResult.h"
#include "host/drawing/standard/StyleFiles.h"
#include "host/drawing/toolboxes/VYRDftModelToolbox.h"
#include "host/features/VYRDocument.h"
#include "host/features/VYRFeatureInterfaces.h"
#include "host/features/VYRISpecAttrAccess.h"
#include "host/system/VYRRegistration.h"
#include "host/system/session/VYRSessionReset.h"

namespace {

using Access = VYRDftGVSToolbox::Access;

constexpr std::string_view kViewOverride = "UseGVS";

bool useStyles = false;
const VYRSessionReset reset{[] { useStyles = false; }};

VYRISpecObject_var HlrViewOf(const VYRIDrwResult_var& view) { return view ? view->GetHlrView() : nullptr; }

VYRUnicodeString StyleNameOf(const VYRISpecAttrAccess_var& hlrView) {
  return hlrView->GetString(VYRKeySetDraftCatalog::GetKeyHlrViewFeatGPSName());
}

// The whole text must be the number.
template <class Number>
HRESULT ParseNumber(const std::string& text, Number& value) {
  Number parsed{};
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, parsed);
  if (error != std::errc() || stop != end || !std::isfinite(static_cast<double>(parsed))) return E_FAIL;
  value = parsed;
  return S_OK;
}

template <class... Values>
HRESULT ReadParameter(const VYRUnicodeString& name, const Access& access, const Access& fallback, Values&... values) {
  if (!access && !fallback) return E_INVALIDARG;
  std::optional<VYRUnicodeString> text = access ? access->GetParameter(name) : std::nullopt;
  if (!text && fallback) text = fallback->GetParameter(name);
  return text ? VYRDftGVSToolbox::GetAttributeCoreValue(*text, values...) : E_FAIL;
}

class HlrViewParameters final : public VYRIDftGenParamAccess {
 public:
  HRESULT UseStyle(const VYRUnicodeString& styleName) override {
    chosen_ = {styleName, StyleNameOf(this)};
    return S_OK;
  }

  std::optional<VYRUnicodeString> GetParameter(const VYRUnicodeString& name) override {
    const VYRUnicodeString style = StyleInUse();
    const VYRUnicodeString entry = EmbeddedEntryName(kGenerativeStyleFolder, style);
    if (const VYRIStandardManager_var embedded(VYRGetDocumentOf(this)); embedded && embedded->IsEmbedded(entry)) {
      return embedded->GetEmbeddedParameter(entry, name);
    }
    return FindStyleParameter(LoadStyleFile(kGenerativeStyleFolder, style), name);
  }

 private:
  // A choice holds until the view itself is given another style.
  VYRUnicodeString StyleInUse() const {
    const VYRUnicodeString own = StyleNameOf(this);
    if (!chosen_.style.IsEmpty() && chosen_.inPlaceOf == own) return chosen_.style;
    return own.IsEmpty() ? kDefaultGenerativeStyle : own;
  }

  struct {
    VYRUnicodeString style;
    VYRUnicodeString inPlaceOf;
  } chosen_;
};

const VYRRegistration<HlrViewParameters, VYRIDftGenParamAccess> registration{VYRClassKind::kDataExtension,
                                                                             DfHlrViewFeat};

}  // namespace

HRESULT VYRDftGVSToolbox::GetUseGVSSetting(bool& use, const VYRIView_var& view) {
  const VYRIProperty_var properties(view);
  const std::optional<int> own = properties ? properties->GetIntegerProperty(kViewOverride) : std::nullopt;
  use = own ? *own != 0 : useStyles;
  return S_OK;
}

HRESULT VYRDftGVSToolbox::SetUseGVSSetting(bool use, const VYRIView_var& view) {
  if (view) return VYRIProperty_var(view)->SetIntegerProperty(kViewOverride, use ? 1 : 0);
  useStyles = use;
  return S_OK;
}

HRESULT VYRDftGVSToolbox::GetGVSAttribute(const VYRUnicodeString& name, VYRUnicodeString& value, const Access& access,
                                          const Access& fallback) {
  return ReadParameter(name, access, fallback, value);
}

HRESULT VYRDftGVSToolbox::GetGVSAttribute(const VYRUnicodeString& name, unsigned char& value, const Access& access,
                                          const Access& fallback) {
  VYRUnicodeString text;
  VYR_RETURN_IF_FAILED(ReadParameter(name, access, fallback, text));
  if (text != "Yes" && text != "No") return ParseNumber(text.ConvertToChar(), value);
  value = text == "Yes" ? 1 : 0;
  return S_OK;
}

HRESULT VYRDftGVSToolbox::GetGVSAttribute(const VYRUnicodeString& name, int& value, const Access& access,
                                          const Access& fallback) {
  return ReadParameter(name, access, fallback, value);
}

HRESULT VYRDftGVSToolbox::GetGVSAttribute(const VYRUnicodeString& name, long& value, const Access& access,
                                          const Access& fallback) {
  return ReadParameter(name, access, fallback, value);
}

HRESULT VYRDftGVSToolbox::GetGVSAttribute(const VYRUnicodeString& name, double& value, const Access& access,
                                          const Access& fallback) {
  return ReadParameter(name, access, fallback, value);
}

HRESULT VYRDftGVSToolbox::GetGVSAttribute(const VYRUnicodeString& name, int& first, int& second, int& third,
                                          const Access& access, const Access& fallback) {
  return ReadParameter(name, access, fallback, first, second, third);
}

HRESULT VYRDftGVSToolbox::GetAttributeCoreValue(const VYRUnicodeString& text, VYRUnicodeString& value) {
  value = text;
  return S_OK;
}

HRESULT VYRDftGVSToolbox::GetAttributeCoreValue(const VYRUnicodeString& text, int& value) {
  return ParseNumber(text.ConvertToChar(), value);
}

HRESULT VYRDftGVSToolbox::GetAttributeCoreValue(const VYRUnicodeString& text, long& value) {
  return ParseNumber(text.ConvertToChar(), value);
}

HRESULT VYRDftGVSToolbox::GetAttributeCoreValue(const VYRUnicodeString& text, double& value) {
  return ParseNumber(text.ConvertToChar(), value);
}

HRESULT VYRDftGVSToolbox::GetAttributeCoreValue(const VYRUnicodeString& text, int& first, int& second, int& third) {
  std::string words = text.ConvertToChar();
  std::ranges::replace(words, ',', ' ');

  std::vector<int> numbers;
  std::istringstream stream(words);
  for (std::string word; stream >> word;) VYR_RETURN_IF_FAILED(ParseNumber(word, numbers.emplace_back()));
  if (numbers.size() != 3) return E_FAIL;

  first = numbers[0];
  second = numbers[1];
  third = numbers[2];
  return S_OK;
}

HRESULT VYRDftGVSToolbox::GetGVSAccessForFeature(const VYRIView_var& view, const VYRBaseUnknown_var& feature,
                                                 Access& access) {
  access = feature;
  if (!access) access = HlrViewOf(view);
  return access ? S_OK : E_FAIL;
}

HRESULT VYRDftGVSToolbox::GetViewsFromStyle(const VYRBaseUnknown_var& drawingOrDocument,
                                            const VYRUnicodeString& styleName, VYRListValVYRISpecObject_var& views) {
  VYRIDrawing_var drawing;
  VYR_RETURN_IF_FAILED(VYRDftModelToolbox::FindDrawing(drawingOrDocument, drawing));

  views.RemoveAll();
  const VYRUnicodeString wanted = StripStyleExtension(styleName);
  for (const VYRISheet_var& sheet : VYRQueryAll<VYRISheet>(drawing->GetSheets())) {
    for (const VYRISpecObject_var& view : sheet->GetViews()) {
      const VYRISpecObject_var hlrView = HlrViewOf(view);
      if (hlrView && StripStyleExtension(StyleNameOf(hlrView)) == wanted) views.Append(view);
    }
  }
  return S_OK;
}
