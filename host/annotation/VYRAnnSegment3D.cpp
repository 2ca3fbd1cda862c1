#include "host/annotation/VYRAnnSegment3D.h"

#include <algorithm>
#include <cmath>

#include "host/annotation/AnnotationCatalog.h"
#include "host/annotation/interfaces/VYRDrwMarkupableExt.h"
#include "host/features/VYRCatalog.h"
#include "host/features/events/VYRSpecEvents.h"
#include "host/math/VYRTolerances.h"
#include "host/system/VYRRegistration.h"

namespace {

const VYRAttrKey kEnds{"Ends"};
const VYRTypeDeclaration kType{{}, kSegment3DType, {}, {VYRAttrDeclaration::Reals(kEnds)}};

VYRMathPoint InSpace(const VYRMathPoint2D& point) { return {point.x, point.y, 0}; }
VYRMathPoint2D InView(const VYRMathPoint& point) { return {point.x, point.y}; }

// The segment with two unit vectors across it: `left` lies in the plane of the view.
struct SegmentFrame {
  SegmentFrame(const VYRMathPoint& from, const VYRMathPoint& to)
      : start(from), end(to), length(from.DistanceTo(to)), along((to - from).Normalized()) {
    const VYRMathVector2D seen = VYRMathVector2D(along.x, along.y).Normalized();
    left = {-seen.y, seen.x, 0};
    above = along.Cross(left);
  }

  // The length that one unit of the first local coordinate stands for.
  double UnitOf(VYRAssPositioningBehavior behavior) const {
    return behavior == VYRAssPositioningBehavior::kProportional ? length : 1;
  }

  VYRMathPoint start;
  VYRMathPoint end;
  double length;
  VYRMathVector along;
  VYRMathVector left;
  VYRMathVector above;
};

// Its local point is the place along the segment and the height above it, and its shift the distance to its left.
class Segment3D final : public VYRIAnnSegment3D,
                        public VYRDrwMarkupableExt,
                        public VYRIDrwOrientable,
                        public VYRIAnnMarkupable3D,
                        public VYRIAnnOrientable3D,
                        public VYRIDrwExtensionLineSupport {
 public:
  HRESULT SetEnds(const VYRMathPoint& start, const VYRMathPoint& end) override {
    const double length = start.DistanceTo(end);
    if (!std::isfinite(length) || length <= LengthTolerance()) return E_INVALIDARG;
    VYR_RETURN_IF_FAILED(
        VYRISpecAttrAccess_var(this)->SetDoubles(kEnds, {start.x, start.y, start.z, end.x, end.y, end.z}));
    VYRISpecEvents_var(this)->DispatchModified();
    VYRIModelEvents_var(this)->Dispatch(VYRModify(this));
    return S_OK;
  }

  HRESULT ComputeReferenceData3D(VYRMathPoint& localPoint, double& shift, double& /*tangentDelta*/,
                                 const VYRMathPoint& viewPoint, VYRAssPositioningBehavior behavior,
                                 VYRAssProjectingMode /*mode*/, bool keepWithinLimits, int /*version*/) override {
    const SegmentFrame frame = Frame();
    const VYRMathVector fromStart = viewPoint - frame.start;
    const double reach = fromStart.Dot(frame.along);
    localPoint = {(keepWithinLimits ? std::clamp(reach, 0.0, frame.length) : reach) / frame.UnitOf(behavior),
                  fromStart.Dot(frame.above), 0};
    shift = fromStart.Dot(frame.left);
    return S_OK;
  }

  HRESULT UpdateReferenceData3D(VYRMathPoint& localPoint, double& shift, double& tangentDelta,
                                const VYRMathPoint& viewPoint, VYRAssPositioningBehavior behavior,
                                VYRAssProjectingMode mode, bool keepWithinLimits, int version) override {
    return ComputeReferenceData3D(localPoint, shift, tangentDelta, viewPoint, behavior, mode, keepWithinLimits,
                                  version);
  }

  HRESULT ComputeViewPoint3D(VYRMathPoint& viewPoint, const VYRMathPoint& localPoint, double shift,
                             double /*tangentDelta*/, VYRAssPositioningBehavior behavior, VYRAssProjectingMode /*mode*/,
                             int /*version*/) override {
    const SegmentFrame frame = Frame();
    viewPoint = frame.start + frame.along * (localPoint.x * frame.UnitOf(behavior)) + frame.above * localPoint.y +
                frame.left * shift;
    return S_OK;
  }

  HRESULT ComputeLocalPoint(VYRMathPoint2D& localPoint, double& offset, const VYRMathPoint2D& viewPoint,
                            VYRAssPositioningBehavior behavior, VYRAssProjectingMode mode, bool keepWithinLimits,
                            int version) override {
    VYRMathPoint local;
    double tangentDelta = 0;
    const HRESULT status = ComputeReferenceData3D(local, offset, tangentDelta, InSpace(viewPoint), behavior, mode,
                                                  keepWithinLimits, version);
    localPoint = InView(local);
    return status;
  }

  HRESULT ComputeViewPoint(VYRMathPoint2D& viewPoint, const VYRMathPoint2D& localPoint, double offset,
                           VYRAssPositioningBehavior behavior, VYRAssProjectingMode mode, int version) override {
    VYRMathPoint point;
    const HRESULT status = ComputeViewPoint3D(point, InSpace(localPoint), offset, 0, behavior, mode, version);
    viewPoint = InView(point);
    return status;
  }

  HRESULT ComputeDirections3D(const VYRMathPoint& origin, double degrees, std::vector<VYRMathPoint>& points,
                              std::vector<VYRMathVector>& directions, VYRAssProjectingMode /*mode*/,
                              int /*version*/) override {
    const SegmentFrame frame = Frame();
    const VYRMathVector2D turn = VYRMathVector2D::FromDegrees(degrees);
    points.insert(points.end(),
                  {frame.start + frame.along * (origin - frame.start).Dot(frame.along), frame.start, frame.end});
    directions.push_back(frame.along * turn.x + frame.left * turn.y);
    return S_OK;
  }

  int ComputeDirections(const VYRMathPoint2D& origin, double degrees, std::vector<VYRMathPoint2D>& points,
                        std::vector<VYRMathDirection2D>& directions, VYRAssProjectingMode mode, int version) override {
    std::vector<VYRMathPoint> pointsInSpace;
    std::vector<VYRMathVector> directionsInSpace;
    ComputeDirections3D(InSpace(origin), degrees, pointsInSpace, directionsInSpace, mode, version);
    for (const VYRMathPoint& point : pointsInSpace) points.push_back(InView(point));
    directions.emplace_back(directionsInSpace.front().x, directionsInSpace.front().y);
    return kFound;
  }

  int ComputeDirectionThroughPoint(const VYRMathPoint2D&, double, std::vector<VYRMathPoint2D>&,
                                   std::vector<VYRMathDirection2D>&) override {
    return kNotFound;
  }
  int ComputeDirectionAtAngle(double, std::vector<VYRMathPoint2D>&, std::vector<VYRMathDirection2D>&) override {
    return kNotFound;
  }

  HRESULT GetExtensionLine3D(VYRMathPoint& start, VYRMathPoint& end) override {
    const SegmentFrame frame = Frame();
    start = frame.start;
    end = frame.end;
    return S_OK;
  }

  HRESULT GetExtensionLine2D(VYRMathPoint2D& start, VYRMathPoint2D& end) override {
    const SegmentFrame frame = Frame();
    start = InView(frame.start);
    end = InView(frame.end);
    return S_OK;
  }

 private:
  SegmentFrame Frame() const {
    const VYRRawColldouble ends = VYRISpecAttrAccess_var(this)->GetDoubles(kEnds);
    return {{ends[1], ends[2], ends[3]}, {ends[4], ends[5], ends[6]}};
  }
};

const VYRRegistration<Segment3D, VYRIAnnSegment3D, VYRIDrwMarkupable, VYRIDrwOrientable, VYRIAnnMarkupable3D,
                      VYRIAnnOrientable3D, VYRIDrwExtensionLineSupport>
    registration{VYRClassKind::kCodeExtension, kSegment3DType};

}  // namespace

VYRIAnnSegment3D_var VYRCreateAnnSegment3D(const VYRIContainer_var& container, const VYRMathPoint& start,
                                           const VYRMathPoint& end) {
  VYRIAnnSegment3D_var segment = VYRCatalog::Instantiate(container, kSegment3DType);
  if (segment && FAILED(segment->SetEnds(start, end))) {
    VYRDeleteFeature(segment);
    return nullptr;
  }
  return segment;
}
