// The curves of a sketch. One class serves all kinds, and answers the interface of the kind that is stored now.

#include "host/features/store/VYRFeature.h"
#include "host/sketch/features/SketchCatalog.h"
#include "host/sketch/features/SketchEdit.h"
#include "host/sketch/geometry/CurveEditing.h"
#include "host/sketch/interfaces/VYRCurve2DAdapter.h"

using namespace VYRSketchCatalog;

namespace {

// The curve is stored as a list of doubles in kCurveData. Readers go through a decoded copy, while
// the setters check their input first and make the change through a SketchEdit.
class CurveExt : public VYRCurve2DAdapter,
                 public VYRI2DLine,
                 public VYRI2DCircle,
                 public VYRI2DEllipse,
                 public VYRI2DSplineCurve {
 public:
  // The reference is to the cached value, which a later call overwrites once the feature has
  // changed; copy it to keep it across an edit.
  const VYRCurve2D& GetCurveValue() override {
    // Going by the count of changes also catches an undo, which sends no event.
    if (decodedAt_ != feature_.GetChangeCount()) {
      // Data that cannot be decoded give a default curve, and that result is cached as well.
      value_ = VYRDecodeCurve(feature_.GetDoubles(kCurveData).Items()).value_or(VYRCurve2D());
      decodedAt_ = feature_.GetChangeCount();
    }
    return value_;
  }

  bool IsClosed() override { return GetCurveValue().IsClosed(); }
  VYRI2DPoint_var GetStartPoint() override { return feature_.GetSpecObject(kStartPoint); }
  VYRI2DPoint_var GetEndPoint() override { return feature_.GetSpecObject(kEndPoint); }
  HRESULT SetStartPoint(const VYRI2DPoint_var& point) override { return ReplaceEnd(kStartPoint, point); }
  HRESULT SetEndPoint(const VYRI2DPoint_var& point) override { return ReplaceEnd(kEndPoint, point); }

  HRESULT CreateEndPoints(const VYRMathPoint2D& start, const VYRMathPoint2D& end) override {
    // The new piece is worked out before anything changes, so points that give none leave the
    // curve as it was.
    const std::optional<VYRCurve2D> piece = VYRRelimitCurve(GetCurveValue(), start, end);
    if (!piece) return E_INVALIDARG;
    if (IsNull()) return E_FAIL;
    SketchEdit edit;
    // The edit is called directly, because this class's own ReplaceEnd refuses closed curves and
    // null points, and here a closed curve may be cut open.
    edit.ReplaceEnd(this, kStartPoint, nullptr);
    edit.ReplaceEnd(this, kEndPoint, nullptr);
    edit.Reshape(this, *piece);
    edit.Finish();
    return S_OK;
  }

  HRESULT SetLineData(const VYRMathPoint2D& origin, const VYRMathVector2D& direction) override {
    // Written as a negation so that a NaN length is refused along with zero.
    if (!(direction.Norm() > 0.0)) return E_INVALIDARG;
    const VYRCurve2D carrier(VYRLineShape2D{origin, direction.Normalized()}, {});
    // The present ends are projected onto the new carrier. A line from (1, 3) to (4, 5) given
    // origin (0, 0) and direction (2, 0) becomes (1, 0) to (4, 0); with direction (-2, 0) the end
    // comes before the start, and the branch below gives the same line.
    const double start = carrier.Project(GetCurveValue().StartPoint());
    const double end = carrier.Project(GetCurveValue().EndPoint());
    // A line always runs from its start to its end, whatever the sense of the direction.
    if (end < start) return Reshape(VYRCurve2D::Line(carrier.PointAt(start), carrier.PointAt(end)));
    return Reshape(carrier.Trimmed(start, end));
  }

  HRESULT GetCircleData(VYRMathPoint2D& center, double& radius) override {
    const IDMCircle2D_var circle(this);
    return circle ? circle->GetCircleData(center, radius) : E_FAIL;
  }

  HRESULT SetCircleData(const VYRMathPoint2D& center, double radius) override {
    // The parameter range is kept, so an arc still spans the same angles about its new centre.
    return Reshape({VYRCircleShape2D{center, radius}, GetCurveValue().Range()});
  }

  HRESULT GetEllipseData(VYRMathPoint2D& center, VYRMathVector2D& majorAxis, double& ratio) override {
    const IDMEllipse2D_var ellipse(this);
    return ellipse ? ellipse->GetEllipseData(center, majorAxis, ratio) : E_FAIL;
  }

  HRESULT SetEllipseData(const VYRMathPoint2D& center, const VYRMathVector2D& majorAxis, double ratio) override {
    return Reshape({VYREllipseShape2D{center, majorAxis, ratio}, GetCurveValue().Range()});
  }

  HRESULT GetControlPoints(VYRListValVYRI2DCstPoint_var& points) override {
    points = VYRQueryAll<VYRI2DCstPoint>(feature_.GetSpecObjects(kControlPoints));
    return S_OK;
  }

 private:
  HRESULT Reshape(const VYRCurve2D& value) {
    // The value is judged before the object, so an unsound curve gives E_INVALIDARG and opens no
    // edit.
    if (!VYRIsSoundCurve(value)) return E_INVALIDARG;
    if (IsNull()) return E_FAIL;
    SketchEdit edit;
    edit.Reshape(this, value);
    edit.Finish();
    return S_OK;
  }

  HRESULT ReplaceEnd(VYRAttrKey end, const VYRI2DPoint_var& point) {
    // A closed curve has no ends to replace.
    if (IsNull() || IsClosed()) return E_FAIL;
    const VYRFeature* const feature = VYRFeature::Of(point);
    // The point must have the same father as the curve. This also keeps out control points, whose
    // father is their spline.
    if (feature == nullptr || feature->IsNull() || feature->GetFather() != feature_.GetFather()) return E_INVALIDARG;
    SketchEdit edit;
    edit.ReplaceEnd(this, end, point);
    edit.Finish();
    return S_OK;
  }

  VYRFeature& feature_ = *VYRFeature::Of(this);
  VYRCurve2D value_;
  // Empty until the first read, so that the first call of GetCurveValue decodes whatever the count
  // is.
  std::optional<int> decodedAt_;
};

// These interfaces hold for each curve, whatever its kind, so they are registered without a
// condition.
const VYRRegistration<CurveExt, VYRI2DCurve, IDMCurve2D, VYRICurveValue2D> curve{VYRClassKind::kDataExtension, kCurve};
const VYRCurveKindRegistration kinds{kCurve};

template <class Interface, VYRCurveKind2D kKind>
struct KindRegistration : VYRRegistration<CurveExt, Interface> {
  // The predicate is passed along with the registration, so the interface depends on the stored
  // curve. The type stays kCurve: changing the shape needs no other class.
  KindRegistration()
      : VYRRegistration<CurveExt, Interface>(VYRClassKind::kDataExtension, kCurve, VYRIsCurveOfKind<kKind>) {}
};
const KindRegistration<VYRI2DLine, VYRCurveKind2D::kLine> line;
const KindRegistration<VYRI2DCircle, VYRCurveKind2D::kCircle> circle;
const KindRegistration<VYRI2DEllipse, VYRCurveKind2D::kEllipse> ellipse;
const KindRegistration<VYRI2DSplineCurve, VYRCurveKind2D::kSpline> spline;

}  // namespace
