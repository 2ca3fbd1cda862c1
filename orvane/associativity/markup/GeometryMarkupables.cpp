// The markupable adapters of drawn and projected 2D geometry.

#include <cmath>

#include "host/math/VYRTolerances.h"
#include "host/sketch/interfaces/VYRI2DGeometry.h"
#include "host/system/VYRRegistration.h"
#include "orvane/associativity/markup/VYR2DCurveMarkupableAdapter.h"
#include "orvane/support/VYRAssert.h"

namespace {

using HotPoints = std::vector<VYRMathPoint2D>;

// Both conversions of the projected circle compare the version with this one constant and have to
// switch together. From this version on a local x of 0.5 is an angle of half a radian, while to
// the base a proportional 0.5 is halfway along the parameter range.
constexpr int kCircleByAngleSinceVersion = 4;
constexpr int kEllipseByPointSinceVersion = 5;

// The centre and then the four quarter points of a closed curve, or with S_FALSE the ends of an arc.
HRESULT AppendConicHotPoints(const VYR2DCurveMarkupableAdapter& conic, const VYRMathPoint2D& center,
                             HotPoints& hotPoints) {
  // A failure here also covers an element that gives no curve, so the handle made after it needs
  // no test of its own.
  bool isClosed = false;
  VYR_RETURN_IF_FAILED(conic.IsCurveClosed(isClosed));
  const IDMCurve2D_var curve(&conic);
  // The centre goes in before calls that can still fail, so a failure can leave it alone in the
  // list. The base's ComputeLocalPoint then gives up on the status, while its ComputeViewPoint
  // looks only at whether the list is empty.
  hotPoints.push_back(center);

  double start = 0;
  double end = 0;
  VYR_RETURN_IF_FAILED(curve->GetParameterRange(start, end));
  // The quarters are not counted from the start.
  const double turn = end - start;
  // For a full circle with the range 0 to 2 pi these are 0, pi/2, pi and 3 pi/2. With the centre
  // in front, a closed curve adds five points and an arc three.
  const std::vector<double> parameters =
      isClosed ? std::vector{start, turn * 0.25, turn * 0.5, turn * 0.75} : std::vector{start, end};
  HotPoints points(parameters.size());
  VYR_RETURN_IF_FAILED(curve->EvaluatePoints(parameters, points));
  hotPoints.insert(hotPoints.end(), points.begin(), points.end());
  // S_FALSE is a success code: a test with FAILED accepts the arc, a comparison with S_OK does
  // not.
  return isClosed ? S_OK : S_FALSE;
}

// Supplies hot points only. Placing along the curve stays with the base and goes by curve
// parameter, not by angle as for the projected circle.
class VYRE2DCircleMarkupable final : public VYR2DCurveMarkupableAdapter {
 public:
  HRESULT ComputeHotPoints(int /*version*/, HotPoints& hotPoints) override {
    const IDMCircle2D_var circle(this);
    VYRMathPoint2D center;
    double radius = 0;
    // The radius is fetched only because it comes with the centre; the points on the circle are
    // evaluated from the curve.
    if (!circle || FAILED(circle->GetCircleData(center, radius))) return E_FAIL;
    return AppendConicHotPoints(*this, center, hotPoints);
  }
};

// A copy of the ellipse data, meaningful only after Read has succeeded. The length of majorAxis is
// the half axis, and ratio times that length is the other half axis.
struct Ellipse {
  VYRMathPoint2D center;
  VYRMathVector2D majorAxis;
  double ratio = 0;

  HRESULT Read(IDMEllipse2D& element) { return element.GetEllipseData(center, majorAxis, ratio); }

  // True when either half axis is below the tolerance. Both conversions test this before they ask
  // for a radius, because with a ratio of 0 RadiusTowards would divide 0 by 0 along the major
  // axis.
  bool IsFlat() const {
    const double tolerance = GetDrwTolerance(DrwToleranceType::kCloseness);
    return majorAxis.Norm() < tolerance || majorAxis.Norm() * ratio < tolerance;
  }

  // From the centre to the curve.
  double RadiusTowards(const VYRMathVector2D& direction) const {
    const double angle = majorAxis.GetAngleTo(direction);
    // This is the polar form about the centre. With a half axis of 10 and a ratio of 0.5 it gives
    // 5 / 0.5 = 10 along the major axis and 5 / 1 = 5 across it.
    return majorAxis.Norm() * ratio / std::hypot(ratio * std::cos(angle), std::sin(angle));
  }

  // Compares distances measured from the centre along the ray through the point, which is not the
  // shortest distance to the curve.
  bool PassesThrough(const VYRMathPoint2D& point) const {
    const VYRMathVector2D ray = point - center;
    return std::abs(ray.Norm() - RadiusTowards(ray)) < GetDrwTolerance(DrwToleranceType::kCloseness);
  }
};

class VYRE2DEllipseMarkupable final : public VYR2DCurveMarkupableAdapter {
 public:
  HRESULT ComputeHotPoints(int /*version*/, HotPoints& hotPoints) override {
    const IDMEllipse2D_var element(this);
    Ellipse ellipse;
    if (!element || FAILED(ellipse.Read(*element))) return E_FAIL;
    return AppendConicHotPoints(*this, ellipse.center, hotPoints);
  }
};

// The element is straight, so the middle of the chord between its ends is a point of the line
// itself.
class VYRE2DLineMarkupable final : public VYR2DCurveMarkupableAdapter {
 public:
  HRESULT ComputeHotPoints(int /*version*/, HotPoints& hotPoints) override {
    return AppendEndsAndMiddle(this, hotPoints);
  }
};

// Of the free curves, only splines have hot points: their control points.
class VYRE2DCurveMarkupable final : public VYR2DCurveMarkupableAdapter {
 public:
  HRESULT ComputeHotPoints(int /*version*/, HotPoints& hotPoints) override {
    const VYRI2DSplineCurve_var spline(this);
    if (!spline) return E_FAIL;
    VYRListValVYRI2DCstPoint_var controlPoints;
    // The status is held back until the loop is done, so control points delivered before a failure
    // are still appended. Those that are null or cannot be read are skipped without changing the
    // result.
    const HRESULT status = spline->GetControlPoints(controlPoints);
    for (const VYRI2DCstPoint_var& controlPoint : controlPoints) {
      VYRMathPoint2D point;
      if (controlPoint && SUCCEEDED(controlPoint->GetCoordinates(point))) hotPoints.push_back(point);
    }
    return status;
  }
};

// The base does the work, since it serves the imported geometry that is a point too.
class VYRE2DPointMarkupable final : public VYR2DCurveMarkupableAdapter {
 public:
  HRESULT ComputeHotPoints(int /*version*/, HotPoints& hotPoints) override {
    // For a point the base's ComputeLocalPoint and ComputeViewPoint return before they ask for hot
    // points, so this answer serves other callers of ComputeHotPoints.
    const std::optional<VYRMathPoint2D> point = VYRGetPoint2D(this);
    VYR_REQUIRE_POINTER(point, E_UNEXPECTED);
    hotPoints.push_back(*point);
    return S_OK;
  }
};

// The local point is (angle from +x, 0) and the offset is positive outside.
class VYRE2DProjectedCircleMarkupable final : public VYR2DCurveMarkupableAdapter {
 public:
  // With a radius of 5, a view point 8 above the centre becomes the angle pi/2 and the offset 3.
  // From the angle version on, the behavior, the mode and the limits play no part.
  HRESULT ComputeLocalPoint(VYRMathPoint2D& localPoint, double& offset, const VYRMathPoint2D& viewPoint,
                            VYRAssPositioningBehavior behavior, VYRAssProjectingMode mode, bool keepWithinLimits,
                            int version) override {
    if (version < kCircleByAngleSinceVersion) {
      return VYR2DCurveMarkupableAdapter::ComputeLocalPoint(localPoint, offset, viewPoint, behavior, mode,
                                                            keepWithinLimits, version);
    }
    VYRMathPoint2D center;
    double radius = 0;
    VYR_REQUIRE(IDMCircle2D_var(this)->GetCircleData(center, radius) == S_OK, "", E_UNEXPECTED);
    VYRMathVector2D ray = viewPoint - center;
    // Next to the centre the direction is only noise, so the ray is made exactly zero. The offset
    // is then exactly -radius, and ComputeViewPoint gets the centre back from radius + offset = 0
    // whatever the angle, as long as the radius is the same.
    if (ray.Norm() < GetDrwTolerance(DrwToleranceType::kCloseness)) ray = {};
    localPoint = {VYRNormalizeAngle(ray.GetPolarAngle()), 0};
    offset = ray.Norm() - radius;
    return S_OK;
  }

  HRESULT ComputeViewPoint(VYRMathPoint2D& viewPoint, const VYRMathPoint2D& localPoint, double offset,
                           VYRAssPositioningBehavior behavior, VYRAssProjectingMode mode, int version) override {
    if (version < kCircleByAngleSinceVersion) {
      return VYR2DCurveMarkupableAdapter::ComputeViewPoint(viewPoint, localPoint, offset, behavior, mode, version);
    }
    VYRMathPoint2D center;
    double radius = 0;
    VYR_REQUIRE(IDMCircle2D_var(this)->GetCircleData(center, radius) == S_OK, "", E_UNEXPECTED);
    // The offset counts from the current radius, so the anchor follows a moved or resized circle:
    // angle pi/2 and offset 3 lie 8 above the centre at radius 5, and 9 above it at radius 6.
    viewPoint = center + (radius + offset) * VYRMathVector2D::FromRadians(localPoint.x);
    return S_OK;
  }
};

// The local point is a point of the ellipse in view coordinates, so it does not follow a translation; the offset is
// radial and positive outside. An anchor at the centre is stored as (0, 0) without offset, unless the ellipse passes
// through (0, 0).
class VYRE2DProjectedEllipseMarkupable final : public VYR2DCurveMarkupableAdapter {
 public:
  HRESULT ComputeLocalPoint(VYRMathPoint2D& localPoint, double& offset, const VYRMathPoint2D& viewPoint,
                            VYRAssPositioningBehavior behavior, VYRAssProjectingMode mode, bool keepWithinLimits,
                            int version) override {
    if (version < kEllipseByPointSinceVersion) {
      return VYR2DCurveMarkupableAdapter::ComputeLocalPoint(localPoint, offset, viewPoint, behavior, mode,
                                                            keepWithinLimits, version);
    }
    Ellipse ellipse;
    VYR_REQUIRE(ellipse.Read(*IDMEllipse2D_var(this)) == S_OK, "", E_UNEXPECTED);
    const VYRMathVector2D ray = viewPoint - ellipse.center;
    // Both cases leave no usable direction or radius, so they have to return before the division
    // and the normalisation below.
    if (ellipse.IsFlat() || ray.Norm() < GetDrwTolerance(DrwToleranceType::kCloseness)) {
      localPoint = VYRMathO2D;
      offset = 0;
      // On an ellipse through the origin, the origin without offset is that point of the curve: the centre is kept as
      // that point reached inwards instead.
      if (!ellipse.IsFlat() && ellipse.PassesThrough(VYRMathO2D)) offset = -ellipse.center.DistanceTo(VYRMathO2D);
      return S_OK;
    }
    const double radius = ellipse.RadiusTowards(ray);
    // The point is taken where the ray from the centre cuts the ellipse, not at the nearest point
    // of the curve. With the centre (10, 0) and a half axis of 4 along x, (16, 0) gives the local
    // point (14, 0) and the offset 2.
    localPoint = ellipse.center + radius * ray.Normalized();
    offset = ray.Norm() - radius;
    return S_OK;
  }

  HRESULT ComputeViewPoint(VYRMathPoint2D& viewPoint, const VYRMathPoint2D& localPoint, double offset,
                           VYRAssPositioningBehavior behavior, VYRAssProjectingMode mode, int version) override {
    if (version < kEllipseByPointSinceVersion) {
      return VYR2DCurveMarkupableAdapter::ComputeViewPoint(viewPoint, localPoint, offset, behavior, mode, version);
    }
    Ellipse ellipse;
    VYR_REQUIRE(ellipse.Read(*IDMEllipse2D_var(this)) == S_OK, "", E_UNEXPECTED);
    // The flat test comes first, so PassesThrough is not evaluated on an ellipse without a usable
    // radius.
    const bool isAtCenter =
        ellipse.IsFlat() || (localPoint == VYRMathO2D && offset == 0 && !ellipse.PassesThrough(VYRMathO2D));
    // The centre of an ellipse through the origin comes back by the ordinary formula. For the
    // centre (3, 4) the stored offset is -5 and the unit direction from the centre to the origin
    // is (-0.6, -0.8), so the sum is (3, 4).
    viewPoint = isAtCenter ? ellipse.center : localPoint + offset * (localPoint - ellipse.center).Normalized();
    return S_OK;
  }
};

template <class Adapter>
using Registration = VYRRegistration<Adapter, VYRIDrwMarkupable>;
constexpr VYRClassKind kCode = VYRClassKind::kCodeExtension;

// The constants from here on do their work in their constructors and are not read afterwards. Each
// ties one adapter to the element type names it serves.
const Registration<VYRE2DCircleMarkupable> circles{kCode, {"2DCircle", "VYRPath2DCircle"}};
const Registration<VYRE2DEllipseMarkupable> ellipses{kCode, {"2DEllipse", "VYRPath2DEllipse"}};
const Registration<VYRE2DLineMarkupable> lines{kCode, {"2DLine", "VYRPath2DLine", "VYR2DProjectedLine"}};
// Imported3DGeometry is listed here although it may turn out to be a point; the base checks for
// that before it asks for a curve.
const Registration<VYRE2DCurveMarkupable> curves{
    kCode,
    {"2DSplineCurve", "2DParabola", "2DOffsetCurve", "2DFrozenSpline", "2DHyperbola", "2DConnectCurve",
     "VYRPath2DCurve", "2DConicCurve", "2DUnspec", "VYR2DProjectedCurve", "Imported3DGeometry"}};
// Kept apart from the drawn circles, whose adapter inherits both conversions from the base in
// every version.
const Registration<VYRE2DProjectedCircleMarkupable> projectedCircles{kCode, "VYR2DProjectedCircle"};
const Registration<VYRE2DProjectedEllipseMarkupable> projectedEllipses{kCode, "VYR2DProjectedEllipse"};
const Registration<VYRE2DPointMarkupable> points{kCode,
                                                 {"2DPoint", "VYRPath2DPoint", "2DCstPoint", "VYR2DProjectedPoint"}};

}  // namespace
