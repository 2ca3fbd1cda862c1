// The extensions through which the rest of the workbench treats associative features like other elements.

#include <algorithm>
#include <array>

#include "host/annotation/interfaces/VYRIAnnIsolate.h"
#include "host/annotation/interfaces/VYRIPVQPDFExportData.h"
#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/editing/VYRDrwElement.h"
#include "host/drawing/interfaces/elements/VYRIDrwAssociative.h"
#include "host/drawing/interfaces/generative/VYRViewObservers.h"
#include "host/features/VYRISpecObject.h"
#include "host/features/paste/VYRICutAndPastable.h"
#include "host/projection/connectors/VYRCntrUtilities.h"
#include "host/system/VYRRegistration.h"
#include "orvane/support/VYRAssert.h"

namespace {

using Orientation = VYRIDrwAssociativeOrientation_var;
using Position = VYRIDrwAssociativePosition_var;

// The positional reference first.
VYRListValVYRBaseUnknown_var ReferencesOf(const Position& position) {
  std::array<VYRISpecObject_var, 2> references;
  position->GetPositionReferences(references[0], references[1]);
  return VYRQueryAll<VYRBaseUnknown>(references);
}

bool IsIsolable(const VYRBaseUnknown_var& reference) {
  return reference.Answers<VYRIDrwConnector>() && VYRCntrUtilities::GetCntrType(reference) != ConnectorType::kElement2D;
}

HRESULT StatusOf(VYRExportState state) {
  if (state == VYRExportState::kLeftOut) return E_FAIL;
  return state == VYRExportState::kPending ? S_FALSE : S_OK;
}

// S_OK when the export has all the references. The context may leave the state of the second at that of the first.
HRESULT CheckExported(VYRIPVQPDFExportContext& context, const VYRBaseUnknown_var& reference,
                      const VYRBaseUnknown_var& secondary = nullptr) {
  VYRExportState state = VYRExportState::kLeftOut;
  VYR_REQUIRE(context.GetExportState(reference, state) == S_OK, "", E_FAIL);
  if (secondary && StatusOf(state) == S_OK) context.GetExportState(secondary, state);
  return StatusOf(state);
}

class VYRDrwAssocOriDrwElement final : public VYRDrwElement {
 public:
  HRESULT GetPointedElements(VYRListValVYRBaseUnknown_var& positional,
                             VYRListValVYRBaseUnknown_var& /*directional*/) override {
    if (const VYRISpecObject_var reference = Orientation(this)->GetReference()) positional.Append(reference);
    return S_OK;
  }
};

class VYRDrwAssocPosDrwElement final : public VYRDrwElement {
 public:
  HRESULT GetPointedElements(VYRListValVYRBaseUnknown_var& positional,
                             VYRListValVYRBaseUnknown_var& /*directional*/) override {
    positional.AppendAll(ReferencesOf(this));
    return S_OK;
  }
};

class VYREDrwAssocOriPDFExportData final : public VYRIPVQPDFExportData {
 public:
  HRESULT RefreshReferences(const VYRBaseUnknown_Associations& associations,
                            const VYRIPVQPDFExportContext_var& context) override {
    VYR_REQUIRE_HANDLE(context, E_FAIL);
    const Orientation orientation(this);
    const VYRISpecObject_var reference = orientation->GetReference();
    if (!reference) return orientation->SetReference(nullptr);
    if (const HRESULT status = CheckExported(*context, reference); status != S_OK) return status;

    VYR_REQUIRE_HANDLE(Orientation(associations.WasAssociatedTo(this)), E_FAIL);
    if (FAILED(orientation->SetOrientationReference2D(reference, 0, nullptr))) {
      VYRReportAssertion("Impossible to refresh the Associative orientation -> It will be destroyed");
      orientation->SetReference(nullptr);
    }
    return S_OK;
  }
};

class VYREDrwAssocposPVQPDFExportData final : public VYRIPVQPDFExportData {
 public:
  HRESULT RefreshReferences(const VYRBaseUnknown_Associations& associations,
                            const VYRIPVQPDFExportContext_var& context) override {
    VYR_REQUIRE_HANDLE(context, E_FAIL);
    const Position position(this);
    VYRISpecObject_var reference;
    VYRISpecObject_var secondary;
    if (FAILED(position->GetPositionReferences(reference, secondary))) {
      return position->SetPositionReferences(nullptr, nullptr);
    }
    if (const HRESULT status = CheckExported(*context, reference, secondary); status != S_OK) return status;

    const Position original(associations.WasAssociatedTo(this));
    VYR_REQUIRE_HANDLE(original, E_FAIL);
    VYRMathPoint2D anchor;
    original->GetViewPoint(anchor);
    if (FAILED(position->SetPositionReference(reference, secondary, nullptr))) {
      position->SetPositionReferences(nullptr, nullptr);
    }
    if (FAILED(position->SetViewPoint(anchor, true))) position->SetPositionReferences(nullptr, nullptr);
    return S_OK;
  }
};

class VYREDrwAssocViewPlaneObserver final : public VYRIViewPlaneObserver {
 public:
  HRESULT OnViewPlaneChanged() override {
    VYRISpecObject_var(this)->SetUpToDate(false);
    return S_OK;
  }
};

class VYREDrwAssociativeOrientationAnnIsolate final : public VYRIAnnIsolate {
 public:
  HRESULT Isolate(bool onlyIfIsolable) override {
    if (IsNull()) return S_OK;
    if (onlyIfIsolable && !HasIsolableReference()) return S_FALSE;
    return Orientation(this)->SetReference(nullptr);
  }

  bool HasIsolableReference() override { return !IsNull() && IsIsolable(Orientation(this)->GetReference()); }
};

class VYREDrwAssociativePositionAnnIsolate final : public VYRIAnnIsolate {
 public:
  HRESULT Isolate(bool onlyIfIsolable) override {
    if (IsNull()) return S_OK;
    if (ReferencesOf(this).IsEmpty()) return E_FAIL;
    if (onlyIfIsolable && !HasIsolableReference()) return S_FALSE;
    return Position(this)->SetPositionReferences(nullptr, nullptr);
  }

  bool HasIsolableReference() override { return !IsNull() && std::ranges::any_of(ReferencesOf(this), &IsIsolable); }
};

constexpr VYRClassKind kCode = VYRClassKind::kCodeExtension;
const VYRRegistration<VYRDrwAssocOriDrwElement, VYRIDrwElement> orientationElement{kCode, DfDrwAssociativeOrientation};
const VYRRegistration<VYRDrwAssocPosDrwElement, VYRIDrwElement> positionElement{kCode, DfDrwAssociativePosition};
const VYRRegistration<VYREDrwAssocOriPDFExportData, VYRIPVQPDFExportData> orientationExport{
    kCode, DfDrwAssociativeOrientation};
const VYRRegistration<VYREDrwAssocposPVQPDFExportData, VYRIPVQPDFExportData> positionExport{kCode,
                                                                                            DfDrwAssociativePosition};
const VYRRegistration<VYREDrwAssocViewPlaneObserver, VYRIViewPlaneObserver> planeObserver{
    kCode, {DfDrwAssociativeOrientation, DfDrwAssociativePosition}};
const VYRRegistration<VYREDrwAssociativeOrientationAnnIsolate, VYRIAnnIsolate> orientationIsolation{
    kCode, DfDrwAssociativeOrientation};
const VYRRegistration<VYREDrwAssociativePositionAnnIsolate, VYRIAnnIsolate> positionIsolation{kCode,
                                                                                              DfDrwAssociativePosition};

}  // namespace
