// What all 2D geometry has in common, and points.

#include "host/features/VYRSpecObjectExt.h"
#include "host/features/events/VYRModelEvents.h"
#include "host/sketch/features/SketchCatalog.h"
#include "host/sketch/features/SketchEdit.h"
#include "host/sketch/interfaces/VYRI2DConstraint.h"
#include "host/sketch/interfaces/VYRISketch.h"
#include "host/system/VYRRegistration.h"

using namespace VYRSketchCatalog;

namespace {

// Serves points and curves through one class, so the curve-only steps ask for kCurve or read
// attributes such as kControlPoints and the two ends.
class GeometryExt : public VYRSpecObjectExt,
                    public VYRI2DWFGeometry,
                    public VYRI2DProperties,
                    public VYRISketchElement {
 public:
  VYRISketch_var GetSketch() override {
    const VYRISpecObject_var father = GetFather();
    // A control point lies under its spline.
    return father && father->IsAKindOf(kCurve) ? father->GetFather() : father;
  }

  bool IsConstruction() override { return Attributes().GetBoolean(kConstruction); }

  void SetConstruction(bool isConstruction) override {
    // Setting the present value again sends no events.
    if (isConstruction == IsConstruction()) return;
    Attributes().SetBoolean(kConstruction, isConstruction);
    // Sent after the attribute is written, so that a listener which asks back reads the new state.
    VYRIModelEvents_var(this)->Dispatch(VYRModify(this, kIid<VYRI2DProperties>));
    if (!isConstruction) VYRAnnounceSketchElement(this);
    // A curve alters the profile both when it becomes construction geometry and when it stops
    // being so; a point does not.
    if (IsAKindOf(kCurve)) VYRAnnounceProfileChange(GetFather());
  }

  // A spline goes on through its other control points, and keeps the last two.
  HRESULT Remove(const VYRISpecObject_var& child, int mode) override {
    // Children other than control points go the plain way, and so do control points when the whole
    // spline is being deleted, as a refit would then be wasted.
    if (IsBeingDeleted() || !Attributes().HoldsSpecObject(kControlPoints, child)) {
      return VYRSpecObjectExt::Remove(child, mode);
    }
    // With three control points one may go; with two the call fails before anything is changed.
    if (Attributes().GetListSize(kControlPoints) <= 2) return E_FAIL;
    const VYRISpecObject_var self(this);
    VYR_RETURN_IF_FAILED(VYRSpecObjectExt::Remove(child, mode));
    // If the removal has ended this object too, there is no spline left to refit.
    if (IsNull()) return S_OK;
    SketchEdit edit;
    edit.RefitSpline(self);
    edit.Finish();
    return S_OK;
  }

  // Takes along what cannot stand without it: its constraints, the curves that end on it and its own unused ends.
  void remove(bool documentIsClosing) override {
    // On closing, the rest of the document goes as well, so nothing needs to be taken along.
    if (documentIsClosing || IsNull()) return VYRSpecObjectExt::remove(documentIsClosing);
    const VYRISpecObject_var self(this);
    // The ends and the dependent curves are read now, because they can no longer be asked for once
    // this object is removed.
    const VYRISpecObject_var start = Attributes().GetSpecObject(kStartPoint);
    const VYRISpecObject_var end = Attributes().GetSpecObject(kEndPoint);
    const VYRListValVYRISpecObject_var curves = VYRListCurvesOn(self);

    // Constraints go first, while the geometry they point to still exists.
    for (const VYRI2DConstraint_var& constraint : VYRQueryAll<VYRI2DConstraint>(ListPointing())) {
      VYRDeleteFeature(constraint);
    }
    VYRSpecObjectExt::remove(false);
    // Each of these curves passes through this same method and so takes its own constraints and
    // unused ends with it.
    for (const VYRISpecObject_var& curve : curves) VYRDeleteFeature(curve);
    // Tested last, when this curve no longer counts as a user: an end shared with a neighbour
    // stays.
    VYRDeleteEndPointIfUnused(start);
    VYRDeleteEndPointIfUnused(end);
  }
};

class PointExt : public VYRI2DPoint, public VYRI2DCstPoint {
 public:
  HRESULT GetPointData(VYRMathPoint2D& point) override {
    const VYRISpecAttrAccess_var attributes(this);
    // The catalogue gives coordinates no initial value, so a point that was never placed fails
    // here.
    if (attributes->GetListSize(kCoordinates) != 2) return E_FAIL;
    // Positions in the list count from 1.
    point = {attributes->GetDouble(kCoordinates, 1), attributes->GetDouble(kCoordinates, 2)};
    return S_OK;
  }

  HRESULT GetCoordinates(VYRMathPoint2D& point) override { return GetPointData(point); }

  HRESULT SetPointData(const VYRMathPoint2D& point) override {
    // An infinite or NaN coordinate is refused before an edit is opened.
    if (!point.IsFinite()) return E_INVALIDARG;
    if (IsNull()) return E_FAIL;
    SketchEdit edit;
    edit.MovePoint(this, point);
    edit.Finish();
    return S_OK;
  }
};

class ImportedCurveExt : public VYRI2DImportedGeometry, public VYRI2DOutParameters {
 public:
  VYRBaseUnknown_var GetSource() override { return VYRISpecAttrAccess_var(this)->GetSpecObject(kSource); }
};

const VYRRegistration<GeometryExt, VYRISpecObject, LifeCycleObject, VYRI2DWFGeometry, VYRI2DProperties,
                      VYRISketchElement>
    geometry{VYRClassKind::kDataExtension, kGeometry};
const VYRRegistration<PointExt, VYRI2DPoint, IDMPoint2D> point{VYRClassKind::kCodeExtension, {kPoint, kControlPoint}};
// Only control points answer VYRI2DCstPoint, though the class implements it for plain points too.
const VYRRegistration<PointExt, VYRI2DCstPoint> controlPoint{VYRClassKind::kCodeExtension, kControlPoint};
const VYRRegistration<ImportedCurveExt, VYRI2DImportedGeometry, VYRI2DOutParameters> imported{
    VYRClassKind::kCodeExtension, kImportedCurve};

}  // namespace
