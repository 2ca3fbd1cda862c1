#pragma once

#include <map>

#include "host/features/VYRISpecObject.h"
#include "host/sketch/geometry/VYRCurve2D.h"
#include "host/sketch/interfaces/VYRI2DGeometry.h"

// One edit of a sketch's geometry, and the only writer of it. It keeps curves, end points and control points in step,
// and sends no event before Finish, so that listeners never see a half-moved shape.
class SketchEdit {
 public:
  // Each answers null when the sketch takes no geometry.
  VYRISpecObject_var AddPoint(const VYRISpecObject_var& sketch, const VYRMathPoint2D& coordinates, bool isConstruction);
  // An open curve gets new end points in place of those that are null.
  VYRISpecObject_var AddCurve(const VYRISpecObject_var& sketch, VYRLateType type, const VYRCurve2D& value,
                              const VYRISpecObject_var& start = nullptr, const VYRISpecObject_var& end = nullptr);

  // The curves on the point follow it in Finish.
  void MovePoint(const VYRISpecObject_var& point, const VYRMathPoint2D& coordinates);
  // The curve's points follow it.
  void Reshape(const VYRISpecObject_var& curve, const VYRCurve2D& value);
  // `end` is the key of the start or the end point. Null leaves it to the next Reshape to make a new point.
  void ReplaceEnd(const VYRISpecObject_var& curve, VYRAttrKey end, const VYRISpecObject_var& point);
  // Makes a spline pass through the control points that it has now, in Finish.
  void RefitSpline(const VYRISpecObject_var& spline);
  void Transform(const VYRListValVYRI2DWFGeometry_var& elements, const VYRMathTransformation2D& transformation);

  void Finish();

 private:
  // In the order of creation.
  using FeatureSet = std::map<std::uint64_t, VYRISpecObject_var>;

  void WriteCurve(const VYRISpecObject_var& curve, const VYRCurve2D& value);
  void PlaceEnd(const VYRISpecObject_var& curve, VYRAttrKey end, const VYRMathPoint2D& coordinates);
  void PlaceControlPoints(const VYRISpecObject_var& curve, std::span<const VYRMathPoint2D> points);
  void FollowControlPoints(const VYRISpecObject_var& spline);
  void FollowEndPoints(const VYRISpecObject_var& curve);
  void Announce() const;

  FeatureSet created_;
  FeatureSet changed_;
  FeatureSet splinesToRefit_;
  FeatureSet curvesToStretch_;
  FeatureSet abandonedPoints_;
};

// The curves that start or end on a point, in the order of their creation.
VYRListValVYRISpecObject_var VYRListCurvesOn(const VYRISpecObject_var& point);

// Deletes a point that a curve made for itself, once no curve ends on it.
void VYRDeleteEndPointIfUnused(const VYRISpecObject_var& point);

// Makes a new child known to its father's display and listeners.
void VYRAnnounceSketchElement(const VYRISpecObject_var& element);

// When the sketch is a profile, puts its owner out of date and sends the sketch's own VYRModify.
void VYRAnnounceProfileChange(const VYRISpecObject_var& sketch);
