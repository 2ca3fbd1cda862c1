/*
 * Keeps the line of a leader up to date between the element at its tip and the annotation or owner
 * element at its other end. A rebuild asks the ties for the anchor and then for the normal, finds
 * a route to the frame of the annotation, and stores the points and the head length as attributes.
 * The points run from the tip to the annotation, and the callers rely on the tip being first.
 * Notifications from the owner element lead to a rebuild or to the deletion of the leader.
 */
#include <cmath>
#include <optional>

#include "host/annotation/AnnotationCatalog.h"
#include "host/annotation/core/VYRDrwAnnotationExt.h"
#include "host/annotation/core/ViewContext.h"
#include "host/annotation/display/Strokes.h"
#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/catalog/VYRKeySetDraftCatalog.h"
#include "host/features/events/VYRModelEvents.h"
#include "host/system/VYRRegistration.h"

namespace {

using Keys = LeaderKeys;

// The room between an unframed text and its leader, and the length of the level stroke there, in millimetres.
constexpr double kTextClearance = 1;
constexpr double kShoulderLength = 3;

// Where a leader leaves its annotation, and in which direction.
struct Root {
  VYRMathPoint2D point;
  VYRMathVector2D outward;
};

// The root lies on the side of the annotation that faces the tip, so it can change sides when the
// tip moves.
Root FindRoot(VYRDrwAnnotationExt& annotation, const VYRMathPoint2D& tip) {
  const AnnotationBox box = annotation.GetBox();
  const VYRMathVector2D toTip = tip - box.Center();
  if (annotation.GetShapeCode() == FrameShape::kCircle) {
    // The width of the box serves as the diameter of the circle.
    return {box.Center() + toTip.Normalized() * (box.size.x / 2), toTip.Normalized()};
  }
  // A tip straight above or below the centre gives a product of 0 and so takes the left side.
  const VYRMathVector2D outward = toTip.Dot(box.right) > 0 ? box.right : -box.right;
  const double clearance = annotation.GetShapeCode() == FrameShape::kNone ? kTextClearance * annotation.GetUnit() : 0;
  // With a box 20 wide and a unit of 1, the root is 11 from the centre without a frame and 10 with
  // one.
  return {box.Center() + outward * (box.size.x / 2 + clearance), outward};
}

// Where the line from the tip along the normal meets the ray from the root, if it does so without doubling back.
std::optional<VYRMathPoint2D> FindKneeOnNormal(const Root& root, const VYRMathPoint2D& tip,
                                               const VYRMathVector2D& normal) {
  // Parallel directions would make the divisor below zero.
  if (root.outward.IsParallel(normal)) return std::nullopt;
  // Crossing with the normal removes the unknown distance along it. With the root at (0, 0),
  // outward (1, 0), the tip at (10, 5) and the normal (1, 1), the reach is 5 / 1, and the knee is
  // (5, 0).
  const double reach = (tip - root.point).Cross(normal) / root.outward.Cross(normal);
  // A reach of 0 or less puts the knee on or behind the root, and one past the foot of the tip on
  // the ray makes the line turn back. The tolerance admits a knee exactly at that foot.
  if (reach <= 0 || reach > (tip - root.point).Dot(root.outward) + VYREpsilon) return std::nullopt;
  return root.point + root.outward * reach;
}

std::vector<VYRMathPoint2D> RouteToAnnotation(VYRDrwAnnotationExt& annotation, const VYRMathPoint2D& tip,
                                              const std::optional<VYRMathVector2D>& normal) {
  const Root root = FindRoot(annotation, tip);
  const double shoulder = kShoulderLength * annotation.GetUnit();
  const VYRMathVector2D toTip = tip - root.point;
  // With a unit of 1 the shoulder is 3. A tip only 2 outward of the root gets a straight line,
  // since a knee at 3 would lie past it; so does a tip level with the root, where a knee would add
  // no bend.
  if (root.outward.IsParallel(toTip) || toTip.Dot(root.outward) <= shoulder) return {tip, root.point};
  const std::optional<VYRMathPoint2D> knee = normal ? FindKneeOnNormal(root, tip, *normal) : std::nullopt;
  // Without a usable normal, the knee is the end of the level shoulder.
  return {tip, knee.value_or(root.point + root.outward * shoulder), root.point};
}

class VYRDrwLeaderExt final : public FollowingFeature, public VYRIDrwLeader, public VYRIDrwObjectToUpdate {
 public:
  // The two keys name the attributes that own the position tie and the orientation tie.
  VYRDrwLeaderExt()
      : FollowingFeature(VYRKeySetDraftCatalog::GetKeyDrwLeaderPointAssoc(),
                         VYRKeySetDraftCatalog::GetKeyDrwLeaderOrientAssoc()) {}

  int GetPointCount() override { return static_cast<int>(Points().size()); }

  HRESULT GetPoint(int index, VYRMathPoint2D& point) override {
    if (index < 1 || index > GetPointCount()) return E_INVALIDARG;
    point = Points()[index - 1];
    return S_OK;
  }

  HRESULT SetPoint(int index, const VYRMathPoint2D& point) override {
    if (index < 1 || index > GetPointCount() || !point.IsFinite()) return E_INVALIDARG;
    std::vector<VYRMathPoint2D> points = Points();
    // Only the tip passes through the ties, and what they answer is stored in place of the point
    // asked for. Other points are stored as given, and a rebuild under an annotation replaces
    // them.
    points[index - 1] = index == 1 ? Ties().MoveTo(point) : point;
    return StorePoints(Attributes(), Keys::kPoints, points);
  }

  HeadSymbol GetHeadSymbol() override { return static_cast<HeadSymbol>(Attributes().GetInteger(Keys::kHeadSymbol)); }
  void SetHeadSymbol(HeadSymbol symbol) override {
    StoreInteger(Attributes(), Keys::kHeadSymbol, static_cast<int>(symbol));
  }

  // The annotation that is the father comes first; the stored owner element counts only for a
  // leader without one.
  VYRISpecObject_var GetOwner() override { return Annotation() ? GetFather() : GetOwnerElement(); }
  VYRISpecObject_var GetObjectToUpdate() override { return Annotation(); }
  VYRISpecObject_var GetOwnerElement() override { return Attributes().GetSpecObject(Keys::kOwnerElement); }

  void SetOwnerElement(const VYRISpecObject_var& element) override {
    Attributes().SetSpecObject(Keys::kOwnerElement, element);
    Recompute();
    // The owner element is the source that ListSources names, so a subscription that exists is
    // renewed for the new one.
    if (IsSubscribed() != 0) Subscribe();
  }

  VYRIDrwAssociativePosition_var GetAssociativePosition() override { return Ties().GetPosition(); }
  VYRIDrwAssociativeOrientation_var GetAssociativeOrientation() override { return Ties().GetOrientation(); }

  HRESULT TieTo(const VYRBaseUnknown_var& element) override {
    // The leader ends with both ties or with neither: if the orientation cannot be attached, the
    // position tie just made is taken off again. A failure here returns before the orientation is
    // touched.
    VYR_RETURN_IF_FAILED(Ties().AttachPosition(element, Tip(), {}));
    const HRESULT status = Ties().AttachOrientation(element, Tip(), VYRAssProjectingMode::kProject);
    if (SUCCEEDED(status)) return S_OK;
    Ties().DetachPosition();
    Ties().DetachOrientation();
    return status;
  }

  HRESULT TieToFree(const VYRBaseUnknown_var& element) override {
    VYR_RETURN_IF_FAILED(Ties().AttachPosition(element, Tip(), {}));
    Ties().DetachOrientation();
    return S_OK;
  }

  void RefreshGeometry() override {
    Build();
    if (const VYRISpecObject_var annotation = Annotation()) annotation->Build();
  }

  // The annotation counts the changes of its leaders among its own.
  HRESULT OnUndoRedo() override {
    if (const VYRIDrwUndoRedo_var annotation = Annotation()) annotation->OnUndoRedo();
    return FollowingFeature::OnUndoRedo();
  }

 protected:
  void Recompute() override {
    std::vector<VYRMathPoint2D> points = Points();
    // The argument of value_or is evaluated even when there is an anchor, so an empty point list
    // throws here, and front() below has a point to write to.
    const VYRMathPoint2D tip = Ties().BuildAnchor().value_or(Tip());
    // The ties are aimed from the new tip before they are asked for the normal, so that the normal
    // belongs to this position.
    Ties().AimFrom(tip);
    const std::optional<VYRMathVector2D> normal = Ties().BuildNormal();

    points.front() = tip;
    // Turns lengths on paper into lengths in the view: at a view scale of 0.5 the unit is 2, and
    // an arrow head of length 4 is stored as 8.
    double unit = 1 / GetViewScaleOf(this);
    if (const VYRHandle<VYRDrwAnnotationExt> annotation = Annotation()) {
      points = RouteToAnnotation(*annotation, tip, normal);
      unit = annotation->GetUnit();
    } else if (const VYRIDrwEltWithLeader_var owner = GetOwnerElement()) {
      // Only the far end follows the owner element; points between it and the tip stay where they
      // were.
      points.back() = owner->GetAnchorPoint(Attributes().GetInteger(Keys::kAnchorPoint));
    }
    StorePoints(Attributes(), Keys::kPoints, points);
    StoreReal(Attributes(), Keys::kHeadLength, ArrowHead().length * unit);
  }

  VYRListValVYRISpecObject_var ListSources() const override {
    const VYRISpecObject_var owner = Attributes().GetSpecObject(Keys::kOwnerElement);
    return owner ? VYRListValVYRISpecObject_var{owner} : VYRListValVYRISpecObject_var{};
  }

  void OnSourceEvent(const VYRNotification& notification) override {
    if (notification.Is<VYRDelete>()) {
      // The leader does not outlive its source. Any other notification just rebuilds it.
      VYRDeleteFeature(this);
    } else {
      Build();
    }
  }

 private:
  VYRHandle<VYRDrwAnnotationExt> Annotation() const { return GetFather(); }
  std::vector<VYRMathPoint2D> Points() const { return LoadPoints(Attributes(), Keys::kPoints); }

  VYRMathPoint2D Tip() const {
    const std::vector<VYRMathPoint2D> points = Points();
    // Calling front() on an empty vector is undefined, so a leader without points throws instead.
    if (points.empty()) ThrowErrorOutOfRange(1, 0);
    return points.front();
  }
};

// Both late types share this class, and both declare the two owned attributes that the constructor
// names.
const VYRRegistration<VYRDrwLeaderExt, VYRISpecObject, LifeCycleObject, VYRIDrwSubscriber, VYRIDrwUndoRedo,
                      VYRIDftVMUObserver, VYRIDrwLeader, VYRIDrwObjectToUpdate>
    registration{VYRClassKind::kDataExtension, {DfDrwLeader, DfAnn3DLeader}};

}  // namespace
