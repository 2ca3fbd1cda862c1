// From the reference data of an associative position to its anchor, and back.

#include <array>

#include "host/annotation/interfaces/VYRIDrwMarkupable.h"
#include "host/math/VYRMathConstants.h"
#include "host/math/VYRTolerances.h"
#include "host/sketch/interfaces/VYRISketch.h"
#include "orvane/associativity/features/CurveCrossing.h"
#include "orvane/associativity/features/VYRDrwAssociativePosition.h"
#include "orvane/support/VYRAssert.h"

namespace {

// The factor by which the view of a reference enlarges a stored shift.
double GetViewRatio(const VYRIDrwEltInView_var& reference) {
  // Without a reference or a view context the shift passes unchanged. With a ratio of 2, a stored
  // shift of 5 reaches the adapter as 10.
  const VYRIDft3DViewContext_var context = reference ? reference->GetElementView() : nullptr;
  if (!context) return 1.0;
  const double ratio = context->GetRatio();
  // Both bounds are allowed. A ratio that is not a number fails both comparisons and so is out of
  // range too.
  const bool isInRange =
      ratio >= GetDrwTolerance(DrwToleranceType::kMinRatio) && ratio <= GetDrwTolerance(DrwToleranceType::kMaxRatio);
  VYR_REQUIRE_PLAIN(isInRange, "Ratio out of range", 1.0);
  return ratio;
}

bool IsReal(const VYRMathPoint2D& point) { return VYRAreFinite(std::array{point.x, point.y}); }
bool IsReal(const VYRMathPoint& point) { return VYRAreFinite(std::array{point.x, point.y, point.z}); }

// Reference data that are not real, as geometry far enough off gives, would leave the annotation nowhere at its next
// computation: they count as a failure of the adapter.
template <class Data>
HRESULT RequireReal(HRESULT status, const Data& data) {
  // A failure of the adapter goes out as it is, before the data are looked at. A success code
  // other than S_OK is kept as well when the data are real.
  if (FAILED(status)) return status;
  return IsReal(data.localPoint) && VYRAreFinite(std::array{data.shift, data.tangentDelta}) ? status : E_FAIL;
}

}  // namespace

// The order matters: the own view is cached first, because the check of the references compares
// views with it and the crossing takes its operators from it. A failed check has already dropped
// both references when this returns.
HRESULT VYRDrwAssociativePosition::ComputePosition() {
  CacheOwnView();
  VYR_RETURN_IF_FAILED(RequireUsableReferences());
  // The status is left aside on purpose of the flow: once an observer is registered, a further
  // subscription gives E_FAIL, which is the usual case from the second computation on.
  SubscribeToReference();
  // A failure in space is not final; the computation goes on with the planar path below.
  if (IsType3D() && SUCCEEDED(ComputeOnReference3D())) return S_OK;
  if (!HasTwoReferences()) return ComputeOnReference();

  VYRMathPoint2D anchor;
  VYRMathPoint2D crossing;
  // The stored anchor is the point near which the crossing is sought, so where curves cross more
  // than once the previous position decides which crossing is taken.
  GetViewPoint(anchor);
  // Without a crossing the stored view point stays as it was, and the references are kept.
  VYR_RETURN_IF_FAILED(ComputeIntersectionPosition(anchor, crossing));
  StoreViewPoint(crossing);
  return S_OK;
}

HRESULT VYRDrwAssociativePosition::ComputeOnReference() {
  VYRIDrwMarkupable_var markupable;
  if (FAILED(GetReferenceMarkupable(GetPrimaryReference(), markupable))) return E_FAIL;
  // Cleared as soon as the reference gives its markupable. An adapter that then fails leaves the
  // position valid, with its old anchor.
  invalid_ = false;
  VYRMathPoint2D anchor;
  // The adapter receives the stored anchor and writes the new one over it. It is stored only after
  // success, so a half-written point never reaches the attributes.
  GetViewPoint(anchor);
  // The stored shift does not depend on the view's ratio; it is scaled here at each computation,
  // so a change of ratio needs no change of the stored data.
  const double shift = GetRelativeShift() * GetViewRatio(markupable);
  if (FAILED(markupable->ComputeViewPointFromReferenceData(anchor, GetLocalPoint(), shift, GetTangentDelta(),
                                                           GetPositioningBehavior(), GetProjectingMode(),
                                                           GetVersion()))) {
    return E_FAIL;
  }
  StoreViewPoint(anchor);
  return S_OK;
}

// Differs from the planar path in two ways: the shift goes in without the view ratio, and the
// invalid flag is not touched.
HRESULT VYRDrwAssociativePosition::ComputeOnReference3D() {
  VYRIAnnMarkupable3D_var markupable;
  VYR_RETURN_IF_FAILED(ResolveReference(GetPrimaryReference(), markupable));
  VYRMathPoint anchor;
  VYR_RETURN_IF_FAILED(markupable->ComputeViewPoint3D(anchor, GetLocalPoint3D(), GetRelativeShift(), GetTangentDelta(),
                                                      GetPositioningBehavior(), GetProjectingMode(), GetVersion()));
  StoreViewPoint(anchor);
  return S_OK;
}

HRESULT VYRDrwAssociativePosition::ComputeIntersectionPosition(const VYRMathPoint2D& near, VYRMathPoint2D& crossing) {
  // The cached view supplies the operators, so CacheOwnView must have run before; ComputePosition
  // sees to that.
  const VYRI2DGeometricOperators_var operators = CachedView();
  if (!operators) return E_FAIL;
  const VYRList<IDMCurve2D_var> firstCurves = CollectReferenceCurves(GetPrimaryReference());
  const VYRList<IDMCurve2D_var> secondCurves = CollectReferenceCurves(GetSecondaryReference());
  // Lives until the method returns, so that the search for the crossing runs within the edition.
  // The curves are collected before it opens.
  const VYRSketchEdition edition(CachedView());
  const std::optional<VYRMathPoint2D> found = FindNearestCurveCrossing(*operators, firstCurves, secondCurves, near);
  if (!found) return E_FAIL;
  crossing = *found;
  return S_OK;
}

VYRList<IDMCurve2D_var> VYRDrwAssociativePosition::CollectReferenceCurves(const VYRISpecObject_var& reference) {
  VYRIDrwMarkupable_var markupable;
  GetReferenceMarkupable(reference, markupable);
  // A bag stands for several items, and the curves among them are the candidates. Any other
  // markupable is asked for a curve itself.
  if (const VYRIDrwBagOfItems_var bag(markupable); bag) return VYRQueryAll<IDMCurve2D>(bag->GetItemList());
  return VYRQueryAll<IDMCurve2D>(std::array{markupable});
}

// A rigid position accepts a move with S_OK but stores nothing, so its anchor stays where the
// reference data put it.
bool VYRDrwAssociativePosition::IgnoresMoves() {
  VYRAssPositioningMode mode{};
  GetPositioningMode(mode);
  return mode == VYRAssPositioningMode::kRigid;
}

template <class Point>
void VYRDrwAssociativePosition::StoreMove(const Point& anchor, const ReferenceData<Point>& data, bool updateShift) {
  // The given point is stored as it is and not computed again from the data, so the anchor lies
  // where the caller put it until the next computation.
  StoreViewPoint(anchor);
  if (updateShift) SetRelativeShift(data.shift);
  StoreTangentDelta(data.tangentDelta);
  StoreLocalPoint(data.localPoint);
  // Marks the object for a new computation, since its data have changed without one.
  SetUpToDate(false);
}

template <class Point>
void VYRDrwAssociativePosition::Reanchor(const ReferenceData<Point>& data) {
  // The data must be stored before ComputePosition, which reads them back from the attributes. The
  // shift it reads there is the old one, not the one in the data.
  StoreLocalPoint(data.localPoint);
  StoreTangentDelta(data.tangentDelta);
  ComputePosition();
}

// A point that the adapter refuses is no failure, since callers drop the references on one.
HRESULT VYRDrwAssociativePosition::SetViewPoint(const VYRMathPoint2D& point, bool updateShift) {
  // The anchor is drawn from the point, so one that is not finite would leave the annotation nowhere.
  if (!VYRAreFinite(std::array{point.x, point.y})) return E_INVALIDARG;
  const VYRISpecObject_var reference = GetPrimaryReference();
  // With two references there are no reference data to derive: the point is stored and later
  // serves as the start for the crossing. With none it is stored too, but the caller gets E_FAIL.
  if (!reference || HasTwoReferences()) {
    StoreViewPoint(point);
    return reference ? S_OK : E_FAIL;
  }
  VYRIDrwMarkupable_var markupable;
  // Tested against S_OK and not with FAILED, so a success code such as S_FALSE also ends the move
  // here, with nothing stored.
  if (const HRESULT status = GetReferenceMarkupable(reference, markupable); status != S_OK) return status;
  if (IgnoresMoves()) return S_OK;

  const VYRAssProjectingMode mode = GetProjectingMode();
  ReferenceData<VYRMathPoint2D> data;
  // In this mode the stored local point goes in as a starting value; in the others the adapter
  // starts from a default point.
  if (mode == VYRAssProjectingMode::kAlongDirection) data.localPoint = GetLocalPoint();
  const HRESULT status = RequireReal(
      markupable->ComputeReferenceData(data.localPoint, data.shift, data.tangentDelta, point, GetPositioningBehavior(),
                                       mode, /*keepWithinLimits=*/false, GetVersion()),
      data);
  // After a refusal the view point, the shift and the local point all keep their old values,
  // although the method returns S_OK.
  if (SUCCEEDED(status)) StoreMove(point, data, updateShift);
  return S_OK;
}

HRESULT VYRDrwAssociativePosition::Set3DViewPoint(const VYRMathPoint& point, bool updateShift) {
  if (!VYRAreFinite(std::array{point.x, point.y, point.z})) return E_INVALIDARG;
  if (!GetPrimaryReference()) {
    StoreViewPoint(point);
    return E_FAIL;
  }
  // The adapter is taken straight from the primary reference, without ResolveReference. A
  // secondary reference plays no part here.
  const VYRIAnnMarkupable3D_var markupable = GetPrimaryReference();
  VYR_REQUIRE_HANDLE(markupable, E_UNEXPECTED);
  if (IgnoresMoves()) return S_OK;

  ReferenceData<VYRMathPoint> data;
  const HRESULT status =
      RequireReal(markupable->ComputeReferenceData3D(data.localPoint, data.shift, data.tangentDelta, point,
                                                     GetPositioningBehavior(), GetProjectingMode(),
                                                     /*keepWithinLimits=*/false, GetVersion()),
                  data);
  if (SUCCEEDED(status)) StoreMove(point, data, updateShift);
  return S_OK;
}

HRESULT VYRDrwAssociativePosition::UpdateReferenceData(const VYRMathPoint2D& point) {
  VYRIDrwMarkupable_var markupable;
  if (FAILED(GetReferenceMarkupable(GetPrimaryReference(), markupable))) return E_FAIL;
  // The stored local point goes in whatever the projecting mode, and the adapter is told to keep
  // within limits, neither of which SetViewPoint does.
  ReferenceData<VYRMathPoint2D> data{GetLocalPoint()};
  const HRESULT status = RequireReal(
      markupable->ComputeReferenceData(data.localPoint, data.shift, data.tangentDelta, point, GetPositioningBehavior(),
                                       GetProjectingMode(), /*keepWithinLimits=*/true, GetVersion()),
      data);
  if (SUCCEEDED(status)) Reanchor(data);
  return status;
}

HRESULT VYRDrwAssociativePosition::Update3DReferenceData(const VYRMathPoint& point) {
  VYRIAnnMarkupable3D_var markupable;
  if (FAILED(ResolveReference(GetPrimaryReference(), markupable))) return E_FAIL;
  ReferenceData<VYRMathPoint> data{GetLocalPoint3D()};
  const HRESULT status = RequireReal(
      markupable->UpdateReferenceData3D(data.localPoint, data.shift, data.tangentDelta, point, GetPositioningBehavior(),
                                        GetProjectingMode(), /*keepWithinLimits=*/true, GetVersion()),
      data);
  // The caller gets the adapter's status; the result of the computation that follows is not
  // reported.
  if (SUCCEEDED(status)) Reanchor(data);
  return status;
}
