/*
 * Ties an annotation or a leader to the geometry that it follows, through two features held in the
 * owner's attributes: one for the place, one for the direction. Attaching makes the feature on
 * first use, gives it the reference and undoes what it made when a step fails. Later builds first
 * place the anchor and then ask for the direction, because the new anchor becomes the point from
 * which the orientation looks. A feature with a dead reference yields no result, so the caller
 * keeps its last stored values.
 */
#include "host/annotation/core/AssociativeTies.h"

#include <array>

#include "host/annotation/AnnotationCatalog.h"
#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/catalog/VYRKeySetDraftCatalog.h"
#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "host/features/VYRCatalog.h"
#include "host/math/VYRMathConstants.h"
#include "host/math/VYRTolerances.h"
#include "host/sketch/interfaces/IDMGeometry2D.h"
#include "host/system/VYRRegistration.h"

namespace {

using Keys = VYRKeySetDraftCatalog;

// False for an empty reference too, so callers need no null check of their own.
bool IsLive(const VYRISpecObject_var& reference) { return reference && !reference->IsBeingDeleted(); }

// A position stores a coordinate only when it moves by more than the length tolerance.
bool HasTakenAnchor(VYRIDrwAssociativePosition& position, const VYRMathPoint2D& anchor) {
  // Each coordinate may lag by up to one tolerance, so a point that was accepted can be about 1.41
  // tolerances away on the diagonal. The factor 2 lets that pass.
  VYRMathPoint2D stored;
  return SUCCEEDED(position.GetViewPoint(stored)) && stored.DistanceTo(anchor) <= 2 * LengthTolerance();
}

HRESULT HangAnchor(VYRIDrwAssociativePosition& position, const VYRMathPoint2D& anchor,
                   const VYRAnnAttachment& attachment) {
  // The direction has to be stored before the anchor is set below, since the projection runs along
  // it.
  if (attachment.mode == VYRAssProjectingMode::kAlongDirection) {
    const VYRISpecAttrAccess_var attributes(&position);
    attributes->SetDouble(Keys::GetKeyDrwAssociativePositionXLocal(), attachment.direction.x);
    attributes->SetDouble(Keys::GetKeyDrwAssociativePositionYLocal(), attachment.direction.y);
  }
  // Without an offset to keep, a shift left from an earlier attachment would still push the anchor
  // off its reference.
  if (!attachment.keepOffset) position.SetRelativeShift(0);
  VYR_RETURN_IF_FAILED(position.SetViewPoint(anchor, attachment.keepOffset));
  // It also succeeds when the reference had no data to give, and the next build would then throw the anchor away.
  return HasTakenAnchor(position, anchor) ? S_OK : E_FAIL;
}

// Only the first direction counts; an orientation that offers none gives nothing rather than a
// zero vector.
std::optional<VYRMathVector2D> PreviewDirection(VYRIDrwAssociativeOrientation& orientation) {
  std::vector<VYRMathPoint2D> points;
  std::vector<VYRMathDirection2D> directions;
  orientation.PreviewDirections2D(points, directions);
  if (directions.empty()) return std::nullopt;
  return directions.front();
}

// Registered for both late types below, so one lookup serves positions and orientations alike.
class AssociativeReference final : public VYRIDrwAssociativeReference {
 public:
  // The orientation's attribute has the same name.
  VYRISpecObject_var GetReferenceElement() override {
    return VYRISpecAttrAccess_var(this)->GetSpecObject(Keys::GetKeyDrwAssociativePositionPositionnalReference());
  }
};

const VYRRegistration<AssociativeReference, VYRIDrwAssociativeReference> registration{
    VYRClassKind::kCodeExtension, {DfDrwAssociativePosition, DfDrwAssociativeOrientation}};

}  // namespace

HRESULT AssociativeTies::AttachPosition(const VYRBaseUnknown_var& reference, const VYRMathPoint2D& anchor,
                                        const VYRAnnAttachment& attachment) {
  if (!reference) return E_INVALIDARG;
  // The direction becomes the anchor's local point.
  const bool isAlong = attachment.mode == VYRAssProjectingMode::kAlongDirection;
  // Checked before anything is created, so a direction that is not finite leaves an existing
  // attachment as it was.
  if (isAlong && !VYRAreFinite(std::array{attachment.direction.x, attachment.direction.y})) return E_INVALIDARG;
  // Must be read before Obtain, which fills the attribute and would make every position look like
  // an old one.
  const bool isNew = !GetPosition();
  const VYRIDrwAssociativePosition_var position = Obtain(positionKey_, DfDrwAssociativePosition);
  // The attribute may hold a feature that does not answer this interface. It is deleted so that
  // the next attempt starts from an empty attribute.
  if (!position) {
    DetachPosition();
    return E_NOINTERFACE;
  }
  if (isNew) position->SetModelVersion();

  // The anchor goes along as a hint of where on the reference to attach. On failure only a
  // position made here is deleted; one that was there before stays.
  if (const HRESULT status = position->SetPositionReference(reference, attachment.secondary, &anchor); FAILED(status)) {
    if (isNew) DetachPosition();
    return status;
  }
  position->SetProjectingMode(attachment.mode);
  position->SetPositioningBehavior(attachment.behavior);
  // By now the former reference has been replaced, so on failure even an older position is deleted
  // and the annotation is left unattached.
  const HRESULT status = HangAnchor(*position, anchor, attachment);
  if (FAILED(status)) DetachPosition();
  return status;
}

HRESULT AssociativeTies::AttachOrientation(const VYRBaseUnknown_var& reference, const VYRMathPoint2D& anchor,
                                           VYRAssProjectingMode mode) {
  if (!reference) return E_INVALIDARG;
  const bool isNew = !GetOrientation();
  const VYRIDrwAssociativeOrientation_var orientation = Obtain(orientationKey_, DfDrwAssociativeOrientation);
  if (!orientation) {
    DetachOrientation();
    return E_NOINTERFACE;
  }
  if (isNew) orientation->SetModelVersion();

  // The mode is set before the reference, so the former one is remembered and put back if the
  // reference is refused. An older orientation then goes on with the mode that it had.
  const VYRAssProjectingMode formerMode = orientation->GetProjectingMode();
  orientation->SetProjectingMode(mode);
  const HRESULT status = orientation->SetOrientationReference2D(reference, /*configuration=*/0, &anchor);
  if (FAILED(status)) {
    orientation->SetProjectingMode(formerMode);
    if (isNew) DetachOrientation();
  }
  return status;
}

void AssociativeTies::DetachPosition() { VYRDeleteFeature(owner_.GetSpecObject(positionKey_)); }

void AssociativeTies::DetachOrientation() { VYRDeleteFeature(owner_.GetSpecObject(orientationKey_)); }

VYRMathPoint2D AssociativeTies::MoveTo(const VYRMathPoint2D& anchor) {
  // Without a live position nothing restrains the move, and the requested point is the answer.
  VYRMathPoint2D reached = anchor;
  if (const VYRIDrwAssociativePosition_var position = GetLivePosition()) {
    // Updating the shift keeps the distance that the user chose from the reference; otherwise the
    // next build would pull the anchor back.
    position->SetViewPoint(anchor, /*updateShift=*/true);
    position->GetViewPoint(reached);
  }
  AimFrom(reached);
  return reached;
}

void AssociativeTies::AimFrom(const VYRMathPoint2D& anchor) {
  const VYRIDrwAssociativeOrientation_var orientation = GetLiveOrientation();
  if (!orientation) return;
  const VYRISpecAttrAccess_var attributes(orientation);
  std::vector<VYRMathPoint2D> points = LoadPoints(*attributes, Keys::GetKeyDrwAssociativeOrientationPoint());
  // An orientation without a stored point, or one of the 3D type, is left alone.
  if (points.empty() || attributes->GetBoolean(Keys::GetKeyDrwAssociativeOrientationType3D())) return;
  // Only the first point is the origin; those after it are written back unchanged.
  points.front() = anchor;
  StorePoints(*attributes, Keys::GetKeyDrwAssociativeOrientationPoint(), points);
}

std::optional<VYRMathPoint2D> AssociativeTies::BuildAnchor() {
  const VYRIDrwAssociativePosition_var position = GetLivePosition();
  if (!position) return std::nullopt;
  // The point is read after the build, so that it reflects where the reference is now.
  VYRISpecObject_var(position)->Build();
  VYRMathPoint2D anchor;
  position->GetViewPoint(anchor);
  // A result that is not finite counts as none, which keeps it out of the owner's stored position.
  if (!anchor.IsFinite()) return std::nullopt;
  // Only a line gives the same direction from wherever it is seen.
  const VYRIDrwAssociativeOrientation_var orientation = GetLiveOrientation();
  // For other references, such as a curve, the direction depends on the anchor, so it has to be
  // passed on before BuildDirection runs.
  if (orientation && !orientation->GetReference().Answers<IDMLine2D>()) AimFrom(anchor);
  return anchor;
}

std::optional<VYRMathVector2D> AssociativeTies::BuildDirection() {
  const VYRIDrwAssociativeOrientation_var orientation = BuildOrientation();
  if (!orientation) return std::nullopt;
  // The vector has the length of the segment, not unit length; callers may rely on its direction
  // only.
  if (VYRMathPoint2D start, end; SUCCEEDED(orientation->GetResultSegment2D(start, end))) return end - start;
  return PreviewDirection(*orientation);
}

std::optional<VYRMathVector2D> AssociativeTies::BuildNormal() {
  // Unlike BuildDirection it skips the result segment, which would give the direction of the
  // reference itself.
  const VYRIDrwAssociativeOrientation_var orientation = BuildOrientation();
  return orientation ? PreviewDirection(*orientation) : std::nullopt;
}

void AssociativeTies::Subscribe() {
  for (const VYRAttrKey key : {positionKey_, orientationKey_}) {
    const VYRIDrwSubscriber_var subscriber = owner_.GetSpecObject(key);
    // The check keeps a repeated call, as each build makes one, from subscribing a feature twice.
    if (subscriber && subscriber->IsSubscribed() == 0) subscriber->Subscribe();
  }
}

VYRISpecObject_var AssociativeTies::Obtain(VYRAttrKey key, VYRLateType type) {
  if (!owner_.IsValuated(key)) {
    // The feature is created in the owner's own container and stored at once, so a caller that
    // fails later must detach it. The result can still lack the interface that the caller wants.
    owner_.SetSpecObject(key, VYRCatalog::Instantiate(VYRISpecObject_var(&owner_)->GetFeatContainer(), type));
  }
  return owner_.GetSpecObject(key);
}

VYRIDrwAssociativePosition_var AssociativeTies::GetLivePosition() const {
  const VYRIDrwAssociativePosition_var position = GetPosition();
  if (!position || !IsLive(position->GetPositionalReference())) return nullptr;
  // A crossing that lost its second line has no data that would place it on the first.
  const VYRISpecAttrAccess_var attributes(position);
  const VYRAttrKey secondary = Keys::GetKeyDrwAssociativePositionSecondaryReference();
  // The list tells that a second line was once given, even when that line is now gone. A position
  // with an empty list needs only its main reference.
  const bool isCrossing = attributes->GetListSize(secondary) > 0;
  return !isCrossing || IsLive(attributes->GetSpecObject(secondary)) ? position : nullptr;
}

VYRIDrwAssociativeOrientation_var AssociativeTies::GetLiveOrientation() const {
  const VYRIDrwAssociativeOrientation_var orientation = GetOrientation();
  return orientation && IsLive(orientation->GetReference()) ? orientation : nullptr;
}

VYRIDrwAssociativeOrientation_var AssociativeTies::BuildOrientation() {
  if (const VYRISpecObject_var orientation = GetLiveOrientation()) orientation->Build();
  // The build drops a reference that fails its check.
  return GetLiveOrientation();
}
