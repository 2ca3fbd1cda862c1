// The markup adapters of generated items, alone and in a bag.

#include <algorithm>

#include "host/annotation/interfaces/VYRDrwMarkupableExt.h"
#include "host/drawing/interfaces/VYRIDrwAccessContainer.h"
#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "host/drawing/toolboxes/VYRDrwCoordConverter.h"
#include "host/features/VYRISpecObject.h"
#include "host/solid/geometry/VYRGeoFactory.h"
#include "host/solid/geometry/VYRGeoOperators.h"
#include "host/solid/interfaces/VYRIProduct.h"
#include "host/system/VYRRegistration.h"
#include "orvane/associativity/markup/OrientableAdapter.h"
#include "orvane/associativity/references/VYRDrwBagOfItemsServices.h"
#include "orvane/support/VYRAssert.h"

namespace {

using Services = VYRDrwBagOfItemsServices;

// From this version on, the distance along the item is stored and applied. Earlier anchors know
// just the shift across it.
constexpr int kTangentDeltaSinceVersion = 6;
// From this version on, FindFoot hands the version of the feature to the projection unchanged.
constexpr int kOwnVersionProjectsSinceVersion = 15;
// For a leader at (50, 50) the text is placed at (60, 40).
constexpr VYRMathVector2D kTextFromLeader(10.0, -10.0);

// The hole or thread behind an item, else its product.
HRESULT GetTechnoObjectOf(VYRIDrawItem& item, VYRBaseUnknown_var& object) {
  // A call that succeeds but leaves the object empty also falls back to the product.
  if (FAILED(item.GetTechnoObject(object)) || !object) object = item.GetProduct();
  return object ? S_OK : E_FAIL;
}

// The point of a view as a point of the modeller; null when the view has no geometric factory.
VYRPoint_var CreatePointInSpace(const VYRISpecObject_var& view, const VYRMathPoint2D& point) {
  // A null view ends in a null point, which the caller reports as E_FAIL.
  const VYRIDrwAccessContainer_var containers = view ? view->GetFeatContainer() : nullptr;
  VYRGeoFactory_var factory;
  if (!containers || FAILED(containers->GetSubContainer(factory))) return nullptr;
  return factory->CreatePoint(VYRDrwCoordConverter(view).ViewToSpace(point));
}

// Normalizing makes the offset a true length, whatever the speed of the curve's parameter. Both
// conversions of an item use this normal, so the sign of the offset survives the round trip.
VYRMathVector2D RightNormalOf(const VYRCurveJet2D& jet) { return -jet.first.Normalized().Perpendicular(); }

// The local point is (ratio of the parameter range, 0); the offset is positive to the right.
class VYRDrawEdgeForMarkupable final : public VYRDrwMarkupableExt {
 public:
  HRESULT ComputeLocalPoint(VYRMathPoint2D& localPoint, double& offset, const VYRMathPoint2D& viewPoint,
                            VYRAssPositioningBehavior /*behavior*/, VYRAssProjectingMode /*mode*/,
                            bool keepWithinLimits, int /*version*/) override {
    const VYRPCurve_var curve = GetCurve();
    const VYRIDrwEltInView_var inView(this);
    // The projection works on the curve in space, so the point of the view is first carried there.
    // This needs both the curve and the view of the item.
    const VYRPoint_var point = curve && inView ? CreatePointInSpace(inView->GetElementView(), viewPoint) : nullptr;
    if (!point) return E_FAIL;
    const std::vector<VYRCurveFoot> feet = VYRCreateProjection(point->GetMathPoint(), *curve);
    if (feet.empty()) return E_FAIL;

    const double start = curve->GetStartLimit().GetParam();
    const double end = curve->GetEndLimit().GetParam();
    // A curve can have several feet for one point, and the nearest counts. Without the clamp, a
    // foot beyond a limit gives a ratio below 0 or above 1.
    double parameter = std::ranges::min(feet, {}, &VYRCurveFoot::distance).parameter.GetParam();
    if (keepWithinLimits) parameter = std::clamp(parameter, start, end);
    const VYRCurveJet2D foot = curve->Eval(parameter);
    // With limits 2 and 6, the parameter 3 gives (3 - 2) / (6 - 2) = 0.25. A range without extent
    // gives 0 instead of a division by zero.
    localPoint = {end == start ? 0 : (parameter - start) / (end - start), 0};
    // Just the part of the gap across the curve is kept. What a clamped point lay beyond the end
    // is not stored.
    offset = RightNormalOf(foot).Dot(viewPoint - foot.point);
    return S_OK;
  }

  HRESULT ComputeViewPoint(VYRMathPoint2D& viewPoint, const VYRMathPoint2D& localPoint, double offset,
                           VYRAssPositioningBehavior /*behavior*/, VYRAssProjectingMode /*mode*/,
                           int /*version*/) override {
    const VYRPCurve_var curve = GetCurve();
    if (!curve) return E_FAIL;
    // The ratio is applied to the present limits, so the anchor keeps its share of the curve when
    // the limits change.
    const VYRCurveJet2D foot = curve->Eval(curve->GetLimits().AtRatio(localPoint.x));
    viewPoint = foot.point + offset * RightNormalOf(foot);
    return S_OK;
  }

  HRESULT GetTechnoObject(VYRBaseUnknown_var& object) override {
    const VYRIDrawItem_var item(this);
    return item ? GetTechnoObjectOf(*item, object) : E_FAIL;
  }

  HRESULT GetTextAndLeaderPositions(VYRMathPoint2D* text, VYRMathPoint2D* leader,
                                    const VYRMathPoint2D* point) override {
    // The given point is required, while the text and the leader are each filled in if the caller
    // asks for them.
    if (point == nullptr) return E_FAIL;
    if (leader != nullptr) *leader = *point;
    if (text != nullptr) *text = *point + kTextFromLeader;
    return S_OK;
  }

 private:
  // Null when the object does not answer as an item. Both conversions test for that before they
  // evaluate the curve.
  VYRPCurve_var GetCurve() const {
    const VYRIDrawItem_var item(this);
    return item ? item->GetCurve() : nullptr;
  }
};

// An item gives its direction through a connector and a bag. This adapter only lets it be chosen as a reference.
class VYRDrawEdgeForOrientable final : public OrientableAdapter {};

// The local point is the foot of the anchor in the coordinates of the bag. The shift is positive to the right of the
// item, and the tangent delta is how far the anchor lies beyond the item's end.
class VYRDrwBagOfItemsForMarkupable final : public VYRDrwMarkupableExt {
 public:
  // With keepWithinLimits the local point is input as well as output: it has to hold the stored
  // anchor, which tells the item to stay on. Otherwise it is just written. On failure the outputs
  // are left as they were.
  HRESULT ComputeReferenceData(VYRMathPoint2D& localPoint, double& shift, double& tangentDelta,
                               const VYRMathPoint2D& viewPoint, VYRAssPositioningBehavior /*behavior*/,
                               VYRAssProjectingMode /*mode*/, bool keepWithinLimits, int version) override {
    if (Bag()->GetBoundingBox().IsEmpty()) return E_FAIL;
    VYRDrwBagProjection foot;
    const HRESULT status =
        keepWithinLimits ? SlideOnItem(localPoint, viewPoint, version, foot) : FindFoot(viewPoint, version, foot);
    if (FAILED(status)) return status;

    const VYRMathDirection2D normal(foot.normal);
    // An anchor that is kept within the limits is put on the item itself, so its shift and tangent
    // delta become zero.
    const VYRMathVector2D gap = keepWithinLimits ? VYRMathVector2D() : viewPoint - foot.point;
    shift = normal.Dot(gap);
    // With the normal (1, 0) and the gap (3, 4), the shift is 3 and the tangent delta 4. Before
    // the version that introduced it, the delta of the caller is left untouched.
    if (keepWithinLimits || version >= kTangentDeltaSinceVersion) tangentDelta = normal.Cross(gap);
    // This overwrites the stored local point, so it has to come after SlideOnItem has read it.
    Bag()->ComputeLocalCoordinates(foot.point, localPoint);
    return status;
  }

  HRESULT ComputeViewPointFromReferenceData(VYRMathPoint2D& viewPoint, const VYRMathPoint2D& localPoint, double shift,
                                            double tangentDelta, VYRAssPositioningBehavior /*behavior*/,
                                            VYRAssProjectingMode /*mode*/, int version) override {
    const bool hasTangentDelta = version >= kTangentDeltaSinceVersion;
    // Before the tangent delta was introduced, a local point at the origin does not count as lying
    // in the box.
    const bool isInBox =
        VYRMathBox2D(0, 1, 0, 1).IsContaining(localPoint) && (hasTangentDelta || localPoint != VYRMathO2D);
    VYRMathPoint2D stored;
    // Outside the box an anchor is accepted only without a shift.
    if ((!isInBox && shift != 0) || FAILED(Bag()->ComputeViewCoordinates(localPoint, stored))) return E_FAIL;

    VYRDrwBagProjection foot;
    HRESULT status = Services::ComputeProjection(stored, Bag(), /*insideFirst=*/shift == 0, version, false, foot);
    // For older versions S_FALSE ends here as well, and the view point is not written.
    if (!hasTangentDelta && status != S_OK) return status;
    // Without an item to measure from, the stored point itself is the result.
    viewPoint = stored;
    if (!foot.item) return status;

    const VYRMathDirection2D normal(foot.normal);
    if (hasTangentDelta && tangentDelta != 0) {
      status = Services::GetRealProjectionOnGenItem(foot.item, stored, foot.point, foot.normal);
      // The perpendicular of the normal is the direction in which ComputeReferenceData measured
      // the delta. For the normal (1, 0) and a delta of 4 the foot moves by (0, 4).
      foot.point += tangentDelta * foot.normal.Normalized().Perpendicular();
    }
    viewPoint = foot.point + shift * normal;
    return status;
  }

  HRESULT GetTechnoObject(VYRBaseUnknown_var& object) override {
    // The caller has to pass an empty handle.
    VYR_REQUIRE(!object, "", E_UNEXPECTED);
    if (Bag()->GetNumberOfItems() == 0) return E_FAIL;
    // Items are numbered from 1, and the first one speaks for the whole bag.
    const VYRIDrawItem_var first = Bag()->GetItem(1);
    VYR_REQUIRE_HANDLE(first, E_UNEXPECTED);
    return GetTechnoObjectOf(*first, object);
  }

 private:
  VYRIDrwBagOfItems_var Bag() const { return this; }

  // Version 9 reaches the projection as the flag true with version 1, and version 0 as the flag
  // false with version 1. Version 15 is passed as it is, with the flag true.
  HRESULT FindFoot(const VYRMathPoint2D& viewPoint, int version, VYRDrwBagProjection& foot) const {
    // Older features pass their version as the flag and 1 as the version, and their stored anchors rely on it.
    const HRESULT status = version >= kOwnVersionProjectsSinceVersion
                               ? Services::ComputeProjection(viewPoint, Bag(), true, version, false, foot)
                               : Services::ComputeProjection(viewPoint, Bag(), version != 0, 1, false, foot);
    VYR_REQUIRE_HANDLE(foot.item, E_UNEXPECTED);
    // Older anchors keep the foot of the first projection. Later ones have it computed anew on the
    // item that was found.
    if (version < kTangentDeltaSinceVersion) return status;
    return Services::GetRealProjectionOnGenItem(foot.item, viewPoint, foot.point, foot.normal);
  }

  // The foot on the item that the stored local point lies on.
  HRESULT SlideOnItem(const VYRMathPoint2D& localPoint, const VYRMathPoint2D& viewPoint, int version,
                      VYRDrwBagProjection& foot) const {
    // The stored point, not the new one, selects the item. The new point is then projected on that
    // item, so an anchor being dragged does not jump to a neighbour.
    VYRMathPoint2D stored;
    VYR_RETURN_IF_FAILED(Bag()->ComputeViewCoordinates(localPoint, stored));
    if (FAILED(Services::ComputeProjection(stored, Bag(), true, version, false, foot))) return E_FAIL;
    return Services::GetRealProjectionOnGenItem(foot.item, viewPoint, foot.point, foot.normal);
  }
};

class VYRDrwBagOfItemsForOrientable final : public OrientableAdapter {
 public:
  // The result tells how the foot was found. On failure nothing is added to the points or the
  // directions.
  int ComputeDirections(const VYRMathPoint2D& origin, double degrees, Points& points, Directions& directions,
                        VYRAssProjectingMode /*mode*/, int version) override {
    VYRDrwBagProjection foot;
    const HRESULT status = Services::ComputeProjection(origin, this, true, version, /*projectAtBounds=*/true, foot);
    if (FAILED(status)) return kNotFound;
    // The order is foot, start, end, appended after the points that the caller already has.
    points.insert(points.end(), {foot.point, foot.start, foot.end});
    // The angle counts from the reversed tangent.
    directions.emplace_back(-foot.normal.Perpendicular().Rotated(VYRToRadians(degrees)));
    // A foot beyond the ends still gives points and a direction, and differs just in the returned
    // code.
    return status == S_FALSE ? kFoundBeyondEnds : kFound;
  }
};

constexpr VYRClassKind kCode = VYRClassKind::kCodeExtension;
// The list stands ahead of the registrations that use it, because objects of one source file are
// initialized in the order of their definitions.
const std::initializer_list<VYRLateType> kItemTypes = {"VYREarlyGenItem", "VYREarlyGenPoint", "VYRDrwItemCurve",
                                                       "VYRDrwItemPoint"};
// The registrations are objects with static lifetime, so the adapters are tied to their types
// without a call from elsewhere in this code.
const VYRRegistration<VYRDrawEdgeForMarkupable, VYRIDrwMarkupable> itemMarkupable{kCode, kItemTypes};
const VYRRegistration<VYRDrawEdgeForOrientable, VYRIDrwOrientable> itemOrientable{kCode, kItemTypes};
const VYRRegistration<VYRDrwBagOfItemsForMarkupable, VYRIDrwMarkupable> bagMarkupable{kCode, "VYRDrwBagOfItems"};
const VYRRegistration<VYRDrwBagOfItemsForOrientable, VYRIDrwOrientable> bagOrientable{kCode, "VYRDrwBagOfItems"};

}  // namespace
