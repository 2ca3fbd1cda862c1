#include "orvane/brep/BrokenView.h"

#include <optional>

#include "host/drawing/interfaces/VYRIView.h"
#include "host/graphics/VYR2DRep.h"
#include "host/math/VYRTolerances.h"
#include "host/projection/view/VYRBrokenLayout.h"

namespace {

enum class GapSide { kBefore, kNearFirstLine, kNearSecondLine, kAfter, kUndecided };

// Where a point lies against the two break lines of a zone, as the broken layout draws them.
GapSide LocateAgainstGap(const VYRMathPoint2D& point, const VYRMathPoint2D& first, const VYRMathPoint2D& second,
                         const VYRMathVector2D& direction) {
  if (!point.IsFinite()) return GapSide::kUndecided;

  // A closed gap has no width to measure along.
  if (first.DistanceTo(second) < LengthTolerance()) {
    return direction.Dot(point - first) <= 0 ? GapSide::kBefore : GapSide::kAfter;
  }

  const double pastFirst = (second - first).Dot(point - first);
  const double beforeSecond = (second - first).Dot(second - point);
  if (pastFirst > 0 && beforeSecond > 0) {
    return pastFirst >= beforeSecond ? GapSide::kNearSecondLine : GapSide::kNearFirstLine;
  }
  if (pastFirst <= 0 && beforeSecond >= 0) return GapSide::kBefore;
  return pastFirst >= 0 && beforeSecond <= 0 ? GapSide::kAfter : GapSide::kUndecided;
}

HRESULT ToUnbroken(const VYRBrokenLayout& layout, const VYRMathPoint2D& point, VYRMathPoint2D& converted) {
  const VYRMathVector2D& direction = layout.direction;
  const auto ontoLineThrough = [&](const VYRMathPoint2D& border) {
    return point + direction * direction.Dot(border - point);
  };

  for (const VYRBreakZone& zone : layout.zones) {
    const VYRMathVector2D shiftBefore = direction * zone.shiftBefore;
    const VYRMathVector2D shiftAfter = direction * zone.shiftAfter;
    switch (LocateAgainstGap(point, zone.first + shiftBefore, zone.second + shiftAfter, direction)) {
      case GapSide::kBefore: converted = point - shiftBefore; return S_OK;
      case GapSide::kNearFirstLine: converted = ontoLineThrough(zone.first); return S_FALSE;
      case GapSide::kNearSecondLine: converted = ontoLineThrough(zone.second); return S_FALSE;
      case GapSide::kAfter:
        if (!zone.isLast) continue;
        converted = point - shiftAfter;
        return S_OK;
      case GapSide::kUndecided: converted = {}; return E_FAIL;
    }
  }
  return E_FAIL;
}

}  // namespace

HRESULT GetPointInBrokenView(const VYRIView_var& view, const VYRMathPoint2D& point, VYRMathPoint2D& converted) {
  const std::optional<VYRBrokenLayout> layout = VYRBrokenLayout::Of(view);
  return layout ? layout->ToBroken(point, converted) : E_FAIL;
}

HRESULT GetPointInUnbreakView(const VYRIView_var& view, const VYRMathPoint2D& point, VYRMathPoint2D& converted) {
  const std::optional<VYRBrokenLayout> layout = VYRBrokenLayout::Of(view);
  return layout ? ToUnbroken(*layout, point, converted) : E_FAIL;
}

HRESULT TranslateWithBroken(const VYRIView_var& view, std::span<const VYRMathPoint2D> points,
                            std::span<VYRMathPoint2D> converted) {
  if (!view || converted.size() < points.size()) return E_INVALIDARG;
  if (points.empty()) return E_FAIL;
  const std::optional<VYRBrokenLayout> layout = VYRBrokenLayout::Of(view);
  if (!layout) return E_FAIL;

  HRESULT status = S_OK;
  for (std::size_t index = 0; index < points.size(); ++index) {
    VYRMathPoint2D moved;
    status = layout->ToBroken(points[index], moved);
    if (FAILED(status)) break;
    converted[index] = moved;
  }
  return status;
}

HRESULT TranslateWithBroken(const VYRISpecObject_var& feature, std::span<const VYRMathPoint2D> points,
                            std::span<VYRMathPoint2D> converted) {
  if (!feature) return E_INVALIDARG;
  const VYRISpecObject_var father = feature->GetFather();
  return father ? TranslateWithBroken(VYRIView_var(father), points, converted) : E_FAIL;
}

HRESULT TranslateBagRepWithPoint(VYR2DBagRep* bag, const VYRMathPoint2D& point, const VYRIView_var& view) {
  if (bag == nullptr) return E_INVALIDARG;
  VYRMathPoint2D moved;
  if (FAILED(GetPointInBrokenView(view, point, moved))) return E_FAIL;

  VYR3x3Matrix matrix = bag->GetMatrix().value_or(VYR3x3Matrix());
  matrix.origin = VYRMathPoint2Df(VYRMathO2D + (moved - point));
  bag->SetMatrix(matrix);
  return S_OK;
}

HRESULT TranslateBagRepWithPoint(VYR2DBagRep* bag, const VYRMathPoint2D& point, const VYRISpecObject_var& feature) {
  return TranslateBagRepWithPoint(bag, point, VYRIView_var(feature ? feature->GetFather() : nullptr));
}
