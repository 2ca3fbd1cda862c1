// The references of an associative position and its subscriptions to them.

#include <array>
#include <unordered_set>
#include <vector>

#include "host/annotation/interfaces/VYRI2DAssocSelection.h"
#include "host/annotation/interfaces/VYRIDrwMarkupable.h"
#include "host/drawing/catalog/VYRKeySetDraftCatalog.h"
#include "host/projection/interfaces/VYRIDrwConnector.h"
#include "orvane/associativity/features/VYRDrwAssociativePosition.h"
#include "orvane/associativity/references/VYRDrwBagOfItemsServices.h"
#include "orvane/support/VYRAssert.h"

namespace {

using Keys = VYRKeySetDraftCatalog;

// The subscription state. The two callbacks add up.
constexpr int kPrimaryCallback = 1;
// With both callbacks the state is 1 + 2 = 3, the value that Update expects of a position on two
// references.
constexpr int kSecondaryCallback = 2;
// Kept clear of the sums 0 to 3, so that an observer without callbacks cannot be mistaken for a
// callback state.
constexpr int kObserverOnly = 4;

// One of the three interfaces is enough to be accepted as a reference. Whether the element can
// really be used is settled later, by CheckReference.
bool CanPosition(const VYRBaseUnknown_var& element) {
  return element.Answers<VYRI2DAssocSelection>() || element.Answers<VYRIDrwMarkupable>() ||
         element.Answers<VYRIDrwConnector>();
}

// Whether the element is the annotation, or rests on it through positions. An anchor of the annotation on such an
// element would move the element, and so itself, at every build.
bool RestsOn(const VYRBaseUnknown_var& element, const VYRISpecObject_var& annotation) {
  // The walk starts at the annotation and goes to whatever is positioned on it. If B is anchored
  // on A and A is now to be anchored on B, the walk goes from A through B's position to its father
  // B, and the answer is true.
  std::vector<VYRISpecObject_var> toVisit{annotation};
  std::unordered_set<VYRISpecObject_var> visited{annotation};
  while (!toVisit.empty()) {
    const VYRISpecObject_var resting = toVisit.back();
    toVisit.pop_back();
    // The annotation is the first to be compared, so an anchor on itself is found at once.
    if (resting == element) return true;
    for (const VYRISpecObject_var& user : resting->ListPointing()) {
      // Only positions carry the walk on; other objects that point here do not move their owner's
      // anchor. The father of the position is the element that rests on this one.
      const VYRISpecObject_var owner = user.Answers<VYRIDrwAssociativePosition>() ? user->GetFather() : nullptr;
      // Each owner is queued once, so the walk ends even where elements already rest on one
      // another in a circle.
      if (owner && visited.insert(owner).second) toVisit.push_back(owner);
    }
  }
  return false;
}

}  // namespace

// While every reference has its callback, their events drive the rebuilds.
HRESULT VYRDrwAssociativePosition::Update(const VYRBaseUnknown_var& context) {
  const int fullySubscribed = HasTwoReferences() ? kPrimaryCallback + kSecondaryCallback : kPrimaryCallback;
  // With two references and only the primary callback the state is 1 and not 3, so the update goes
  // on to the base class. The same holds for a reference that sends no events.
  if (GetPrimaryReference() && GetSubscriptionState() == fullySubscribed) return S_OK;
  return VYRSpecObjectExt::Update(context);
}

VYRISpecObject_var VYRDrwAssociativePosition::GetPrimaryReference() const {
  return Attributes().GetSpecObject(Keys::GetKeyDrwAssociativePositionPositionnalReference());
}

VYRISpecObject_var VYRDrwAssociativePosition::GetSecondaryReference() const {
  return Attributes().GetSpecObject(Keys::GetKeyDrwAssociativePositionSecondaryReference());
}

VYRListValVYRISpecObject_var VYRDrwAssociativePosition::ListReferences() const {
  return VYRQueryAll<VYRISpecObject>(std::array{GetPrimaryReference(), GetSecondaryReference()});
}

HRESULT VYRDrwAssociativePosition::GetPositionReferences(VYRISpecObject_var& positional,
                                                         VYRISpecObject_var& secondary) {
  positional = GetPrimaryReference();
  // A secondary reference left without a primary one is not handed out.
  secondary = positional ? GetSecondaryReference() : nullptr;
  if (!positional) return E_FAIL;
  return secondary ? S_FALSE : S_OK;
}

HRESULT VYRDrwAssociativePosition::SetPositionReference(const VYRBaseUnknown_var& reference,
                                                        const VYRBaseUnknown_var& secondary,
                                                        const VYRMathPoint2D* pickPoint) {
  VYR_REQUIRE_POINTER(reference, E_UNEXPECTED);
  if (!CanPosition(reference)) return E_INVALIDARG;
  VYR_REQUIRE_HANDLE(!secondary || secondary.Answers<VYRIDrwMarkupable>(), E_INVALIDARG);
  // A position without a father belongs to no annotation yet, and the search for circles is
  // skipped.
  if (const VYRISpecObject_var father = GetFather()) {
    if (RestsOn(reference, father) || (secondary && RestsOn(secondary, father))) return E_INVALIDARG;
  }
  CacheOwnView();
  // Up to here nothing has been changed, so a failure leaves the old references and their
  // subscriptions in place.
  if (reference.Answers<VYRIDrawItem>()) VYR_RETURN_IF_FAILED(CheckViewResult());

  VYRISpecObject_var first;
  VYRISpecObject_var second;
  // Both connectors are made before anything is replaced, so a refusal of the first keeps the old
  // references.
  if (FAILED(CreateReferenceConnector(reference, pickPoint, first))) return E_FAIL;
  // A secondary element that is refused leaves the position on one reference.
  if (secondary) CreateReferenceConnector(secondary, pickPoint, second);
  // This must come before the subscription, because it sets the flag without which
  // SubscribeToReference refuses. The check at the end drops both references again if either
  // proves unusable.
  SetPositionReferences(first, second);
  SubscribeToReference();
  return RequireUsableReferences();
}

// Clearing the references does not unsubscribe; the next unsubscription does.
HRESULT VYRDrwAssociativePosition::SetPositionReferences(const VYRBaseUnknown_var& positional,
                                                         const VYRBaseUnknown_var& secondary) {
  const auto replace = [&](VYRAttrKey key, const VYRBaseUnknown_var& reference) {
    const VYRISpecObject_var stored = Attributes().GetSpecObject(key);
    // A reference that is set again is neither released nor written. A null goes on, so that the
    // attribute is cleared.
    if (reference && reference == stored) return;
    // A reference that only changes its slot must not be released. When A and B are swapped, the
    // stored A is the new secondary and so survives the replacement of the primary.
    if (stored != positional && stored != secondary) ReleaseReference(stored);
    Attributes().SetSpecObject(key, reference);
  };

  VYR_REQUIRE_HANDLE(!positional || positional.Answers<VYRISpecObject>(), E_UNEXPECTED);
  const bool isNewPositional = positional && positional != GetPrimaryReference();
  // Has to happen while the old references are still stored. It is skipped when the primary is
  // cleared, so callers who clear must unsubscribe themselves.
  if (isNewPositional || (positional && secondary != GetSecondaryReference())) UnsubscribeFromReference();
  replace(Keys::GetKeyDrwAssociativePositionPositionnalReference(), positional);
  if (isNewPositional) hasReference_ = true;
  if (!positional) {
    hasReference_ = false;
    // Stays set until ComputeOnReference finds a markupable again.
    invalid_ = true;
  }

  VYR_REQUIRE_HANDLE(!secondary || secondary.Answers<VYRISpecObject>(), E_UNEXPECTED);
  replace(Keys::GetKeyDrwAssociativePositionSecondaryReference(), secondary);
  return S_OK;
}

HRESULT VYRDrwAssociativePosition::GetReferenceMarkupable(const VYRBaseUnknown_var& reference,
                                                          VYRIDrwMarkupable_var& markupable) {
  return ResolveReference(reference, markupable);
}

HRESULT VYRDrwAssociativePosition::RequireUsableReferences() {
  if (SUCCEEDED(CheckReferences())) return S_OK;
  // Done here because clearing with a null primary leaves the subscriptions running.
  UnsubscribeFromReference();
  SetPositionReferences(nullptr, nullptr);
  return E_FAIL;
}

HRESULT VYRDrwAssociativePosition::CheckReferences() {
  if (!GetPrimaryReference()) return E_FAIL;
  // The first reference that fails decides for both: a bad secondary makes RequireUsableReferences
  // drop a good primary too.
  for (const VYRISpecObject_var& reference : ListReferences()) VYR_RETURN_IF_FAILED(CheckReference(reference));
  return S_OK;
}

HRESULT VYRDrwAssociativePosition::CheckReference(const VYRISpecObject_var& reference) {
  if (reference.Answers<VYRIDrwConnector>()) {
    VYRIDrwMarkupable_var markupable;
    // A connector must lie in the same container as this position and must still lead to a
    // markupable; being a connector is not enough.
    return SharesContainerWith(reference) && SUCCEEDED(GetReferenceMarkupable(reference, markupable)) ? S_OK : E_FAIL;
  }
  if (!reference.Answers<VYRIDrwMarkupable>()) return E_FAIL;
  VYRIView_var view;
  GetViewOf(reference, view);
  // An element that belongs to no view is accepted. One that has a view must share it with this
  // position, and EnsureView runs first because the cached view is compared.
  return !view || (EnsureView() && view == CachedView()) ? S_OK : E_FAIL;
}

HRESULT VYRDrwAssociativePosition::GetReferencedObjects(VYRBaseUnknown_var& positional, VYRBaseUnknown_var& secondary) {
  // Both searches write to this one status, so the last to write decides. It stays E_FAIL when
  // neither finds anything to report on.
  HRESULT status = E_FAIL;
  FindReferencedObject(GetPrimaryReference(), positional, status);
  FindReferencedObject(GetSecondaryReference(), secondary, status);
  return status;
}

// Leaves the status alone when there is no reference, or a connector that stands for no generated item.
void VYRDrwAssociativePosition::FindReferencedObject(const VYRISpecObject_var& reference, VYRBaseUnknown_var& object,
                                                     HRESULT& status) {
  object = nullptr;
  if (reference && !reference.Answers<VYRIDrwConnector>()) {
    object = reference;
    status = S_OK;
  } else if (VYRIDrwBagOfItems_var bag; SUCCEEDED(ResolveReference(reference, bag))) {
    // The stored local point and shift pick the item out of the bag. They are the same for the
    // primary and the secondary reference.
    status = VYRDrwBagOfItemsServices::GetObjectFromPoint(bag, GetLocalPoint(), /*isLocal=*/true, GetRelativeShift(),
                                                          GetVersion(), object);
  }
}

HRESULT VYRDrwAssociativePosition::SubscribeToReference() {
  // The test for a registered observer makes repeated calls harmless: ComputePosition calls this
  // each time, and a second subscription is refused.
  if (!EnsureView() || !hasReference_ || IsObserverRegistered()) return E_FAIL;
  VYRISpecObject_var positional;
  VYRISpecObject_var secondary;
  GetPositionReferences(positional, secondary);

  HRESULT status = SubscribeOneReference(positional, primarySubscription_);
  const HRESULT firstConnectorStatus = SubscribeConnector(positional);
  HRESULT secondConnectorStatus = S_OK;
  // The secondary is tried only once the primary has succeeded. Two successes give S_FALSE, as in
  // GetPositionReferences.
  if (secondary && status == S_OK) {
    status = SubscribeOneReference(secondary, secondarySubscription_) == S_OK ? S_FALSE : E_FAIL;
    secondConnectorStatus = SubscribeConnector(secondary);
  }
  // Connector failures are reported only now, after both references have been tried. What was
  // subscribed by then stays subscribed.
  VYR_RETURN_IF_FAILED(firstConnectorStatus);
  VYR_RETURN_IF_FAILED(secondConnectorStatus);
  VYR_RETURN_IF_FAILED(ObserveViewPlane());
  return status;
}

HRESULT VYRDrwAssociativePosition::SubscribeOneReference(const VYRISpecObject_var& reference,
                                                         ReferenceSubscription& subscription) {
  if (!reference || reference->IsNull()) return E_FAIL;
  // A reference that is not followed by events counts as a success without a callback, so Update
  // does not treat the position as fully subscribed.
  if (!IsFollowedByEvents(reference)) return S_OK;
  // Unlike an orientation, a position follows a welding symbol through its model events.
  const bool isWelding = reference.Answers<VYRIDftWelding>();
  Follow(reference, isWelding ? ReferenceSubscription::Channel::kModelEvents : ChooseChannel(reference), subscription);
  return S_OK;
}

void VYRDrwAssociativePosition::StopSubscriptions() {
  primarySubscription_.Stop();
  secondarySubscription_.Stop();
  StopObservingViewPlane();
}

// The status does not tell whether the unsubscription worked but which references remain: S_OK for
// one, S_FALSE for two, E_FAIL for none.
HRESULT VYRDrwAssociativePosition::UnsubscribeFromReference() {
  StopSubscriptions();
  VYRISpecObject_var positional;
  VYRISpecObject_var secondary;
  return GetPositionReferences(positional, secondary);
}

int VYRDrwAssociativePosition::GetSubscriptionState() const {
  const int callbacks = (primarySubscription_.HasChangeCallback() ? kPrimaryCallback : 0) +
                        (secondarySubscription_.HasChangeCallback() ? kSecondaryCallback : 0);
  // The observer counts only when there is no callback at all; with a primary callback and an
  // observer the state is 1.
  return callbacks == 0 && IsObserverRegistered() ? kObserverOnly : callbacks;
}
