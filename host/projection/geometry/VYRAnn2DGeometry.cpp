/*
 * Wraps a 2D element as a point, or as a curve with its view plane, tells its type and compares
 * two such geometries. The constructor reads the element once, and later questions work on the
 * values kept. Comparisons are geometric, within the length tolerance, and leave the configuration
 * out.
 */
#include "host/projection/geometry/VYRAnn2DGeometry.h"

#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "host/drawing/views/VYRViewQueries.h"
#include "host/math/VYRTolerances.h"
#include "host/projection/view/ViewPlane.h"
#include "host/sketch/interfaces/IDMGeometry2D.h"
#include "host/sketch/interfaces/VYRICurveValue2D.h"
#include "host/solid/geometry/VYRGeoFactory.h"

namespace {

// Five points fix a conic; a few more guard the free forms.
constexpr int kComparedIntervals = 7;

// Samples eight points, both ends included: a range from 0 to 14 is tested at 0, 2, 4 and so on to
// 14. It tests one direction only, so a short piece can lie on a longer curve that does not lie on
// it.
bool LiesOn(const VYRCurve2D& curve, const VYRCurve2D& other) {
  for (int index = 0; index <= kComparedIntervals; ++index) {
    const double parameter = curve.Range().start + curve.Range().Width() * index / kComparedIntervals;
    if (other.DistanceTo(curve.PointAt(parameter)) > LengthTolerance()) return false;
  }
  return true;
}

// A start vector (0, 2) with a sweep of pi gives radius 2 and the range from pi/2 to 3pi/2.
VYRCurve2D ArcFrom(const VYRMathPoint2D& center, const VYRMathVector2D& startVector, double sweptAngle) {
  const double start = VYRNormalizeAngle(startVector.GetPolarAngle());
  return {VYRCircleShape2D{center, startVector.Norm()}, {start, start + sweptAngle}};
}

}  // namespace

VYRPCurve_var VYRAnnCurve2D::GetProjectedPCurve() const {
  return VYRGeoFactory::CreatePCurve(VYRMake<VYRPlane>(viewPlane_), curve_);
}

// On a segment from (0, 0) to (10, 0), the point (12, 0) has its foot at (10, 0) within limits and
// is refused; without them the foot is (12, 0) and it is accepted.
bool VYRAnnCurve2D::IsIncluded(const VYRMathPoint2D& point, bool withinLimits) const {
  const double foot = withinLimits ? curve_.NearestParameter(point) : curve_.Project(point);
  return curve_.PointAt(foot).DistanceTo(point) <= LengthTolerance();
}

VYRAnnCircle2D::VYRAnnCircle2D(const VYRAnnPoint2D& center, const VYRMathVector2D& startVector, double sweptAngle,
                               const VYRAnnConfiguration& configuration)
    : VYRAnnCurve2D(ArcFrom(center.AsPoint(), startVector, sweptAngle), {}, configuration) {}

// An element that is neither point nor curve leaves value_ as it was by default, and the type is
// then kNone.
VYRAnn2DGeometry::VYRAnn2DGeometry(const VYRBaseUnknown_var& element, const VYRAnnConfiguration& configuration) {
  if (const std::optional<VYRMathPoint2D> point = VYRGetPoint2D(element)) {
    value_ = VYRAnnPoint2D(*point, configuration);
  } else if (const std::optional<VYRCurve2D> curve = VYRGetCurve2D(element)) {
    value_ = VYRAnnCurve2D(*curve, GetViewPlane(GetViewOf(element)), configuration);
  }
}

Geometry2DType VYRAnn2DGeometry::GetGeometryType() const {
  if (std::holds_alternative<VYRAnnPoint2D>(value_)) return Geometry2DType::kPoint;
  const auto* curve = std::get_if<VYRAnnCurve2D>(&value_);
  if (curve == nullptr) return Geometry2DType::kNone;
  switch (curve->GetCurve().Kind()) {
    case VYRCurveKind2D::kLine: return Geometry2DType::kLine;
    case VYRCurveKind2D::kCircle: return Geometry2DType::kCircle;
    case VYRCurveKind2D::kEllipse: return Geometry2DType::kEllipse;
    default: return Geometry2DType::kCurve;
  }
}

std::optional<VYRAnnPoint2D> VYRAnn2DGeometry::AsPoint() const {
  const auto* point = std::get_if<VYRAnnPoint2D>(&value_);
  return point != nullptr ? std::optional(*point) : std::nullopt;
}

std::optional<VYRAnnCurve2D> VYRAnn2DGeometry::AsCurve() const {
  const auto* curve = std::get_if<VYRAnnCurve2D>(&value_);
  return curve != nullptr ? std::optional(*curve) : std::nullopt;
}

// A geometry of no type is identical to nothing, not even to itself.
bool VYRAnn2DGeometry::IsIdentical(const VYRAnn2DGeometry& other) const {
  if (GetGeometryType() == Geometry2DType::kNone || GetGeometryType() != other.GetGeometryType()) return false;
  if (const auto* point = std::get_if<VYRAnnPoint2D>(&value_)) {
    return point->AsPoint().DistanceTo(std::get<VYRAnnPoint2D>(other.value_).AsPoint()) <= LengthTolerance();
  }
  const VYRCurve2D& mine = std::get<VYRAnnCurve2D>(value_).GetCurve();
  const VYRCurve2D& theirs = std::get<VYRAnnCurve2D>(other.value_).GetCurve();
  // Each end may be off by one tolerance, hence twice the tolerance for the length.
  return std::abs(mine.Length() - theirs.Length()) <= 2 * LengthTolerance() && LiesOn(mine, theirs) &&
         LiesOn(theirs, mine);
}
