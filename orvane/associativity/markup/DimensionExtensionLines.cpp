/*
 * Rebuilds the two extension lines of a dimension and the legs of its funnel, and tells on which
 * of these strokes an anchor rests. The constructor reads feet, ends and funnel once, so an object
 * is a snapshot that does not follow later changes of the dimension. FindNearest yields the code
 * to store for a point. ToCode turns a stored number back into a code, and GetSegment gives the
 * stroke for it.
 */
#include "orvane/associativity/markup/DimensionExtensionLines.h"

#include <utility>

#include "host/annotation/core/ViewContext.h"
#include "host/drawing/catalog/VYRKeySetDraftCatalog.h"
#include "host/features/VYRISpecAttrAccess.h"
#include "host/features/VYRISpecObject.h"
#include "host/math/VYRMathLine2D.h"
#include "host/math/VYRTolerances.h"

namespace {

// A dimension of an earlier generation may number its sides the other way round.
bool HasSwappedSides(const VYRISpecAttrAccess_var& dimension) {
  const VYRIGen1Dimension_var legacy =
      dimension->GetSpecObject(VYRKeySetDraftCatalog::GetKeyDrwAnnotationComponentWuboGen1Elt());
  if (!legacy) return false;
  const auto [first, second] = legacy->GetSideOrder();
  // Both numbers have to differ from the plain order 1, 2. The order (2, 1) counts as swapped, (2,
  // 2) does not.
  return first != 1 && second != 2;
}

std::optional<DimensionSegment> LegOf(const DimensionSegment& line, const VYRMathVector2D& aside, double height) {
  if (!line.HasLength()) return std::nullopt;
  // For a line from (0, 0) to (0, 10), aside (-2, 0) and height 3, the leg runs from (-2, 10) back
  // to (-2, 7), against the direction of the line.
  const VYRMathPoint2D top = line.end + aside;
  return DimensionSegment{top, top - height * (line.end - line.start).Normalized()};
}

}  // namespace

DimensionExtensionLines::DimensionExtensionLines(const VYRIDrwDimDimension_var& dimension) {
  const VYRDimPoints feet = dimension->GetExtensionLines()->GetPoints();
  const VYRDimPoints ends = dimension->GetDimensionLine()->GetPoints();
  first_.line = {feet.first, ends.first};
  // Offsets from the two lines are both positive outwards. Those from the second leg are not mirrored so.
  second_.line = {feet.second, ends.second, /*flipsNormal=*/true};
  ReadFunnel(dimension);
}

void DimensionExtensionLines::ReadFunnel(const VYRIDrwDimDimension_var& dimension) {
  const VYRIDrwDimExtensionLineLinear_var lines = dimension->GetExtensionLines();
  const VYRIDrwDimFunnel_var funnel = lines && lines->HasFunnel() ? lines->GetFunnel() : nullptr;
  if (!funnel) return;
  first_.hasFunnel = funnel->GetSide() != FunnelSide::kSecond;
  second_.hasFunnel = funnel->GetSide() != FunnelSide::kFirst;
  // The swap has to come before the legs are built, since these flags decide which side gets one.
  if (HasSwappedSides(dimension)) std::swap(first_.hasFunnel, second_.hasFunnel);
  // Ends that coincide give the width no direction. The flags stay set without a leg, and
  // FindNearest then answers none if such a side has length.
  if (first_.line.end == second_.line.end) return;

  const double scale = GetViewScaleOf(dimension);
  const double height = funnel->GetHeight() / scale;
  const double width = (funnel->IsInside() ? -funnel->GetWidth() : funnel->GetWidth()) / scale;
  // With a positive width the first leg moves away from the second end and the second away from
  // the first. An inside funnel has a negative width, which turns both towards each other.
  const VYRMathVector2D aside = width * (second_.line.end - first_.line.end).Normalized();
  if (first_.hasFunnel) first_.leg = LegOf(first_.line, -aside, height);
  if (second_.hasFunnel) second_.leg = LegOf(second_.line, aside, height);
}

DimensionExtensionLines::Code DimensionExtensionLines::ToCode(double stored) {
  // The comparison is exact: 2.0 gives kSecond, while 2.5 falls through to kBetweenFeet.
  for (const Code code : {Code::kFirst, Code::kSecond, Code::kFirstLeg, Code::kSecondLeg}) {
    if (stored == static_cast<double>(code)) return code;
  }
  return Code::kBetweenFeet;
}

std::optional<DimensionExtensionLines::Code> DimensionExtensionLines::FindNearest(const VYRMathPoint2D& point) const {
  if (!first_.line.HasLength() && !second_.line.HasLength()) return Code::kBetweenFeet;
  const auto lacksLeg = [](const Side& side) { return side.line.HasLength() && side.hasFunnel && !side.leg; };
  if (lacksLeg(first_) || lacksLeg(second_)) return std::nullopt;
  if (DistanceTo(second_, point) >= DistanceTo(first_, point)) {
    return FacesLeg(first_, point) ? Code::kFirstLeg : Code::kFirst;
  }
  return FacesLeg(second_, point) ? Code::kSecondLeg : Code::kSecond;
}

std::optional<DimensionSegment> DimensionExtensionLines::GetSegment(Code code) const {
  switch (code) {
    case Code::kFirst: return first_.line;
    case Code::kSecond: return second_.line;
    case Code::kFirstLeg: return first_.leg;
    case Code::kSecondLeg: return second_.leg;
    case Code::kBetweenFeet: break;
  }
  return DimensionSegment{first_.line.start, second_.line.start};
}

bool DimensionExtensionLines::FacesLeg(const Side& side, const VYRMathPoint2D& point) {
  // The leg starts at the dimension line. For a leg from y = 10 down to y = 7, a point at y = 12
  // has the parameter -2/3 and still faces it, while one at y = 5 has 5/3 and belongs to the line.
  return side.leg && side.leg->HasLength() && VYRMathLine2D(side.leg->start, side.leg->end).Project(point) <= 1;
}

double DimensionExtensionLines::DistanceTo(const Side& side, const VYRMathPoint2D& point) {
  // No line can be laid through coincident points, so a fixed extent stands in for the distance.
  // The other side wins while it is nearer than that.
  if (!side.line.HasLength()) return GetDrwTolerance(DrwToleranceType::kExtent);
  const DimensionSegment segment = FacesLeg(side, point) ? side.leg.value() : side.line;
  return VYRMathLine2D(segment.start, segment.end).DistanceTo(point);
}
