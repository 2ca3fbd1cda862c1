#pragma once

#include <cstdint>
#include <optional>

#include "orvane/axislines/features/VYRDrwAxisCenterExt.h"
#include "orvane/axislines/model/StoredLine.h"

// Two axes that cross in the centre of a circle, an ellipse, a point or a turned face. The first reference gives the
// centre and the radius. A direction reference turns the first axis: along a line, or away from a point, around which
// the second axis then curves. The line goes with its first reference, and outlives the direction reference.
class VYRDrwCenterLine : public VYRDrwAxisCenterExt, public virtual VYRIDrwCenterLine {
 public:
  // While one center line builds, no other does, and none hears of its references.
  HRESULT Build() override;

  void AddReference(const VYRISpecObject_var& reference) override;
  void RemoveReferences() override { ReleaseReferences(); }
  void ListReferences(VYRListValVYRISpecObject_var& references) override { references = ListReferences(); }
  using VYRDrwAxisCenterExt::ListReferences;
  void GetReferenceData(VYRDrwFaceReference& face, std::optional<VYRMathPoint2D>& center,
                        std::optional<double>& radius) override;
  void SetReferenceFromFace(const VYRDrwFaceReference& face, const std::optional<VYRMathPoint2D>& center,
                            std::optional<double> radius, const VYRBaseUnknown_var& support) override;
  void SetDirectionReference(const VYRISpecObject_var& reference) override;
  VYRISpecObject_var GetDirectionReference() override;
  HRESULT IsGeometryComputed() override { return VYRDrwAxisCenterExt::IsGeometryComputed(); }
  HRESULT QueryReferenceProduct(VYROutHandle out) override { return VYRDrwAxisCenterExt::QueryReferenceProduct(out); }
  bool IsOwnedByGeneratedDrawing() override { return VYRDrwAxisCenterExt::IsOwnedByGeneratedDrawing(); }

  // VYRDrwCenterLineEnds.cpp
  HRESULT SetHalfAxes(const VYRDrwHalfAxes& halfAxes) override;
  void GetHalfAxes(VYRDrwHalfAxes& halfAxes) override;
  VYRDrwCenterLineEnds GetCenterLineEnds() override;
  void GetDirectionPoint(double& x, double& y) override;
  void SetOverrunList(const VYRRawColldouble& overruns) override;
  void GetOverrunList(VYRRawColldouble& overruns) override;

  // Stores it with a unit direction; no build or event follows. E_FAIL unless the radius is positive.
  HRESULT SetCenterGeometry(CenterGeometry geometry);
  HRESULT ValuateProductLink() override;
  void DropCachedGeometry() override;

 protected:
  // What is stored, but never with a zero direction: any radius that is stored with that reads as zero.
  CenterGeometry ReadGeometryToRebuild();
  // What is to be stored now, or none. An explicit reference takes the place of the first.
  std::optional<CenterGeometry> ComputeCenterAndRadius(const VYRBaseUnknown_var& explicitReference = nullptr);
  // Stores it, and tells the display and the followers.
  void Publish(const CenterGeometry& geometry);
  void Cache(const std::optional<VYRMathPoint2D>& center, std::optional<double> radius);

 private:
  Subscription& CenterSubscription() { return subscriptions_[0]; }
  Subscription& DirectionSubscription() { return subscriptions_[1]; }
  ReferenceGeometry FindCircle(const VYRISpecObject_var& reference, const CenterGeometry& stored);
  ReferenceGeometry ResolveCircle(const VYRBaseUnknown_var& reference, const CenterGeometry& stored);
  void Orient(CenterGeometry& geometry, const std::optional<VYRMathLine2D>& majorAxis);
  void StoreDirectionPoint(const VYRMathPoint2D& point);
  void Announce();
  void AnnounceUnlessAnnouncedSince(std::uint64_t announcements);

  HRESULT SubscribeToReferences() override;
  void OnReferenceEvent(const VYREvent& event, const Subscription& subscription) override;
  void OnReferenceDeleted(const Subscription& subscription) override;
  std::span<Subscription> GetListSubscriptions() override { return {&CenterSubscription(), 1}; }
  void CutFromReferences() override;
  void DeleteOwnedReferences() override;

  // The circle as it was last computed or supplied.
  std::optional<VYRMathPoint2D> cachedCenter_;
  std::optional<double> cachedRadius_;
  // How many times the line has told of a change.
  std::uint64_t announcements_ = 0;
  // While the line answers a change of what it rests on: lines that turn along each other would otherwise tell each
  // other of their modifications without end.
  bool isFollowing_ = false;
};
