// The points of an associative orientation and their computation.

#include <array>
#include <type_traits>

#include "host/annotation/interfaces/VYRIDrwMarkupable.h"
#include "host/drawing/catalog/VYRKeySetDraftCatalog.h"
#include "host/math/VYRMathConstants.h"
#include "host/projection/interfaces/VYRIDrwConnector.h"
#include "host/sketch/interfaces/IDMGeometry2D.h"
#include "orvane/associativity/features/VYRDrwAssociativeOrientation.h"
#include "orvane/associativity/references/VYRDrwBagOfItemsServices.h"
#include "orvane/support/VYRAssert.h"

namespace {

using Keys = VYRKeySetDraftCatalog;

// The points that an orientation stores, in their order.
enum class Slot { kOrigin, kResult, kSegmentStart, kSegmentEnd };

// A copy of the stored list of coordinates, seen as points of the plane or of space. It may be short.
template <class Point>
class PointList {
 public:
  PointList() = default;
  // The values are copied, so changes to the list reach the feature only through Store.
  explicit PointList(const VYRISpecAttrAccess& attributes)
      : values_(attributes.GetDoubles(Keys::GetKeyDrwAssociativeOrientationPoint()).Items()) {}

  // In the plane the segment start is slot 2, begins at index 4 and needs 6 values; in space it
  // begins at index 6 and needs 9. A list that holds one slot holds those before it too.
  bool Holds(Slot slot) const { return values_.size() >= First(slot) + kSize; }

  // Zero when the list does not hold it.
  Point Get(Slot slot) const {
    if (!Holds(slot)) return {};
    const std::size_t first = First(slot);
    if constexpr (kIsPlanar) {
      return {values_[first], values_[first + 1]};
    } else {
      return {values_[first], values_[first + 1], values_[first + 2]};
    }
  }

  void Set(Slot slot, const Point& point) {
    const std::size_t first = First(slot);
    // Growing fills the gap with zeros. Setting the result on an empty planar list gives four
    // values, the first two being a zero origin.
    if (!Holds(slot)) values_.resize(first + kSize);
    values_[first] = point.x;
    values_[first + 1] = point.y;
    if constexpr (!kIsPlanar) values_[first + 2] = point.z;
  }

  void SetSegment(const Point& start, const Point& end) {
    Set(Slot::kSegmentStart, start);
    Set(Slot::kSegmentEnd, end);
  }

  // Whether there is a segment and it has a length.
  bool GetSegment(Point& start, Point& end) const {
    // The end is the last slot, so testing it covers the start as well.
    if (!Holds(Slot::kSegmentEnd)) return false;
    start = Get(Slot::kSegmentStart);
    end = Get(Slot::kSegmentEnd);
    // Two equal points stand for no segment. That is how the zeros written by CompleteSegment and
    // ForgetResultSegment are recognised. The outputs have been overwritten by then, even when the
    // answer is false.
    return start.DistanceTo(end) > 0;
  }

  // Gives the list its whole segment, which is zero unless it was whole already.
  void CompleteSegment() {
    if (!Holds(Slot::kSegmentEnd)) SetSegment({}, {});
  }

  // Starts a computation, whose result is the origin until a better one is found.
  Point ResetResult() {
    // A missing origin is reported and replaced by zero, so the computation goes on with a defined
    // point.
    if (!VYRCheck(Holds(Slot::kOrigin), "Not enough points to compute orientation", kAssertPlain))
      Set(Slot::kOrigin, {});
    Set(Slot::kResult, Get(Slot::kOrigin));
    return Get(Slot::kOrigin);
  }

  // Takes what an orientable found: a point, and perhaps a segment.
  void TakeResult(const std::vector<Point>& found) {
    // The caller must have made sure that at least one point was found.
    Set(Slot::kResult, found[0]);
    // The segment needs the second and third points. With one or two points found, the segment in
    // the list stays as it was.
    if (found.size() > 2) SetSegment(found[1], found[2]);
  }

  // A build that changes nothing must leave no trace in the journal.
  void Store(VYRISpecAttrAccess& attributes) const {
    // The comparison is exact and covers the whole list, so a change in length alone is also
    // written.
    if (values_ != PointList(attributes).values_)
      attributes.SetDoubles(Keys::GetKeyDrwAssociativeOrientationPoint(), values_);
  }

 private:
  static constexpr bool kIsPlanar = std::is_same_v<Point, VYRMathPoint2D>;
  static constexpr std::size_t kSize = kIsPlanar ? 2 : 3;

  // The enumerator's number is the position in the stored list: kSegmentEnd, slot 3, begins at
  // index 6 in the plane and 9 in space. Reordering the slots would misread stored features.
  static std::size_t First(Slot slot) { return static_cast<std::size_t>(slot) * kSize; }

  std::vector<double> values_;
};

using Points2D = PointList<VYRMathPoint2D>;
using Points3D = PointList<VYRMathPoint>;

// The result point is cleared and the last segment kept.
template <class Point>
void StoreOriginAndAngle(VYRISpecAttrAccess& attributes, const Point& origin, double angle) {
  attributes.SetDouble(Keys::GetKeyDrwAssociativeOrientationAngle1(), angle);
  const PointList<Point> stored(attributes);
  // Built afresh from an empty list, so leftovers of a partial segment vanish: a planar list of 6
  // values comes out with 4, one of 8 keeps 8.
  PointList<Point> points;
  points.Set(Slot::kOrigin, origin);
  points.Set(Slot::kResult, {});
  if (stored.Holds(Slot::kSegmentEnd))
    points.SetSegment(stored.Get(Slot::kSegmentStart), stored.Get(Slot::kSegmentEnd));
  points.Store(attributes);
}

}  // namespace

// An origin or an angle that is not finite would turn the annotation nowhere: the feature keeps what it had.
void VYRDrwAssociativeOrientation::SetAngleCriteria2D(const VYRMathPoint2D* point, const double* angle) {
  VYR_REQUIRE_POINTER(point && angle);
  if (!VYRAreFinite(std::array{point->x, point->y, *angle})) return;
  // Choosing kAngle is what lets ComputeOrientation accept the feature, whatever criteria were set
  // before.
  SetCriteriaCode(CriteriaCode::kAngle);
  StoreOriginAndAngle(Attributes(), *point, *angle);
}

// Writes three numbers a point without asking IsType3D, so it belongs to a feature of the 3D type.
// Read as a planar list, an origin of (1, 2, 3) would give (1, 2) as origin and (3, 0) as result.
void VYRDrwAssociativeOrientation::SetAngleCriteria3D(const VYRMathPoint* point, const double* angle) {
  VYR_REQUIRE_POINTER(point && angle);
  if (!VYRAreFinite(std::array{point->x, point->y, point->z, *angle})) return;
  SetCriteriaCode(CriteriaCode::kAngle);
  StoreOriginAndAngle(Attributes(), *point, *angle);
}

// A curve gives no segment, and the annotation would go on along that of an earlier reference.
void VYRDrwAssociativeOrientation::ForgetResultSegment() {
  const auto forget = [this](auto points) {
    // A list without a whole segment has nothing to forget, and Store then finds no difference.
    // Otherwise the segment becomes zero and GetSegment reports none.
    if (points.Holds(Slot::kSegmentEnd)) points.SetSegment({}, {});
    points.Store(Attributes());
  };
  IsType3D() ? forget(Points3D(Attributes())) : forget(Points2D(Attributes()));
}

// Caches the view, makes sure of the reference and subscribes before it looks at the criteria, so
// a feature whose criteria are not computed still follows its reference. The status of the
// subscription is ignored, since it is E_FAIL whenever the reference is already followed.
HRESULT VYRDrwAssociativeOrientation::ComputeOrientation() {
  CacheOwnView();
  VYR_RETURN_IF_FAILED(RequireUsableReference());
  SubscribeToReference();
  if (GetCriteriaCode() != CriteriaCode::kAngle) return E_FAIL;
  return IsType3D() ? Compute3D() : Compute2D();
}

HRESULT VYRDrwAssociativeOrientation::Compute2D() {
  // Works on a copy that is written once at the end, so the attributes do not pass through
  // intermediate results.
  Points2D points(Attributes());
  const VYRMathPoint2D origin = points.ResetResult();
  points.CompleteSegment();

  // Three outcomes: E_FAIL when no orientable can be reached, S_FALSE when it gives no direction,
  // S_OK when it does. In the first two the result point is the origin.
  HRESULT status = E_FAIL;
  if (VYRIDrwOrientable_var orientable; SUCCEEDED(GetReferenceOrientable(orientable))) {
    invalid_ = false;
    std::vector<VYRMathPoint2D> found;
    std::vector<VYRMathDirection2D> directions;
    const int code =
        orientable->ComputeDirections(origin, GetAngle(), found, directions, GetProjectingMode(), GetVersion());
    status = code != VYRIDrwOrientable::kNotFound && !found.empty() ? S_OK : S_FALSE;
    if (status == S_OK) {
      points.TakeResult(found);
      // Kept because GetResultSegment2D needs it to tell a direction found beyond the ends from an
      // ordinary one. Without a result, the earlier code stays.
      SetDirectionCode(code);
    }
    VYRMathPoint2D start;
    VYRMathPoint2D end;
    const VYRIDrwExtensionLineSupport_var support(orientable);
    // An extension line takes precedence over the segment from TakeResult, so it must come after
    // it. It is also asked for when no direction was found.
    if (support && SUCCEEDED(support->GetExtensionLine2D(start, end))) points.SetSegment(start, end);
  }
  // Stored on failure too, so that the result falls back to the origin instead of keeping a point
  // computed earlier.
  points.Store(Attributes());
  return status;
}

HRESULT VYRDrwAssociativeOrientation::Compute3D() {
  Points3D points(Attributes());
  const VYRMathPoint origin = points.ResetResult();

  HRESULT status = E_FAIL;
  if (VYRIAnnOrientable3D_var orientable; SUCCEEDED(ResolveReference(GetStoredReference(), orientable))) {
    invalid_ = false;
    // Unlike in the plane, the segment is completed only once the orientable is reached; a short
    // list otherwise stays short.
    points.CompleteSegment();
    std::vector<VYRMathPoint> found;
    std::vector<VYRMathVector> directions;
    const HRESULT answer =
        orientable->ComputeDirections3D(origin, GetAngle(), found, directions, GetProjectingMode(), GetVersion());
    status = answer != E_FAIL && !found.empty() ? S_OK : S_FALSE;
    // No direction code comes back in space, so the property for it is left alone.
    if (status == S_OK) points.TakeResult(found);
    VYRMathPoint start;
    VYRMathPoint end;
    const VYRIDrwExtensionLineSupport_var support(orientable);
    if (support && SUCCEEDED(support->GetExtensionLine3D(start, end))) points.SetSegment(start, end);
  }
  points.Store(Attributes());
  return status;
}

HRESULT VYRDrwAssociativeOrientation::GetResultSegment2D(VYRMathPoint2D& start, VYRMathPoint2D& end) {
  // S_FALSE still passes SUCCEEDED, so a caller that cares whether the direction was found beyond
  // the ends must compare the status itself.
  if (Points2D(Attributes()).GetSegment(start, end))
    return GetDirectionCode() == VYRIDrwOrientable::kFoundBeyondEnds ? S_FALSE : S_OK;
  VYRIDrwOrientable_var orientable;
  GetReferenceOrientable(orientable);
  // With no usable segment stored, a reference that is itself a line lends its own end points. For
  // another kind of curve the answer is E_FAIL.
  const IDMCurve2D_var line = orientable.Answers<IDMLine2D>() ? orientable : nullptr;
  if (!line) return E_FAIL;
  line->GetEndPoints(start, end);
  return S_OK;
}

HRESULT VYRDrwAssociativeOrientation::GetResultSegment3D(VYRMathPoint& start, VYRMathPoint& end) {
  // There is no fallback to the reference here: a missing or zero segment is E_FAIL.
  return Points3D(Attributes()).GetSegment(start, end) ? S_OK : E_FAIL;
}

HRESULT VYRDrwAssociativeOrientation::PreviewDirections2D(std::vector<VYRMathPoint2D>& points,
                                                          std::vector<VYRMathDirection2D>& directions) {
  // Both lists must come in empty; otherwise they are left untouched and the answer is S_FALSE.
  if (!points.empty() || !directions.empty()) return S_FALSE;
  const Points2D stored(Attributes());
  if (GetCriteriaCode() != CriteriaCode::kAngle || !stored.Holds(Slot::kResult)) return S_FALSE;
  points.push_back(stored.Get(Slot::kResult));
  if (VYRIDrwOrientable_var orientable; SUCCEEDED(GetReferenceOrientable(orientable))) {
    std::vector<VYRMathPoint2D> unused;
    // The directions are computed anew from the stored origin, while the point comes from the last
    // stored result. Nothing is written back. If the orientable cannot be reached, the answer is
    // still S_OK, with a point and no direction.
    orientable->ComputeDirections(stored.Get(Slot::kOrigin), GetAngle(), unused, directions, GetProjectingMode(),
                                  GetVersion());
  }
  return S_OK;
}

HRESULT VYRDrwAssociativeOrientation::PreviewDirections3D(std::vector<VYRMathPoint>& points,
                                                          std::vector<VYRMathVector>& directions) {
  if (!points.empty() || !directions.empty()) return S_FALSE;
  const Points3D stored(Attributes());
  if (GetCriteriaCode() != CriteriaCode::kAngle || !stored.Holds(Slot::kResult)) return S_FALSE;
  points.push_back(stored.Get(Slot::kResult));
  // Reaches the reference through its 3D interface; the rest follows the same rules as in the
  // plane.
  if (VYRIAnnOrientable3D_var orientable; SUCCEEDED(ResolveReference(GetStoredReference(), orientable))) {
    std::vector<VYRMathPoint> unused;
    orientable->ComputeDirections3D(stored.Get(Slot::kOrigin), GetAngle(), unused, directions, GetProjectingMode(),
                                    GetVersion());
  }
  return S_OK;
}

HRESULT VYRDrwAssociativeOrientation::GetReferenceObject(VYRBaseUnknown_var& object) {
  object = nullptr;
  const VYRISpecObject_var reference = GetStoredReference();
  // Without a connector in between, the stored reference is itself the object sought.
  if (!reference.Answers<VYRIDrwConnector>()) {
    object = reference;
    return object ? S_OK : E_FAIL;
  }
  VYRIDrwBagOfItems_var bag;
  if (FAILED(ResolveReference(reference, bag))) return E_FAIL;
  const Points2D stored(Attributes());
  // The origin comes first in the list, so its x and y are the same whether the list was stored
  // for the plane or for space.
  const VYRMathPoint2D origin = stored.Holds(Slot::kResult) ? stored.Get(Slot::kOrigin) : VYRMathPoint2D();
  return VYRDrwBagOfItemsServices::GetObjectFromPoint(bag, origin, /*isLocal=*/false, 0.0, GetVersion(), object);
}
