// The style hook of sheets: scale, projection method and format.

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/interfaces/VYRIDftFormat.h"
#include "host/drawing/interfaces/VYRISheet.h"
#include "host/drawing/standard/VYRDftElementWithStyle.h"
#include "host/system/VYRRegistration.h"

namespace {

// These keys must stay equal to those of the "Sheet" block in the built-in standards. A key that
// the style lacks is skipped without an error.
constexpr char kScale[] = "Scale";
constexpr char kProjectionMethod[] = "ProjectionMethod";
constexpr char kFormat[] = "Format";

// Carries three values between a style and a sheet: ApplyStyle writes them to the sheet,
// GetStyleValues reads them back into the style. Mode and context are not consulted, so each call
// handles all three.
class SheetStyle final : public VYRDftElementWithStyle {
 public:
  HRESULT ApplyStyle(const VYRIDftStyle_var& style, DftStyleApplyMode /*mode*/,
                     DftStyleApplyContext /*context*/) override {
    if (!style) return E_INVALIDARG;
    // The format goes first, as the only value that can be refused.
    if (VYRUnicodeString format; SUCCEEDED(style->GetString(kFormat, kStyleOccurrence, format))) {
      // Returning here leaves the scale and the projection method of the sheet untouched.
      VYR_RETURN_IF_FAILED(VYRIDftSheetFormat_var(this)->SetFormat(format));
    }
    const VYRISheet_var sheet(this);
    // A value that the style does not hold leaves the sheet's own in place.
    if (double scale = 0; SUCCEEDED(style->GetDouble(kScale, kStyleOccurrence, scale))) sheet->SetScale(scale);
    if (int method = 0; SUCCEEDED(style->GetInteger(kProjectionMethod, kStyleOccurrence, method))) {
      sheet->SetProjectionMethod(static_cast<ProjectionMethod>(method));
    }
    return S_OK;
  }

  HRESULT GetStyleValues(const VYRIDftStyle_var& style, DftStyleApplyMode /*mode*/,
                         DftStyleApplyContext /*context*/) override {
    if (!style) return E_INVALIDARG;
    // For a sheet without a format, the style keeps whatever format it had.
    if (const VYRIDftFormat_var format = VYRIDftSheetFormat_var(this)->GetFormat()) {
      style->SetString(kFormat, kStyleOccurrence, format->GetFormatName());
    }
    const VYRISheet_var sheet(this);
    style->SetDouble(kScale, kStyleOccurrence, sheet->GetScale());
    return style->SetInteger(kProjectionMethod, kStyleOccurrence, static_cast<int>(sheet->GetProjectionMethod()));
  }

  HRESULT GetStyleObjectTypes(std::vector<VYRUnicodeString>& types) override {
    // The base class takes the first entry as the type under which it finds and creates styles.
    types = {"Sheet"};
    return S_OK;
  }
};

const VYRRegistration<SheetStyle, VYRIDftElementWithStyle> registration{VYRClassKind::kCodeExtension,
                                                                        {DfSheet, DfSheetPVQ}};

}  // namespace
