/*
 * Edits points and curves by writing the geometry at once and queueing what must follow. A moved
 * point queues the curves that end on it and, if it is a control point, its spline; a reshaped
 * curve moves its own points. Finish then refits splines, stretches curves, deletes end points
 * that have fallen out of use and sends the events, in that order. The sets are keyed by serial
 * number, so an element touched many times is followed up and announced once. Free functions at
 * the end find the curves on a point and send the notices that other sketch code needs as well.
 */
#include "host/sketch/features/SketchEdit.h"

#include "host/features/VYRCatalog.h"
#include "host/features/VYRISpecAttrAccess.h"
#include "host/features/events/VYRSpecEvents.h"
#include "host/sketch/features/SketchCatalog.h"
#include "host/sketch/geometry/CurveEditing.h"
#include "host/sketch/interfaces/VYRICurveValue2D.h"
#include "host/sketch/interfaces/VYRISketch.h"

using namespace VYRSketchCatalog;

namespace {

// A curve and its point that lie this near are in step: the rest is rounding, and no reason to disturb neighbours.
constexpr double kRounding = 1e-10;

// An element that is already in the set stays as it is, so callers need not check for duplicates.
void Insert(std::map<std::uint64_t, VYRISpecObject_var>& features, const VYRISpecObject_var& feature) {
  features.emplace(feature->GetSerial(), feature);
}

VYRISpecObject_var Linked(const VYRISpecAttrAccess_var& feature, VYRAttrKey key) { return feature->GetSpecObject(key); }

// Anything without coordinates counts as lying at the origin. FollowEndPoints asks VYRGetPoint2D
// itself, because it has to tell a missing point from one at the origin.
VYRMathPoint2D CoordinatesOf(const VYRISpecObject_var& point) { return VYRGetPoint2D(point).value_or(VYRMathO2D); }

VYRCurve2D ValueOf(const VYRICurveValue2D_var& curve) { return curve->GetCurveValue(); }

void WriteCoordinates(const VYRISpecAttrAccess_var& point, const VYRMathPoint2D& coordinates) {
  point->SetDoubles(kCoordinates, {coordinates.x, coordinates.y});
}

// The father is tested before the child is made, so that a father that is null, deleted or without
// the attribute leaves no stray feature in the container.
VYRISpecObject_var AddChild(const VYRISpecObject_var& father, VYRAttrKey key, VYRLateType type) {
  const VYRISpecAttrAccess_var attributes(father);
  if (!father || father->IsNull() || !attributes->HasAttribute(key)) return nullptr;
  VYRISpecObject_var child = VYRCatalog::Instantiate(father->GetFeatContainer(), type);
  if (child) attributes->SetSpecObject(key, child);
  return child;
}

// The start link is read before it is overwritten; otherwise both ends would link the same point.
void ExchangeEnds(const VYRISpecAttrAccess_var& curve) {
  const VYRISpecObject_var start = curve->GetSpecObject(kStartPoint);
  curve->SetSpecObject(kStartPoint, curve->GetSpecObject(kEndPoint));
  curve->SetSpecObject(kEndPoint, start);
}

}  // namespace

VYRISpecObject_var SketchEdit::AddPoint(const VYRISpecObject_var& sketch, const VYRMathPoint2D& coordinates,
                                        bool isConstruction) {
  VYRISpecObject_var point = AddChild(sketch, kElements, kPoint);
  if (!point) return nullptr;
  WriteCoordinates(point, coordinates);
  VYRISpecAttrAccess_var(point)->SetBoolean(kConstruction, isConstruction);
  Insert(created_, point);
  return point;
}

// The given points are linked before Reshape, so PlaceEnd finds them and makes new points only for
// the ends still missing. With a closed value WriteCurve takes both links away again, given or
// not.
VYRISpecObject_var SketchEdit::AddCurve(const VYRISpecObject_var& sketch, VYRLateType type, const VYRCurve2D& value,
                                        const VYRISpecObject_var& start, const VYRISpecObject_var& end) {
  VYRISpecObject_var curve = AddChild(sketch, kElements, type);
  if (!curve) return nullptr;
  const VYRISpecAttrAccess_var attributes(curve);
  if (start) attributes->SetSpecObject(kStartPoint, start);
  if (end) attributes->SetSpecObject(kEndPoint, end);
  Insert(created_, curve);
  Reshape(curve, value);
  return curve;
}

void SketchEdit::MovePoint(const VYRISpecObject_var& point, const VYRMathPoint2D& coordinates) {
  // Ends the chain of follow-ups: a point that is already in place is not written, queues no curve
  // and causes no event.
  if (CoordinatesOf(point) == coordinates) return;
  WriteCoordinates(point, coordinates);
  Insert(changed_, point);
  // The father of a control point is its spline. It is only queued, so that moving several control
  // points costs one refit in Finish.
  if (point->IsAKindOf(kControlPoint) && point->GetFather()) RefitSpline(point->GetFather());
  for (const VYRISpecObject_var& curve : VYRListCurvesOn(point)) Insert(curvesToStretch_, curve);
}

// The curve leads and its points follow, the reverse of FollowEndPoints. Moving an end point also
// queues this same curve, but FollowEndPoints then finds it in step and leaves it alone.
void SketchEdit::Reshape(const VYRISpecObject_var& curve, const VYRCurve2D& value) {
  WriteCurve(curve, value);
  if (value.IsClosed()) return;
  PlaceEnd(curve, kStartPoint, value.StartPoint());
  PlaceEnd(curve, kEndPoint, value.EndPoint());
}

void SketchEdit::ReplaceEnd(const VYRISpecObject_var& curve, VYRAttrKey end, const VYRISpecObject_var& point) {
  const VYRISpecObject_var former = Linked(curve, end);
  if (former == point) return;
  // Not deleted yet: another curve may still end on the point, or take it up before Finish.
  if (former) Insert(abandonedPoints_, former);
  VYRISpecAttrAccess_var(curve)->SetSpecObject(end, point);
  Insert(changed_, curve);
  // The new point may lie elsewhere, so the curve is stretched to it in Finish. Its data keeps the
  // former end until then.
  if (point) Insert(curvesToStretch_, curve);
}

void SketchEdit::RefitSpline(const VYRISpecObject_var& spline) { Insert(splinesToRefit_, spline); }

void SketchEdit::Transform(const VYRListValVYRI2DWFGeometry_var& elements,
                           const VYRMathTransformation2D& transformation) {
  // All images are taken before the first write, so that what is shared or listed twice moves once.
  std::vector<std::pair<VYRISpecObject_var, VYRMathPoint2D>> points;
  // Being a set, it transforms a curve that is listed twice only once. A point listed twice needs
  // no such care: shifted by (2, 0) from (1, 0), both entries hold the image (3, 0), and the
  // second MovePoint finds nothing to do.
  FeatureSet curves;
  for (const VYRISpecObject_var element : elements) {
    if (element->IsAKindOf(kCurve)) {
      Insert(curves, element);
    } else if (element->Answers<VYRI2DPoint>()) {
      points.emplace_back(element, transformation * CoordinatesOf(element));
    }
  }
  // A neighbour that shares an end point is only queued when that point moves, so ValueOf still
  // reads its old shape when its own turn comes. Stretching it at once would transform it twice.
  for (const auto& [serial, curve] : curves) {
    const VYRCurve2D image = ValueOf(curve).Transformed(transformation);
    // The links are exchanged before Reshape so that each point goes to the image of its own
    // place. Without this the two points would trade places, and pull along the other curves that
    // end on them.
    if (image.IsConic() && transformation.IsMirroring()) ExchangeEnds(curve);
    Reshape(curve, image);
  }
  for (const auto& [point, image] : points) MovePoint(point, image);
}

// The order matters. Refitting a spline can move its end points and so queue more curves to
// stretch, while stretching moves no end point and queues nothing. Unused points are looked for
// only when all links are final, and events go out last.
void SketchEdit::Finish() {
  // std::exchange empties the member first, so the loop runs over a set that nothing inserts into.
  for (const auto& [serial, spline] : std::exchange(splinesToRefit_, {})) FollowControlPoints(spline);
  for (const auto& [serial, curve] : std::exchange(curvesToStretch_, {})) FollowEndPoints(curve);
  for (const auto& [serial, point] : abandonedPoints_) VYRDeleteEndPointIfUnused(point);
  Announce();
}

// Stores the shape and brings a spline's control points into line, but does not move end points.
// That is left to Reshape, so that FollowEndPoints can write a curve without disturbing the points
// it has just followed.
void SketchEdit::WriteCurve(const VYRISpecObject_var& curve, const VYRCurve2D& value) {
  VYRISpecAttrAccess_var(curve)->SetDoubles(kCurveData, VYREncodeCurve(value));
  Insert(changed_, curve);
  if (const auto* spline = value.As<VYRSplineShape2D>()) PlaceControlPoints(curve, spline->Points());
  // A closed curve has no ends, so its former end points are given up and, if nothing else uses
  // them, deleted in Finish.
  if (value.IsClosed()) {
    ReplaceEnd(curve, kStartPoint, nullptr);
    ReplaceEnd(curve, kEndPoint, nullptr);
  }
}

// A missing end gets a construction point, which marks it as one that may be deleted once no curve
// ends on it. An existing point moves only beyond kRounding: one that is 1e-12 off stays, and its
// other curves are not queued.
void SketchEdit::PlaceEnd(const VYRISpecObject_var& curve, VYRAttrKey end, const VYRMathPoint2D& coordinates) {
  const VYRISpecObject_var point = Linked(curve, end);
  if (!point) {
    VYRISpecAttrAccess_var(curve)->SetSpecObject(end, AddPoint(curve->GetFather(), coordinates, true));
  } else if (CoordinatesOf(point).DistanceTo(coordinates) > kRounding) {
    MovePoint(point, coordinates);
  }
}

// Writes the coordinates directly and not through MovePoint, which would queue a refit of the very
// spline that these points come from. With five children and four points, the last child is
// detached and the others are rewritten where they differ.
void SketchEdit::PlaceControlPoints(const VYRISpecObject_var& curve, std::span<const VYRMathPoint2D> points) {
  std::vector<VYRISpecObject_var> children = VYRISpecAttrAccess_var(curve)->GetSpecObjects(kControlPoints).Items();
  // A spline that lost a point, because two fell together, has a child too many.
  for (; children.size() > points.size(); children.pop_back()) {
    children.back()->Detach();
    Insert(abandonedPoints_, children.back());
  }
  for (std::size_t index = 0; index < points.size(); ++index) {
    if (index == children.size()) {
      // A new control point enters neither created_ nor changed_, so it gets no event of its own;
      // its spline is in changed_ already.
      children.push_back(AddChild(curve, kControlPoints, kControlPoint));
    } else if (CoordinatesOf(children[index]) == points[index]) {
      continue;
    } else {
      Insert(changed_, children[index]);
    }
    WriteCoordinates(children[index], points[index]);
  }
}

void SketchEdit::FollowControlPoints(const VYRISpecObject_var& spline) {
  std::vector<VYRMathPoint2D> points;
  for (const VYRISpecObject_var& child : VYRISpecAttrAccess_var(spline)->GetSpecObjects(kControlPoints)) {
    points.push_back(CoordinatesOf(child));
  }
  // Goes through Reshape and not WriteCurve, because the spline's end points have to follow its
  // first and last control points.
  Reshape(spline, VYRMoveCurvePoints(ValueOf(spline), points));
}

void SketchEdit::FollowEndPoints(const VYRISpecObject_var& curve) {
  const std::optional<VYRMathPoint2D> start = VYRGetPoint2D(Linked(curve, kStartPoint));
  const std::optional<VYRMathPoint2D> end = VYRGetPoint2D(Linked(curve, kEndPoint));
  // A curve that lacks either point, such as a closed one, has nothing to follow.
  if (!start || !end) return;
  const VYRCurve2D value = ValueOf(curve);
  if (value.StartPoint().DistanceTo(*start) <= kRounding && value.EndPoint().DistanceTo(*end) <= kRounding) return;
  WriteCurve(curve, VYRMoveCurveEnds(value, *start, *end));
}

void SketchEdit::Announce() const {
  if (created_.empty() && changed_.empty()) return;
  const VYRISpecObject_var anyElement = (created_.empty() ? changed_ : created_).begin()->second;
  // Looked up before the first event, because a listener may delete the element that leads to the
  // sketch.
  const VYRISpecObject_var sketch = VYRISketchElement_var(anyElement)->GetSketch();

  // A listener may delete what is still to be announced.
  for (const auto& [serial, element] : created_) {
    if (!element->IsNull()) VYRAnnounceSketchElement(element);
  }
  for (const auto& [serial, element] : changed_) {
    // AddCurve puts a curve into both sets. It is announced as created, and not as modified on top
    // of that.
    if (element->IsNull() || created_.contains(serial)) continue;
    VYRISpecEvents_var(element)->DispatchModified();
    if (!element->IsNull()) VYRIModelEvents_var(element)->Dispatch(VYRModify(element));
  }
  VYRAnnounceProfileChange(sketch);
}

// The map lists a curve once even when both its ends are on the point. Curves being deleted are
// left out, so that a point counts as unused while its last curve is going away.
VYRListValVYRISpecObject_var VYRListCurvesOn(const VYRISpecObject_var& point) {
  std::map<std::uint64_t, VYRISpecObject_var> curves;
  for (const VYRAttrLink& link : point->InverseAttrLink()) {
    const bool isEnd = link.key == kStartPoint || link.key == kEndPoint;
    if (isEnd && link.feature->IsAKindOf(kCurve) && !link.feature->IsBeingDeleted()) Insert(curves, link.feature);
  }
  VYRListValVYRISpecObject_var list;
  for (const auto& [serial, curve] : curves) list.Append(curve);
  return list;
}

void VYRDeleteEndPointIfUnused(const VYRISpecObject_var& point) {
  // A point made by CreatePoint is no construction element, and stays when its last curve leaves
  // it.
  if (point && VYRI2DProperties_var(point)->IsConstruction() && VYRListCurvesOn(point).IsEmpty()) {
    VYRDeleteFeature(point);
  }
}

void VYRAnnounceSketchElement(const VYRISpecObject_var& element) {
  const VYRIModelEvents_var father(element->GetFather());
  if (!father) return;
  // Comes before the test for end points, so those are connected too, though no creation event is
  // sent for them.
  father->ConnectTo(element);
  // The ends of a curve are no news of their own.
  if (element->IsAKindOf(kPoint) && VYRI2DProperties_var(element)->IsConstruction()) return;
  father->Dispatch(VYRCreate(element, father));
}

void VYRAnnounceProfileChange(const VYRISpecObject_var& sketch) {
  if (!sketch || sketch->IsNull() || sketch->IsBeingDeleted()) return;
  const VYRISpecObject_var owner = sketch->GetFather();
  if (!owner || !owner->Answers<VYRIProfileOwner>()) return;
  // The owner is put out of date before the event, so that listeners already find it so.
  owner->SetUpToDate(false);
  VYRIModelEvents_var(sketch)->Dispatch(VYRModify(sketch));
}
