/*
 * Builds a chain of lines and arcs side by side, each starting where the last one ended, and
 * checks that it encloses a region. Arc curves are stored counter-clockwise, with a flag for sides
 * that travel the other way, so direction has to be read from the flag and not from the curve.
 * Closure and crossings are tested only on demand, once the chain is complete.
 */
#include "host/solid/builders/VYRRevolveProfile.h"

#include "host/math/VYRMathCircleArc2D.h"
#include "host/sketch/operators/VYRCurveContacts2D.h"
#include "host/solid/builders/BuildError.h"

namespace {

using Side = VYRRevolveProfile::Side;

// Two sides that meet at a tangent stay within VYREpsilon of each other for a while; their contact is still the corner.
constexpr double kCornerReach = 1e-3;

// An overlap always fails, as does a contact further than kCornerReach from all the given corners.
// With no corners given, any contact fails.
bool MeetOnlyAt(const Side& first, const Side& second, const std::vector<VYRMathPoint2D>& corners) {
  const VYRCurveContacts2D contacts = VYRFindContacts(first.curve, second.curve, VYREpsilon);
  return contacts.overlaps.empty() && std::ranges::all_of(contacts.points, [&](const VYRParameterPair& contact) {
           return std::ranges::any_of(corners, [&](const VYRMathPoint2D& corner) {
             return corner.DistanceTo(first.curve.PointAt(contact.onFirst)) <= kCornerReach;
           });
         });
}

}  // namespace

VYRRevolveProfile& VYRRevolveProfile::Append(const VYRTopologyId& name, const VYRMathPoint2D& end, VYRCurve2D curve,
                                             bool isClockwise) {
  // Also refuses a NaN, and does so before the chain changes. A full circle cannot be one side,
  // since its chord would be zero.
  const double chord = end_.DistanceTo(end);
  RequireOfBuild(chord > VYREpsilon && std::isfinite(chord), kInvalidSize, name, "has no finite, positive length");
  sides_.push_back({name, end_, end, std::move(curve), isClockwise});
  end_ = end;
  return *this;
}

VYRRevolveProfile& VYRRevolveProfile::LineTo(const VYRTopologyId& name, const VYRMathPoint2D& end) {
  return Append(name, end, VYRCurve2D::Line(end_, end), false);
}

VYRRevolveProfile& VYRRevolveProfile::ArcTo(const VYRTopologyId& name, const VYRMathPoint2D& through,
                                            const VYRMathPoint2D& end) {
  const auto arc = VYRMathCircleArc2D::ThroughPoints(end_, through, end);
  if (!arc) throw VYRError(kInvalidProfile, name + " has no circle through its three points");
  // The sign of the cross product tells on which side of the chord the arc bulges. From (0, 0)
  // through (1, 1) to (2, 0) it is -2, so the side is clockwise.
  return Append(name, end,
                VYRCurve2D::Arc(arc->GetCenter(), arc->GetRadius(), arc->GetStartAngle(), arc->GetEndAngle()),
                (through - end_).Cross(end - end_) < 0);
}

VYRRevolveProfile& VYRRevolveProfile::FilletTo(const VYRTopologyId& name, const VYRMathPoint2D& center,
                                               const VYRMathPoint2D& end) {
  VYRMathVector2D from = end_ - center;
  VYRMathVector2D to = end - center;
  RequireOfBuild(std::abs(from.Norm() - to.Norm()) <= VYREpsilon, kInvalidProfile, name, "has two radii");
  const bool isClockwise = from.Cross(to) < 0;
  // Swapping the radii makes the curve run counter-clockwise. With radii (0, 2) to (2, 0) the
  // product is -4, and the curve becomes the arc from 0 to 90 degrees.
  if (isClockwise) std::swap(from, to);
  Append(name, end, VYRCurve2D::Arc(center, from.Norm(), from.GetPolarAngle(), to.GetPolarAngle()), isClockwise);
  return Mark(VYRSurfaceMark::kFillet);
}

VYRRevolveProfile& VYRRevolveProfile::Close(const VYRTopologyId& name) {
  // A copy, since the new side may move the first one in memory.
  const VYRMathPoint2D start = sides_.empty() ? end_ : sides_.front().start;
  // If the chain is empty or already back at its start, the chord is zero and Append raises
  // VYRError.
  return LineTo(name, start);
}

VYRRevolveProfile& VYRRevolveProfile::Mark(VYRSurfaceMark mark) {
  RequireOfBuild(!sides_.empty(), kInvalidProfile, "the profile", "has no side to mark");
  // Replaces any earlier mark, including the one that FilletTo sets.
  sides_.back().mark = mark;
  return *this;
}

void VYRRevolveProfile::CheckBoundsRegion() const {
  const bool isClosed = !sides_.empty() && end_.DistanceTo(sides_.front().start) <= VYREpsilon;
  RequireOfBuild(isClosed, kInvalidProfile, "the profile", "is not closed");
  for (auto first = sides_.begin(); first != sides_.end(); ++first) {
    RequireOfBuild(first->curve.Box().GetXMin() >= -VYREpsilon, kInvalidProfile, first->name, "crosses the axis");
    for (auto second = first + 1; second != sides_.end(); ++second) {
      std::vector<VYRMathPoint2D> corners;
      // Neighbours may touch at their shared corner, and the first and last side at the start of
      // the chain. In a chain of two sides both apply, so that pair gets two corners.
      if (second == first + 1) corners.push_back(first->end);
      if (first == sides_.begin() && second + 1 == sides_.end()) corners.push_back(first->start);
      RequireOfBuild(MeetOnlyAt(*first, *second, corners), kInvalidProfile, first->name + " and " + second->name,
                     "cross");
    }
  }
}

bool VYRRevolveProfile::IsCounterClockwise() const {
  double doubledArea = 0;
  for (const Side& side : sides_) {
    // Twice the signed area of the polygon through the corners. The corners (0, 0), (10, 0), (10,
    // 50) and (0, 50) add up to 1000, which is positive and so counter-clockwise.
    doubledArea += side.start.AsVector().Cross(side.end.AsVector());
    if (const auto* circle = side.curve.As<VYRCircleShape2D>()) {
      const double sweep = side.curve.Range().Width();
      // Adds twice the area between the arc and its chord. A half circle of radius 5 that starts
      // and ends on the axis gives the polygon nothing, and this term alone, 25 times pi, decides
      // the sign.
      doubledArea += (side.isClockwise ? -1 : 1) * circle->radius * circle->radius * (sweep - std::sin(sweep));
    }
  }
  return doubledArea > 0;
}
