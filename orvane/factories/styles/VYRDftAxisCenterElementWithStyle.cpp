#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "host/drawing/interfaces/elements/VYRIDrwAxisLines.h"
#include "host/drawing/standard/VYRDftElementWithStyle.h"
#include "host/graphics/visu/VYRDfsVisuEventsToolbox.h"
#include "host/graphics/visu/VYRIVisProperties.h"
#include "host/system/VYRRegistration.h"
#include "orvane/axislines/model/StoredLine.h"
#include "orvane/axislines/model/VYRIDrwAxisCenterModel.h"
#include "orvane/factories/lines/DressUpLineKind.h"
#include "orvane/support/VYRAssert.h"

namespace {

constexpr const char* kOverRunAuto = "OverRunAuto";
constexpr const char* kOverRunLength = "OverRunLength";
constexpr const char* kGraphic = "Graphic";

// An axis of the oldest version ends at this multiple of its length.
constexpr double kBuiltInEndFactor = 1.1;

// The style hook of axis lines, center lines and threads: their overruns and their graphic properties.
class VYRDftAxisCenterElementWithStyle final : public VYRDftElementWithStyle {
 public:
  HRESULT ApplyStyle(const VYRIDftStyle_var& style, DftStyleApplyMode /*mode*/, DftStyleApplyContext context) override {
    return ApplyAxisCenterStyle(style, context);
  }

  HRESULT GetStyleValues(const VYRIDftStyle_var& style, DftStyleApplyMode /*mode*/,
                         DftStyleApplyContext /*context*/) override {
    return ReadAxisCenterStyle(style);
  }

  HRESULT GetStyleObjectTypes(std::vector<VYRUnicodeString>& types) override {
    types.clear();
    for (const DressUpLineKind& kind : {kAxisLineKind, kCenterLineKind, kThreadKind}) {
      if (IsA() == kind.lateType) types.emplace_back(kind.styleType);
    }
    VYR_REQUIRE_PLAIN(!types.empty(), "Not supported", E_FAIL);
    return S_OK;
  }

 private:
  HRESULT ApplyAxisCenterStyle(const VYRIDftStyle_var& style, DftStyleApplyContext context) {
    if (!style) return E_FAIL;
    const VYRRawColldouble overruns = ReadOverruns();
    if (context == DftStyleApplyContext::kUpgrade) UpgradeAxisCenterVersion();
    ApplyOverrunStyle(style);
    SetGraphicProperties(style, kGraphic, this);
    // The graphic properties reach the representation by themselves, the new extent of the line does not.
    if (ReadOverruns() != overruns) VYRDfsVisuEventsToolbox::DispatchModify(this);
    return S_OK;
  }

  VYRRawColldouble ReadOverruns() {
    VYRRawColldouble overruns;
    VYRIDrwAxisCenterModel_var(this)->GetOverrunValues(overruns);
    return overruns;
  }

  HRESULT ReadAxisCenterStyle(const VYRIDftStyle_var& style) {
    if (!style) return E_FAIL;
    ReadOverrunStyle(style);
    VYRVisPropertiesValues values;
    VYRIVisProperties_var(this)->GetPropertiesAtt(values, VisPropertyType::kAll, VisGeometryType::kLine);
    UpdateGraphicProperties(kGraphic, values, style);
    return S_OK;
  }

  void ApplyOverrunStyle(const VYRIDftStyle_var& style) {
    VYRUnicodeString isAutomatic;
    style->GetString(kOverRunAuto, kStyleOccurrence, isAutomatic);
    VYRRawColldouble overruns;
    if (isAutomatic == "No") {
      double length = 0;
      style->GetDouble(kOverRunLength, kStyleOccurrence, length);
      overruns = std::vector(Answers<VYRIDrwAxisLine>() ? 2 : 1, length);
    }
    VYRIDrwAxisCenterModel_var(this)->SetOverrunValues(overruns);
  }

  // An automatic overrun is written as the length that it has now.
  void ReadOverrunStyle(const VYRIDftStyle_var& style) {
    const VYRRawColldouble overruns = ReadOverruns();
    style->SetString(kOverRunAuto, kStyleOccurrence, overruns.IsEmpty() ? "Yes" : "No");
    style->SetDouble(kOverRunLength, kStyleOccurrence, overruns.IsEmpty() ? 0 : overruns[1]);
  }

  // Takes the overruns out of the parameters of an axis of the oldest version, so that a style can set them.
  void UpgradeAxisCenterVersion() {
    const VYRIDrwAxisCenterModel_var model(this);
    if (model->GetAxisCenterVersion() >= kOverrunsSinceVersion) return;
    AppNoShowWord(*VYRISpecAttrAccess_var(this)).SetVersion(kOverrunsSinceVersion);
    if (!Answers<VYRIDrwAxisLine>()) return;
    if (GetOwnerOf(this) != kGenerativeOwner) {
      VYRISpecObject_var(this)->Build();
      return;
    }
    VYRRawColldouble values;
    model->GetGeometryData(values);
    AxisGeometry axis = AxisGeometry::FromValues(values);
    axis.start = 0;
    axis.end /= kBuiltInEndFactor;
    model->SetGeometryData(axis.ToValues());
  }
};

const VYRRegistration<VYRDftAxisCenterElementWithStyle, VYRIDftElementWithStyle> registration{
    VYRClassKind::kCodeExtension, {DfDrwAxisLine, DfDrwCenterLine, DfDrwThread}};

}  // namespace
