/*
 * Keeps the connectors of a hybrid constraint in step with its elements through the list attribute
 * "eltsCstHyb". Setting an element rewrites that list, then deletes the connectors that dropped
 * out of it. An update brings a stale connector and the sketch up to date before the base class
 * runs, and a removal deletes what is not drawn geometry before the base class does its part. The
 * status is worked out anew from an analysis at each call.
 */
#include "orvane/constraints/VYRDrwCstForDCM.h"

#include <algorithm>

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "host/drawing/interfaces/elements/VYRIDrwDimensions.h"
#include "host/drawing/toolboxes/VYRDftModelToolbox.h"
#include "host/features/VYRFeatureQueries.h"
#include "host/projection/interfaces/VYRIDrwConnector.h"
#include "host/system/VYRRegistration.h"
#include "orvane/support/VYRAssert.h"

namespace {

const VYRAttrKey kConnectors = "eltsCstHyb";

bool IsHybridAnalysable(VYRI2DHybConstraint& constraint) {
  VYRRawCollint unsuitable;
  // Only the result code counts; the elements the analysis lists as unsuitable are dropped.
  return SUCCEEDED(constraint.Analyse(unsuitable));
}

VYRISpecObject_var FindFirstConnector(const VYRCstElements& elements) {
  for (const VYRBaseUnknown_var& element : elements) {
    // The first empty slot ends the search, so with elements {line, null, connector} the result is
    // null.
    if (!element) break;
    if (element.Answers<VYRIDrwConnector>() && element.Answers<VYRISpecObject>()) return element;
  }
  return nullptr;
}

// Only checks: a connector to 3D must have been given 2D geometry that can stand in for it.
class VYRDrwCstHybIsolate final : public VYRIIsolate {
 public:
  HRESULT Isolate() override {
    // A constraint that a dimension points to passes without a look at its connectors.
    if (!VYRQueryAll<VYRIDrwDimDimension>(VYRISpecObject_var(this)->ListPointing()).IsEmpty()) return S_OK;

    const auto elements = VYRISpecAttrAccess_var(this)->GetSpecObjects(VYRKeySetMechMod::GetKeyConstraintPRTelts());
    for (const VYRIDrwConnector_var& connector : VYRQueryAll<VYRIDrwConnector>(elements)) {
      if (connector->GetSubtype() != ConnectorSubtype::kGeometry3D) continue;
      if (!VYRISpecAttrAccess_var(connector)->HasAttribute("Gen1ToGen2DimGeom")) return E_FAIL;
    }
    return S_OK;
  }
};

const VYRRegistration<VYRDrwCstForDCM, VYRI2DHybConstraint, VYRICst, VYRISketchElement, VYRISpecObject, LifeCycleObject>
    feature{VYRClassKind::kDataExtension, DfHybCst};
const VYRRegistration<VYRDrwCstHybIsolate, VYRIIsolate> isolation{VYRClassKind::kCodeExtension, DfHybCst};

}  // namespace

HRESULT VYRDrwCstForDCM::SetElement(int index, const VYRBaseUnknown_var& element) {
  // The base class goes first, so that GetConstrainedElements below already includes the new
  // element.
  const HRESULT status = VYRSketchExtI2DHybConstraint::SetElement(index, element);
  if (FAILED(status)) return status;
  // Drawn geometry in the place of a connector lets that connector go too, or it would outlive the constraint.
  const VYRListValVYRISpecObject_var former = Attributes().GetSpecObjects(kConnectors);
  if (!element.Answers<VYRIDrwConnector>() && former.IsEmpty()) return status;

  // The former list was read before this call overwrites it. With {A, B} stored and C set in the
  // place of B, the list becomes {A, C} and B is deleted below.
  VYR_RETURN_IF_FAILED(StoreConnectors());
  for (const VYRISpecObject_var& connector : former) {
    // A former connector that still sits in another slot is kept.
    if (!GetConstrainedElements().Contains(connector)) VYRDftModelToolbox::DeleteSpec(connector);
  }
  return S_OK;
}

HRESULT VYRDrwCstForDCM::StoreConnectors() {
  AddListAttribute(kConnectors, TCKind::kFeatureLink, VYRAttrInOut::kOutput);
  VYR_REQUIRE_HANDLE(Attributes().HasAttribute(kConnectors), E_UNEXPECTED);

  const auto connectors = VYRQueryAll<VYRIDrwConnector>(GetConstrainedElements());
  const VYRListValVYRISpecObject_var features = VYRQueryAll<VYRISpecObject>(connectors);
  // A connector that is no feature would be lost from the list without notice, so a difference in
  // size fails before the stored list is replaced.
  VYR_REQUIRE_HANDLE(features.Size() == connectors.Size(), E_UNEXPECTED);
  return Attributes().SetSpecObjects(kConnectors, features);
}

CstStatus VYRDrwCstForDCM::GetCstStatus() { return IsHybridAnalysable(*this) ? CstStatus::kSound : CstStatus::kBroken; }

HRESULT VYRDrwCstForDCM::Update(const VYRBaseUnknown_var& context) {
  const VYRISpecObject_var connector = FindFirstConnector(GetElements());
  if (connector && !connector->IsUpToDate()) {
    // A connector whose element or cell is gone stays out of date, and the constraint tells itself broken.
    VYRUpdateQuietly(connector);
    if (const VYRISketchExternalReferences_var references = GetFather()) references->Refresh();
    if (const VYRISketchEditor_var editor = GetFather()) editor->UpdateSketch();
  }
  return VYRSketchExtI2DHybConstraint::Update(context);
}

void VYRDrwCstForDCM::remove(bool documentIsClosing) {
  const VYRIContainer_var container = GetFeatContainer();
  // Nothing is deleted here when the document closes, when there is no container, or when the
  // constraint is a start-up, which a succeeding code tells.
  if (!documentIsClosing && container && FAILED(VYRSpecIsAStartUp(this))) {
    for (const VYRISpecObject_var& element : VYRQueryAll<VYRISpecObject>(GetElementsIn(container))) {
      if (!element.Answers<VYRI2DWFGeometry>()) VYRDftModelToolbox::DeleteSpec(element);
    }
  }
  VYRSketchExtI2DHybConstraint::remove(documentIsClosing);
}
