/*
 * Converts points between the unbroken layout of a view and the broken one, in which bands are
 * left out and the pieces between them moved together. Of reads the zones from the view into a
 * snapshot, and the conversions then work on that alone. Both walk the zones in order, and the
 * first zone that the point does not lie beyond decides. A piece between two zones therefore moves
 * by the shift before the later one, and the piece after the last by that zone's shift after.
 */
#include "host/projection/view/VYRBrokenLayout.h"

#include "host/drawing/interfaces/generative/VYRIDrwOperators.h"
#include "host/math/VYRTolerances.h"
#include "host/projection/view/ViewInputs.h"
#include "host/sketch/interfaces/IDMGeometry2D.h"
#include "host/system/VYRIUnknownList.h"

namespace {

bool ReadStart(const VYRListValVYRISpecObject_var& elements, VYRMathPoint2D& start) {
  // The list counts from 1, and its first curve stands for the whole break line. The end point is
  // read because the call gives both, and is dropped.
  const IDMCurve2D_var curve = elements.IsEmpty() ? nullptr : elements[1];
  VYRMathPoint2D end;
  return curve && SUCCEEDED(curve->GetEndPoints(start, end));
}

std::optional<VYRBreakZone> ReadZone(const VYRIDrwBrokenLines_var& lines) {
  VYRListValVYRISpecObject_var first;
  VYRListValVYRISpecObject_var second;
  VYRBreakZone zone;
  if (!lines || FAILED(lines->GetElements(first, second))) return std::nullopt;
  if (!ReadStart(first, zone.first) || !ReadStart(second, zone.second)) return std::nullopt;
  if (FAILED(lines->GetTranslation(zone.shiftBefore, zone.shiftAfter))) return std::nullopt;
  return zone;
}

enum class GapSide { kBefore, kNearFirstLine, kNearSecondLine, kAfter, kUndecided };

// Where a point lies against the two break lines of a zone, as the broken layout draws them.
GapSide LocateAgainstGap(const VYRMathPoint2D& point, const VYRMathPoint2D& first, const VYRMathPoint2D& second,
                         const VYRMathVector2D& direction) {
  if (!point.IsFinite()) return GapSide::kUndecided;

  // A closed gap has no width to measure along.
  if (first.DistanceTo(second) < LengthTolerance()) {
    // With no width the two borders are one line, so the side along the direction decides, and a
    // point on the line counts as before.
    return direction.Dot(point - first) <= 0 ? GapSide::kBefore : GapSide::kAfter;
  }

  // Neither value is divided by the width, as their signs and their order are enough. For a gap
  // from 10 to 15, a point at 12 gives 10 and 15, so it is nearer the first line. A tie goes to
  // the second.
  const double pastFirst = (second - first).Dot(point - first);
  const double beforeSecond = (second - first).Dot(second - point);
  if (pastFirst > 0 && beforeSecond > 0) {
    return pastFirst >= beforeSecond ? GapSide::kNearSecondLine : GapSide::kNearFirstLine;
  }
  if (pastFirst <= 0 && beforeSecond >= 0) return GapSide::kBefore;
  return pastFirst >= 0 && beforeSecond <= 0 ? GapSide::kAfter : GapSide::kUndecided;
}

VYRMathVector2D ShiftOf(HRESULT status, const VYRMathPoint2D& point, const VYRMathPoint2D& converted) {
  // S_FALSE counts as success, so a point inside a band also gets the shift to its border.
  return SUCCEEDED(status) ? converted - point : VYRMathVector2D();
}

}  // namespace

std::optional<VYRBrokenLayout> VYRBrokenLayout::Of(const VYRIView_var& view) {
  const VYRIDrwBreakView_var breakView = FindOperator<VYRIDrwBreakView>(view);
  VYRIUnknownList_var lines;
  if (!breakView || FAILED(breakView->GetBrokenLines(lines)) || !lines) return std::nullopt;

  VYRBrokenLayout layout;
  layout.direction = breakView->GetDirection().Normalized();
  for (int index = 0; index < lines->Count(); ++index) {
    std::optional<VYRBreakZone> zone = ReadZone(lines->Item(index));
    if (!zone) continue;
    // The index counts unreadable zones too. If the last of three cannot be read, no kept zone is
    // marked last, and a point beyond the second fails rather than take a shift that may be wrong.
    zone->isLast = index + 1 == lines->Count();
    layout.zones.push_back(*zone);
  }
  return layout;
}

HRESULT VYRBrokenLayout::ToBroken(const VYRMathPoint2D& point, VYRMathPoint2D& converted) const {
  for (const VYRBreakZone& zone : zones) {
    const VYRMathVector2D across = zone.second - zone.first;
    const double pastFirst = across.Dot(point - zone.first);
    const double beforeSecond = across.Dot(zone.second - point);
    // Both borders belong to the band. With a band from 10 to 30, shifts 0 and -15 and direction
    // (1, 0), a point at 25 gives 300 and 100, goes to the border at 30 and lands at 15 with
    // S_FALSE.
    if (pastFirst >= 0 && beforeSecond >= 0) {
      const bool toSecond = pastFirst >= beforeSecond;
      const double ontoBorder = direction.Dot((toSecond ? zone.second : zone.first) - point);
      converted = point + direction * (ontoBorder + (toSecond ? zone.shiftAfter : zone.shiftBefore));
      return S_FALSE;
    }
    if (pastFirst < 0 && beforeSecond > 0) {
      converted = point + direction * zone.shiftBefore;
      return S_OK;
    }
    // Written as a negation so that NaN, for which every comparison is false, ends here and does
    // not pass on to the next zone.
    if (!(pastFirst > 0 && beforeSecond < 0)) {
      converted = {};
      return E_FAIL;
    }
    if (zone.isLast) {
      // In the same example a point at 40 lands at 25.
      converted = point + direction * zone.shiftAfter;
      return S_OK;
    }
  }
  return E_FAIL;
}

HRESULT VYRBrokenLayout::ToUnbroken(const VYRMathPoint2D& point, VYRMathPoint2D& converted) const {
  // Moves the point along the break direction until it is level with the border, and keeps its
  // offset across that direction.
  const auto ontoLineThrough = [&](const VYRMathPoint2D& border) {
    return point + direction * direction.Dot(border - point);
  };

  for (const VYRBreakZone& zone : zones) {
    const VYRMathVector2D shiftBefore = direction * zone.shiftBefore;
    const VYRMathVector2D shiftAfter = direction * zone.shiftAfter;
    // The borders of the gap are those of the band, each moved with the piece it bounds: 10 and 30
    // become 10 and 15. A point at 12 goes back to 10 with S_FALSE, and one at 25 to 40.
    switch (LocateAgainstGap(point, zone.first + shiftBefore, zone.second + shiftAfter, direction)) {
      case GapSide::kBefore: converted = point - shiftBefore; return S_OK;
      case GapSide::kNearFirstLine: converted = ontoLineThrough(zone.first); return S_FALSE;
      case GapSide::kNearSecondLine: converted = ontoLineThrough(zone.second); return S_FALSE;
      case GapSide::kAfter:
        // Continues the loop over the zones, not the switch: the next zone has to decide.
        if (!zone.isLast) continue;
        converted = point - shiftAfter;
        return S_OK;
      case GapSide::kUndecided: converted = {}; return E_FAIL;
    }
  }
  // Reached when there are no zones or the point lies beyond all of them and none is marked last.
  // The output is untouched.
  return E_FAIL;
}

VYRMathVector2D VYRBrokenLayout::ShiftToBroken(const VYRMathPoint2D& point) const {
  VYRMathPoint2D converted = point;
  return ShiftOf(ToBroken(point, converted), point, converted);
}

VYRMathVector2D VYRBrokenLayout::ShiftToUnbroken(const VYRMathPoint2D& point) const {
  VYRMathPoint2D converted = point;
  return ShiftOf(ToUnbroken(point, converted), point, converted);
}
