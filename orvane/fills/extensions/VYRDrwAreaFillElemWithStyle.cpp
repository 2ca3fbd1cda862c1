// The style of an area fill: the name of one pattern of the standard.

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/standard/VYRDftElementWithStyle.h"
#include "host/drawing/standard/VYRDftStandardToolbox.h"
#include "host/system/VYRRegistration.h"
#include "orvane/fills/feature/AreaFillLook.h"
#include "orvane/fills/feature/VYRIDrwAreaFillModel.h"
#include "orvane/fills/patterns/StandardPatternKeys.h"
#include "orvane/fills/patterns/VYRDftPatternToolBox.h"
#include "orvane/support/VYRAssert.h"

namespace {

constexpr const char* kPatternParameter = "Pattern";
// A new pattern heads its group, so that it hides an older one of its kind and name.
constexpr int kNewOccurrence = 1;

void OpenEntry(VYRIStandardValue& standard, const PatternGroupKeys& keys, const VYRPatternVisu& value) {
  standard.InsertOccurrence(keys.group, kNewOccurrence);
  standard.ClearOccurrence(keys.group, kNewOccurrence);
  standard.SetString(keys.name, kNewOccurrence, value.name.GetText());
}

void WriteHatch(VYRIStandardValue& standard, const HatchKeys& keys, const VYRHatch& hatch) {
  standard.SetDouble(keys.offset, kNewOccurrence, hatch.offset);
  standard.SetDouble(keys.angle, kNewOccurrence, hatch.angle);
  standard.SetDouble(keys.pitch, kNewOccurrence, hatch.pitch);
  standard.SetInteger(keys.thickness, kNewOccurrence, hatch.thickness);
  standard.SetInteger(keys.lineType, kNewOccurrence, hatch.lineType);
  standard.SetInteger(keys.color, kNewOccurrence, static_cast<int>(hatch.color));
}

// A motif is not written: the standard could only name its file.
HRESULT WritePatternToStandard(const VYRBaseUnknown_var& fill, const VYRPatternVisu& value) {
  const VYRISpecObject_var feature = VYRDftStandardToolbox::GetStandard(fill);
  const VYRIDftStandardManager_var manager = feature ? feature->GetFeatContainer() : nullptr;
  VYRIStandardValue_var standard;
  if (!manager || FAILED(manager->GetStandardValue(standard))) return E_FAIL;

  if (const auto* hatching = VYRPatternAs<VYRHatchingPattern>(&value)) {
    OpenEntry(*standard, kHatchingGroup, value);
    standard->SetInteger(kHatchCountKey, kNewOccurrence, static_cast<int>(hatching->hatches.size()));
    int number = 0;
    for (const VYRHatch& hatch : hatching->hatches) WriteHatch(*standard, HatchKeys(++number), hatch);
  } else if (const auto* dotting = VYRPatternAs<VYRDottingPattern>(&value)) {
    OpenEntry(*standard, kDottingGroup, value);
    standard->SetDouble(kDottingPitchKey, kNewOccurrence, dotting->pitch);
    standard->SetInteger(kDottingColorKey, kNewOccurrence, static_cast<int>(dotting->color));
    standard->SetInteger(kDottingZigZagKey, kNewOccurrence, dotting->zigZag ? 1 : 0);
  } else if (const auto* coloring = VYRPatternAs<VYRColoringPattern>(&value)) {
    OpenEntry(*standard, kColoringGroup, value);
    standard->SetInteger(kColoringColorKey, kNewOccurrence, static_cast<int>(coloring->color));
  } else {
    return E_FAIL;
  }
  return S_OK;
}

// What a style that has this name gives; null when the standard has no such pattern.
std::unique_ptr<VYRPatternVisu> Resolve(const VYRUnicodeString& name, const VYRBaseUnknown_var& fill) {
  std::unique_ptr<VYRPatternVisu> pattern;
  if (FAILED(VYRDftPatternToolBox::GetStdPattern(name, pattern, fill))) return nullptr;
  return pattern;
}

// Names are looked up group by group, so a pattern cannot be reached under one that an earlier group has.
void MakeNameReachable(VYRPatternVisu& value, const VYRBaseUnknown_var& fill) {
  const VYRUnicodeString wanted = value.name.GetText();
  std::unique_ptr<VYRPatternVisu> rival = Resolve(wanted, fill);
  if (!rival || rival->type >= value.type) return;
  for (int number = 2; rival; ++number) {
    // In front, where the limit on the length of a name cannot cut it off.
    value.name = VYRUnicodeString::FromNumber(number) + " " + wanted;
    rival = Resolve(value.name.GetText(), fill);
  }
}

class VYRDrwAreaFillElemWithStyle final : public VYRDftElementWithStyle {
 public:
  HRESULT GetStyleObjectTypes(std::vector<VYRUnicodeString>& types) override {
    types = {kAreaFillStyleType};
    return S_OK;
  }

  HRESULT ApplyStyle(const VYRIDftStyle_var& style, DftStyleApplyMode /*mode*/,
                     DftStyleApplyContext /*context*/) override {
    return ApplyPatternToAreaFill(style);
  }

  // Names a standard pattern that equals the fill's, after adding one if there is none.
  HRESULT GetStyleValues(const VYRIDftStyle_var& style, DftStyleApplyMode /*mode*/,
                         DftStyleApplyContext /*context*/) override {
    if (!style) return E_INVALIDARG;
    const VYRIDrwPattern_var pattern = VYRIDrwAreaFill_var(this)->GetPattern();
    const std::unique_ptr<VYRPatternVisu> value = pattern ? pattern->GetPatternDefinition() : nullptr;
    VYRListValVYRUnicodeString names;
    VYRList<PatternListType> types;
    if (!value || FAILED(VYRDftPatternToolBox::GetStdPatternList(names, types, this))) return E_FAIL;

    // Among equal patterns the fill's own name is preferred.
    names.InsertAt(1, pattern->GetComment());
    for (const VYRUnicodeString& name : names) {
      if (value->IsEqual(Resolve(name, this).get(), value.get())) {
        return style->SetString(kPatternParameter, kStyleOccurrence, name);
      }
    }
    MakeNameReachable(*value, this);
    VYR_RETURN_IF_FAILED(WritePatternToStandard(this, *value));
    return style->SetString(kPatternParameter, kStyleOccurrence, value->name.GetText());
  }

 private:
  HRESULT ApplyPatternToAreaFill(const VYRIDftStyle_var& style) {
    VYR_REQUIRE_POINTER(style, E_UNEXPECTED);
    const VYRIDrwAreaFillModel_var model(this);
    const VYRIDrwPattern_var named(style);
    VYR_REQUIRE_HANDLE(model && named, E_UNEXPECTED);
    std::unique_ptr<VYRPatternVisu> value = named->GetPatternDefinition();
    if (!value) value = MakeDefaultHatching().Clone();
    return model->SetPatternFromValue(value.get());
  }
};

const VYRRegistration<VYRDrwAreaFillElemWithStyle, VYRIDftElementWithStyle> registration{VYRClassKind::kCodeExtension,
                                                                                         DfDrwAreaFill};

}  // namespace
