// The view of an associative feature, its subscriptions and the rebuild of its father.

#include "orvane/associativity/features/VYRDrwAssociativeObject.h"

#include <algorithm>
#include <utility>

#include "host/annotation/VYRDrwTextFactory.h"
#include "host/drawing/interfaces/generative/VYRIDrwOperators.h"
#include "host/features/VYRDocument.h"
#include "host/features/events/VYRModelEvents.h"
#include "host/features/events/VYRSpecEvents.h"
#include "host/projection/interfaces/VYRIDrwConnector.h"
#include "host/projection/interfaces/VYRIHlrView.h"
#include "host/sketch/interfaces/VYRI2DConstraint.h"
#include "host/sketch/interfaces/VYRI2DGeometry.h"
#include "orvane/associativity/features/BuildChain.h"
#include "orvane/support/VYRAssert.h"

namespace {

// Ties a feature to the element that it is placed by: finds its view, hears the events of the
// reference and has the father rebuilt. Events enter at OnReferenceDeleted, or at
// OnAssociativeChange for a listener, and reach RebuildOwner unless a guard or the filter stops
// them. Siblings on one reference settle through skipNextRebuild_ which of them rebuilds. A lost
// reference sets invalid_ and still rebuilds the father. The methods share cachedView_, which
// EnsureView fills again after it has been dropped.
struct ConfigurationLevel {
  int lastVersion;
  int level;
};
// Rows must stay in ascending order of lastVersion, because GetAnnotationConfiguration searches
// them by bisection. A row serves the versions above the row before it, up to and including its
// own.
constexpr ConfigurationLevel kLevels[] = {{6, 51900}, {8, 52000}, {10, 62135}, {kCurrentAssociativeVersion, 62150}};

// Climbs from the father, never testing the feature itself. A detail ends the climb with its
// callout view, even a null one, while a profile view is passed over.
VYRIView_var FindViewAbove(const VYRISpecObject_var& feature) {
  for (VYRISpecObject_var father = feature->GetFather(); father; father = father->GetFather()) {
    if (const VYRIDetail_var detail(father); detail) return detail->GetCalloutView();
    if (VYRIView_var view(father); view && view->GetViewType() != ViewType::kProfile) return view;
  }
  return nullptr;
}

// A modification under one of these two interfaces needs no rebuild. Every other interface counts
// as a change of geometry.
bool ChangesGeometry(const VYRModify& modification) {
  const IID& aspect = modification.GetInterfaceIID();
  return aspect != kIid<VYRI2DCstDiagnostic> && aspect != kIid<VYRI2DProperties>;
}

// The associative features of an annotation and of its leaders. Some may be null.
VYRListValVYRBaseUnknown_var ListAssociativeFeatures(const VYRIDrwAnnotation_var& annotation) {
  VYRListValVYRBaseUnknown_var features{annotation->GetAssociativeOrientation(), annotation->GetAssociativePosition()};
  const VYRIDrwEltWithLeader_var leaders(annotation);
  const int count = leaders ? leaders->GetLeaderCount() : 0;
  // Leaders are numbered from 1. An annotation with two leaders yields 2 + 2 * 2 = 6 entries, if
  // neither leader is null.
  for (int index = 1; index <= count; ++index) {
    const VYRIDrwLeader_var leader = leaders->GetLeader(index);
    if (leader) features.AppendAll({leader->GetAssociativeOrientation(), leader->GetAssociativePosition()});
  }
  return features;
}

// A connector may be intact while the element behind it is going, so both are asked. The reference
// must not be null.
bool IsDying(const VYRISpecObject_var& reference) {
  const VYRIDrwConnector_var connector(reference);
  const VYRISpecObject_var element = connector ? connector->GetPointedObject() : nullptr;
  return reference->IsBeingDeleted() || (element && element->IsBeingDeleted());
}

VYRISpecObject_var ReferenceOf(const VYRIDrwAssociativeReference_var& feature) {
  return feature ? feature->GetReferenceElement() : nullptr;
}

}  // namespace

// Computing on a dying reference would subscribe to it again and call the feature valid.
HRESULT VYRDrwAssociativeObject::Build() {
  if (!HasDyingReference()) Compute();
  return S_OK;
}

// A feature that still has its father is left to the removal of that father.
void VYRDrwAssociativeObject::remove(bool documentIsClosing) {
  if (FAILED(VYRSpecIsAStartUp(this)) && (documentIsClosing || !GetFather())) {
    // The connectors are released before the base class removes the feature, because
    // DeleteConnectorIfUnused counts this feature among their users.
    UnsubscribeFromReference();
    for (const VYRISpecObject_var& reference : ListReferences()) ReleaseReference(reference);
  }
  VYRSpecObjectExt::remove(documentIsClosing);
}

// What was concluded in the old state is dropped, so the next EnsureView looks the view up afresh.
HRESULT VYRDrwAssociativeObject::ChangeComponentState(int /*from*/, int /*to*/) {
  invalid_ = false;
  cachedView_ = nullptr;
  return S_OK;
}

// A listener gets no notification that could be filtered, so the change goes straight to the
// rebuild.
HRESULT VYRDrwAssociativeObject::OnAssociativeChange() { return IsNull() ? E_FAIL : RebuildOwner(); }

// The stored values are those that the journal has just put back, and must stay so.
HRESULT VYRDrwAssociativeObject::OnUndoRedo() {
  invalid_ = false;
  // UnsubscribeFromReference would also write to the document, over the values just restored.
  StopSubscriptions();
  hasReference_ = true;
  return SubscribeToReference();
}

HRESULT VYRDrwAssociativeObject::GetAnnotationConfiguration(VYRAnnConfiguration& configuration) const {
  // Finds the first row whose lastVersion is not below the version: 6 gives level 51900, 7 gives
  // 52000 and 9 gives 62135. A version above the last row finds none and is answered with
  // E_UNEXPECTED.
  const auto* const row = std::ranges::lower_bound(kLevels, GetVersion(), {}, &ConfigurationLevel::lastVersion);
  VYR_REQUIRE(row != std::end(kLevels), "", E_UNEXPECTED);
  configuration = VYRAnnConfiguration(row->level);
  return S_OK;
}

HRESULT VYRDrwAssociativeObject::GetViewOf(const VYRBaseUnknown_var& element, VYRIView_var& view) {
  VYR_REQUIRE_POINTER(element, E_UNEXPECTED);
  view = nullptr;
  const VYRILinkableObject_var linkable(element);
  VYR_REQUIRE_HANDLE(linkable, E_UNEXPECTED);
  const VYRDocument_var document = linkable->GetDocument();
  VYR_REQUIRE_POINTER(document, E_UNEXPECTED);
  if (document->IsUnderRemove()) return E_FAIL;

  // The three ways are tried in turn, the later ones only while the view is still null.
  if (const VYRISpecObject_var feature(element); feature) view = FindViewAbove(feature);
  if (const VYRIDftElementInView_var inView(element); inView && !view) view = inView->GetElementView();
  if (const VYRIDrwBagOfItems_var bag(element); bag && !view) view = bag->GetReferenceView();
  return view ? S_OK : E_FAIL;
}

bool VYRDrwAssociativeObject::CacheOwnView() {
  VYRIView_var view;
  // The status can be ignored, since a failure leaves the local view null. Storing that null makes
  // EnsureView search again at its next call.
  GetViewOf(this, view);
  cachedView_ = view;
  return view != nullptr;
}

HRESULT VYRDrwAssociativeObject::CheckViewResult() const {
  // A view without a VYRIHlrView has no result to wait for, and passes.
  const VYRIHlrView_var hlrView = VYRGetHlrView(CachedView());
  return hlrView && !hlrView->IsAvailable() ? E_FAIL : S_OK;
}

bool VYRDrwAssociativeObject::HasDyingReference() const { return std::ranges::any_of(ListReferences(), &IsDying); }

bool VYRDrwAssociativeObject::IsFollowedByEvents(const VYRBaseUnknown_var& reference) {
  const VYRIDrwConnector_var connector(reference);
  if (connector && connector->GetSubtype() != ConnectorSubtype::kPointedElements) return false;
  return reference.Answers<VYRISpecEvents>();
}

// The order of the tests decides: an annotation that is also observable is followed as a listener.
// A simple text or a table falls through to model events, or to kNone if it sends none.
ReferenceSubscription::Channel VYRDrwAssociativeObject::ChooseChannel(const VYRBaseUnknown_var& reference) {
  using Channel = ReferenceSubscription::Channel;
  if (reference.Answers<VYRIDrwAssociativeObservable>()) return Channel::kListener;
  const bool isSimpleTextOrTable = reference.Answers<VYRIDrwSimpleText>() || reference.Answers<VYRIDftTable>();
  if (reference.Answers<VYRIDrwAnnotation>() && !isSimpleTextOrTable) return Channel::kFeatureEvents;
  return reference.Answers<VYRIModelEvents>() ? Channel::kModelEvents : Channel::kNone;
}

void VYRDrwAssociativeObject::Follow(const VYRBaseUnknown_var& reference, ReferenceSubscription::Channel channel,
                                     ReferenceSubscription& subscription) {
  // One callback serves changes and deletion alike, and OnReferenceDeleted tells them apart by the
  // class of the notification.
  subscription.Start(this, reference, channel, [this](const VYREvent& event) { OnReferenceDeleted(event); });
}

HRESULT VYRDrwAssociativeObject::SubscribeConnector(const VYRBaseUnknown_var& reference) {
  // Null has nothing to subscribe and is a success, so S_FALSE tells of an element that is there
  // but is no connector.
  if (!reference) return S_OK;
  if (!reference.Answers<VYRIDrwConnector>()) return S_FALSE;
  const VYRIDrwSubscriber_var subscriber(reference);
  VYR_REQUIRE_HANDLE(subscriber, E_UNEXPECTED);
  return subscriber->Subscribe();
}

HRESULT VYRDrwAssociativeObject::ObserveViewPlane() {
  const VYRIViewPlaneObserver_var observer(this);
  VYR_REQUIRE_HANDLE(observer, E_UNEXPECTED);
  // Remembered apart from cachedView_, which may change meanwhile: the observer must come off the
  // very view that it was put on.
  observedView_ = CachedView();
  if (const VYRIViewPlaneObservable_var view = observedView_.Lock()) view->AddObserver(observer);
  observerRegistered_ = true;
  return S_OK;
}

void VYRDrwAssociativeObject::StopObservingViewPlane() {
  if (const VYRIViewPlaneObservable_var view = observedView_.Lock()) view->RemoveObserver(this);
  observedView_ = nullptr;
  observerRegistered_ = false;
}

// The callback of every event of a reference, its changes too.
void VYRDrwAssociativeObject::OnReferenceDeleted(const VYREvent& event) {
  // Anything but S_FALSE stops here, so a container whose state cannot be told is treated like one
  // that is closing.
  if (IsNull() || VYRIsContainerBeingClosed(GetFeatContainer()) != S_FALSE || !EnsureView()) return;
  if (event.notification.IsAKindOf<VYRDeleteNotification>()) {
    LoseReference();
  } else if (SUCCEEDED(FilterNotification(event.notification))) {
    RebuildOwner();
  }
}

// Classes are compared exactly, because the kinds of VYRModify only tell of appearance.
HRESULT VYRDrwAssociativeObject::FilterNotification(const VYRNotification& notification) {
  if (notification.IsAKindOf<VYRAttrNotification>()) return S_OK;
  if (notification.Is<VYRModify>()) return ChangesGeometry(*notification.As<VYRModify>()) ? S_OK : E_FAIL;
  // LoseReference has already rebuilt the father, and the E_FAIL that follows keeps the caller
  // from rebuilding it again.
  if (notification.Is<VYRDelete>()) LoseReference();
  return notification.Is<VYRDrwTextModify>() || notification.Is<VYRCreate>() ? S_OK : E_FAIL;
}

void VYRDrwAssociativeObject::LoseReference() {
  UnsubscribeFromReference();
  invalid_ = true;
  // Set after the unsubscription, so that it ends up true whatever that does to it. The rebuild
  // comes last, when both flags are in place.
  hasReference_ = true;
  RebuildOwner();
}

HRESULT VYRDrwAssociativeObject::RebuildOwner() {
  const VYRISpecObject_var father = GetFather();
  if (!father) return E_FAIL;
  // Asked once and kept, because the answer uses up skipNextRebuild_.
  const bool isLastToHear = ShouldRebuildOwner();
  if (isLastToHear) BuildChainLink(father);
  const VYRIDrwObjectToUpdate_var part(father);
  if (const VYRISpecObject_var whole = part ? part->GetObjectToUpdate() : nullptr) {
    // A feature that has handed over still builds its father when that is part of a larger object,
    // but leaves the whole to the last to hear. With no such object it builds nothing.
    BuildChainLink(isLastToHear ? whole : father);
  }
  return S_OK;
}

// Siblings on one reference all hear of its change, and the first to hear leaves the rebuild to the others.
bool VYRDrwAssociativeObject::ShouldRebuildOwner() {
  // A set flag means that a sibling left the rebuild to this feature. With A and B on one
  // reference, A hears first, flags B and answers false; B then finds its flag, clears it and
  // answers true.
  if (std::exchange(skipNextRebuild_, false)) return true;
  // The change may be that of the secondary reference, of which no sibling hears.
  if (ListReferences().Size() > 1) return true;
  const VYRISpecObject_var reference = ReferenceOf(this);
  const VYRIDrwAnnotation_var annotation = GetOwnerAnnotation(GetFather());
  if (!reference || !annotation) return true;

  bool isHandedOver = false;
  for (const VYRBaseUnknown_var& sibling : ListAssociativeFeatures(annotation)) {
    // The call is made for every sibling, even after one has accepted. One left without its flag
    // would hand the rebuild on again when it hears.
    isHandedOver |= HandRebuildTo(sibling, reference);
  }
  return !isHandedOver;
}

bool VYRDrwAssociativeObject::HandRebuildTo(const VYRBaseUnknown_var& sibling,
                                            const VYRISpecObject_var& reference) const {
  const VYRHandle<VYRDrwAssociativeObject> other(sibling);
  // The list includes this feature, which must not hand the rebuild to itself.
  if (!other || IsEqual(other.get()) || ReferenceOf(other) != reference) return false;
  other->skipNextRebuild_ = true;
  return true;
}

// The siblings of a leader's feature are spread over the whole annotation, so its owner is asked.
// With a null result ShouldRebuildOwner finds no siblings and rebuilds.
VYRIDrwAnnotation_var VYRDrwAssociativeObject::GetOwnerAnnotation(const VYRISpecObject_var& father) {
  const VYRIDrwLeader_var leader(father);
  return leader ? leader->GetOwner() : father;
}
