/*
 * Ties an annotation's anchor to stored reference data and keeps the two in step. ComputePosition
 * goes from the data to the view point; SetViewPoint and Set3DViewPoint go from a given point to
 * the data; UpdateReferenceData and Update3DReferenceData go to the data and then compute the
 * anchor again. The geometry is left to the adapter of the reference, so the adapter must resolve
 * before anything is computed on a reference. The references live in attributes, and the two
 * subscriptions follow them, which is why references are set first and subscribed to afterwards.
 */
#pragma once

#include "host/drawing/interfaces/elements/VYRIDrwAssociative.h"
#include "host/math/VYRMathPoint.h"
#include "host/sketch/interfaces/IDMGeometry2D.h"
#include "orvane/associativity/features/PackedField.h"
#include "orvane/associativity/features/VYRDrwAssociativeObject.h"

// Keeps the anchor of an annotation on its reference, or on the crossing of two. It stores the anchor twice: as the
// reference data that the reference's markupable made of it, and as the view point last computed from those.
class VYRDrwAssociativePosition final : public VYRDrwAssociativeObject, public VYRIDrwAssociativePosition {
 public:
  VYRDrwAssociativePosition();

  HRESULT Update(const VYRBaseUnknown_var& context = nullptr) override;

  VYRISpecObject_var GetPositionalReference() override { return GetPrimaryReference(); }
  bool IsInvalid() override { return invalid_; }
  // Gives S_OK for one reference and S_FALSE for two, so a test against S_OK alone takes two
  // references for a failure. Without a primary reference it gives E_FAIL and two nulls.
  HRESULT GetPositionReferences(VYRISpecObject_var& positional, VYRISpecObject_var& secondary) override;
  HRESULT GetReferencedObjects(VYRBaseUnknown_var& positional, VYRBaseUnknown_var& secondary) override;
  HRESULT SetPositionReference(const VYRBaseUnknown_var& reference, const VYRBaseUnknown_var& secondary,
                               const VYRMathPoint2D* pickPoint) override;
  HRESULT SetPositionReferences(const VYRBaseUnknown_var& positional, const VYRBaseUnknown_var& secondary) override;
  HRESULT GetReferenceMarkupable(const VYRBaseUnknown_var& reference, VYRIDrwMarkupable_var& markupable) override;
  HRESULT CheckReferences() override;

  HRESULT ComputePosition() override;
  // With updateShift false the stored shift stays, while the local point and the tangent delta
  // still follow the move.
  HRESULT SetViewPoint(const VYRMathPoint2D& point, bool updateShift) override;
  HRESULT Set3DViewPoint(const VYRMathPoint& point, bool updateShift) override;
  // Unlike SetViewPoint, it reports a refusal of the adapter to the caller, and it has no way to
  // change the stored shift.
  HRESULT UpdateReferenceData(const VYRMathPoint2D& point) override;
  HRESULT Update3DReferenceData(const VYRMathPoint& point) override;

  HRESULT GetViewPoint(VYRMathPoint2D& point) override;
  HRESULT Get3DViewPoint(VYRMathPoint& point) override;
  HRESULT GetModelVersion(int& version) override;
  HRESULT SetModelVersion() override;
  VYRAssPositioningBehavior GetPositioningBehavior() override;
  HRESULT SetPositioningBehavior(VYRAssPositioningBehavior behavior) override;
  HRESULT GetPositioningMode(VYRAssPositioningMode& mode) override;
  HRESULT SetPositioningMode(VYRAssPositioningMode mode) override;
  double GetRelativeShift() override;
  HRESULT SetRelativeShift(double shift) override;
  VYRAssProjectingMode GetProjectingMode() override;
  HRESULT SetProjectingMode(VYRAssProjectingMode mode) override;

 private:
  // What a markupable makes of an anchor, in the plane or in space.
  template <class Point>
  struct ReferenceData {
    // Both input and result: an adapter may start from the stored local point, so some callers
    // fill it in before the call.
    Point localPoint;
    // Reaches the attributes through StoreMove alone, and there only on request; Reanchor leaves
    // it unused.
    double shift = 0;
    double tangentDelta = 0;
  };

  VYRListValVYRISpecObject_var ListReferences() const override;
  int GetVersion() const override;
  // The status of ComputePosition is dropped here, so a caller that needs it must call
  // ComputePosition itself.
  void Compute() override { ComputePosition(); }
  HRESULT SubscribeToReference() override;
  HRESULT UnsubscribeFromReference() override;
  void StopSubscriptions() override;
  int GetSubscriptionState() const override;

  VYRISpecObject_var GetPrimaryReference() const;
  VYRISpecObject_var GetSecondaryReference() const;
  // A secondary reference without a primary one does not count, so such a position is treated as
  // having no reference.
  bool HasTwoReferences() const { return GetPrimaryReference() && GetSecondaryReference(); }
  HRESULT CheckReference(const VYRISpecObject_var& reference);
  // Drops references that fail their check.
  HRESULT RequireUsableReferences();
  HRESULT SubscribeOneReference(const VYRISpecObject_var& reference, ReferenceSubscription& subscription);
  void FindReferencedObject(const VYRISpecObject_var& reference, VYRBaseUnknown_var& object, HRESULT& status);

  HRESULT ComputeOnReference();
  HRESULT ComputeOnReference3D();
  HRESULT ComputeIntersectionPosition(const VYRMathPoint2D& near, VYRMathPoint2D& crossing);
  VYRList<IDMCurve2D_var> CollectReferenceCurves(const VYRISpecObject_var& reference);
  bool IgnoresMoves();
  template <class Point>
  void StoreMove(const Point& anchor, const ReferenceData<Point>& data, bool updateShift);
  // Keeps the stored shift, and computes the anchor again.
  template <class Point>
  void Reanchor(const ReferenceData<Point>& data);

  int ReadBehaviorWord(PackedField field) const;
  HRESULT WriteBehaviorWord(PackedField field, int value);
  bool IsType3D() const;
  // A coordinate is written only when it moves by more than the length tolerance.
  void StoreViewPoint(const VYRMathPoint2D& point);
  void StoreViewPoint(const VYRMathPoint& point);
  VYRMathPoint2D GetLocalPoint() const;
  VYRMathPoint GetLocalPoint3D() const;
  void StoreLocalPoint(const VYRMathPoint2D& point);
  void StoreLocalPoint(const VYRMathPoint& point);
  double GetTangentDelta() const;
  void StoreTangentDelta(double delta);

  // Holds the subscription to the primary reference. StopSubscriptions ends it together with the
  // secondary one, and GetSubscriptionState reads the callbacks of both.
  ReferenceSubscription primarySubscription_;
  ReferenceSubscription secondarySubscription_;
};
