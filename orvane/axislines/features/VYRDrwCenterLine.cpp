/*
 * Computes the center, radius and direction of a center line from its first reference and an
 * optional direction reference, stores them and has the line redrawn. An event or a setter leads
 * to Build, which finds the circle, orients it and publishes the result; when no circle is found,
 * the stored one is left untouched. Center and radius are also cached, so that a circle supplied
 * by a caller or the generation need not be resolved again. One flag for the whole file lets a
 * single center line build at a time, and a count of redraws tells whether a build has already
 * announced the line.
 */
#include "orvane/axislines/features/VYRDrwCenterLine.h"

#include <cmath>
#include <cstdint>

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/catalog/VYRKeySetDraftCatalog.h"
#include "host/features/links/VYRSpecLinkServices.h"
#include "host/graphics/visu/VYRDfsVisuEventsToolbox.h"
#include "host/graphics/visu/VYRVisuNotifications.h"
#include "host/projection/interfaces/VYRIDftGenViewLinks.h"
#include "host/solid/interfaces/VYRIDftGenRequest.h"
#include "host/system/VYRRegistration.h"
#include "host/system/VYRScope.h"
#include "orvane/axislines/model/LineContext.h"
#include "orvane/axislines/model/VYRDrwDressUpExternalLinkValuateAdapt.h"

namespace {

using Keys = VYRKeySetDraftCatalog;

// The owner of a center line whose reference was drawn only to carry it.
constexpr const char* kOwnerWithPrivateReference = "PureIntDrw";

// Shared by all center lines, so a build that sets off events at other center lines cannot run
// back into itself. A build asked for in the meantime is passed over, not queued.
bool isAnyCenterLineBuilding = false;

const VYRRegistration<VYRDrwCenterLine, VYRDrwAxisCenterExt, VYRIDrwCenterLine, VYRIDrwSubscriber, VYRIDrwUndoRedo,
                      VYRIIsolate, VYRISpecObject, LifeCycleObject>
    registration{VYRClassKind::kDataExtension, DfDrwCenterLine};

// It keeps its length, which in older drawings need not be 1.
void TurnTowards(const VYRMathVector2D& target, VYRMathVector2D& direction) {
  // A target of (0, 5) turns a direction of (2, 0) into (0, 2). A zero target has no direction to
  // give and changes nothing.
  if (target != VYRMathVector2D()) direction = target.Normalized() * direction.Norm();
}

}  // namespace

// The result is S_OK with or without a circle; IsGeometryComputed tells them apart.
HRESULT VYRDrwCenterLine::Build() {
  if (isAnyCenterLineBuilding) return S_OK;
  const VYRScopedValue building(isAnyCenterLineBuilding, true);
  if (const std::optional<CenterGeometry> geometry = ComputeCenterAndRadius()) Publish(*geometry);
  return S_OK;
}

void VYRDrwCenterLine::Publish(const CenterGeometry& geometry) {
  // A circle that could not be stored is not announced, since a redraw would show the old one.
  if (SUCCEEDED(StoreCenterGeometry(Attributes(), geometry))) Announce();
}

void VYRDrwCenterLine::Announce() {
  // The count has no meaning by itself. It is compared with an earlier reading to see whether a
  // redraw was sent in between.
  ++announcements_;
  VYRDfsVisuEventsToolbox::DispatchModify(GetImpl());
}

// Whether a direction line covers the first axis is read where the axes are drawn, and stored nowhere. So a new or
// changed direction is drawn also when the build that follows finds no circle, and so tells nothing.
void VYRDrwCenterLine::AnnounceUnlessAnnouncedSince(std::uint64_t announcements) {
  // If the count was 7 before the build and still is, the line is announced now; at 8 the build
  // has done it.
  if (announcements_ == announcements) Announce();
}

CenterGeometry VYRDrwCenterLine::ReadGeometryToRebuild() {
  CenterGeometry geometry = ReadCenterGeometry(Attributes()).value_or(CenterGeometry());
  // TurnTowards keeps the length of the direction, so a zero direction could never be turned and
  // would stay zero. The first axis takes its place.
  if (geometry.direction == VYRMathVector2D()) geometry.direction = VYRMathI2D;
  return geometry;
}

std::optional<CenterGeometry> VYRDrwCenterLine::ComputeCenterAndRadius(const VYRBaseUnknown_var& explicitReference) {
  const VYRListValVYRISpecObject_var references = ListReferences();
  // A free line without references goes on with its stored circle; one that the generated drawing
  // owns has lost its ground.
  if (references.IsEmpty() && IsOwnedByGeneratedDrawing()) {
    isComputed_ = false;
    return std::nullopt;
  }
  CenterGeometry geometry = ReadGeometryToRebuild();
  const ReferenceGeometry circle = explicitReference
                                       ? ResolveCircle(explicitReference, geometry)
                                       : FindCircle(references.IsEmpty() ? nullptr : references[1], geometry);
  // Done before the radius is checked, so that a circle that is gone also leaves the cache.
  Cache(circle.center, circle.radius);
  // Written as a negation so that a radius that is not a number fails as well. The sign is not
  // looked at, just the size against the tolerance.
  if (!circle.radius || !(std::abs(*circle.radius) > LengthTolerance())) {
    isComputed_ = false;
    return std::nullopt;
  }
  // A radius may come without a center. The stored center then stays in use, and the flag is not
  // raised.
  if (circle.center) isComputed_ = true;
  geometry.center = circle.center.value_or(geometry.center);
  geometry.radius = *circle.radius;
  geometry.secondaryExtent = circle.secondaryExtent.value_or(geometry.secondaryExtent);
  // Needs the new center in place, because a direction point is measured from it.
  Orient(geometry, circle.line);
  return geometry;
}

// For a link or a request the generation has stored the circle itself, and it holds for as long as they do.
ReferenceGeometry VYRDrwCenterLine::FindCircle(const VYRISpecObject_var& reference, const CenterGeometry& stored) {
  const ReferenceGeometry asStored{.center = stored.center, .radius = stored.radius};
  const ReferenceGeometry asCached{.center = cachedCenter_, .radius = cachedRadius_};
  if (!reference) return asStored;
  if (const VYRIDftGenExternalLink_var link = reference) {
    VYRBaseUnknown_var linked;
    // Either sign of a linked object is enough to keep the stored circle; without one the circle
    // comes back empty and the line counts as not computed.
    return SUCCEEDED(link->GetLinkedObject(linked)) || linked ? asStored : ReferenceGeometry();
  }
  if (reference.Answers<VYRIDftGenRequest>()) {
    // The product behind a deleted request is a request too.
    if (HasLostFirstReference()) return {};
    // The cache is used when it is complete; half a circle is not mixed with the stored one.
    return cachedCenter_ && cachedRadius_ ? asCached : asStored;
  }
  // Here one half is enough, since a caller may supply a radius without a center. Outside such a
  // build the reference is resolved anew and the cache ignored.
  return keepsCachedGeometry_ && (cachedCenter_ || cachedRadius_) ? asCached : ResolveCircle(reference, stored);
}

ReferenceGeometry VYRDrwCenterLine::ResolveCircle(const VYRBaseUnknown_var& reference, const CenterGeometry& stored) {
  ReferenceGeometry circle;
  // The status is not needed, as a circle that was not found has no radius. The stored radius goes
  // along as the default.
  ComputeReferenceGeometry(
      reference, {.kind = ResolutionKind::kCenter, .defaultRadius = stored.radius, .takesLineType = true}, circle);
  return circle;
}

// Only a direction point rewrites the secondary extent: isolation relies on the arc outliving that point.
void VYRDrwCenterLine::Orient(CenterGeometry& geometry, const std::optional<VYRMathLine2D>& majorAxis) {
  ReferenceGeometry guide;
  if (const VYRISpecObject_var reference = GetDirectionReference()) {
    ComputeReferenceGeometry(reference, {ResolutionKind::kDirection}, guide);
  }
  // A line from the direction reference wins over the axis of the circle itself. A direction point
  // has its say when neither gives a line.
  if (const std::optional<VYRMathLine2D>& line = guide.line ? guide.line : majorAxis) {
    TurnTowards(line->GetDirection(), geometry.direction);
  } else if (guide.center) {
    // For a center at (10, 0) and a point at (4, 8) the extent is 10 and the direction turns
    // towards (6, -8), from the point to the center; a unit direction becomes (0.6, -0.8).
    geometry.secondaryExtent = geometry.center.DistanceTo(*guide.center);
    StoreDirectionPoint(*guide.center);
    TurnTowards(geometry.center - *guide.center, geometry.direction);
  }
}

void VYRDrwCenterLine::StoreDirectionPoint(const VYRMathPoint2D& point) {
  Attributes().SetDoubles(Keys::GetKeyDrwCenterLinePtrefCoordList(), {point.x, point.y});
}

HRESULT VYRDrwCenterLine::SetCenterGeometry(CenterGeometry geometry) {
  // Refuses zero, negative values and a radius that is not a number before the cache is touched.
  if (!(geometry.radius > 0)) return E_FAIL;
  Cache(geometry.center, geometry.radius);
  geometry.direction.Normalize();
  return StoreCenterGeometry(Attributes(), geometry);
}

void VYRDrwCenterLine::Cache(const std::optional<VYRMathPoint2D>& center, std::optional<double> radius) {
  cachedCenter_ = center;
  cachedRadius_ = radius;
}

void VYRDrwCenterLine::DropCachedGeometry() { Cache(std::nullopt, std::nullopt); }

void VYRDrwCenterLine::GetReferenceData(VYRDrwFaceReference& face, std::optional<VYRMathPoint2D>& center,
                                        std::optional<double>& radius) {
  if (!cachedCenter_ || !cachedRadius_) {
    const std::optional<CenterGeometry> stored = ReadCenterGeometry(Attributes());
    // With nothing stored the caller's variables keep the values they came with.
    if (!stored) return;
    Cache(stored->center, stored->radius);
    // Only for the face, body and product.
    if (const VYRListValVYRISpecObject_var references = ListReferences(); !references.IsEmpty()) {
      // The circle it returns is dropped, so the stored one stays in the cache; the call is made
      // for what it notes in current_.
      ResolveCircle(references[1], *stored);
    }
  }
  face = current_;
  center = cachedCenter_;
  radius = cachedRadius_;
}

void VYRDrwCenterLine::AddReference(const VYRISpecObject_var& reference) {
  // A reference added while this subscription is in use gets no callbacks of its own, because
  // SubscribeToReference leaves such a subscription as it is.
  if (AppendReference(reference)) SubscribeToReference(reference, CenterSubscription());
}

void VYRDrwCenterLine::SetReferenceFromFace(const VYRDrwFaceReference& face,
                                            const std::optional<VYRMathPoint2D>& center, std::optional<double> radius,
                                            const VYRBaseUnknown_var& support) {
  RemoveReferences();
  const VYRISpecObject_var connector = CreateConnector(face);
  // A refused face leaves the line without references and without a build, since the old ones have
  // been released already.
  if (!connector) return;
  // The connector goes in first, because the build takes the circle from the first entry. A null
  // support is turned away by AppendReference.
  AddReference(connector);
  AddReference(support);
  current_ = face;
  Cache(center, radius);
  // If neither center nor radius was given, the build still resolves the connector despite the
  // flag.
  const VYRScopedValue keeping(keepsCachedGeometry_, true);
  Build();
}

VYRISpecObject_var VYRDrwCenterLine::GetDirectionReference() {
  return Attributes().GetSpecObject(Keys::GetKeyDrwCenterLineDirectionRefElt());
}

void VYRDrwCenterLine::SetDirectionReference(const VYRISpecObject_var& reference) {
  const VYRISpecObject_var previous = GetDirectionReference();
  // Comes before the deletion, which would otherwise return as a loss and enter this method again.
  UnsubscribeFromReference(previous, DirectionSubscription());
  // The attribute still points at the connector here, as the count in DeleteIfOwnConnector
  // expects. Setting the same reference again must not delete it.
  if (previous != reference) DeleteIfOwnConnector(previous);
  Attributes().SetSpecObject(Keys::GetKeyDrwCenterLineDirectionRefElt(), reference);
  if (reference) SubscribeToReference(reference, DirectionSubscription());
  // Read before the build, so that a redraw sent by the build is recognized and not repeated.
  const std::uint64_t announcements = announcements_;
  Build();
  AnnounceUnlessAnnouncedSince(announcements);
}

HRESULT VYRDrwCenterLine::ValuateProductLink() {
  ValuateSupportLink(GetImpl(), current_.product);
  return S_OK;
}

HRESULT VYRDrwCenterLine::SubscribeToReferences() {
  const VYRAttrKey key = Keys::GetKeyDrwCenterLineEltList();
  HRESULT status = E_FAIL;
  // Just the first entry is followed, as it carries the circle; a support behind it is not.
  if (VYRSpecLinkServices::IsLinkResolved(GetImpl(), key, 1)) {
    status = SubscribeToReference(Attributes().GetSpecObject(key, 1), CenterSubscription());
  }
  const VYRISpecObject_var direction = GetDirectionReference();
  return direction ? SubscribeToReference(direction, DirectionSubscription()) : status;
}

void VYRDrwCenterLine::OnReferenceEvent(const VYREvent& event, const Subscription& subscription) {
  // What arrives during a build is mostly set off by that build, and answering it would run in
  // circles.
  if (isAnyCenterLineBuilding) return;
  // A loss still counts when it comes back around.
  if (isFollowing_ && event.notification.IsAKindOf<VYRModify>()) return;
  const VYRScopedValue following(isFollowing_, true);
  const std::uint64_t announcements = announcements_;
  VYRDrwAxisCenterExt::OnReferenceEvent(event, subscription);
  // A loss goes through SetDirectionReference, and a new line type is drawn as it is taken.
  const VYRNotification& notification = event.notification;
  // The callback hands over the very entry it was set for, so comparing addresses tells which
  // reference has sent the event.
  if (&subscription == &DirectionSubscription() && notification.IsAKindOf<VYRModify>() &&
      !notification.IsAKindOf<VYRModifyVisProperties>()) {
    AnnounceUnlessAnnouncedSince(announcements);
  }
}

void VYRDrwCenterLine::OnReferenceDeleted(const Subscription& subscription) {
  if (&subscription == &DirectionSubscription()) {
    // The line outlives its direction reference and keeps the direction it has; losing the
    // reference of the circle takes the line away.
    SetDirectionReference(nullptr);
  } else {
    VYRDrwAxisCenterExt::OnReferenceDeleted(subscription);
  }
}

void VYRDrwCenterLine::CutFromReferences() {
  // Comes first, so that the build inside SetDirectionReference resolves no circle any more: it
  // works from the stored one, or stops while the generated drawing owns the line.
  RemoveReferences();
  SetDirectionReference(nullptr);
}

void VYRDrwCenterLine::DeleteOwnedReferences() {
  const VYRListValVYRISpecObject_var references = ListReferences();
  // With this owner and exactly one reference, that element is removed through its father even if
  // it is no connector. In other cases just the line's own connectors go.
  if (references.Size() != 1 || GetOwnerOf(GetImpl()) != kOwnerWithPrivateReference) {
    VYRDrwAxisCenterExt::DeleteOwnedReferences();
  } else if (const VYRISpecObject_var father = references[1]->GetFather()) {
    father->Remove(references[1], VYRISpecObject::kDeleteChild);
  }
  // The direction reference has an attribute of its own and is not in the list, so neither branch
  // has dealt with it.
  DeleteIfOwnConnector(GetDirectionReference());
}
