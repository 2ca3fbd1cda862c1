#pragma once

#include <optional>

#include "host/drawing/interfaces/elements/VYRIDrwAnnotations.h"
#include "host/features/VYRISpecAttrAccess.h"

// The associative position and orientation of an annotation or a leader. They are reached by late type and interface
// only, so without a library that implements them nothing can be attached.
class AssociativeTies {
 public:
  // The keys are those of the owner's two owning attributes.
  AssociativeTies(VYRISpecAttrAccess& owner, VYRAttrKey positionKey, VYRAttrKey orientationKey)
      : owner_(owner), positionKey_(positionKey), orientationKey_(orientationKey) {}

  VYRIDrwAssociativePosition_var GetPosition() const { return owner_.GetSpecObject(positionKey_); }
  VYRIDrwAssociativeOrientation_var GetOrientation() const { return owner_.GetSpecObject(orientationKey_); }

  // A feature that was made for an attachment that fails is deleted again.
  HRESULT AttachPosition(const VYRBaseUnknown_var& reference, const VYRMathPoint2D& anchor,
                         const VYRAnnAttachment& attachment);
  HRESULT AttachOrientation(const VYRBaseUnknown_var& reference, const VYRMathPoint2D& anchor,
                            VYRAssProjectingMode mode);
  void DetachPosition();
  void DetachOrientation();

  // A move by the user. Answers where the anchor is now, since a position may refuse to move.
  VYRMathPoint2D MoveTo(const VYRMathPoint2D& anchor);
  // Makes the orientation look at its reference from another point.
  void AimFrom(const VYRMathPoint2D& anchor);

  // Both answer nothing for a feature whose reference is absent or being deleted. The anchor takes the origin of the
  // orientation along.
  std::optional<VYRMathPoint2D> BuildAnchor();
  std::optional<VYRMathVector2D> BuildDirection();
  // The direction at the stored angle, a right one, to the reference.
  std::optional<VYRMathVector2D> BuildNormal();

  void Subscribe();

 private:
  VYRISpecObject_var Obtain(VYRAttrKey key, VYRLateType type);
  VYRIDrwAssociativePosition_var GetLivePosition() const;
  VYRIDrwAssociativeOrientation_var GetLiveOrientation() const;
  VYRIDrwAssociativeOrientation_var BuildOrientation();

  VYRISpecAttrAccess& owner_;
  VYRAttrKey positionKey_;
  VYRAttrKey orientationKey_;
};
