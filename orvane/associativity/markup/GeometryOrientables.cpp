// The orientable adapters of drawn and projected 2D geometry.

#include "host/math/VYRMathLine2D.h"
#include "host/math/VYRTolerances.h"
#include "host/sketch/interfaces/IDMGeometry2D.h"
#include "host/system/VYRRegistration.h"
#include "orvane/associativity/markup/OrientableAdapter.h"
#include "orvane/support/VYRAssert.h"

namespace {

// Below this version the projected circle is treated like a general curve, through the projection
// in ComputeCurveDirections.
constexpr int kCircleByRadiusSinceVersion = 2;

// Gives the foot of the origin, and the tangent there turned by the angle.
class VYR2DCurveOrientableAdapter : public OrientableAdapter {
 public:
  // Only this query is answered for curves; the other two keep the kNotFound of OrientableAdapter.
  int ComputeDirections(const VYRMathPoint2D& origin, double degrees, Points& points, Directions& directions,
                        VYRAssProjectingMode /*mode*/, int /*version*/) override {
    return ComputeCurveDirections(origin, degrees, points, directions);
  }

 protected:
  // Separate from the virtual method so that the projected circle can call it for older versions.
  // An angle of 0 gives the tangent itself and 90 a perpendicular to the curve.
  int ComputeCurveDirections(const VYRMathPoint2D& origin, double degrees, Points& points,
                             Directions& directions) const {
    const IDMCurve2D_var curve(this);
    double parameter = 0;
    VYRMathPoint2D foot;
    VYRMathVector2D tangent;
    if (!curve || FAILED(curve->ProjectPoint(origin, parameter))) return kNotFound;
    // Both evaluations have to succeed before anything is appended, so kNotFound leaves the two
    // lists as they were.
    if (FAILED(curve->EvaluatePoint(parameter, foot)) || FAILED(curve->EvaluateTangent(parameter, tangent))) {
      return kNotFound;
    }
    points.push_back(foot);
    directions.emplace_back(tangent.Rotated(VYRToRadians(degrees)));
    return kFound;
  }
};

class VYRE2DCurveOrientable final : public VYR2DCurveOrientableAdapter {};

// Works on the whole circle, also for an arc.
class VYRE2DProjectedCircleOrientable final : public VYR2DCurveOrientableAdapter {
 public:
  int ComputeDirections(const VYRMathPoint2D& origin, double degrees, Points& points, Directions& directions,
                        VYRAssProjectingMode /*mode*/, int version) override {
    if (version < kCircleByRadiusSinceVersion) return ComputeCurveDirections(origin, degrees, points, directions);
    VYRMathPoint2D center;
    double radius = 0;
    VYR_REQUIRE(SUCCEEDED(IDMCircle2D_var(this)->GetCircleData(center, radius)), "", E_UNEXPECTED);
    // At the centre no direction outwards exists. The centre itself is reported with a default
    // direction, and the angle is ignored.
    if (origin.DistanceTo(center) < GetDrwTolerance(DrwToleranceType::kCloseness)) {
      points.push_back(center);
      directions.emplace_back();
      return kFound;
    }
    const VYRMathDirection2D outwards(origin - center);
    // The foot follows from the centre and radius alone. With the centre (0, 0) and a radius of 5,
    // the origins (0, 8) and (0, 2) both give (0, 5), even where an arc does not reach.
    points.push_back(center + radius * outwards);
    directions.emplace_back(outwards.Perpendicular().Rotated(VYRToRadians(degrees)));
    return kFound;
  }
};

class VYRE2DLineOrientable final : public OrientableAdapter {
 public:
  // The angle counts from +x, not from the line. For a line from (0, 0) to (10, 0), the point (3,
  // 4) and pi/2 give the meeting point (3, 0). Without a single crossing nothing is appended,
  // unlike in ComputeDirections, which falls back to the start.
  int ComputeDirectionThroughPoint(const VYRMathPoint2D& point, double radians, Points& points,
                                   Directions& directions) override {
    VYRMathPoint2D start;
    VYRMathPoint2D end;
    if (!ReadEnds(start, end)) return kNotFound;
    const VYRMathLine2D ray(point, VYRMathVector2D::FromRadians(radians));
    VYRMathPoint2D meeting;
    if (VYRMathLine2D(start, end).Intersect(ray, meeting) != LineIntersection::kCrossing) return kNotFound;
    points.push_back(meeting);
    directions.push_back(ray.GetDirection());
    return kFound;
  }

  // The result is where a ray from the origin, at the angle to the line, meets it; the start when the two are parallel.
  int ComputeDirections(const VYRMathPoint2D& origin, double degrees, Points& points, Directions& directions,
                        VYRAssProjectingMode /*mode*/, int /*version*/) override {
    VYRMathPoint2D start;
    VYRMathPoint2D end;
    if (!ReadEnds(start, end)) return kNotFound;
    // A line whose ends coincide has no direction to turn. The angle then counts from +x and the
    // origin itself becomes the result.
    const bool hasLength = start.DistanceTo(end) > LengthTolerance();
    const VYRMathLine2D ray(origin, (hasLength ? end - start : VYRMathI2D).Rotated(VYRToRadians(degrees)));
    VYRMathPoint2D result = hasLength ? start : origin;
    // The outcome of Intersect is not read, which is why result already holds the start. For a
    // line from (0, 0) to (10, 0) and the origin (3, 4), 90 degrees gives (3, 0), while 0 degrees
    // is parallel and keeps (0, 0).
    if (hasLength) VYRMathLine2D(start, end).Intersect(ray, result);
    // The order matters to whoever reads the list: the result first, then the two ends. Three
    // points go with a single direction.
    points.insert(points.end(), {result, start, end});
    directions.push_back(ray.GetDirection());
    return kFound;
  }

 private:
  bool ReadEnds(VYRMathPoint2D& start, VYRMathPoint2D& end) const {
    const IDMCurve2D_var line(this);
    return line && SUCCEEDED(line->GetEndPoints(start, end));
  }
};

// A point has no direction of its own, so the angle counts from +x.
class VYRE2DPointOrientable final : public OrientableAdapter {
 public:
  int ComputeDirectionThroughPoint(const VYRMathPoint2D& /*point*/, double radians, Points& points,
                                   Directions& directions) override {
    // The test for a point is made here because ComputeDirectionAtAngle does not make it. The
    // point passed in is ignored; the element's own position is reported.
    return VYRGetPoint2D(this) ? ComputeDirectionAtAngle(radians, points, directions) : kNotFound;
  }

  int ComputeDirections(const VYRMathPoint2D& origin, double degrees, Points& points, Directions& directions,
                        VYRAssProjectingMode /*mode*/, int /*version*/) override {
    // Only the unit of the angle changes here; the origin has no influence on the result.
    return ComputeDirectionThroughPoint(origin, VYRToRadians(degrees), points, directions);
  }

  // Takes radians and reports success even when the element gives no point, with (0, 0) as the
  // position. ComputeDirectionThroughPoint rules that case out before it calls this.
  int ComputeDirectionAtAngle(double angle, Points& points, Directions& directions) override {
    points.push_back(VYRGetPoint2D(this).value_or(VYRMathO2D));
    directions.emplace_back(VYRMathVector2D::FromRadians(angle));
    return kFound;
  }
};

template <class Adapter>
using Registration = VYRRegistration<Adapter, VYRIDrwOrientable>;
constexpr VYRClassKind kCode = VYRClassKind::kCodeExtension;

// Drawn circles and ellipses are served as general curves, by projection onto the curve; only the
// projected circle has an adapter of its own.
const Registration<VYRE2DCurveOrientable> curves{
    kCode,
    {"2DCircle", "VYRPath2DCircle", "2DEllipse", "VYRPath2DEllipse", "VYRPath2DCurve", "2DSplineCurve",
     "2DConnectCurve", "2DOffsetCurve", "2DFrozenSpline", "2DParabola", "2DHyperbola", "2DConicCurve", "2DUnspec",
     "VYR2DProjectedCurve", "Imported3DGeometry"}};
const Registration<VYRE2DProjectedCircleOrientable> projectedCircles{kCode, "VYR2DProjectedCircle"};
// Lines stay out of the general list because their adapter also answers
// ComputeDirectionThroughPoint and reports the ends.
const Registration<VYRE2DLineOrientable> lines{kCode, {"2DLine", "VYRPath2DLine", "VYR2DProjectedLine"}};
const Registration<VYRE2DPointOrientable> pointElements{
    kCode, {"2DPoint", "VYRPath2DPoint", "2DCstPoint", "VYR2DProjectedPoint"}};

}  // namespace
