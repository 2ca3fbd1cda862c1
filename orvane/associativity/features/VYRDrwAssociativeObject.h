#pragma once

#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "host/drawing/interfaces/VYRIView.h"
#include "host/drawing/interfaces/elements/VYRIDrwAnnotations.h"
#include "host/drawing/interfaces/generative/VYRViewObservers.h"
#include "host/features/VYRSpecObjectExt.h"
#include "host/projection/geometry/VYRAnnConfiguration.h"
#include "orvane/associativity/features/ReferenceSubscription.h"
#include "orvane/associativity/references/VYRDrwBagOfItems.h"
#include "orvane/associativity/references/VYRIDrwAssociativeListener.h"

class VYRAnn2DGeometry;

// What the associative position and orientation share. Each belongs to an annotation, a leader or an arrow, its father,
// and links a reference: an element of the view, or a connector that the feature made and deletes when it is done with
// it. When the reference changes the feature has its father built, and the father in turn builds the feature.
class VYRDrwAssociativeObject : public VYRSpecObjectExt,
                                public VYRIDrwAssociativeListener,
                                public VYRIDrwSubscriber,
                                public VYRIDrwUndoRedo {
 public:
  HRESULT Build() override;
  void remove(bool documentIsClosing) override;
  HRESULT ChangeComponentState(int from, int to) override;
  HRESULT OnAssociativeChange() override;
  HRESULT OnUndoRedo() override;
  HRESULT Subscribe() override { return HasDyingReference() ? E_FAIL : SubscribeToReference(); }
  HRESULT Unsubscribe() override { return UnsubscribeFromReference(); }
  int IsSubscribed() override { return GetSubscriptionState(); }

  // The configuration of the annotation modeller that goes with the feature's model version.
  HRESULT GetAnnotationConfiguration(VYRAnnConfiguration& configuration) const;

  // S_OK when the notification calls for a rebuild. A deletion is dealt with here, and answers E_FAIL like what is
  // ignored.
  HRESULT FilterNotification(const VYRNotification& notification);

  // S_FALSE and an empty bag while the view cannot be asked; E_FAIL, and the feature is invalid, when the cell is gone.
  HRESULT CollectGeneratedItems(const VYRBaseUnknown_var& connector, VYRIDrwBagOfItems_var& bag);

  // The view of an element. That of the profile of a detail is the view in which the profile was drawn.
  static HRESULT GetViewOf(const VYRBaseUnknown_var& element, VYRIView_var& view);

  // To be called while the caller still links the connector. S_FALSE when another feature needs it.
  static HRESULT DeleteConnectorIfUnused(const VYRBaseUnknown_var& connector);

  // Wraps the geometry in a component that has markup adapters.
  static HRESULT GetReferenceGeometry(const VYRAnn2DGeometry& geometry, VYRBaseUnknown_var& result);

 protected:
  // The live references, the positional one first.
  virtual VYRListValVYRISpecObject_var ListReferences() const = 0;
  virtual int GetVersion() const = 0;
  virtual void Compute() = 0;
  virtual HRESULT SubscribeToReference() = 0;
  virtual HRESULT UnsubscribeFromReference() = 0;
  // The part of an unsubscription that writes nothing to the document.
  virtual void StopSubscriptions() = 0;
  virtual int GetSubscriptionState() const = 0;

  VYRIView_var CachedView() const { return cachedView_.Lock(); }
  // Both answer whether the feature is in a view.
  bool CacheOwnView();
  bool EnsureView() { return CachedView() || CacheOwnView(); }
  // E_FAIL while the items of the view are being replaced.
  HRESULT CheckViewResult() const;

  // The feature to link for a selected element: a new connector, or an element that needs none. The point may be null.
  HRESULT CreateReferenceConnector(const VYRBaseUnknown_var& element, const VYRMathPoint2D* point,
                                   VYRISpecObject_var& reference);
  // Gives the adapter of a reference; for a connector, that of the geometry or of the items behind it.
  HRESULT ResolveReference(const VYRBaseUnknown_var& reference, VYROutHandle adapter);
  // Whether a connector lies in this feature's container.
  bool SharesContainerWith(const VYRISpecObject_var& connector) const;
  // Deletes the reference if it is a connector that nothing else needs.
  static void ReleaseReference(const VYRBaseUnknown_var& reference);

  // Whether the reference sends events. A connector to 3D does not: the update of the view builds its users.
  static bool IsFollowedByEvents(const VYRBaseUnknown_var& reference);
  // The channel that suits a reference, where nothing but simple texts and tables keeps an annotation to model events.
  static ReferenceSubscription::Channel ChooseChannel(const VYRBaseUnknown_var& reference);
  void Follow(const VYRBaseUnknown_var& reference, ReferenceSubscription::Channel channel,
              ReferenceSubscription& subscription);
  // Lets a connector subscribe to what it points at. S_FALSE for any other reference.
  static HRESULT SubscribeConnector(const VYRBaseUnknown_var& reference);
  HRESULT ObserveViewPlane();
  void StopObservingViewPlane();
  bool IsObserverRegistered() const { return observerRegistered_; }

  bool invalid_ = false;
  // Stays set when the reference is deleted, so that the feature can subscribe again after an undo.
  bool hasReference_ = false;

 private:
  enum class SymbolRelation { kNone = 0, kFather = 1, kOwnerOfLeader = 2 };

  // Whether a reference, or the element behind it, is being deleted.
  bool HasDyingReference() const;
  void OnReferenceDeleted(const VYREvent& event);
  void LoseReference();
  HRESULT RebuildOwner();
  bool ShouldRebuildOwner();
  bool HandRebuildTo(const VYRBaseUnknown_var& sibling, const VYRISpecObject_var& reference) const;
  static VYRIDrwAnnotation_var GetOwnerAnnotation(const VYRISpecObject_var& father);

  HRESULT CreateConnectorFromGenItem(const VYRIDrawItem_var& item, const VYRIView_var& view,
                                     VYRISpecObject_var& connector) const;
  HRESULT FindProfileCurve(const VYRBaseUnknown_var& callout, const VYRMathPoint2D* point, VYRISpecObject_var& curve);
  HRESULT CreateConnectorFromSelection(const VYRBaseUnknown_var& selection, VYRISpecObject_var& connector) const;
  HRESULT CreateConnectorToCell(const VYRBaseUnknown_var& access, VYRISpecObject_var& connector) const;
  HRESULT StampConfiguration(VYRISpecObject_var& connector) const;
  HRESULT ResolveConnector(const VYRISpecObject_var& connector, VYRBaseUnknown_var& element);

  bool CanAskViewForItems() const;
  HRESULT CollectItemsByVersion(const VYRBaseUnknown_var& connector, VYRListValVYRIDrawItem_var& items) const;
  HRESULT CollectItemsFromReference(const VYRBaseUnknown_var& connector, VYRListValVYRIDrawItem_var& items) const;
  HRESULT CollectItemsFromTopology(const VYRBaseUnknown_var& connector, VYRListValVYRIDrawItem_var& items) const;
  SymbolRelation GetBalloonRelation() const;
  SymbolRelation GetRoughnessRelation() const;
  SymbolRelation GetRelationTo(const IID& first, const IID& second) const;

  VYRWeak<VYRIView> cachedView_;
  VYRWeak<VYRIViewPlaneObservable> observedView_;
  bool observerRegistered_ = false;
  // Set by a sibling on the same reference that leaves the rebuild of the father to this feature.
  bool skipNextRebuild_ = false;
};
