/*
 * Implements what a sketch does as an object: its axis, its list of elements, the test for a
 * closed profile, and moving a group of elements. Geometry is changed through SketchEdit, and a
 * removed curve is announced here as a change of the profile. SetGroup has to succeed before
 * TransformGroup can do anything. The axis and the elements are kept in attributes; the edition
 * flag and the group last only as long as the extension object.
 */
#include "host/sketch/features/VYRSketchExt.h"

#include "host/features/VYRCatalog.h"
#include "host/sketch/features/SketchCatalog.h"
#include "host/sketch/features/SketchEdit.h"
#include "host/sketch/services/VYRSkmTopologicalAnalysis.h"
#include "host/system/VYRRegistration.h"

using namespace VYRSketchCatalog;

namespace {

// The origin and the two directions.
constexpr int kAxisSize = 9;

class SketchServicesExt : public VYRI2DTopologicalOperators, public VYRISketchExternalReferences {
 public:
  HRESULT GetCurvesAtPoint(const VYRI2DPoint_var& point, VYRListValVYRI2DCurve_var& curves) override {
    // Emptied before the test, so that a failed call does not leave the caller with curves from an
    // earlier one.
    curves.RemoveAll();
    if (!point) return E_FAIL;
    curves = VYRQueryAll<VYRI2DCurve>(VYRListCurvesOn(point));
    return S_OK;
  }

  HRESULT Refresh() override {
    HRESULT status = S_OK;
    for (const VYRISpecObject_var& reference : VYRISpecAttrAccess_var(this)->GetSpecObjects(kExternalReferences)) {
      // A failing reference does not stop the loop: the rest are still updated, and the failure is
      // reported at the end.
      if (FAILED(reference->Update())) status = E_FAIL;
    }
    return status;
  }
};

const VYRRegistration<VYRSketchExt, VYRISketch> sketch{VYRClassKind::kDataExtension, kSketch};
const VYRRegistration<VYRSketchExtISpecObject, VYRISpecObject, LifeCycleObject> feature{VYRClassKind::kDataExtension,
                                                                                        kSketch};
// A code extension, as SketchServicesExt has no fields. VYRSketchExt has to keep its flag and
// group between calls, and is a data extension.
const VYRRegistration<SketchServicesExt, VYRI2DTopologicalOperators, VYRISketchExternalReferences> services{
    VYRClassKind::kCodeExtension, kSketch};

}  // namespace

HRESULT VYRSketchExt::GetAxisData(VYRMathPoint& origin, VYRMathVector& horizontal, VYRMathVector& vertical) {
  const VYRRawColldouble axis = VYRISpecAttrAccess_var(this)->GetDoubles(kAxisData);
  // With any other count the three results are left as the caller passed them.
  if (axis.Size() != kAxisSize) return E_FAIL;
  // The collection counts from 1, so the nine values are at 1 to 9: origin, horizontal, vertical,
  // in the order SetAxisData writes them.
  origin = {axis[1], axis[2], axis[3]};
  horizontal = {axis[4], axis[5], axis[6]};
  vertical = {axis[7], axis[8], axis[9]};
  return S_OK;
}

HRESULT VYRSketchExt::SetAxisData(const VYRMathPoint& origin, const VYRMathVector& horizontal,
                                  const VYRMathVector& vertical) {
  const VYRRawColldouble axis{origin.x,     origin.y,   origin.z,   horizontal.x, horizontal.y,
                              horizontal.z, vertical.x, vertical.y, vertical.z};
  if (!VYRAreFinite(axis)) return E_INVALIDARG;
  const VYRISpecAttrAccess_var attributes(this);
  // An unchanged axis is neither written nor reported to OnAxisChanged, so sub-types do no work
  // for it.
  if (attributes->GetDoubles(kAxisData) == axis) return S_OK;
  VYR_RETURN_IF_FAILED(attributes->SetDoubles(kAxisData, axis));
  OnAxisChanged();
  return S_OK;
}

VYRI2DWFGeometry_var VYRSketchExt::GetAbsoluteAxis() {
  return VYRISpecAttrAccess_var(this)->GetSpecObject(kAbsoluteAxis);
}

// Keeps the order of the element list and leaves out entries that are null or do not answer the
// interface.
VYRListValVYRI2DWFGeometry_var VYRSketchExt::GetComponents(const IID& iid) {
  VYRListValVYRI2DWFGeometry_var components;
  for (const VYRI2DWFGeometry_var element : VYRISpecAttrAccess_var(this)->GetObjects(kElements)) {
    if (element && element->Answers(iid)) components.Append(element);
  }
  return components;
}

bool VYRSketchExt::IsEmpty() { return GetComponents(kIid<VYRI2DWFGeometry>).IsEmpty(); }

bool VYRSketchExt::IsClosed() {
  VYRListValVYRI2DWFGeometry_var profile;
  for (const VYRI2DWFGeometry_var& curve : GetComponents(kIid<VYRI2DCurve>)) {
    // Construction curves and output curves are no part of the profile, so an open one among them
    // does not make the sketch open.
    if (!curve->Answers<VYRI2DOutParameters>() && !VYRI2DProperties_var(curve)->IsConstruction()) profile.Append(curve);
  }
  const VYRSkmTopologicalAnalysis analysis(profile);
  const auto& domains = analysis.GetDomains();
  // all_of is true for an empty list, so a sketch without a profile has to be ruled out first. A
  // closed rectangle with a separate loose line gives false, because one domain is open.
  return !domains.empty() && std::all_of(domains.begin(), domains.end(), [](const auto& one) { return one.isClosed; });
}

HRESULT VYRSketchExt::SetGroup(const VYRListValVYRI2DWFGeometry_var& elements) {
  // Cleared before the check, so a refused call leaves no group at all, not the former one. One
  // element that is null or belongs to another sketch is enough for refusal.
  group_.clear();
  const auto isOwn = [this](const VYRISketchElement_var& element) {
    return element && IsEqual(element->GetSketch().get());
  };
  if (elements.IsEmpty() || !std::all_of(elements.begin(), elements.end(), isOwn)) return E_INVALIDARG;
  group_.assign(elements.begin(), elements.end());
  return S_OK;
}

HRESULT VYRSketchExt::TransformGroup(const VYRMathTransformation2D& transformation) {
  if (group_.empty()) return E_FAIL;
  if (!VYRAreFinite(transformation.GetCoef())) return E_INVALIDARG;
  // Nothing would move, so no edit is started and no event is sent.
  if (transformation.IsIdentity()) return S_OK;
  VYRListValVYRI2DWFGeometry_var elements;
  for (const VYRWeak<VYRI2DWFGeometry>& member : group_) {
    // The group holds weak references, so elements deleted since SetGroup drop out here. If none
    // is left, the edit stays empty and Finish announces nothing.
    if (const VYRI2DWFGeometry_var element = member.Lock(); element && !element->IsNull()) elements.Append(element);
  }
  SketchEdit edit;
  edit.Transform(elements, transformation);
  edit.Finish();
  return S_OK;
}

HRESULT VYRSketchExtISpecObject::Remove(const VYRISpecObject_var& child, int mode) {
  // Holds a reference to the sketch across the removal, for the notice that follows.
  const VYRISpecObject_var self(this);
  // The points that a curve takes along are no edit of their own.
  const bool isCurve = child && !child->IsNull() && !child->IsBeingDeleted() && child->IsAKindOf(kCurve);
  VYR_RETURN_IF_FAILED(VYRSpecObjectExt::Remove(child, mode));
  if (isCurve) VYRAnnounceProfileChange(self);
  return S_OK;
}

VYRISketch_var VYRCreateSketch(const VYRIContainer_var& container, VYRLateType type,
                               const VYRBaseUnknown_var& support) {
  VYRISketch_var created = VYRCatalog::Instantiate(container, type);
  // The conversion gives null when the support is null or no sketch; the new sketch then keeps the
  // axis its type gives it. The axis is copied as an attribute, not through SetAxisData, so
  // OnAxisChanged is not called.
  if (created && VYRISketch_var(support)) {
    VYRISpecAttrAccess_var(created)->SetDoubles(kAxisData, VYRISpecAttrAccess_var(support)->GetDoubles(kAxisData));
  }
  return created;
}

VYRISpecObject_var VYRSketchExtISpecObject::Instanciate(const VYRUnicodeString& name,
                                                        const VYRIContainer_var& container) {
  VYRISpecObject_var instance = VYRSpecObjectExt::Instanciate(name, container);
  if (instance && FAILED(VYRSpecIsAStartUp(this))) {
    // This is kElements, the attribute that AddChild in SketchEdit tests for before it adds
    // geometry.
    instance->RemoveAttribute("_FtrList");
    instance->RemoveAttribute("_FtrList2");
  }
  return instance;
}
