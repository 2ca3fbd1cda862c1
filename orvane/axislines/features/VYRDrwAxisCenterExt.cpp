/*
 * Ties a drawn line to the elements it is built on: they are listed in an attribute, followed
 * through callbacks, and let go when the line is isolated or removed. An event of a followed
 * reference arrives in OnReferenceEvent, which restyles the line, rebuilds it or passes a loss on
 * to OnReferenceDeleted. The subscriptions are a cache beside the attributes, so an undo or a
 * failed release cancels them and subscribes again from the list. Callbacks have to be cancelled
 * before a connector is deleted, or the line would take its own clean-up for the loss of a
 * reference. How a line is built and subscribed is left to the derived classes.
 */
#include "orvane/axislines/features/VYRDrwAxisCenterExt.h"

#include <algorithm>

#include "host/drawing/catalog/VYRKeySetDraftCatalog.h"
#include "host/drawing/interfaces/generative/VYRViewObservers.h"
#include "host/drawing/toolboxes/VYRDftModelToolbox.h"
#include "host/features/events/VYRModelEvents.h"
#include "host/features/events/VYRSpecEvents.h"
#include "host/graphics/visu/VYRDfsVisuEventsToolbox.h"
#include "host/graphics/visu/VYRVisuNotifications.h"
#include "host/projection/VYRAnnViewContAccessTool.h"
#include "host/projection/connectors/VYRCntrUtilities.h"
#include "host/projection/connectors/VYRDrwConnectorFactory.h"
#include "host/projection/interfaces/VYRIDftGenViewLinks.h"
#include "host/sketch/interfaces/VYRI2DGeometry.h"
#include "host/solid/interfaces/VYRIDftGenRequest.h"
#include "host/solid/interfaces/VYRIProduct.h"
#include "host/solid/topology/VYRBody.h"
#include "host/system/VYRDrwError.h"
#include "host/system/VYRError.h"
#include "host/system/VYRScope.h"
#include "orvane/axislines/model/LineContext.h"
#include "orvane/axislines/model/StoredLine.h"
#include "orvane/support/VYRAssert.h"

namespace {

VYRAttrKey ReferencesKey() { return VYRKeySetDraftCatalog::GetKeyDrwAxisLineEltList(); }

// What comes from 3D is followed through the update of the view, which builds its lines.
bool ComesFrom3D(const VYRISpecObject_var& reference) {
  return IsConnectorTo3D(reference) || reference.Answers<VYRIDftGenRequest>() ||
         reference.Answers<VYRIDftGenExternalLink>() || reference.Answers<VYRIDrawItem>();
}

// The deletion of a feature is told twice; a connector may also tell that its element is gone.
bool IsLossOfReference(const VYRNotification& notification) {
  const auto* deletion = notification.As<VYRDelete>();
  // A VYRDelete counts when it names a connector; for another element the line waits for the
  // VYRDeleteNotification, so that one deletion is not handled twice.
  return (deletion != nullptr && IsConnector(deletion->GetObject())) || notification.IsAKindOf<VYRDeleteNotification>();
}

}  // namespace

// A start-up skips the clean-up. For other lines the callbacks go first, so that deleting a
// connector does not call back into the line, and the base class comes last because the steps
// before it still read the attributes.
void VYRDrwAxisCenterExt::remove(bool documentIsClosing) {
  if (FAILED(VYRSpecIsAStartUp(GetImpl()))) {
    UnsubscribeFromReferences();
    if (!documentIsClosing) DeleteOwnedReferences();
  }
  current_ = {};
  VYRSpecObjectExt::remove(documentIsClosing);
}

// The cached geometry may belong to the state before the undo, so it is dropped and the next
// reader takes it from the attributes. A line without a father, as after its creation is undone,
// stays unsubscribed.
HRESULT VYRDrwAxisCenterExt::OnUndoRedo() {
  DropCachedGeometry();
  UnsubscribeFromReferences();
  if (GetFather()) SubscribeToReferences();
  return S_OK;
}

HRESULT VYRDrwAxisCenterExt::Isolate() {
  if (AppNoShowWord(Attributes()).IsNoShow()) {
    VYRDftModelToolbox::DeleteSpec(GetImpl());
    return S_OK;
  }
  CutFromReferences();
  // A line without references that the generated drawing still owns counts as not computed. Once
  // the owner is unset, a later build lets the stored geometry stand as that of a free line.
  if (IsOwnedByGeneratedDrawing()) UnsetOwner(Attributes());
  return S_OK;
}

bool VYRDrwAxisCenterExt::IsOwnedByGeneratedDrawing() { return GetOwnerOf(GetImpl()) == kGenerativeOwner; }

VYRListValVYRISpecObject_var VYRDrwAxisCenterExt::ListReferences() const {
  return Attributes().GetSpecObjects(ReferencesKey());
}

VYRIProduct_var VYRDrwAxisCenterExt::GetReferenceProduct() const {
  for (const VYRISpecObject_var& reference : ListReferences()) {
    // A connector is asked for the product it leads to; another reference is tried as a product
    // itself, and gives null if it is none.
    VYRIProduct_var product =
        IsConnector(reference) ? VYRCntrUtilities::GetProduct(reference) : VYRIProduct_var(reference);
    if (product) return product;
  }
  return nullptr;
}

HRESULT VYRDrwAxisCenterExt::QueryReferenceProduct(VYROutHandle out) const {
  const VYRIProduct_var product = GetReferenceProduct();
  // An output that already holds something is refused with E_FAIL, as is a line without a product,
  // so nothing is overwritten.
  return product && !out.Get() ? out.Assign(product) : E_FAIL;
}

VYRMathTransformation VYRDrwAxisCenterExt::GetReferenceTransformation(const VYRBaseUnknown_var& connector) const {
  if (const VYRIConnector_var given = connector) return given->GetTransformation();
  // Anything given that is not a connector, null included, falls through to the list. Positions
  // start at 1, and a list without connectors gives a default transformation.
  const VYRList<VYRIConnector_var> connectors = VYRQueryAll<VYRIConnector>(ListReferences());
  return connectors.IsEmpty() ? VYRMathTransformation() : connectors[1]->GetTransformation();
}

HRESULT VYRDrwAxisCenterExt::ComputeReferenceGeometry(const VYRBaseUnknown_var& reference, const Resolution& resolution,
                                                      ReferenceGeometry& geometry) {
  return ReferenceResolver(*this, current_, resolution).Resolve(reference, geometry);
}

bool VYRDrwAxisCenterExt::HasLostFirstReference() const {
  // An empty list is no loss: the list must still have an entry whose first position reads as
  // null.
  return Attributes().GetListSize(ReferencesKey()) > 0 && !Attributes().GetSpecObject(ReferencesKey(), 1);
}

// False also when the store refuses the reference. Callers subscribe on true alone, so a duplicate
// never gets a second set of callbacks.
bool VYRDrwAxisCenterExt::AppendReference(const VYRISpecObject_var& reference) {
  if (!reference || ListReferences().Contains(reference)) return false;
  return SUCCEEDED(Attributes().SetSpecObject(ReferencesKey(), reference));
}

void VYRDrwAxisCenterExt::ReleaseReferences(const VYRISpecObject_var& spared) {
  try {
    // Comes before the deletions below: a connector that is deleted while its callback is alive
    // would reach OnReferenceDeleted and take the whole line with it. Subscriptions that do not
    // serve the list stay as they are.
    std::ranges::for_each(GetListSubscriptions(), Cancel);
    for (const VYRISpecObject_var& reference : ListReferences()) {
      // The subscriptions of the list are empty by now, so the observer survives only if a
      // reference followed outside the list needs it.
      ObserveIsolationOf(reference, false);
      if (reference != spared) DeleteIfOwnConnector(reference);
    }
    // Comes after the deletions, because DeleteIfOwnConnector counts on this line still pointing
    // at its connectors.
    Attributes().Unset(ReferencesKey());
  } catch (const VYRError&) {
    // The edit fails, and its abort gives back the references: the line follows them again.
    UnsubscribeFromReferences();
    if (GetFather()) SubscribeToReferences();
    throw;
  }
}

void VYRDrwAxisCenterExt::DeleteOwnedReferences() {
  for (const VYRISpecObject_var& reference : ListReferences()) DeleteIfOwnConnector(reference);
}

// A copy that came without its connectors still points at those of its source.
void VYRDrwAxisCenterExt::DeleteIfOwnConnector(const VYRISpecObject_var& reference) {
  if (!IsConnector(reference) || reference->GetFeatContainer() != GetFeatContainer()) return;
  // This line is itself among those pointing, so it must be called before the link is cleared. A
  // connector shared by two lines lists 2 and stays when the first lets go; the second then finds
  // 1 and deletes it.
  if (reference->ListPointing().Size() <= 1) VYRDftModelToolbox::DeleteSpec(reference);
}

VYRISpecObject_var VYRDrwAxisCenterExt::CreateConnector(const VYRDrwFaceReference& face,
                                                        const VYRISpecObject_var& result) {
  const VYRIContainer_var container = VYRAnnViewContAccessTool::GetDrwCont(GetImpl());
  const VYRIView_var view = GetViewOf(GetImpl());
  // The factory's refusal of a target leaves no connector; a change of the store that fails fails the edit.
  try {
    // With a result, the face supplies just its product; its cell and body are used when there is
    // no result.
    return result ? VYRDrwConnectorFactory::CreateDrwConnector(container, face.product, result, view)
                  : VYRDrwConnectorFactory::CreateDrwConnector(container, face.product, face.face, face.body, view);
  } catch (const VYRDrwError&) {
    return nullptr;
  }
}

HRESULT VYRDrwAxisCenterExt::Subscribe() {
  // Reached when a line that this one has asked to subscribe asks back. Returning here ends the
  // circle between lines that refer to each other.
  if (isSubscribing_) return S_OK;
  // Starting over from an empty state keeps a second call from leaving the callbacks of references
  // that have since changed.
  if (IsSubscribed() != 0) UnsubscribeFromReferences();
  return SubscribeToReferences();
}

int VYRDrwAxisCenterExt::IsSubscribed() {
  return subscriptions_[0].modelEvents != kNoCallback || subscriptions_[1].modelEvents != kNoCallback ? 1 : 0;
}

HRESULT VYRDrwAxisCenterExt::SubscribeToReference(const VYRISpecObject_var& reference, Subscription& subscription) {
  if (!reference) return E_FAIL;
  // A reference that follows others itself is subscribed first, so that a change further back can
  // travel through it to this line.
  if (const VYRIDrwSubscriber_var follower = reference) {
    const VYRScopedValue subscribing(isSubscribing_, true);
    follower->Subscribe();
  }
  ObserveIsolationOf(reference, true);
  // No callback is set for what comes from 3D, so its subscription stays free and IsSubscribed
  // does not count it. The isolation observer has been added by then in either case.
  if (subscription.modelEvents != kNoCallback || ComesFrom3D(reference)) return S_OK;
  if (!reference.Answers<VYRIModelEvents>()) return S_FALSE;

  const auto listenTo = [&](VYREventName name) {
    // The callback keeps a reference to the subscription and to this line. The entry must
    // therefore stay in place, and has to be cancelled before the line goes.
    return AddCallback(GetImpl(), reference, name,
                       [this, &subscription](const VYREvent& event) { OnReferenceEvent(event, subscription); });
  };
  subscription.publisher = reference;
  subscription.modelEvents = listenTo(VYRNotificationDispatcher::GetConnexion());
  if (const VYRISpecEvents_var events = reference) subscription.specEvents = listenTo(events->GetDeletedEventName());
  return S_OK;
}

void VYRDrwAxisCenterExt::UnsubscribeFromReference(const VYRISpecObject_var& reference, Subscription& subscription) {
  Cancel(subscription);
  ObserveIsolationOf(reference, false);
}

// It goes by the subscriptions and not by the attributes, which an undo may have changed.
HRESULT VYRDrwAxisCenterExt::UnsubscribeFromReferences() {
  for (Subscription& subscription : subscriptions_) {
    // The publisher is locked before Cancel clears it, so that the reference is still at hand for
    // ObserveIsolationOf.
    UnsubscribeFromReference(subscription.publisher.Lock(), subscription);
  }
  return S_OK;
}

void VYRDrwAxisCenterExt::Cancel(Subscription& subscription) {
  const VYRBaseUnknown_var publisher = subscription.publisher.Lock();
  RemoveCallback(publisher, subscription.modelEvents);
  RemoveCallback(publisher, subscription.specEvents);
  // Resetting the entry marks it as free, which SubscribeToReference tests before it sets new
  // callbacks.
  subscription = {};
}

// Concerns imported geometry alone; for other references nothing happens. On release the line
// stays registered while a publisher in subscriptions_ is still imported, so the caller must
// cancel the subscription first, or the reference being released would count as another one.
void VYRDrwAxisCenterExt::ObserveIsolationOf(const VYRISpecObject_var& reference, bool observes) {
  const auto isImported = [](const VYRBaseUnknown_var& element) {
    return element.Answers<VYRI2DImportedGeometry>() || element.Answers<VYRI2DImportedGeometrySet>();
  };
  const VYRIViewElemIsolateObservable_var view = isImported(reference) ? GetViewOf(GetImpl()) : nullptr;
  if (!view) return;
  // One registration serves both references.
  const bool followsAnother = std::ranges::any_of(
      subscriptions_, [&](const Subscription& subscription) { return isImported(subscription.publisher.Lock()); });
  if (observes) {
    view->AddObserver(GetImpl());
  } else if (!followsAnother) {
    view->RemoveObserver(GetImpl());
  }
}

void VYRDrwAxisCenterExt::OnReferenceEvent(const VYREvent& event, const Subscription& subscription) {
  const VYRNotification& notification = event.notification;
  // Sorted out ahead of the general VYRModify test, so that neither of these leads to a build.
  if (notification.IsAKindOf<VYRModifyShowAttribut>() || notification.IsAKindOf<VYRModifyBoundingElement>()) return;

  // Also tested before VYRModify: a restyling changes no geometry and needs no build. One that
  // carries no line type leaves the line untouched.
  if (const auto* restyling = notification.As<VYRModifyVisProperties>()) {
    int lineType = 0;
    if (restyling->GetValues().GetLineType(lineType) != S_OK) return;
    SetLineType(lineType);
    VYRDfsVisuEventsToolbox::DispatchModify(GetImpl());
  } else if (notification.IsAKindOf<VYRModify>()) {
    Build();
  } else if (IsLossOfReference(notification)) {
    OnReferenceDeleted(subscription);
  }
}

void VYRDrwAxisCenterExt::OnReferenceDeleted(const Subscription& /*subscription*/) {
  // The deletion of the line may itself bring down a reference; without this test the line would
  // be removed a second time from within its own removal.
  if (IsBeingDeleted()) return;
  const VYRISpecObject_var father = GetFather();
  VYR_REQUIRE_POINTER(father);
  father->Remove(GetImpl(), VYRISpecObject::kDeleteChild);
}
