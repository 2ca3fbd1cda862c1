#pragma once

#include <array>

#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "host/drawing/interfaces/elements/VYRIDrwAxisLines.h"
#include "host/features/VYRSpecObjectExt.h"
#include "host/math/VYRMathTransformation.h"
#include "host/solid/VYRSolidHandles.h"
#include "host/system/events/VYRCallbacks.h"
#include "orvane/axislines/features/ReferenceResolver.h"

// The base of axis lines, center lines and threads: a feature that is built on references, follows them, and goes
// with them. It owns the connectors among its references. Its attributes are the truth; the members are a cache.
class VYRDrwAxisCenterExt : public VYRSpecObjectExt,
                            public VYRIDrwSubscriber,
                            public VYRIDrwUndoRedo,
                            public VYRIIsolate {
 public:
  // A line is built when a reference changes or its view is generated, never because it is out of date.
  HRESULT Update(const VYRBaseUnknown_var& /*context*/ = nullptr) override { return S_OK; }
  void remove(bool documentIsClosing) override;

  HRESULT Subscribe() override;
  HRESULT Unsubscribe() override { return UnsubscribeFromReferences(); }
  int IsSubscribed() override;
  HRESULT OnUndoRedo() override;
  // A line that the generation has deleted is deleted for good.
  HRESULT Isolate() override;

  VYRListValVYRISpecObject_var ListReferences() const;
  bool IsOwnedByGeneratedDrawing();
  // The product of the first reference that has or is one.
  VYRIProduct_var GetReferenceProduct() const;
  // The placement of a connector's instance; without one, of the first connector among the references.
  VYRMathTransformation GetReferenceTransformation(const VYRBaseUnknown_var& connector) const;
  virtual HRESULT ValuateProductLink() { return S_OK; }
  // Only a thread has a line type that follows its reference.
  virtual HRESULT SetLineType(int /*lineType*/) { return E_NOTIMPL; }
  // For whoever rewrites the stored geometry behind the feature's back.
  virtual void DropCachedGeometry() = 0;

 protected:
  // The callbacks on one reference.
  struct Subscription {
    VYRWeak<VYRBaseUnknown> publisher;
    VYRCallback modelEvents = kNoCallback;
    VYRCallback specEvents = kNoCallback;
  };

  HRESULT IsGeometryComputed() const { return isComputed_ ? S_OK : E_FAIL; }
  HRESULT QueryReferenceProduct(VYROutHandle out) const;
  // Also notes the face, body and product behind the reference.
  HRESULT ComputeReferenceGeometry(const VYRBaseUnknown_var& reference, const Resolution& resolution,
                                   ReferenceGeometry& geometry);

  // Nothing tells a line that a request was deleted. The second reference is then listed first, but is no substitute.
  bool HasLostFirstReference() const;
  // False for null and for a reference that is listed already.
  bool AppendReference(const VYRISpecObject_var& reference);
  // Empties the list of references. Its connectors are deleted, except for one that is about to be set again.
  void ReleaseReferences(const VYRISpecObject_var& spared = nullptr);
  void DeleteIfOwnConnector(const VYRISpecObject_var& reference);
  // To a cell, or to a technological result; null when the target does not belong to the product.
  VYRISpecObject_var CreateConnector(const VYRDrwFaceReference& face, const VYRISpecObject_var& result = nullptr);

  // S_FALSE for a reference that sends no events. A subscription that is in use is left as it is.
  HRESULT SubscribeToReference(const VYRISpecObject_var& reference, Subscription& subscription);
  void UnsubscribeFromReference(const VYRISpecObject_var& reference, Subscription& subscription);
  HRESULT UnsubscribeFromReferences();
  virtual HRESULT SubscribeToReferences() = 0;
  virtual void OnReferenceEvent(const VYREvent& event, const Subscription& subscription);
  virtual void OnReferenceDeleted(const Subscription& subscription);

  // The subscriptions that serve the list of references.
  virtual std::span<Subscription> GetListSubscriptions() = 0;
  virtual void CutFromReferences() = 0;
  virtual void DeleteOwnedReferences();

  // Of the last resolution.
  VYRDrwFaceReference current_;
  std::array<Subscription, 2> subscriptions_;
  // Raised around the one build that is to store what a caller has just supplied.
  bool keepsCachedGeometry_ = false;
  // Whether the last build gave a geometry.
  bool isComputed_ = true;
  // Lines may refer to each other, so both can come back to the line that started them.
  bool isBuilding_ = false;
  bool isSubscribing_ = false;

 private:
  static void Cancel(Subscription& subscription);
  void ObserveIsolationOf(const VYRISpecObject_var& reference, bool observes);
};
