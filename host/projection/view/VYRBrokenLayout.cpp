#include "host/projection/view/VYRBrokenLayout.h"

#include "host/drawing/interfaces/generative/VYRIDrwOperators.h"
#include "host/projection/view/ViewInputs.h"
#include "host/sketch/interfaces/IDMGeometry2D.h"
#include "host/system/VYRIUnknownList.h"

namespace {

bool ReadStart(const VYRListValVYRISpecObject_var& elements, VYRMathPoint2D& start) {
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
    if (!(pastFirst > 0 && beforeSecond < 0)) {
      converted = {};
      return E_FAIL;
    }
    if (zone.isLast) {
      converted = point + direction * zone.shiftAfter;
      return S_OK;
    }
  }
  return E_FAIL;
}
