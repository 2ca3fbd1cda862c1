// How an area fill takes part in a move.

#include "host/features/undo/VYRUndoVisitor.h"
#include "host/graphics/visu/VYRDfsVisuEventsToolbox.h"
#include "host/math/VYRMathTransformation2D.h"
#include "orvane/fills/feature/AreaFillPolygons.h"
#include "orvane/fills/feature/AreaFillStorage.h"
#include "orvane/fills/feature/VYRDrwAreaFill.h"
#include "orvane/fills/feature/VYRIDrwBreakElem.h"
#include "orvane/fills/search/VYRDrwAreaFillComputePrivate.h"
#include "orvane/support/VYRAssert.h"

namespace {

// A move changes only the break elements. This record has the fill itself drawn again when the move is replayed.
class VYRDrwAreaFillOnPointsModification final : public VYRISpecModification {
 public:
  // A fill that reports itself null is kept as a null handle, and GetModifiedFeature then answers
  // E_FAIL.
  explicit VYRDrwAreaFillOnPointsModification(const VYRISpecObject_var& fill)
      : fill_(fill && !fill->IsNull() ? fill : nullptr) {}

  HRESULT GetModifiedFeature(VYRISpecObject_var& feature) const override {
    feature = fill_;
    return fill_ ? S_OK : E_FAIL;
  }

 private:
  VYRISpecObject_var fill_;
};

void RecordPointsModification(const VYRISpecObject_var& fill) {
  VYRRegisterModification(VYRMake<VYRDrwAreaFillOnPointsModification>(fill));
}

// Fits only elements that hold a corner. With a curve, the same two attributes are the start and
// end on that curve, and must not be transformed as x and y.
void TransformPoint(const VYRIDrwBreakElem_var& element, const VYRMathTransformation2D& transformation) {
  // Both old values are read before either is written, since each new one may depend on both: a
  // quarter turn takes (3, 4) to (-4, 3).
  const VYRMathPoint2D moved = transformation * VYRMathPoint2D(element->GetVecteurX(), element->GetVecteurY());
  const VYRISpecAttrAccess_var attributes(element);
  attributes->SetDouble(VYRKeySetDraftCatalog::GetKeyDrwBreakElemVecteurX(), moved.x);
  attributes->SetDouble(VYRKeySetDraftCatalog::GetKeyDrwBreakElemVecteurY(), moved.y);
}

}  // namespace

// Keeps a point inside the fill from before the move, by which the area can be found again. A
// failure is not passed on: without a point, FollowInteriorPoint does nothing.
HRESULT VYRDrwAreaFill::BeginMove() {
  ComputeInteriorPoint();
  return S_OK;
}

void VYRDrwAreaFill::Transform(const VYRMathTransformation2D& transformation) {
  if (IsOfType(AFType::kPoints)) {
    TransformPoints(transformation);
  } else if (transformation.IsSimilitude() && !transformation.IsScaling()) {
    FollowInteriorPoint(transformation);
  }
}

HRESULT VYRDrwAreaFill::EndMove() {
  // ComputeInteriorPoint leaves the member alone when it fails, so a point left here could become
  // the seed of a later move.
  interiorPoint_.reset();
  return S_OK;
}

VYRListValVYRBaseUnknown_var VYRDrwAreaFill::GetMovedElements() {
  // A fill on points names no elements, as TransformPoints rewrites them itself.
  if (!IsOfType(AFType::kCurves)) return {};
  return VYRQueryAll<VYRBaseUnknown>(GetFirstContourBreakElems());
}

HRESULT VYRDrwAreaFill::ComputeInteriorPoint() {
  const std::optional<AFTolType> toleranceType = ReadToleranceType(Attributes());
  VYR_REQUIRE(toleranceType, "", E_UNEXPECTED);
  AreaFillPolygons polygons;
  if (FAILED(ReadPolygons(this, polygons))) return E_FAIL;
  const std::optional<VYRMathPoint2D> point =
      FindInteriorPoint(polygons.AsContours(), GetAreaFillTolerance(*toleranceType));
  if (!point) return E_FAIL;
  interiorPoint_ = point;
  return S_OK;
}

// A record on either side, since a replay runs in either direction.
void VYRDrwAreaFill::TransformPoints(const VYRMathTransformation2D& transformation) {
  RecordPointsModification(this);
  // This one list holds the elements of all contours, so holes move along with the outer contour.
  const VYRListValVYRISpecObject_var elements = Attributes().GetSpecObjects(AreaFillKeys::BreakElems());
  for (const VYRIDrwBreakElem_var& element : VYRQueryAll<VYRIDrwBreakElem>(elements)) {
    TransformPoint(element, transformation);
  }
  VYRDfsVisuEventsToolbox::DispatchModify(this);
  RecordPointsModification(this);
}

void VYRDrwAreaFill::FollowInteriorPoint(const VYRMathTransformation2D& transformation) {
  if (!interiorPoint_) return;
  const VYRIDrwAreaFillModel_var model(this);
  VYR_REQUIRE_HANDLE(model);
  const int version = model->GetVersion();
  VYRDrwAreaFillComputePrivate computation(GetStoredToleranceType());
  // The kept point itself does not change. With (1, 2) and a shift by (10, 0) the seed is (11, 2),
  // however often this is called with that shift.
  const VYRMathPoint2D seed = transformation * *interiorPoint_;
  if (FAILED(computation.FindClosedArea(ListSubscribedElements(), seed, FreezesPieceOrder(version), version))) return;
  int cell = 0;
  // The position is written only once a closed cell is found; a failed search leaves the stored
  // one.
  if (SUCCEEDED(computation.FindAreaCell(cell, /*checkClosed=*/true))) SetPosition(cell);
}
