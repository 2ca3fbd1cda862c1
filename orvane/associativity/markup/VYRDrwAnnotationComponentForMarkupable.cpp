/*
 * Converts between a point in the view and the reference data that tie it to an annotation's box.
 * ComputeLocalPoint makes the data and ComputeViewPoint reads them back; both pick the form with
 * ChooseForm, so reading needs the behaviour, mode and version that were used for writing. The box
 * comes from ReadBox and the unit of a side distance from GetOffsetScale. Hot points skip the box
 * and go through SnapToHotPoint and FindHotPoint, which share only the rank.
 */
#include "orvane/associativity/markup/VYRDrwAnnotationComponentForMarkupable.h"

#include <array>
#include <cmath>
#include <limits>

#include "host/annotation/core/ViewContext.h"
#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "host/drawing/interfaces/elements/VYRIDrwTextProperties.h"
#include "host/math/VYRTolerances.h"
#include "orvane/support/VYRAssert.h"

namespace {

// Each value is the first model version in which a rule holds. The first three sit behind virtual
// methods, so a subclass can replace them; the other three also bind subclasses that use these
// methods.
constexpr int kOrderedCornersSinceVersion = 1;
constexpr int kSpanToleranceSinceVersion = 2;
constexpr int kSignedOffsetSinceVersion = 3;
constexpr int kCornerFormSinceVersion = 5;
constexpr int kHotPointFormSinceVersion = 10;
constexpr int kOffsetOnPaperSinceVersion = 15;

enum class Form { kNone, kSide, kCorner, kHotPoint };

// What the numbers mean depends on the form. On a side, the local point holds fractions of the box
// and the offset a distance; on a corner, the local point holds lengths and the offset a corner
// number.
struct BoxAnchor {
  VYRMathPoint2D localPoint;
  double offset = 0;
};

// The hot point test comes first and overrides the behaviour. Before version 10 that mode falls
// through to the behaviour, and the absolute behaviour gives a side in version 4 but a corner in
// version 5.
Form ChooseForm(VYRAssPositioningBehavior behavior, VYRAssProjectingMode mode, int version) {
  if (mode == VYRAssProjectingMode::kHotPoint && version >= kHotPointFormSinceVersion) return Form::kHotPoint;
  if (behavior == VYRAssPositioningBehavior::kProportional) return Form::kSide;
  if (behavior != VYRAssPositioningBehavior::kAbsolute) return Form::kNone;
  return version >= kCornerFormSinceVersion ? Form::kCorner : Form::kSide;
}

// The index in this array is the number kept in the offset, so a changed order would move existing
// anchors to other corners.
std::array<VYRMathPoint2D, 4> NumberedCorners(const AnnotationOutline& box) {
  return {box.lowerLeft, box.upperLeft, box.upperRight, box.lowerRight};
}

// A tie goes to the later corner.
BoxAnchor AnchorOnCorner(const AnnotationOutline& box, const VYRMathPoint2D& point) {
  const double tolerance = LengthTolerance();
  const auto corners = NumberedCorners(box);
  BoxAnchor best;
  double bestReach = std::numeric_limits<double>::infinity();
  // On an upright box 4 wide and 2 high, a point in the middle of the bottom side has the reaches
  // 2, 4, 4 and 2. Corner 0 is taken first, since the best reach starts at infinity, and corner 3
  // then replaces it, which gives the local point (-2, 0) and the offset 3.
  for (std::size_t number = 0; number < corners.size(); ++number) {
    const VYRMathVector2D gap = point - corners[number];
    const VYRMathPoint2D local(box.Bottom().GetDirection().Dot(gap), box.Left().GetDirection().Dot(gap));
    const double reach = std::abs(local.x) + std::abs(local.y);
    // A corner that is farther by less than the tolerance still replaces the best one, so rounding
    // does not decide a tie.
    if (reach - bestReach >= tolerance) continue;
    best = {local, static_cast<double>(number)};
    bestReach = reach;
  }
  return best;
}

// Leaves the point alone when the offset numbers no corner.
void PlaceFromCorner(const AnnotationOutline& box, const BoxAnchor& anchor, VYRMathPoint2D& point) {
  const auto corners = NumberedCorners(box);
  for (std::size_t number = 0; number < corners.size(); ++number) {
    // The corner number travels as a double, hence the comparison within a tolerance.
    if (std::abs(anchor.offset - static_cast<double>(number)) < LengthTolerance()) {
      point = corners[number] + anchor.localPoint.x * box.Bottom().GetDirection() +
              anchor.localPoint.y * box.Left().GetDirection();
    }
  }
}

// Chooses the side of a box that a point hangs on.
class SideChoice {
 public:
  // The box is held by reference and must outlive this object. The distances are taken once, and
  // all later choices rest on them.
  SideChoice(const AnnotationOutline& box, const VYRMathPoint2D& point, bool keepWithinLimits)
      : box_(box), point_(point), to_(box.DistancesTo(point)), keepWithinLimits_(keepWithinLimits) {}

  // Between two opposite sides the distances to them add up to the size of the box; outside they
  // add up to more. With a width of 10 and a point 3 beyond the right side, 13 + 3 - 10 = 6 is
  // over the tolerance, so the point is not above or below. The width is tested first, so a point
  // inside the box hangs on the top or the bottom. With a tolerance of 0, rounding in the sum can
  // tip the choice.
  BoxAnchor Choose(double spanTolerance, bool isSigned) const {
    if (spanTolerance >= to_.left + to_.right - box_.Width()) return AboveOrBelow(isSigned);
    if (spanTolerance >= to_.top + to_.bottom - box_.Height()) return Beside();
    return BeyondCorner();
  }

 private:
  // A point halfway up counts as at the bottom. A negative offset means inside the box: with a
  // height of 10 and a point 2 above the bottom, the offset is -2, and PlaceFromSide goes 2
  // inwards. The unsigned rule negates only at the bottom, the signed one at the top as well.
  BoxAnchor AboveOrBelow(bool isSigned) const {
    const double height = box_.Height();
    const bool isOnTop = to_.bottom > to_.top;
    const bool isInside =
        isSigned ? height > std::max(to_.bottom, to_.top) : !isOnTop && height >= to_.top + to_.bottom;
    BoxAnchor anchor = isOnTop ? OnTop(point_) : OnBottom(point_);
    if (isInside) anchor.offset = -anchor.offset;
    return anchor;
  }

  // A point level with the top or bottom line hangs on that line with an offset near 0. On a box
  // 10 wide, a point 5 past the right end of the top line gets the parameter 1.5, or 1 when it is
  // kept within the limits.
  BoxAnchor Beside() const {
    const double tolerance = LengthTolerance();
    if (to_.top < tolerance) return OnTop(LimitedInWidth());
    if (to_.bottom < tolerance) return OnBottom(LimitedInWidth());
    return to_.left > to_.right ? OnRight(point_) : OnLeft(point_);
  }

  // The order of the tests settles ties: left, right, bottom, top. On a box 10 high, a point 2
  // beyond the right side and 3 above the top hangs on the right with the local point (1, 1.3) and
  // the offset 2, if it is not limited.
  BoxAnchor BeyondCorner() const {
    if (to_.left == to_.Smallest()) return OnLeft(LimitedInHeight());
    if (to_.right == to_.Smallest()) return OnRight(LimitedInHeight());
    return to_.bottom == to_.Smallest() ? OnBottom(LimitedInWidth()) : OnTop(LimitedInWidth());
  }

  // The point to project: the anchor, or the corner at which it is held back.
  VYRMathPoint2D LimitedInWidth() const {
    if (!keepWithinLimits_) return point_;
    return to_.left >= to_.right ? box_.lowerRight : box_.lowerLeft;
  }

  VYRMathPoint2D LimitedInHeight() const {
    if (!keepWithinLimits_) return point_;
    return to_.bottom <= to_.top ? box_.lowerLeft : box_.upperLeft;
  }

  // The fixed coordinate must be exactly 0 or 1, because OutwardsAt compares it without a
  // tolerance to find the side again.
  BoxAnchor OnLeft(const VYRMathPoint2D& point) const { return {{0, box_.Left().Project(point)}, to_.left}; }
  BoxAnchor OnRight(const VYRMathPoint2D& point) const { return {{1, box_.Right().Project(point)}, to_.right}; }
  BoxAnchor OnBottom(const VYRMathPoint2D& point) const { return {{box_.Bottom().Project(point), 0}, to_.bottom}; }
  BoxAnchor OnTop(const VYRMathPoint2D& point) const { return {{box_.Top().Project(point), 1}, to_.top}; }

  const AnnotationOutline& box_;
  VYRMathPoint2D point_;
  AnnotationOutline::Distances to_;
  bool keepWithinLimits_;
};

// The unit vector that points out of the box at the side that a local point names. At a corner, top and bottom win.
VYRMathVector2D OutwardsAt(const AnnotationOutline& box, const VYRMathPoint2D& local) {
  // A side shorter than the tolerance gives a zero vector instead of a direction, so the offset
  // then moves nothing.
  const auto along = [](const VYRMathLine2D& side) {
    return side.GetScale() >= LengthTolerance() ? side.GetVector().Normalized() : VYRMathVector2D();
  };
  const bool isOnHorizontal = local.y == 0 || local.y == 1;
  const bool isOnVertical = local.x == 0 || local.x == 1;
  // The way out of the top is the direction of the left side, which runs upwards, and the way out
  // of the right side is that of the bottom.
  if (isOnHorizontal) return local.y == 1 ? along(box.Left()) : -along(box.Left());
  if (isOnVertical) return local.x == 1 ? along(box.Bottom()) : -along(box.Bottom());
  return {};
}

// With the lower left at (0, 0), a width of 10 and a height of 4, the local point (0.5, 1) and the
// offset 3 give (5, 7).
VYRMathPoint2D PlaceFromSide(const AnnotationOutline& box, const BoxAnchor& anchor) {
  const VYRMathPoint2D& local = anchor.localPoint;
  return box.lowerLeft + local.x * (box.lowerRight - box.lowerLeft) + local.y * (box.upperLeft - box.lowerLeft) +
         anchor.offset * OutwardsAt(box, local);
}

}  // namespace

bool VYRDrwAnnotationComponentForMarkupable::MustOrderCorners(int version, bool /*forReference*/) const {
  return version >= kOrderedCornersSinceVersion;
}

double VYRDrwAnnotationComponentForMarkupable::GetSpanTolerance(int version) const {
  return version >= kSpanToleranceSinceVersion ? LengthTolerance() : 0.0;
}

bool VYRDrwAnnotationComponentForMarkupable::UsesSignedSideOffset(int version) const {
  return version >= kSignedOffsetSinceVersion;
}

HRESULT VYRDrwAnnotationComponentForMarkupable::ComputeLocalPoint(VYRMathPoint2D& localPoint, double& offset,
                                                                  const VYRMathPoint2D& viewPoint,
                                                                  VYRAssPositioningBehavior behavior,
                                                                  VYRAssProjectingMode mode, bool keepWithinLimits,
                                                                  int version) {
  // The hot point form leaves before the box is read, so the size check below does not apply to
  // it.
  const Form form = ChooseForm(behavior, mode, version);
  if (form == Form::kHotPoint) return SnapToHotPoint(viewPoint, version, localPoint, offset);
  const AnnotationOutline box = ReadBox(version, /*forReference=*/true);
  if (box.ShortestSide() <= LengthTolerance()) return E_FAIL;
  // Without a form the call succeeds and leaves both outputs as the caller passed them, but only
  // after the box has passed the size check.
  if (form == Form::kNone) return S_OK;

  const BoxAnchor anchor = form == Form::kCorner
                               ? AnchorOnCorner(box, viewPoint)
                               : SideChoice(box, viewPoint, keepWithinLimits)
                                     .Choose(GetSpanTolerance(version), UsesSignedSideOffset(version));
  localPoint = anchor.localPoint;
  // A corner number is not a length and must not be scaled. With a scale of 0.5, a distance of 10
  // from a side is kept as 5, and ComputeViewPoint divides by the scale to get 10 again.
  offset = form == Form::kCorner ? anchor.offset : anchor.offset * GetOffsetScale(version);
  return S_OK;
}

HRESULT VYRDrwAnnotationComponentForMarkupable::ComputeViewPoint(VYRMathPoint2D& viewPoint,
                                                                 const VYRMathPoint2D& localPoint, double offset,
                                                                 VYRAssPositioningBehavior behavior,
                                                                 VYRAssProjectingMode mode, int version) {
  const Form form = ChooseForm(behavior, mode, version);
  if (form == Form::kHotPoint) return FindHotPoint(localPoint.x, version, viewPoint);
  // The box is read with the other value of forReference here, so a subclass may order the corners
  // differently for the two directions.
  const AnnotationOutline box = ReadBox(version, /*forReference=*/false);
  if (form == Form::kCorner) PlaceFromCorner(box, {localPoint, offset}, viewPoint);
  if (form == Form::kSide) viewPoint = PlaceFromSide(box, {localPoint, offset / GetOffsetScale(version)});
  return S_OK;
}

AnnotationOutline VYRDrwAnnotationComponentForMarkupable::ReadBox(int version, bool forReference) const {
  const VYRIDrwAnnotationComponent_var component(this);
  VYR_REQUIRE_HANDLE(component, AnnotationOutline());
  AnnotationOutline box(component->GetBoxCorners());
  if (MustOrderCorners(version, forReference)) box.OrderCorners();
  return box;
}

// Beside an annotation that keeps its size on paper, an anchor keeps its distance on paper too.
double VYRDrwAnnotationComponentForMarkupable::GetOffsetScale(int version) const {
  if (version < kOffsetOnPaperSinceVersion) return 1.0;
  const VYRIDrwTextProperties_var properties(this);
  VYR_REQUIRE_HANDLE(properties && Answers<VYRIDrwEltInView>(), 1.0);
  TextScaleMode scaleMode{};
  // A scale mode that cannot be read counts as not on paper, which leaves the offset in view
  // units.
  const bool isOnPaper = SUCCEEDED(properties->GetScaleMode(scaleMode)) && scaleMode == TextScaleMode::kOnPaper;
  return isOnPaper ? GetViewScaleOf(this) : 1.0;
}

HRESULT VYRDrwAnnotationComponentForMarkupable::SnapToHotPoint(const VYRMathPoint2D& viewPoint, int version,
                                                               VYRMathPoint2D& localPoint, double& offset) {
  std::vector<VYRMathPoint2D> hotPoints;
  if (FAILED(ComputeHotPoints(version, hotPoints))) return E_FAIL;
  const auto distance = [&viewPoint](const VYRMathPoint2D& point) { return point.DistanceTo(viewPoint); };
  // Of equally near points the first wins, so the lowest rank is kept.
  const auto nearest = std::ranges::min_element(hotPoints, {}, distance);
  const bool isFound = nearest != hotPoints.end() && distance(*nearest) < GetDrwTolerance(DrwToleranceType::kExtent);
  // The third hot point gives (3, 0). On failure the outputs are written as well, with rank 0,
  // which FindHotPoint refuses.
  localPoint = {isFound ? static_cast<double>(nearest - hotPoints.begin() + 1) : 0.0, 0.0};
  offset = 0;
  return isFound ? S_OK : E_FAIL;
}

// A rank past the last, as after a change of the frame, becomes the first.
HRESULT VYRDrwAnnotationComponentForMarkupable::FindHotPoint(double rank, int version, VYRMathPoint2D& viewPoint) {
  std::vector<VYRMathPoint2D> hotPoints;
  if (FAILED(ComputeHotPoints(version, hotPoints)) || hotPoints.empty() || std::isnan(rank) || rank < 1) return E_FAIL;
  // The rank is checked before the cast, since converting NaN or a value too large for the integer
  // type is undefined. With four points, 4.7 is cut to 4 and gives the last point, 5 gives the
  // first, and 0.5 has already failed.
  const bool isPastLast = std::trunc(rank) > static_cast<double>(hotPoints.size());
  viewPoint = isPastLast ? hotPoints.front() : hotPoints[static_cast<std::size_t>(rank) - 1];
  return S_OK;
}
