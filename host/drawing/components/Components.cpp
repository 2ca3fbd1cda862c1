// Tells a 2D component from its instances, the dittos, which have the same late type, and places those.

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/components/VYRDfsDetailServices.h"
#include "host/drawing/editing/VYRDrwPaste.h"
#include "host/drawing/interfaces/VYRISheet.h"
#include "host/drawing/interfaces/VYRIView.h"
#include "host/drawing/interfaces/elements/VYRIDrwAnnotations.h"
#include "host/features/VYRFeatureInterfaces.h"
#include "host/features/links/VYRSpecLinkServices.h"
#include "host/features/paste/VYRICutAndPastable.h"
#include "host/features/store/VYRFeature.h"
#include "host/graphics/visu/VYRDfsVisuEventsToolbox.h"
#include "host/sketch/features/SketchCatalog.h"
#include "host/system/VYRRegistration.h"

namespace {

// The state of a ditto is kept in attributes of its feature: its placement as a list of doubles,
// and its own instances of modifiable elements as a list of objects.
const VYRAttrKey kPlacement = "Placement";
const VYRAttrKey kInstances = "ModifiableInstances";
// The presence of this property makes an element modifiable; its value is not looked at.
constexpr std::string_view kModifiable = "Modifiable";

// A component is an instance of the start-up, and a ditto one of a component, which may be gone.
bool IsDetail(const VYRBaseUnknown& object) {
  // A ditto made from another ditto has a reference that is no start-up, and one whose component
  // is gone has none at all, so both come out as dittos. The start-up itself passes as a
  // component.
  const VYRFeature* feature = VYRFeature::Of(&object);
  const VYRFeature* reference = feature->GetReference();
  return feature->IsStartUp() || (reference != nullptr && reference->IsStartUp());
}

bool IsDitto(const VYRBaseUnknown& object) { return !IsDetail(object); }

// Without an inverse the content would collapse: a scale of 2 along x and 0 along y is refused,
// while a mirror passes.
bool IsValidPlacement(const VYRMathTransformation2D& placement) {
  return VYRAreFinite(placement.GetCoef()) && placement.Inverse().has_value();
}

// The target needs a list of elements and the same document as the component. A component as
// target must not already be shown by `detail`: if A holds a ditto of B, then placing A in B is
// refused, because the users of B include A. The list starts with the target itself, so a
// component cannot be placed in itself either.
bool MayShow(const VYRISpecAttrAccess_var& target, const VYRI2DDetail_var& detail) {
  if (!target || target->IsNull() || !target->HasAttribute(VYRSketchCatalog::kElements)) return false;
  if (!detail || detail->IsNull() || VYRGetDocumentOf(target) != VYRGetDocumentOf(detail)) return false;
  return !target.Answers<VYRI2DDetail>() || !VYRDfsDetailServices::ListWithUsers(target).Contains(detail);
}

HRESULT Aggregate(const VYRISpecObject_var& ditto, const VYRISpecAttrAccess_var& target) {
  VYR_RETURN_IF_FAILED(target->SetSpecObject(VYRSketchCatalog::kElements, ditto));
  return VYRDfsVisuEventsToolbox::Announce(ditto, target);
}

// The new instance refers to `element`, which is how GetModifiableInstance finds it later. The
// flag is taken off because it belongs to the component's element alone.
void AddInstanceOf(const VYRISpecObject_var& element, const VYRISpecAttrAccess_var& ditto) {
  const VYRISpecObject_var instance = VYRSpecObjServices::InstanciateWithValues(element);
  VYRIProperty_var(instance)->RemoveProperty(kModifiable);
  ditto->SetSpecObject(kInstances, instance);
  instance->Update();
  VYRDoVisuConnections(ditto);
}

bool IsFlagged(const VYRIProperty_var& element) { return element->GetIntegerProperty(kModifiable).has_value(); }

class Detail final : public VYRI2DDetail {
 public:
  HRESULT PlaceDitto(const VYRBaseUnknown_var& target, const VYRMathTransformation2D& placement,
                     VYRI2DDitto_var& ditto) override {
    ditto = nullptr;
    // The start-up counts as a component for IsDetail, so it has to be turned away here.
    if (SUCCEEDED(VYRSpecIsAStartUp(this)) || !MayShow(target, this) || !IsValidPlacement(placement))
      return E_INVALIDARG;

    const VYRISpecObject_var self(this);
    ditto = self->Instanciate({}, VYRISpecObject_var(target)->GetFeatContainer());
    if (!ditto) return E_FAIL;
    ditto->SetPlacement(placement);
    // The ditto gets its own instances before it joins the target, so they are in place when
    // Aggregate announces it.
    for (const VYRISpecObject_var& element : self->ListChildren()) {
      if (IsFlagged(element)) AddInstanceOf(element, ditto);
    }
    return Aggregate(ditto, target);
  }
};

class Ditto final : public VYRI2DDitto, public VYRIDftDittoServices {
 public:
  // A ditto may be made from another one.
  VYRI2DDetail_var GetDetail() override {
    // A ditto made from ditto D, itself made from component C, walks through D and returns C. If
    // the walk ends on a missing reference, or comes back to a ditto it has passed, the result
    // does not convert to a component and the caller gets null.
    VYRListValVYRISpecObject_var passed;
    VYRISpecObject_var reference(this);
    // In a damaged drawing, dittos can be instances of each other.
    while (reference.Answers<VYRI2DDitto>() && !passed.Contains(reference)) {
      passed.Append(reference);
      reference = reference->GetReference();
    }
    return reference;
  }

  VYRMathTransformation2D GetPlacement() override {
    const VYRRawColldouble values = Attributes()->GetDoubles(kPlacement);
    // A ditto that was never given a placement has no such list and reads as the default
    // transformation.
    if (values.Size() != std::ssize(VYRMathTransformation2D().GetCoef())) return {};
    // The list counts from 1. The order must stay in step with GetCoef, from which SetPlacement
    // writes the values.
    return {{{values[1], values[2]}, {values[3], values[4]}}, {values[5], values[6]}};
  }

  HRESULT SetPlacement(const VYRMathTransformation2D& placement) override {
    if (!IsValidPlacement(placement)) return E_INVALIDARG;
    // An unchanged placement sends no event. The default one on a new ditto is not even stored,
    // since GetPlacement already answers it.
    if (placement == GetPlacement()) return S_OK;
    const auto values = placement.GetCoef();
    VYR_RETURN_IF_FAILED(Attributes()->SetDoubles(kPlacement, {values.begin(), values.end()}));
    return VYRDfsVisuEventsToolbox::DispatchModify(this);
  }

  // Null means that the ditto has no instance of its own for the element; display and explode then
  // use the component's element.
  VYRISpecObject_var GetModifiableInstance(const VYRBaseUnknown_var& element) override {
    for (const VYRISpecObject_var& instance : Attributes()->GetSpecObjects(kInstances)) {
      if (instance->GetReference() == element) return instance;
    }
    return nullptr;
  }

  HRESULT VisitModifiableInstances(VYRIVisitor& visitor) override {
    for (const VYRISpecObject_var& instance : Attributes()->GetSpecObjects(kInstances)) {
      VYR_RETURN_IF_FAILED(visitor.Visit(instance));
    }
    return S_OK;
  }

 private:
  VYRISpecAttrAccess_var Attributes() const { return this; }
};

// The leaders of a pasted ditto are not subscribed yet, so they would not go by themselves.
void DeleteWithLeaders(const VYRISpecObject_var& ditto) {
  // The leaders are found through the ditto, so they are listed and deleted while it still exists.
  for (const VYRIDrwLeader_var& leader : VYRQueryAll<VYRIDrwLeader>(ditto->ListPointing())) VYRDeleteFeature(leader);
  VYRDeleteFeature(ditto);
}

// A pasted component goes onto a sheet, and a pasted ditto wherever a new one may go, also when it comes with its view.
class ComponentPaste final : public VYRIPasteAggregation, public VYRIMmiCCPPostProcess {
 public:
  HRESULT AggregateInto(const VYRBaseUnknown_var& target) override {
    VYRDoVisuConnections(this);
    if (const VYRI2DDitto_var ditto(this); ditto) {
      const VYRIView_var view = VYRGetPasteView(target);
      return MayShow(view, ditto->GetDetail()) ? Aggregate(ditto, view) : E_INVALIDARG;
    }
    const VYRISheet_var sheet(target);
    return sheet ? sheet->AddView(this) : E_INVALIDARG;
  }

  HRESULT PostProcessPaste(const VYRListValVYRBaseUnknown_var& /*pasted*/, const VYRFormat* /*format*/,
                           VYRPasteContext /*context*/, VYRPasteMode /*mode*/) override {
    const VYRI2DDitto_var ditto(this);
    // The ditto already has its father here, so the check is made on where it ended up. One that
    // may not stay is deleted, and the call still succeeds.
    if (ditto && !MayShow(VYRISpecObject_var(this)->GetFather(), ditto->GetDetail())) {
      DeleteWithLeaders(ditto);
    } else {
      VYRDoVisuConnections(this);
    }
    return S_OK;
  }
};

// The two conditions exclude each other, so an object of this late type answers either as a
// component or as a ditto. Pasting is registered for both and tells them apart itself.
const VYRRegistration<Detail, VYRI2DDetail> details{VYRClassKind::kCodeExtension, DfDrwDetail, &IsDetail};
const VYRRegistration<Ditto, VYRI2DDitto, VYRIDftDittoServices> instances{VYRClassKind::kCodeExtension, DfDrwDetail,
                                                                          &IsDitto};
const VYRRegistration<ComponentPaste, VYRIPasteAggregation, VYRIMmiCCPPostProcess> paste{VYRClassKind::kCodeExtension,
                                                                                         DfDrwDetail};

// Goes depth first, so each ditto comes ahead of those made from it.
void AppendInstances(const VYRISpecObject_var& reference, VYRListValVYRISpecObject_var& found) {
  for (const VYRISpecObject_var& instance : VYRSpecObjServices::ListInstances(reference)) {
    found.Append(instance);
    AppendInstances(instance, found);
  }
}

// Appends a component after all that show it.
void AppendAfterUsers(const VYRI2DDetail_var& detail, std::unordered_set<VYRI2DDetail_var>& seen,
                      VYRList<VYRI2DDetail_var>& order) {
  // A ditto in a view has a father that is no component, which ends the climb here. `seen` keeps
  // each component to one entry and also stops a cycle in the nesting.
  if (!detail || !seen.insert(detail).second) return;
  VYRListValVYRISpecObject_var placed;
  AppendInstances(detail, placed);
  for (const VYRISpecObject_var& ditto : placed) AppendAfterUsers(ditto->GetFather(), seen, order);
  order.Append(detail);
}

}  // namespace

HRESULT VYRDfsDetailServices::GetTrueDittoList(const VYRI2DDetail_var& detail, VYRListValVYRISpecObject_var& dittos) {
  // The list is emptied first, so a refused call leaves no old entries in it.
  dittos.RemoveAll();
  if (!detail) return E_INVALIDARG;
  AppendInstances(detail, dittos);
  return S_OK;
}

VYRList<VYRI2DDetail_var> VYRDfsDetailServices::ListWithUsers(const VYRI2DDetail_var& detail) {
  std::unordered_set<VYRI2DDetail_var> seen;
  VYRList<VYRI2DDetail_var> order;
  AppendAfterUsers(detail, seen, order);
  // If B and C show A, and D shows both, the climb appends D, B, C, A. Reversed, this gives A, C,
  // B, D, with each component ahead of its users, as the passing on of changes requires.
  std::reverse(order.begin(), order.end());
  return order;
}

HRESULT VYRDfsDittoServices::IsModifiable(const VYRBaseUnknown_var& element, bool& modifiable) {
  if (!element.Answers<VYRIProperty>()) return E_INVALIDARG;
  modifiable = IsFlagged(element);
  return S_OK;
}

HRESULT VYRDfsDittoServices::SetModifiable(const VYRBaseUnknown_var& element) {
  if (!element.Answers<VYRIDrwAnnotation>()) return E_INVALIDARG;
  VYRListValVYRISpecObject_var placed;
  VYR_RETURN_IF_FAILED(VYRDfsDetailServices::GetTrueDittoList(VYRISpecObject_var(element)->GetFather(), placed));
  // Stopping here keeps a second call from giving every ditto another instance.
  if (IsFlagged(element)) return S_OK;

  VYR_RETURN_IF_FAILED(VYRIProperty_var(element)->SetIntegerProperty(kModifiable, 1));
  for (const VYRISpecObject_var& ditto : placed) AddInstanceOf(element, ditto);
  // One event is sent after all instances exist, so the dittos rebuilt on it already show their
  // own.
  return VYRDfsVisuEventsToolbox::DispatchModify(element);
}
