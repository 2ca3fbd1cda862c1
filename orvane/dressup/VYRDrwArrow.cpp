// A free arrow. Each of its two ends may be driven by an associative position, of which the arrow is the father.

#include <cmath>

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/catalog/VYRKeySetDraftCatalog.h"
#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "host/drawing/interfaces/elements/VYRIDrwAnnotations.h"
#include "host/features/VYRSpecObjectExt.h"
#include "host/graphics/visu/VYRDfsVisuEventsToolbox.h"
#include "host/math/VYRMathTransformation2D.h"
#include "host/math/VYRTolerances.h"
#include "host/projection/interfaces/VYRIDrawItem.h"
#include "host/system/VYRRegistration.h"
#include "host/system/VYRScope.h"

namespace {

using Keys = VYRKeySetDraftCatalog;

// A reference in the course of deletion still has a handle that is not null, so both must be
// tested.
bool IsLive(const VYRISpecObject_var& reference) { return reference && !reference->IsBeingDeleted(); }

// One end of an arrow, seen through the attribute keys of its x, its y and its position. It keeps
// no coordinates itself: reads and writes go straight to the arrow's attributes, so one can be
// made for a single call and dropped. Bottom and head share all the logic and differ in their keys
// alone.
class ArrowEnd {
 public:
  static ArrowEnd Bottom(const VYRISpecAttrAccess_var& arrow) {
    return {arrow, Keys::GetKeyDrwArrowXBottom(), Keys::GetKeyDrwArrowYBottom(), Keys::GetKeyDrwArrowBottomAssocPos()};
  }
  static ArrowEnd Head(const VYRISpecAttrAccess_var& arrow) {
    return {arrow, Keys::GetKeyDrwArrowXHead(), Keys::GetKeyDrwArrowYHead(), Keys::GetKeyDrwArrowHeadAssocPos()};
  }

  VYRMathPoint2D GetPoint() const { return {arrow_->GetDouble(xKey_), arrow_->GetDouble(yKey_)}; }
  VYRIDrwAssociativePosition_var GetPosition() const { return arrow_->GetSpecObject(positionKey_); }

  void SetPosition(const VYRISpecObject_var& position) const {
    // Null is ignored, so this cannot clear a position, and setting the same one again writes
    // nothing.
    if (position && position != GetPosition()) arrow_->SetSpecObject(positionKey_, position);
  }

  void MoveTo(VYRMathPoint2D point, const VYRBaseUnknown_var& reference) const {
    // A point that is not finite, or that lies closer to the stored one than the length tolerance,
    // ends the move before anything is written.
    if (!point.IsFinite() || GetPoint().DistanceTo(point) < LengthTolerance()) return;
    if (const VYRIDrwAssociativePosition_var position = GetPosition()) {
      // The reference is settled first, so that the view point below is set on a position already
      // tied to it.
      Tie(*position, ChooseReference(*position, reference), point);
      position->SetViewPoint(point, /*updateShift=*/false);
      // The point is read back, so the arrow stores where the position puts the end, which need
      // not be the point asked for. Without a position the point is stored as given and the
      // reference is not used.
      position->GetViewPoint(point);
    }
    Store(point);
  }

  // A position only has its father rebuilt when its reference changes, so the father must build it.
  void FollowPosition() const {
    const VYRIDrwAssociativePosition_var position = GetPosition();
    if (!position) return;
    // With no live reference there is nothing to compute from, so the position is not built and
    // its view point is taken as it stands.
    if (IsLive(position->GetPositionalReference())) VYRISpecObject_var(position)->Build();

    // Starting from the stored coordinates means they are written back if the position leaves the
    // point untouched.
    VYRMathPoint2D point = GetPoint();
    position->GetViewPoint(point);
    Store(point);
  }

 private:
  ArrowEnd(VYRISpecAttrAccess_var arrow, VYRAttrKey xKey, VYRAttrKey yKey, VYRAttrKey positionKey)
      : arrow_(std::move(arrow)), xKey_(xKey), yKey_(yKey), positionKey_(positionKey) {}

  // Gives the reference to tie the position to, where null means that Tie detaches it.
  static VYRISpecObject_var ChooseReference(VYRIDrwAssociativePosition& position, const VYRBaseUnknown_var& given) {
    if (!given) {
      // A position stays flagged from a detachment until it is next computed, so a reference tied since then holds.
      const VYRISpecObject_var current = position.GetPositionalReference();
      // With no reference given, the current one is dropped only if the position is flagged
      // invalid and the reference is null or being deleted. A flagged position with a live
      // reference keeps it.
      return position.IsInvalid() && !IsLive(current) ? nullptr : current;
    }
    // A given element that is a VYRIDrawItem is not tied to: the end is detached instead.
    return given.Answers<VYRIDrawItem>() ? nullptr : given;
  }

  // The end is the pick: a detail callout gives the curve of its profile nearest to it.
  static void Tie(VYRIDrwAssociativePosition& position, const VYRISpecObject_var& reference,
                  const VYRMathPoint2D& end) {
    if (reference) {
      position.SetPositionReference(reference, /*secondary=*/nullptr, &end);
      return;
    }
    // The subscription is ended before the references are cleared, while the position still has
    // them.
    if (const VYRIDrwSubscriber_var subscriber(&position); subscriber) subscriber->Unsubscribe();
    position.SetPositionReferences(nullptr, nullptr);
  }

  void Store(const VYRMathPoint2D& point) const {
    arrow_->SetDouble(xKey_, point.x);
    arrow_->SetDouble(yKey_, point.y);
  }

  VYRISpecAttrAccess_var arrow_;
  VYRAttrKey xKey_;
  VYRAttrKey yKey_;
  VYRAttrKey positionKey_;
};

// The feature itself. Its build pulls both ends from their positions into the arrow's attributes,
// then has the display follow.
class VYRDrwArrow final : public VYRSpecObjectExt {
 public:
  HRESULT Build() override {
    // Building a position can have its father, this arrow, built again. The flag makes that inner
    // call return at once, where it would otherwise recurse.
    if (building_) return S_OK;
    const VYRScopedValue building(building_, true);
    ArrowEnd::Bottom(this).FollowPosition();
    ArrowEnd::Head(this).FollowPosition();
    // Sent once both ends are stored, so the display does not meet one new end and one old.
    VYRDfsVisuEventsToolbox::DispatchModify(this);
    return S_OK;
  }

 private:
  bool building_ = false;
};

// No setter sends an event: that is left to the next build or move.
class VYREDrwArrow final : public VYRIDrwArrow {
 public:
  void GetBottom(double& x, double& y) override { Read(ArrowEnd::Bottom(this), x, y); }
  void GetHead(double& x, double& y) override { Read(ArrowEnd::Head(this), x, y); }

  // A null reference does not detach the end by itself: ChooseReference then looks at the one the
  // position has.
  void SetBottom(double x, double y, const VYRBaseUnknown_var& reference) override {
    ArrowEnd::Bottom(this).MoveTo({x, y}, reference);
  }
  void SetHead(double x, double y, const VYRBaseUnknown_var& reference) override {
    ArrowEnd::Head(this).MoveTo({x, y}, reference);
  }

  VYRIDrwAssociativePosition_var GetBottomAssocPos() override { return ArrowEnd::Bottom(this).GetPosition(); }
  VYRIDrwAssociativePosition_var GetHeadAssocPos() override { return ArrowEnd::Head(this).GetPosition(); }
  void SetBottomAssocPos(const VYRBaseUnknown_var& position) override { ArrowEnd::Bottom(this).SetPosition(position); }
  void SetHeadAssocPos(const VYRBaseUnknown_var& position) override { ArrowEnd::Head(this).SetPosition(position); }

  int GetArrowStyle() override { return Attributes()->GetInteger(Keys::GetKeyDrwArrowArrowStyle()); }
  void SetArrowStyle(int style) override { Attributes()->SetInteger(Keys::GetKeyDrwArrowArrowStyle(), style); }
  double GetArrowLength() override { return Attributes()->GetDouble(Keys::GetKeyDrwArrowArrowLength()); }
  // The head is drawn from the length, so one that is not finite is not taken.
  void SetArrowLength(double length) override {
    if (std::isfinite(length)) Attributes()->SetDouble(Keys::GetKeyDrwArrowArrowLength(), length);
  }

 private:
  VYRISpecAttrAccess_var Attributes() const { return this; }

  static void Read(const ArrowEnd& end, double& x, double& y) {
    x = end.GetPoint().x;
    y = end.GetPoint().y;
  }
};

// Moves the arrow by moving its two ends, each through its position if it has one.
class VYREDrwArrowMove2D final : public VYRIMove2D {
 public:
  HRESULT BeginMove() override { return S_OK; }
  HRESULT EndMove() override { return S_OK; }
  VYRListValVYRBaseUnknown_var GetMovedElements() override { return {}; }

  void Transform(const VYRMathTransformation2D& transformation) override {
    const ArrowEnd bottom = ArrowEnd::Bottom(this);
    const ArrowEnd head = ArrowEnd::Head(this);
    // Both new points are worked out before either end moves, so the head is transformed from its
    // coordinates as they were before the bottom was touched. A shift by (5, 0) asks for (5, 0)
    // and (15, 0) from ends at (0, 0) and (10, 0).
    const VYRMathPoint2D newBottom = transformation * bottom.GetPoint();
    const VYRMathPoint2D newHead = transformation * head.GetPoint();
    // No reference is passed, so an end with a live one stays tied to it through the move.
    bottom.MoveTo(newBottom, nullptr);
    head.MoveTo(newHead, nullptr);
    // MoveTo sends no event, so this one stands for both ends.
    VYRDfsVisuEventsToolbox::DispatchModify(this);
  }
};

// The class that holds the building flag is the data extension. The two code extensions below have
// no fields and find everything in the arrow's attributes.
const VYRRegistration<VYRDrwArrow, VYRISpecObject, LifeCycleObject> feature{VYRClassKind::kDataExtension, DfDrwArrow};
const VYRRegistration<VYREDrwArrow, VYRIDrwArrow> data{VYRClassKind::kCodeExtension, DfDrwArrow};
const VYRRegistration<VYREDrwArrowMove2D, VYRIMove2D> movement{VYRClassKind::kCodeExtension, DfDrwArrow};

}  // namespace
