// The stored values, the reference and the subscription of an associative orientation.

#include "orvane/associativity/features/VYRDrwAssociativeOrientation.h"

#include <array>
#include <cmath>
#include <string>

#include "host/annotation/interfaces/VYRI2DAssocSelection.h"
#include "host/annotation/interfaces/VYRIDrwMarkupable.h"
#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/catalog/VYRKeySetDraftCatalog.h"
#include "host/features/VYRFeatureInterfaces.h"
#include "host/projection/interfaces/VYRIDrwConnector.h"
#include "host/system/VYRRegistration.h"
#include "orvane/support/VYRAssert.h"

namespace {

using Keys = VYRKeySetDraftCatalog;

// The criteria word is shared by the criteria code, the flag and the model version. Each field
// gives its first bit and its width, so the code takes bits 0 to 7 and the flag bits 16 to 19. A
// new field must overlap none of them, nor the version field, or stored features would be misread.
constexpr PackedField kCodeField{0, 8};
constexpr PackedField kFlagField{16, 4};
constexpr double kRightAngle = 90.0;
constexpr const char* kDirectionCodeProperty = "ResultElemDir";

const VYRRegistration<VYRDrwAssociativeOrientation, VYRDrwAssociativeObject, VYRIDrwAssociativeOrientation,
                      VYRIDrwAssociativeListener, VYRIDrwSubscriber, VYRIDrwUndoRedo, VYRISpecObject, LifeCycleObject>
    registration{VYRClassKind::kDataExtension, DfDrwAssociativeOrientation};

// One of the three interfaces is enough. This is a first filter on the kind of element; whether
// the element suits this feature's view is settled later by CheckReference.
bool CanOrient(const VYRBaseUnknown_var& element) {
  return element.Answers<VYRI2DAssocSelection>() || element.Answers<VYRIDrwOrientable>() ||
         element.Answers<VYRIDrwConnector>();
}

}  // namespace

// hasReference_ mirrors the stored attribute, so it must be read back when the object is created
// over data that already exists. From then on SetReference keeps the two in step.
VYRDrwAssociativeOrientation::VYRDrwAssociativeOrientation() { hasReference_ = GetStoredReference() != nullptr; }

// While the feature is subscribed, its events drive the rebuilds.
HRESULT VYRDrwAssociativeOrientation::Update(const VYRBaseUnknown_var& /*context*/) {
  return GetSubscriptionState() == 0 ? VYRSpecObjectExt::Update(nullptr) : S_OK;
}

VYRISpecObject_var VYRDrwAssociativeOrientation::GetStoredReference() const {
  return Attributes().GetSpecObject(Keys::GetKeyDrwAssociativeOrientationPositionnalReference());
}

VYRListValVYRISpecObject_var VYRDrwAssociativeOrientation::ListReferences() const {
  return VYRQueryAll<VYRISpecObject>(std::array{GetStoredReference()});
}

HRESULT VYRDrwAssociativeOrientation::SetReference(const VYRBaseUnknown_var& feature) {
  // Null is accepted and means that the reference is cleared. Anything else must be a spec object,
  // since that is what the attribute holds.
  VYR_REQUIRE_HANDLE(!feature || feature.Answers<VYRISpecObject>(), E_UNEXPECTED);
  const VYRISpecObject_var stored = GetStoredReference();
  // Setting the same reference again keeps its subscription and writes nothing. A null goes on
  // even when nothing is stored, so that invalid_ is set.
  if (feature && feature == stored) return S_OK;
  // Also when none is stored, since a reference that was cleared is still subscribed to. Otherwise the feature would
  // go on hearing of the former reference, and never of this one.
  if (feature) UnsubscribeFromReference();
  // Unsubscribing and releasing come before the attribute is overwritten: UnsubscribeFromReference
  // looks at the stored reference to decide whether to reset the direction code.
  ReleaseReference(stored);
  Attributes().SetSpecObject(Keys::GetKeyDrwAssociativeOrientationPositionnalReference(), feature);
  hasReference_ = feature != nullptr;
  if (!feature) invalid_ = true;
  return S_OK;
}

HRESULT VYRDrwAssociativeOrientation::SetOrientationReference2D(const VYRBaseUnknown_var& element, int configuration,
                                                                const VYRMathPoint2D* point) {
  VYR_RETURN_IF_FAILED(TakeReference(element, configuration, point));
  // The origin must be stored before the computation, which reads it back from the attributes.
  // Giving a point also replaces an earlier angle by 90; without one, the stored origin and angle
  // stay in force.
  if (point != nullptr) SetAngleCriteria2D(point, &kRightAngle);
  return ComputeOrientation();
}

HRESULT VYRDrwAssociativeOrientation::SetOrientationReference(const VYRBaseUnknown_var& element, int configuration,
                                                              const VYRMathPoint* point) {
  // The connector is created from a point of the plane, so a point in space is not passed on here.
  // It serves just as the origin of the angle.
  VYR_RETURN_IF_FAILED(TakeReference(element, configuration, nullptr));
  if (point != nullptr) SetAngleCriteria3D(point, &kRightAngle);
  return ComputeOrientation();
}

// Turns the element into the object that is really stored, often a connector made for it, and
// swaps the reference only when that object differs from the present one. The status tells whether
// a usable reference remains, not whether the subscription succeeded.
HRESULT VYRDrwAssociativeOrientation::TakeReference(const VYRBaseUnknown_var& element, int configuration,
                                                    const VYRMathPoint2D* point) {
  VYR_REQUIRE_POINTER(element, E_UNEXPECTED);
  if (!CanOrient(element)) {
    VYRReportAssertion(std::string(element->IsA().Text()) + "Feature type not yet supported");
    return E_INVALIDARG;
  }
  VYR_REQUIRE_PLAIN(configuration == 0, "Configuration not yet supported", E_INVALIDARG);
  // The view is cached first because the checks that follow compare the reference with it.
  CacheOwnView();
  if (element.Answers<VYRIDrawItem>()) VYR_RETURN_IF_FAILED(CheckViewResult());

  VYRISpecObject_var reference;
  if (FAILED(CreateReferenceConnector(element, point, reference))) {
    // Failing to make a connector is harmless when the element is itself the stored reference,
    // which is then kept.
    if (element != GetStoredReference()) return E_FAIL;
  } else if (reference != GetStoredReference()) {
    // The order matters: SetReference ends the old subscription and stores the new reference,
    // which SubscribeToReference then reads back from the attributes. The old segment is dropped
    // in between, as it belonged to the former reference.
    SetReference(reference);
    ForgetResultSegment();
    SubscribeToReference();
  }
  return RequireUsableReference();
}

HRESULT VYRDrwAssociativeOrientation::RequireUsableReference() {
  if (referenceChecked_ || SUCCEEDED(CheckReference())) return S_OK;
  // Unsubscribe while the reference is still stored, otherwise its direction code would stay
  // behind. Clearing it afterwards also marks the feature invalid.
  UnsubscribeFromReference();
  SetReference(nullptr);
  return E_FAIL;
}

HRESULT VYRDrwAssociativeOrientation::CheckReference() {
  // Starts from the pessimistic state, so that each early return below leaves the feature invalid
  // and the check still to be done.
  invalid_ = true;
  referenceChecked_ = false;
  const VYRISpecObject_var reference = GetStoredReference();
  if (reference.Answers<VYRIDrwConnector>()) {
    VYRIDrwOrientable_var orientable;
    // A connector is judged by its container and by whether an orientable can be reached through
    // it; a plain element, below, by its own interface and its view.
    if (!SharesContainerWith(reference) || FAILED(GetReferenceOrientable(orientable))) return E_FAIL;
  } else if (reference) {
    if (!reference.Answers<VYRIDrwOrientable>() || !EnsureView()) return E_FAIL;
    VYRIView_var view;
    GetViewOf(reference, view);
    // An element that is in no view yet passes for now, and is checked again.
    if (!view) return S_OK;
    if (view != CachedView()) return E_FAIL;
  }
  invalid_ = false;
  referenceChecked_ = true;
  return S_OK;
}

HRESULT VYRDrwAssociativeOrientation::GetReferenceOrientable(VYRIDrwOrientable_var& orientable) {
  return ResolveReference(GetStoredReference(), orientable);
}

HRESULT VYRDrwAssociativeOrientation::SubscribeToReference() {
  if (!EnsureView() || !hasReference_) return E_FAIL;
  // The view plane has its own registration, tested apart from that of the reference, so a
  // repeated call does not register the observer twice.
  if (!IsObserverRegistered()) VYR_RETURN_IF_FAILED(ObserveViewPlane());
  // ComputeOrientation calls this on each run, so an existing callback must stop it from following
  // the reference a second time. The E_FAIL then means already subscribed, and the callers in this
  // class ignore it.
  if (subscription_.HasChangeCallback()) return E_FAIL;

  const VYRISpecObject_var reference = GetStoredReference();
  const bool sendsEvents = IsFollowedByEvents(reference);
  if (sendsEvents) Follow(reference, ChooseChannel(reference), subscription_);
  // The connector is subscribed even when the reference itself sends no events, though the call
  // then still answers E_FAIL.
  const HRESULT connectorStatus = SubscribeConnector(reference);
  if (!sendsEvents) return E_FAIL;
  return FAILED(connectorStatus) ? connectorStatus : S_OK;
}

// A connector keeps its own subscription, since it may have other users.
void VYRDrwAssociativeOrientation::StopSubscriptions() {
  subscription_.Stop();
  StopObservingViewPlane();
}

HRESULT VYRDrwAssociativeOrientation::UnsubscribeFromReference() {
  StopSubscriptions();
  if (GetStoredReference()) SetDirectionCode(VYRIDrwOrientable::kNotFound);
  return S_OK;
}

int VYRDrwAssociativeOrientation::GetSubscriptionState() const {
  // Observing the view plane alone counts as subscribed. Update then does nothing, even if the
  // reference itself could not be followed.
  return subscription_.HasChangeCallback() || IsObserverRegistered() ? 1 : 0;
}

int VYRDrwAssociativeOrientation::ReadCriteria(PackedField field) const {
  return field.Read(Attributes().GetInteger(Keys::GetKeyDrwAssociativeOrientationCriteria()));
}

HRESULT VYRDrwAssociativeOrientation::WriteCriteria(PackedField field, int value) {
  const VYRAttrKey key = Keys::GetKeyDrwAssociativeOrientationCriteria();
  // Reads the whole word, replaces one field and writes the word back, so the other fields keep
  // their values.
  return Attributes().SetInteger(key, field.Write(Attributes().GetInteger(key), value));
}

VYRDrwAssociativeOrientation::CriteriaCode VYRDrwAssociativeOrientation::GetCriteriaCode() const {
  return static_cast<CriteriaCode>(ReadCriteria(kCodeField));
}

HRESULT VYRDrwAssociativeOrientation::SetCriteriaCode(CriteriaCode code) {
  return WriteCriteria(kCodeField, static_cast<int>(code));
}

HRESULT VYRDrwAssociativeOrientation::SetCriteriaFlag() { return WriteCriteria(kFlagField, 1); }

HRESULT VYRDrwAssociativeOrientation::ClearCriteriaFlag() { return WriteCriteria(kFlagField, 0); }

// Any non-zero value of the four bits counts as set, although SetCriteriaFlag writes 1.
bool VYRDrwAssociativeOrientation::GetCriteriaFlag() { return ReadCriteria(kFlagField) != 0; }

// The stored version is handed to the orientables with each computation, so they can answer
// according to the version the feature carries.
int VYRDrwAssociativeOrientation::GetVersion() const { return ReadCriteria(kAssociativeVersionField); }

HRESULT VYRDrwAssociativeOrientation::GetModelVersion(int& version) {
  version = GetVersion();
  return S_OK;
}

HRESULT VYRDrwAssociativeOrientation::SetModelVersion() {
  return WriteCriteria(kAssociativeVersionField, kCurrentAssociativeVersion);
}

VYRAssProjectingMode VYRDrwAssociativeOrientation::GetProjectingMode() {
  return static_cast<VYRAssProjectingMode>(
      Attributes().GetInteger(Keys::GetKeyDrwAssociativeOrientationProjectingMode()));
}

HRESULT VYRDrwAssociativeOrientation::SetProjectingMode(VYRAssProjectingMode mode) {
  return Attributes().SetInteger(Keys::GetKeyDrwAssociativeOrientationProjectingMode(), static_cast<int>(mode));
}

double VYRDrwAssociativeOrientation::GetProjectingDelta() {
  return Attributes().GetDouble(Keys::GetKeyDrwAssociativeOrientationProjectingDelta());
}

HRESULT VYRDrwAssociativeOrientation::SetProjectingDelta(double delta) {
  // A value that is not finite is refused before the write, and the stored delta stays as it was.
  if (!std::isfinite(delta)) return E_INVALIDARG;
  return Attributes().SetDouble(Keys::GetKeyDrwAssociativeOrientationProjectingDelta(), delta);
}

bool VYRDrwAssociativeOrientation::IsType3D() const {
  // Besides choosing between Compute2D and Compute3D, this decides whether the stored point list
  // is read as two or three numbers a point.
  return Attributes().GetBoolean(Keys::GetKeyDrwAssociativeOrientationType3D());
}

double VYRDrwAssociativeOrientation::GetAngle() const {
  return Attributes().GetDouble(Keys::GetKeyDrwAssociativeOrientationAngle1());
}

int VYRDrwAssociativeOrientation::GetDirectionCode() const {
  return VYRIProperty_var(this)->GetIntegerProperty(kDirectionCodeProperty).value_or(VYRIDrwOrientable::kNotFound);
}

void VYRDrwAssociativeOrientation::SetDirectionCode(int code) {
  // A missing property reads as kNotFound, so resetting a feature that has no code creates no
  // property, and an unchanged code causes no write.
  if (code != GetDirectionCode()) VYRIProperty_var(this)->SetIntegerProperty(kDirectionCodeProperty, code);
}
